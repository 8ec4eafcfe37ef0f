// Saved drawings: what is written, that a replay equals the live drawing, and what damage to a file leads to.

#include <cmath>
#include <random>
#include <utility>

#include "devices/vector/savedrawing/lzw.h"
#include "kernel/device/driver.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/font_state.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/line_state.h"
#include "tests/support/image.h"
#include "tests/support/recording_device.h"
#include "tests/vector/scene.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Draws through the library into a saved drawing on disk, reads that file back, and compares the
// text, device calls, pixels or message numbers with what is expected. A test either lets save()
// run drawing calls on a saving device and return the file's contents, or builds damaged or
// unusual text with recordOf() and fileWith() for replayText(). Replays go to a recording or PNG
// device that the test sets up before it calls vGetDrawing(). The library's state is global, so
// setup, drawing, closing and reopening must keep their order. The fixture owns the one stream
// open on the file, and messages left untaken fail the test at teardown.
constexpr char kFile[] = "drawing.sav";
// The grid step of coordinates in a file for 200 mm of paper: 0.0004 mm.
constexpr float kStep = 200.0f / 500000;
// The general tolerance, 25 grid steps, wide enough for rounding but far below a visible shift.
constexpr float kClose = 0.01f;

// The leading two digits count themselves as well as the data, but not the newline: "E1" becomes
// "04E1". Data beyond 97 characters would need a third digit and break the layout.
std::string recordOf(const std::string& data) {
  const size_t length = data.size() + 2;
  return (length < 10 ? "0" : "") + std::to_string(length) + data + '\n';
}

/// A file of one segment on 200 mm of paper, with its lines cut short and its body in one record.
std::string fileWith(const std::string& body, const std::string& header = "A36Y6Z72+*.") {
  // The body lands in the same record as the closing B62, so body and B62 together must stay
  // within 97 characters. Tests that need a broken frame around the body build their text by hand.
  return recordOf(header) + "03*\n" + recordOf("B41B52S2SPX110000000B7") + recordOf(body + "B62") + "03*\n04B2\n";
}

// Joins the data of the records and drops the padding behind it. Lines must be 72 characters long,
// while the count in front says how many of them are used, so 70 is the largest share of data.
std::string dataOf(const std::string& file) {
  std::string data;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.size(), 72u);
    data += line.substr(2, std::stoul(line.substr(0, 2)) - 2);
  }
  return data;
}

/// Without the viewport's own slight inset, so that user coordinates are device units.
void useWholePaper() {
  vMoveTo2D(0, 0);
  viewport_.scale = {1, 1};
  viewport_.offset = {};
}

// The seed is fixed, so equal arguments give equal pixels in each run. Results lie from 0 to
// values - 1; with values = 1 the whole row is zero.
std::vector<int> noise(int count, int values) {
  std::mt19937 random(7);
  std::vector<int> pixels(count);
  for (int& pixel : pixels) pixel = static_cast<int>(random() % values);
  return pixels;
}

// Runs once to save and once more for the live comparison, so it sets the attributes it relies on
// itself.
void drawScene() {
  vDefineRGB(20, 0.25f, 0.5f, 0.7f);
  vSetLineColour(20);
  vSetLineWidth(0.5f);
  drawLine(10, 10, 190.123f, 77.7f);
  const VBrokenLine chain = {-2, 9, 5, 1};
  vDashed(&chain);
  drawLine(5, 50, 100, 50);
  // Ends the chain line here, so that the arcs and outlines after it are not broken.
  vSetBrokenLine(0);
  vMoveTo2D(120, 100);
  vDrawArcTo2D(100, 100, 100, 120, V_ANTICLOCKWISE);
  // Begins where the quarter arc before it ended, at (100, 120), and ends at that same point,
  // which covers an arc whose start and end coincide.
  vDrawArcTo2D(100, 100, 100, 120, V_CLOCKWISE);
  vDot(2);
  vDrawMarker(5);
  fillSquareWithHole();
  const VLimits2D box = {60, 90, 10, 30};
  vFillRect(6, 0, &box);
  vSetCharSize(4, 5);
  // The text holds B6 and F3, which look like commands of the format, next to mixed case and
  // punctuation. A reader that searched for commands inside text would go wrong here.
  drawText(20, 150, "B6 Mixed, case! F3");
}

void drawNumberedSegments() {
  // The largest number is close to the limit of a 32-bit integer. The lines start at x = number %
  // 100, so 5, 7 and 1, which lets a test tell from a line which segment was drawn.
  for (const int number : {5, 7, 2000000001}) {
    vOpenSeg(number);
    drawLine(static_cast<float>(number % 100), 20, 90, 90);
    vDisplayStr("B6 F4");
    vCloseSeg();
  }
}

class SavedDrawing : public VectorDeviceTest {
 protected:
  void SetUp() override { vSetWorkspaceLimit(20000); }

  // Nominates the saving device, names its file, draws and closes before reading, since the file
  // is complete only once the device is closed. The device then in use is replaced, so a test sets
  // up its replay device after this call.
  template <class Draw>
  std::string save(Draw draw, void (*nominate)() = vSavdra) {
    // A file that the program still reads cannot also be the device's.
    if (stream_) vFclose(std::exchange(stream_, nullptr));
    nominate();
    vSetDeviceFilename(kFile, 0);
    draw();
    vCloseDevice();
    return readFile(kFile);
  }

  // Each call closes the stream handed out before and starts again at the top of the file. A test
  // that wants to go on reading from one position must keep the returned stream and not call this
  // again.
  VStream open() {
    if (stream_) vFclose(stream_);
    return stream_ = vFopen(kFile, "r");
  }

  // Replays the whole text on the current device and returns the message numbers it caused. Taking
  // them also empties the catcher, so the next call starts from nothing.
  Reports replayText(const std::string& text) {
    writeFile(kFile, text);
    vGetDrawing(open(), -1, 0, 0);
    return messages.take();
  }

  // Makes the device accept pixel transfers and appends their rows to the vector. The vector is
  // held by reference and must outlive the device's use of it; it is not emptied between
  // transfers.
  static void takePixels(RecordingDevice& device, std::vector<int>& pixels) {
    device.answer(DriverOp::PixelDraw, [&pixels] {
      const auto row = drivercall_.ivalues.begin();
      // Only the row stage carries pixel values, but the answer is true at the other stages too,
      // so the transfer is accepted as a whole.
      if (drivercall_.stage() == TransferStage::Row) pixels.insert(pixels.end(), row, row + vexo10_.values.area.width);
      return true;
    });
  }

  // With pixels of 1 mm, an image whose cells are 1 mm wide arrives one value per pixel and can be
  // compared directly.
  static void millimetrePixels() {
    vexv40_.pixelWidth = vexv40_.pixelHeight = 1;
    vexv40_.pixelColours = 255;
  }

 private:
  VStream stream_ = nullptr;
};

TEST_F(SavedDrawing, WritesTheFormat) {
  const std::string file = save([] {
    vSetDeviceTitle("a *. title");
    useWholePaper();
    drawLine(0, 0, 100, 200);
    vFlushGraphics();
    vDrawLineTo2D(100, 50);
    vDisplayStr("Ab!");
    fillBox({0, 40, 0, 80});
  });
  const std::string data = dataOf(file);
  // The title is written in capitals and its asterisk becomes a blank, because "*." ends a text in
  // the file and would cut the title short.
  EXPECT_THAT(data, testing::StartsWith("A36Y6Z72+ VEXO-C 6.0e + A  . TITLE +*.*B4PB52S2SPX110000000G11G2PG4PG5PG61G7P"
                                        "G8PO6PO6PO6PG9PD875Q"));
  // The second line goes from (100, 200) to (100, 50). Only y changes, so a Y without an X is
  // expected for it.
  EXPECT_THAT(data, testing::ContainsRegex("B7(E2)+E125SP(E2)?E1Y375R"));
  // The small b is written as *L and a capital. The exclamation mark leaves the text and follows
  // as its character code, 33.
  EXPECT_THAT(data, HasSubstr("E5A*LB*.E633"));
  EXPECT_THAT(data, HasSubstr("F1P1X4XXY3TX4TXY5TB6"));
  EXPECT_THAT(data, testing::EndsWith("*B2"));
}

TEST_F(SavedDrawing, ReplayEqualsTheLiveDrawing) {
  // Records one run on a fresh device and returns its completed drawing calls together with its
  // text. Attribute and control calls are dropped, as the two runs may order them differently
  // without changing the picture.
  const auto output = [](auto draw) {
    RecordingDevice device(DeviceKind::Capable);
    device.decline({DriverOp::RectangleFill});  // a replay has only polygons
    draw();
    std::vector<DeviceCall> calls = device.calls();
    using enum DriverOp;
    std::erase_if(calls, [](const DeviceCall& call) {
      const auto drawing = {LineTo, SolidLineTo, ArcTo, Dot, Symbol, PolygonFill};
      return !call.done || std::ranges::find(drawing, call.op) == drawing.end();
    });
    std::string text;
    // Text is joined over the calls, so it does not matter how a run splits it. This reads the
    // device's own list again, because the copy has already lost its text calls.
    for (const DeviceCall& call : device.calls()) text += call.done ? call.text : "";
    return std::pair(calls, text);
  };
  save(drawScene);
  const auto [live, liveText] = output(drawScene);
  const auto [replayed, replayedText] = output([&] { vGetDrawing(open(), -1, 0, 0); });
  EXPECT_THAT(replayedText, HasSubstr("B6 Mixed, case! F3"));
  // Sizes must match before the loop indexes both lists with one counter.
  ASSERT_EQ(replayed.size(), live.size());
  ASSERT_GE(live.size(), 8u);
  for (size_t i = 0; i < live.size(); ++i) {
    SCOPED_TRACE(i);
    const DeviceCall &a = live[i], &b = replayed[i];
    ASSERT_EQ(a.op, b.op);
    EXPECT_EQ(a.pen.colour, b.pen.colour);
    EXPECT_NEAR(a.pen.width, b.pen.width, kClose);
    EXPECT_EQ(a.linemode, b.linemode);
    if (a.op == DriverOp::ArcTo) {
      // Sweep times sense gives the signed angle, so an arc described with both signs reversed
      // still counts as equal.
      EXPECT_NEAR(a.values.arc.sweep * a.arcsense, b.values.arc.sweep * b.arcsense, 1e-3);
    } else if (a.op == DriverOp::PolygonFill) {
      EXPECT_EQ(a.ival, b.ival);
      ASSERT_EQ(a.polygons.size(), b.polygons.size());
      // Compares the last corner of the last polygon, which for the square with a hole belongs to
      // the hole.
      EXPECT_LT(length(a.polygons.back().back() - b.polygons.back().back()), kClose);
    } else {
      EXPECT_LT(length(a.position.xy() - b.position.xy()), kClose);
    }
  }
}

// An image device takes a colour's value when the colour is selected, and a segment's header selects the colour
// before it defines the colours.
TEST_F(SavedDrawing, AFirstFillInADefinedColourReplaysInThatColourOnAnImage) {
  // The box in the defined colour comes first, so colour 21 is already selected when the segment's
  // header is written.
  const auto draw = [] {
    vDefineRGB(21, 0.75f, 0.84f, 0.81f);
    vSetLineColour(21);
    fillBox({20, 60, 20, 60});
    vSetLineColour(1);
    fillBox({100, 140, 20, 60});
  };
  const auto png = [](const char* name, auto drawOnIt) {
    vPng();
    vSetDeviceFilename(name, 0);
    drawOnIt();
    vCloseDevice();
    return loadImage(name);
  };
  save(draw);
  const Image live = png("live.png", draw);
  const Image replayed = png("replayed.png", [&] { vGetDrawing(open(), -1, 0, 0); });
  ASSERT_EQ(replayed.width, live.width);
  const auto pixelAt = [&](const Image& image, float x, float y) {
    // Takes the image's width as 338 mm. Image rows count from the top and y from the bottom,
    // hence the reversal in the next line.
    const float perMillimetre = static_cast<float>(image.width) / 338;
    return image.at(static_cast<int>(x * perMillimetre), image.height - 1 - static_cast<int>(y * perMillimetre));
  };
  // The middle of the first box. Each share is scaled by 255 and rounded: 0.75 gives BF, 0.84
  // gives D6 and 0.81 gives CF.
  EXPECT_EQ(pixelAt(live, 40, 40), 0xBFD6CF);
  EXPECT_EQ(pixelAt(replayed, 40, 40), 0xBFD6CF);
  EXPECT_EQ(pixelAt(replayed, 120, 40), kBlackPixel);
}

TEST_F(SavedDrawing, PointsComeBackWithinTwoGridStepsOfTheInsetDrawing) {
  // Values up to 1999998 times 0.0001 stay just below 200 mm. That spacing is finer than the grid
  // step of 0.0004, so many points fall between grid positions.
  const std::vector<int> values = noise(2000, 1999999);
  const auto pointAt = [&](size_t i) { return Point2{values[2 * i] * 1e-4f, values[2 * i + 1] * 1e-4f}; };
  save([&] {
    useWholePaper();
    for (size_t i = 0; i < 1000; ++i) vDrawLineTo2D(pointAt(i).x, pointAt(i).y);
  });
  RecordingDevice device;
  useWholePaper();
  vGetDrawing(open(), -1, 0, 0);
  const std::vector<DrawnLine> lines = device.lines();
  ASSERT_EQ(lines.size(), 1000u);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The replay is inset by a factor of 1 - 0.000025. At 200 mm this is 0.005 mm, or 12.5 grid
    // steps, so without the factor the limit of two steps would fail for distant points.
    const Point2 miss = lines[i].to - pointAt(i) * (1 - 1e-8f / kStep);
    ASSERT_LE(std::max(std::abs(miss.x), std::abs(miss.y)), 2 * kStep) << i;
  }
}

TEST_F(SavedDrawing, MapModesPlaceTheDrawing) {
  save([] {
    vDefinePictureUnits(10);
    setPaper({10, 5});
    drawLine(1, 1, 8, 4);
  });
  // With units of 10, the end (8, 4) is (80, 40) in mode 0, while mode 3 keeps (8, 4). Mode 2 adds
  // the window's lower left corner: 20 + 80 and 30 + 40.
  const std::pair<int, Point2> cases[] = {{0, {80, 40}}, {3, {8, 4}}, {2, {100, 70}}, {4, {110, 75}}};
  for (const auto& [mode, end] : cases) {
    RecordingDevice device;
    const VLimits2D window = {20, 120, 30, 130};
    if (mode == 2 || mode == 4) vSetWindow2D(&window);
    vGetDrawing(open(), -1, mode, 0);
    EXPECT_LT(length(device.lines().at(0).to - end), kClose) << mode;
  }
}

TEST_F(SavedDrawing, FramesAndPaperAreReplayedOnce) {
  save([] {
    setPaper({120, 100});
    drawNumberedSegments();
    vNewDrawing();
    drawLine(1, 1, 2, 2);
  });
  RecordingDevice device;  // it has no numbered segments
  vGetDrawing(open(), -1, 0, 1);
  EXPECT_NEAR(vexo10_.paperwid, 120, kClose);
  // The device opens on the drawing's paper, and only the new drawing clears it.
  std::vector<DeviceCall> clears = device.calls(DriverOp::ScreenClear);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0].ipar1, 1);
  // Open, it takes the paper as a new frame.
  device.clear();
  vGetDrawing(open(), -1, 0, 1);
  clears = device.calls(DriverOp::ScreenClear);
  ASSERT_EQ(clears.size(), 2u);
  EXPECT_EQ(clears[0].ipar1, 0);
  EXPECT_EQ(clears[1].ipar1, 1);
}

// Of the three calls only the middle one has drawing on both sides, so the replay clears the
// screen once.
TEST_F(SavedDrawing, ANewDrawingWithNothingBeforeOrAfterItSavesNoFrame) {
  save([] {
    vNewDrawing();
    drawLine(1, 1, 2, 2);
    vNewDrawing();
    drawLine(3, 3, 4, 4);
    vNewDrawing();
  });
  RecordingDevice device;
  vGetDrawing(open(), -1, 0, 0);
  EXPECT_EQ(device.count(DriverOp::ScreenClear), 1);
  EXPECT_EQ(device.lines().size(), 2u);
}

// The radius is 0.01 mm and the angle about 0.01 radians, so the arc is about 0.0001 mm long, less
// than a grid step. Its ends can round to one point, which would read as a full circle.
TEST_F(SavedDrawing, ASliverOfAnArcDoesNotBecomeACircle) {
  save([] {
    vMoveTo2D(100.01f, 100);
    vDrawArcTo2D(100, 100, 110, 100.1f, V_ANTICLOCKWISE);
  });
  RecordingDevice device(DeviceKind::Capable);
  vGetDrawing(open(), -1, 0, 0);
  EXPECT_EQ(device.count(DriverOp::ArcTo), 0);
}

TEST_F(SavedDrawing, UmlautsKeepTheirGlyphsOnADeviceWithoutCharacters) {
  // Counts the lines a replay draws for a text, on a device that gets its characters as strokes.
  const auto strokesOf = [&](const char* text) {
    save([text] { drawText(20, 20, text); });
    const RecordingDevice device;
    vGetDrawing(open(), -1, 0, 0);
    return device.lines().size();
  };
  // Shows first that the count depends on the glyph; otherwise the comparison with the umlaut
  // would prove nothing.
  EXPECT_GT(strokesOf("o"), strokesOf("/"));
  EXPECT_GT(strokesOf("*:o"), strokesOf("o"));
}

TEST_F(SavedDrawing, SolidLinesDisplaceTheDashesForAWhile) {
  RecordingDevice device(DeviceKind::Capable);
  EXPECT_EQ(replayText(fileWith("G21X1X15T1UPF24TE1Y4TF23T")), Reports{});
  std::vector<int32_t> modes;
  for (const DeviceCall& call : device.calls()) {
    if (call.op == DriverOp::LineTo || call.op == DriverOp::SolidLineTo) modes.push_back(call.linemode);
  }
  // The middle line alone is forced solid. The broken style stays selected throughout, so the
  // third line returns to it without being set again.
  EXPECT_THAT(modes, ElementsAre(0, 1, 0));
  EXPECT_EQ(linestyles_.current.brokenStyle, 1);
  EXPECT_NEAR(brokenlines_.style(1).dash, 4, kClose);
}

TEST(Lzw, RowsOfEveryKindSurvive) {
  savedrawing::LzwEncoder encoder;
  savedrawing::LzwDecoder decoder;
  // The codes 256, 7, 258, 257: the third is used as it is made.
  EXPECT_EQ(encoder.encodeRow(std::vector{7, 7, 7}), " \\ \",@");
  encoder = {};
  // One encoder and one decoder serve all the rows, so nothing learnt from one row may leak into
  // the next. The value ranges alternate between highly repetitive and hardly compressible.
  for (const int values : {1, 256, 2, 1, 5, 256}) {
    const std::vector<int> row = noise(60000, values);
    std::string decoded;
    ASSERT_TRUE(decoder.decodeRow(encoder.encodeRow(row), row.size(), decoded)) << values;
    // The decoded bytes are compared as unsigned; where char is signed, 200 would otherwise come
    // back as -56.
    EXPECT_TRUE(std::ranges::equal(row, decoded, {}, {}, [](unsigned char value) { return int{value}; }));
  }
}

TEST_F(SavedDrawing, ImagesComeBackExactly) {
  const std::vector<int> image = noise(150 * 40, 256);
  save([&] { vDrawPixelArea(30, 20, 150, 40, 1, 1, 150, 40, image.data()); });
  std::vector<int> pixels;
  RecordingDevice device(DeviceKind::Plotter, millimetrePixels);
  vGetDrawing(open(), -1, 0, 0);
  // No answer for pixels is registered yet, so this first replay must fall back to the image's
  // four edges.
  EXPECT_EQ(device.lines().size(), 4u) << "a device that declines gets the outline";
  takePixels(device, pixels);
  vGetDrawing(open(), -1, 0, 0);
  const PixelArea area = device.last(DriverOp::PixelDraw).values.area;
  EXPECT_THAT((std::array{area.x, area.y, area.targetWidth, area.targetHeight}), ElementsAre(30, 20, 150, 40));
  EXPECT_EQ(pixels, image);
}

TEST_F(SavedDrawing, ImagesAreScaledAndCut) {
  savedrawing::LzwEncoder encoder;
  std::string rows;
  for (const std::vector<int>& row : {std::vector{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}) {
    const std::string_view units = encoder.encodeRow(row);
    // In the file each row is preceded by its number of characters and an X.
    rows += std::to_string(units.size()) + "X" + std::string(units);
  }
  std::vector<int> pixels;
  RecordingDevice device(DeviceKind::Plotter, [] {
    millimetrePixels();
    vexv40_.pixelWidth = vexv40_.pixelHeight = 0.5f;
  });
  takePixels(device, pixels);
  EXPECT_EQ(replayText(fileWith("F31XN1XN2X3X3F4" + rows)), Reports{});
  // Cells of 1 mm on pixels of 0.5 mm are doubled both ways. The cut leaves only 8 and 9 of the
  // last row, giving 8 8 9 9 twice.
  EXPECT_THAT(pixels, ElementsAre(8, 8, 9, 9, 8, 8, 9, 9));
  // The rows decode to three values while this image is two wide.
  EXPECT_EQ(replayText(fileWith("F31XPP2X3F4" + rows)), Reports{112}) << "rows longer than the width";
}

TEST_F(SavedDrawing, SegmentsAreFoundInAnyOrder) {
  save(drawNumberedSegments);
  // Raises the device's limit so that it accepts segment 2000000001 as well.
  RecordingDevice device(DeviceKind::Capable, [] { vexo08_.highestSegment = kLargestInteger; });
  const VStream file = open();
  // One stream serves all requests. The order asks for a later segment, an earlier one, the same
  // one twice and then a later one again, so the reader has to find segments behind its position
  // too.
  for (const int number : {7, 2000000001, 5, 5, 7}) {
    device.clear();
    vGetDrawing(file, number, 0, 0);
    EXPECT_EQ(device.last(DriverOp::SegmentBegin).ival, number);
    EXPECT_NEAR(device.lines().at(0).from.x, number % 100, kClose);
  }
  // Asking twice shows that a failed search leaves the stream fit for another one with the same
  // result.
  for (int attempt = 0; attempt < 2; ++attempt) {
    vGetDrawing(file, 6, 0, 0);
    EXPECT_EQ(messages.take(), Reports{111});
  }
  vGetend();
}

TEST_F(SavedDrawing, ReplayedSegmentsReachTheStore) {
  save([] {
    drawNumberedSegments();
    vOpenSeg(9);
    vInsertSegRef(5);
    vSetSegVis(7, 0);
  });
  RecordingDevice device;
  vSetSegMode(2);
  vGetDrawing(open(), -1, 0, 0);
  VSegAttribs hidden;
  vEnqSegAttribs(7, &hidden);
  EXPECT_EQ(hidden.kind, 1);
  EXPECT_EQ(hidden.visibility, 0);
  device.clear();
  // Segment 9 holds nothing but a reference to segment 5, so lines appear only if the reference
  // was stored and can be followed. The recording is emptied first, so that lines of the replay do
  // not count.
  vDrawSeg(9);
  EXPECT_FALSE(device.lines().empty());
}

TEST_F(SavedDrawing, EnquiriesFollowTheCommandsAndNotTheText) {
  save([] {
    setPaper({150, 100});
    drawNumberedSegments();
    vExtendSeg(5);
    // Encoded noise can contain characters that look like commands, so the enquiries must skip the
    // image by its length.
    const std::vector<int> image = noise(2500, 256);
    vDrawPixelArea(0, 0, 50, 50, 1, 1, 50, 50, image.data());
    vInsertSegRef(7);
    vSetSegHit(5, 1);
    vSetSegVis(7, 0);
  });
  const RecordingDevice device;
  const VStream file = open();
  int state = 0, count = 0, list[6] = {};
  VPoint2D size;
  vEnqSavdraDimension(file, &state, &size);
  EXPECT_THAT((std::array{float(state), size.x, size.y}), ElementsAre(1, 150, 100));
  vEnqSavdraSegList(file, list, 6, &count);
  // Segment 5 appears twice because it was extended after it was closed.
  EXPECT_THAT(std::vector(list, list + count), ElementsAre(5, 7, 2000000001, 5));
  vEnqSavdraSegList(file, list, -1, &count);
  EXPECT_EQ(count, 0);

  const auto attributesOf = [&](int segment) {
    VSavdraSegAttribs a;
    vEnqSavdraSegAttribs(file, segment, &a);
    return std::array{a.stored, a.attrib1, a.attrib2, a.attrib3, nint(a.x), nint(a.y)};
  };
  // The hit setting of segment 5 shows up in attrib2 and the hidden state of segment 7 in attrib1.
  // The position is where each segment's first line starts.
  EXPECT_THAT(attributesOf(5), ElementsAre(1, 1, 1, 0, 5, 20));
  EXPECT_THAT(attributesOf(7), ElementsAre(1, 0, 0, 0, 7, 20));
  EXPECT_THAT(attributesOf(8), testing::Each(0));
}

TEST_F(SavedDrawing, APictureLeavesTheAttributesAsTheyWere) {
  save(
      [] {
        vMoveTo2D(0, 0);
        drawScene();
      },
      vSavpic);
  RecordingDevice device(DeviceKind::Capable);
  vDefineRGB(20, 1, 0, 0);
  vSetLineColour(kBlue);
  vSetCharSize(7, 8);
  vSetCharFont(1);
  vOpenSeg(3);
  vGetPicture(open(), -1);
  // The picture draws in its own colour 20, although blue was selected before. The checks after it
  // show that the caller's settings, its open segment and its definition of colour 20 survive.
  EXPECT_EQ(device.lines().at(0).pen.colour, 20);
  EXPECT_EQ(vexo10_.cursegment, 3);
  EXPECT_EQ(linestyles_.current.colour, kBlue);
  EXPECT_EQ(brokenlines_.style(kDashedLineStyle).kind, BrokenLines().style(kDashedLineStyle).kind);
  EXPECT_EQ(colourtable_.entries[20], (Rgb{1, 0, 0}));
  EXPECT_EQ(charattribs_.charheight, 8);
  EXPECT_EQ(fontstate_.fontnumber, 1);
  vGetDrawing(open(), -1, 0, 0);
  // A file saved as a picture is not accepted as a drawing.
  EXPECT_EQ(messages.take(), Reports{-105});
}

TEST_F(SavedDrawing, TheFilesHatchIsUsedAndThenPutBack) {
  save([] {
    hatchstyles_.style(1).spacing = 10;
    const VLimits2D box = {5, 50, 5, 50};
    vFillRect(1, 0, &box);
  });
  RecordingDevice device;
  vGetDrawing(open(), -1, 0, 0);
  // The box is 45 high, so a spacing of 10 gives 4 or 5 hatch lines; a spacing of 2 would give
  // more than 20.
  EXPECT_NEAR(device.lines().size(), 4.5, 0.5);
  EXPECT_EQ(replayText(fileWith("F117X1X3XX4TXY4T")), Reports{});
  EXPECT_NEAR(hatchstyles_.style(1).spacing, 2, kClose);
  EXPECT_NEAR(hatchstyles_.style(17).spacing, 2, kClose);
}

TEST_F(SavedDrawing, EveryTitleLengthAndRecordBoundaryCanBeRead) {
  // A record holds 70 characters of data, so titles from 0 to 70 long move what follows across
  // each position of a record boundary. Asterisks are used because "*." ends a text. The drawn
  // text is one longer, so it is not empty.
  for (size_t length = 0; length <= 70; ++length) {
    save([&] {
      vSetDeviceTitle(std::string(length, '*').c_str());
      vSetCharSize(2, 2);
      drawText(5, 5, std::string(length + 1, 'x'));
    });
    RecordingDevice device(DeviceKind::Capable);
    vGetDrawing(open(), -1, 0, 0);
    EXPECT_EQ(messages.take(), Reports{}) << length;
  }
}

TEST_F(SavedDrawing, DeclinesColoursOutsideItsTable) {
  vSavdra();
  vSetDeviceFilename(kFile, 0);
  vMoveTo2D(0, 0);
  vexo46_.rgb = {1, 0, 0};
  // INT32_MIN has no positive counterpart, so a range check that negates the index would miss it.
  for (const int index : {-1, INT32_MIN, 1024}) {
    vexo10_.ival = index;
    EXPECT_FALSE(offer(DriverOp::ColourDefine)) << index;
    EXPECT_FALSE(offer(DriverOp::ColourEnquire)) << index;
  }
}

TEST_F(SavedDrawing, FaultsHaveTheirNumbers) {
  const std::string start = "13A36Y6Z72+*.\n03*\n";
  // Pairs a file with the message numbers its replay must report, in order. Reports in parentheses
  // means eleven times 112. Cases built on start break off or vary the frame that fileWith would
  // complete, and an empty list marks unusual input that must be accepted.
  const std::pair<std::string, Reports> cases[] = {
      {"04A1\r\n03*\r\n04B2", {}},
      {fileWith("D22D31U1TPD51X", "A1"), {112}},
      {fileWith("F1N1X1X3XX4TXY4T"), {}},
      {"", {91}},
      {"04A5\n", {110}},
      {"11A36Y6Z72+\n03*\n", {110}},
      {"junk\n" + fileWith(""), {110}},
      {"08A36Y6Z\njunk\n" + fileWith(""), {117, 110}},
      {start, {91}},
      {start + "04E1\n", {118}},
      {start + recordOf("B41B5P2SPX110000000B7"), {118}},
      {start + recordOf("B41B52S2SPX100000000B7"), {118}},
      {start + recordOf("B41B52S2SPX110000000E1"), {114, 107}},
      {start + recordOf("B41B52S2SPX110000000B7") + "03*\n", {116, 108}},
      {"15A36Y6Z72+*.G6\n", {114, 109}},
      {fileWith("B63"), {116, 108}},
      {fileWith("E0"), {113, 108}},
      {fileWith("E8"), {114, 108}},
      {fileWith("D1"), {114, 108}},
      {fileWith("H1"), {114, 108}},
      {fileWith("C11Y1Z1", "A46Y6Z72+*."), {-105, 114, 108}},
      {fileWith("F2", "A1"), {115, 108}},
      {fileWith("G4G41WWWE11234567891G63PQE4N1G2N2F1N2F1PN1F13QPE5a*.F4"), Reports(11, 112)},
      {fileWith("F31XPP1X1F43X___"), {112}},
  };
  const RecordingDevice device;
  for (const auto& [text, expected] : cases) EXPECT_EQ(replayText(text), expected) << text;
  // A pointer that did not come from vFopen must be reported and not read from.
  vGetDrawing(reinterpret_cast<VStream>(&messages), -1, 0, 0);
  EXPECT_EQ(messages.take(), Reports{119});
}

TEST_F(SavedDrawing, AFileOfAnotherKindIsOneErrorAndAnEndlessStreamEnds) {
  const RecordingDevice device;
  // Lengths are passed where the text contains zero bytes, since a plain literal would end at the
  // first one.
  const std::string files[] = {
      "A text of lines\nthat are not records\n" + std::string(40, '\n'),
      std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(3000, '\0') + "\n12345\n",
      std::string("\0\x2e\0\x0a", 4) + "cgm file" + std::string(200, '\n'),
  };
  for (const std::string& text : files) {
    writeFile(kFile, text);
    int state = 0;
    VPoint2D size = {};
    vEnqSavdraDimension(open(), &state, &size);
    EXPECT_EQ(messages.take(), Reports{110});
    EXPECT_EQ(replayText(text), Reports{110});
  }
  // This stream has neither a newline nor an end, so the reader must give up by itself.
  const VStream zeros = vFopen("/dev/zero", "r");
  vGetDrawing(zeros, -1, 0, 0);
  EXPECT_EQ(messages.take(), Reports{110});
  vFclose(zeros);
}

TEST_F(SavedDrawing, DamagedFilesEndInNumberedErrors) {
  const std::string file = save([] {
    drawScene();
    const std::vector<int> image = noise(60, 9);
    vDrawPixelArea(3, 3, 10, 6, 1, 1, 10, 6, image.data());
    drawNumberedSegments();
  });
  std::mt19937 random(11);
  // Even attempts cut the file short and odd ones overwrite characters. The device changes after
  // every two attempts, so both kinds of damage reach both kinds of device.
  for (size_t attempt = 0; attempt < 600; ++attempt) {
    std::vector<int> pixels;
    RecordingDevice device(attempt % 4 < 2 ? DeviceKind::Capable : DeviceKind::Plotter, millimetrePixels);
    takePixels(device, pixels);
    // Text and pixels are placed another way under a transformation.
    if (attempt % 3 == 1) vRotate2D(30);
    std::string damaged = file;
    if (attempt % 2 == 0) {
      // The cut falls before the last B2, so the closing command is lost and at least one message
      // is due.
      damaged.resize(random() % file.rfind("B2"));
      EXPECT_THAT(replayText(damaged), testing::Not(testing::IsEmpty())) << damaged;
      continue;
    }
    // The literal has 28 characters taken from those the format uses, so damage tends to form
    // other commands and numbers rather than plain rubbish.
    for (int i = 0; i < 3; ++i) damaged[random() % file.size()] = "0123456789ABCDEFGMNOPQRWXYZ*"[random() % 28];
    // Changed characters may still form a valid file, so no message is required; what counts is
    // that the replay and the enquiry return.
    replayText(damaged);
    VSavdraSegAttribs attributes;
    vEnqSavdraSegAttribs(open(), 7, &attributes);
    // Empties the catcher, as messages left over would fail the test at teardown.
    messages.take();
  }
}

}  // namespace
}  // namespace vexo::test
