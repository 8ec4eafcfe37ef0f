/// Random scenes through every store: saved drawings and pictures, the four metafile devices, segment archives and
/// redraws, each judged by the pixels of the same scene drawn live on PNG.
///
/// VEXO_SEEDS=<count> with VEXO_FIRST_SEED=<n> runs that many seeds, spread over the blocks; VEXO_SEED=<n> replays one,
/// in block 0 of each path; VEXO_JUDGE_DIR is where a failing seed's images go. For example:
///     VEXO_SEEDS=2000 ctest --test-dir build/test -j 8 -R RandomRoundTrip
///     VEXO_SEED=417 build/test/bin/random_round_trip_test --gtest_filter='*Saved_0'
///
/// The tolerance is a pixel of line position everywhere (files keep points on grids finer than a pixel, and a point may
/// round to the next pixel), widened only where the guide states what a format cannot carry:
/// - the pixels of saved drawings and metafiles are a millimetre wide (saved-drawings.md, "Pixels are 1 mm wide
///   on this device"; cgm.md, "cell arrays, at one millimetre a pixel"), so round cell arrays their edges may move 3
///   pixels;
/// - a metafile has 256 colours, and "a higher index draws in colour 1" (cgm.md), so the live drawing for a metafile
///   draws those indexes in colour 1; "except in pixels and cell arrays, where it becomes 255", so cell arrays in
///   higher indexes are left out of the metafile paths;
/// - "this library writes markers into a metafile as lines, so those turn and scale with the picture" (cgm.md): under
///   a turn, a half scale or a stretched viewport markers may reach 2 mm further; its broken lines beyond style 4 and
///   hatches beyond 6 "turn, scale and move with the picture" too, so under option 3 in a transformed scene, and in a
///   fit, lines in such styles and fills in such hatches are left out;
/// - a metafile writes "broken-line styles 1 to 4" as its line types "in the reader's own proportions" (cgm.md), so
///   lines in those styles, and hatches whose lines are drawn in them, are left out of the metafile paths, and so are
///   fills in hatch styles 1 to 6, which it writes as its hatches, "spaced as the reader likes";
/// - the default arc tolerance "is the device's own", and a dashed arc or curve "is dashed along its chords"
///   (curves.md), so the metafile is written at the live PNG's tolerance, as the guide says to where they must agree,
///   and the file for a fit at the tolerance that the live PNG has in the fitted area, as a viewport "takes the
///   tolerance and the resolution with it";
/// - under option 3 "a cell array covers the upright rectangle between where its lower left and upper right corners go"
///   (cgm.md), and the live one between where the program's two corners go, so under a turn cell arrays are left out;
/// - a metafile "ends at its paper's edge" (cgm.md), so under option 3 in a transformed scene the live drawing cuts
///   what may reach beyond the paper where the transformation places the paper's edge;
/// - under option 3 "letters that lay off the paper when the file was written are not in it", and "the strokes of
///   letters in a wide pen end at that paper's edge" (cgm.md), so in a transformed scene strings that reach the file's
///   paper's edge are left out;
/// - a true colour "takes ... the entry after the highest one defined", and pixels and cells go "at one millimetre a
///   pixel" (cgm.md), so what is drawn in indexes the scene never defined, once a true colour is set, and cell arrays
///   narrower or lower than a millimetre are left out of the metafile paths;
/// - the integer metafile devices "keep points to 0.01 mm" (cgm.md), so their live drawing has the corners of solid
///   lines and fills at those steps, at true size and in a fit;
/// - a fitted line "that falls short of a whole number by less than half a step of the device gets that number"
///   (lines.md), half a pixel on PNG and far less in a metafile, so lines that near a whole number of repeats, and
///   fills with a hatch line that does, are left out of the metafile paths;
/// - wide lines in broken-line styles beyond 4 are "kept as the filled outline of each piece", whose "edges may move by
///   a pixel" (cgm.md), so their edges have that leeway, and so do those of every wide line on the integer devices,
///   whose points "can move an edge by a pixel" (cgm.md) and with them the pixels where the pieces of a line meet;
///   "the part of any wide line whose centre runs off the paper" is "kept as a filled outline too" (cgm.md), so wide
///   lines have that leeway along the paper's edge, within half the widest pen of it;
/// - curves "come back in the chords they were drawn in", which "a transformation or viewport that scales the
///   picture" scales under option 3, so "the single pixels that a wide curve's pieces miss where they meet" lie
///   elsewhere (cgm.md): wide curves have a pixel of leeway in such a scene;
/// - on the integer devices "the points of letters move so too, each on its own, so a stroke or the edge of a filled
///   letter may move by a pixel against its neighbour" (cgm.md), so there a string's strokes may leave a pixel bare
///   among others or close a gap, and a filled letter's pixels may lie 2 pixels away where a row just crosses the thin
///   tip of a serif;
/// - in a fit a metafile's underlines "come back as heavy as in the file, scaled with it", where "your own drawing at
///   the fitted size weighs them for that size instead" (cgm.md), so their strokes may leave a pixel bare or close a
///   gap;
/// - what is left out as an open fault (`kOpenElementFaults`) is listed at the end of every run of the metafile groups;
/// - saved pixels "have 256 values" (saved-drawings.md), so cell arrays in higher indexes are left out of that path;
/// - a fitted pattern gives each line "one repeat shrunk to fit" (lines.md), and the saved drawing chords curves, and
///   arcs in dashes, finer than the PNG does, so those are left out of the saved paths;
/// - map mode 3 takes the file's numbers "as user coordinates" (saved-drawings.md), so its live drawing has the
///   built-in styles up to 16, whose lengths the file holds in millimetres, defined in those numbers;
/// - "the replay is also smaller by 0.005 mm over that side" (saved-drawings.md), the lengths that it takes from the
///   file with it, so the live drawing for a saved path is as much smaller, and for a drawing's replay, which takes
///   the file's definitions of the styles up to 16, has those defined in the file's numbers at true size too;
/// - a segment does not keep "pixels, cell arrays and images" (segments.md), so cell arrays are left out of segments.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string_view>

#include "tests/support/files.h"
#include "tests/support/judging.h"
#include "tests/support/message_catcher.h"
#include "tests/support/random_scene.h"
#include "tests/support/seed_judge.h"

namespace vexo::test {
namespace {

namespace fs = std::filesystem;

/// Seeds that found faults; block 0 of each path runs them every time. Those from 1 to 32 run by default anyway.
const std::vector<uint64_t> kFixedSeeds = {
    // saved drawings: styles the program defined, a text block's next line, turned cells
    2,
    3,
    6,
    14,
    21,
    29,
    // archive: a redefined hatch style, which must come back exactly: a rounding moved a line end a pixel
    215,
    // metafiles: cells in an index that the scene never defined, which a true colour took
    1074,
    // metafiles: a wide curve whose short pieces showed as dots, and one whose pieces meet where the integer devices'
    // points move them
    1057,
    42,
    // saved drawings: true colours after the program defined entry 1023, and cells in an entry that a true colour took
    1083,
    1041,
    // metafiles: a clockwise arc, which the file chorded from its other end
    1192,
    // saved drawings: the program's widths and moves after a string, which the replay took for the string's
    1063,
    1188,
    // saved drawings: a dot fitted into the stretched strip
    1033,
    // saved drawings: turned cells a pixel wider
    1064,
    // saved drawings: wide curves whose butt-ended pieces miss a pixel across them where they meet, in other places
    1005,
    1045,
    1051,
    // saved drawings: the program's move after a turned string, which the replay took for the string's own pen
    1088,
    // metafiles: strings that a placement or a stretched viewport takes across the edge lose whole letters
    1015,
    // metafiles: wide lines whose centre crosses the paper's edge, placed too, and wide curves that a scale re-chords
    1011,
    1062,
    1096,
    1159,
    // metafiles: hatch lines in a fitted style near a whole number of repeats, and wide curves that swing far
    1052,
    1040,
    1047,
    // saved drawings: a string at another angle than a block's earlier lines goes on with it in a stretched viewport
    3150,
};

/// The paths that one open fault of a seed shows on.
struct OpenFaultOnPaths {
  uint64_t seed;
  std::vector<const char*> paths;
  const char* fault;
};

/// Faults that seeds found and that are not mended yet, by path; run such a seed alone with VEXO_SEED to see the
/// fault.
const std::vector<OpenFault> kOpenFaults = [] {
  const OpenFaultOnPaths faults[] = {
      {1033,
       {"CGMBI-option2", "CGMBR-option2", "CGMCHI-option2", "CGMCHR-option2"},
       "not yet diagnosed: a pixel where a thin spline leaves the fitted paper at its top edge, over a filled letter "
       "of font 11; it came with writing the fitted file at the PNG's tolerance, which mends seed 3 and others"},
      {20,
       {"savdra-map0", "savpic-map0"},
       "a pixel where the overprinted k of a block of font 5 in a wide pen crosses its M: the replay leaves a sliver "
       "of bare pixels, one high, between the k's stroke and the M's, which touch in the live drawing; each edge lies "
       "within a pixel of the live one, but the live drawing has no bare pixel near the sliver's middle"},
      {1067,
       {"CGMBI-option1", "CGMBR-option1", "CGMCHI-option1", "CGMCHR-option1"},
       "the edge of a wide dash in a hatch, which the file keeps as an outline whose \"edges may move by a pixel\" "
       "(cgm.md), moves by one between the letters of a string drawn over it: the pixel it leaves bare or covers has "
       "the string's colour beside it, not the dash's, so the pixel of leeway cannot find it"},
  };
  std::vector<OpenFault> each;
  for (const auto& [seed, paths, fault] : faults) {
    for (const char* path : paths) each.push_back({seed, path, fault});
  }
  return each;
}();

constexpr int kBlocks = 8;
constexpr int kSeedsPerBlock = 4;
constexpr int kPixelsPerMillimetre = 3;

constexpr int kTrueSize = 1, kFitWindow = 2, kKeepTransform = 3;

/// What a path may lose by the guide's word.
enum class Carries { Everything, SavedPixels, Segments, Metafile };

/// Whether lines in the broken-line style are fitted: a positive kind, as every built-in pattern has.
bool isFitted(const Scene& scene, int style) {
  int kind = style == 0 ? 0 : 1;
  for (const SceneDash& dash : scene.dashes) {
    if (dash.style == style) kind = dash.definition.kind;
  }
  return kind > 0;
}

/// Leaves out what is drawn in an index above `predefined` that the scene never defined, once a true colour is set,
/// and cell arrays that `alsoLeftOut` names. A true colour "takes an entry that already holds it, or else the entry
/// after the highest one defined ... Define your own indexes before you draw in true colours, so that none of them is
/// one that a true colour took" (cgm.md; a saved drawing does the same, "as on a metafile, and the file defines it
/// there", saved-drawings.md): such lines, text and cells may come back in the true colour that took their index,
/// where the live drawing keeps the index's own colour.
void withoutEntriesThatATrueColourMayTake(Scene& scene, int predefined,
                                          bool (*alsoLeftOut)(const SceneElement&) = nullptr) {
  std::set<int> defined;
  for (const SceneColour& colour : scene.colours) defined.insert(colour.index);
  const auto mayBeTaken = [&](int index) { return index > predefined && !defined.contains(index); };
  bool trueColourSet = false;
  std::erase_if(scene.elements, [&](const SceneElement& e) {
    trueColourSet |= e.pen.trueColour;
    const bool taken = trueColourSet && (e.kind == ElementKind::Cells ? std::ranges::any_of(e.cells, mayBeTaken)
                                                                      : !e.pen.trueColour && mayBeTaken(e.pen.colour));
    return taken || (alsoLeftOut && e.kind == ElementKind::Cells && alsoLeftOut(e));
  });
}

/// "Pixels and cells" go into a metafile "at one millimetre a pixel" (cgm.md): an array narrower or lower than that is
/// stretched to it, and shows columns or rows that the live drawing has no pixels for.
bool belowTheMetafilesPixel(const SceneElement& cells) {
  constexpr float kFilePixel = 1;  // mm
  return std::abs(cells.points[1].x - cells.points[0].x) < kFilePixel ||
         std::abs(cells.points[1].y - cells.points[0].y) < kFilePixel;
}

Scene carried(Scene scene, Carries carries) {
  // The metafile's table has 15 colours of its own, the saved drawing's 10.
  if (carries == Carries::Metafile) withoutEntriesThatATrueColourMayTake(scene, 15, belowTheMetafilesPixel);
  if (carries == Carries::SavedPixels) withoutEntriesThatATrueColourMayTake(scene, 10);
  std::erase_if(scene.elements, [carries, &scene](const SceneElement& e) {
    // A fitted pattern gives each line of a curve "one repeat shrunk to fit" (lines.md), and the chords of a curve, or
    // of an arc in dashes, are the device's own: the saved drawing's are finer than the PNG's.
    const bool chorded = e.kind == ElementKind::Curve || e.kind == ElementKind::Arc;
    if (carries == Carries::SavedPixels && chorded && isFitted(scene, e.pen.dash)) return true;
    const bool lines = e.kind == ElementKind::Line || e.kind == ElementKind::Arc || e.kind == ElementKind::Curve;
    const bool fills = e.kind == ElementKind::Polygon || e.kind == ElementKind::Rectangle;
    if (carries == Carries::Metafile) {
      // "The proportions of broken-line styles 1 to 4 and of hatches 1 to 6 ... are the reader's" (cgm.md), and the
      // lines of any hatch are drawn in the pen's broken-line style.
      const bool readersDashes = e.pen.dash >= 1 && e.pen.dash <= 4;
      return ((lines || (fills && e.style > 0)) && readersDashes) || (fills && e.style >= 1 && e.style <= 6) ||
             (e.kind == ElementKind::Cells && e.highCells);
    }
    if (e.kind != ElementKind::Cells) return false;
    return carries == Carries::Segments || (carries == Carries::SavedPixels && e.highCells);
  });
  return scene;
}

/// A metafile's "broken lines beyond style 4 and hatches beyond 6 come back as the lines they were drawn with: under
/// map option 3 and in a fit they turn, scale and move with the picture, where your own drawing dashes and hatches them
/// on the paper" (cgm.md): `hatches` leaves out fills in such hatches, `dashes` lines, arcs and curves in such styles.
Scene withoutKernelLines(Scene scene, bool hatches, bool dashes) {
  std::erase_if(scene.elements, [hatches, dashes](const SceneElement& e) {
    const bool lines = e.kind == ElementKind::Line || e.kind == ElementKind::Arc || e.kind == ElementKind::Curve;
    const bool fills = e.kind == ElementKind::Polygon || e.kind == ElementKind::Rectangle;
    return (hatches && fills && e.style > 6) || (dashes && lines && e.pen.dash > 4);
  });
  return scene;
}

/// What the live PNG fits its dashes with: its resolution and the broken-line styles it starts with, in millimetres,
/// and the hatch styles that it starts with.
struct PngDashing {
  float resolution = 0;
  std::array<VBrokenLine, 17> styles{};
  std::array<VHatchStyle, 257> hatches{};
};

const PngDashing& pngDashing() {
  static const PngDashing dashing = [] {
    PngDashing found;
    drawOn(vPng, "dashing.png", [&] {
      VPoint2D paper = kScenePaper;
      vSetDrawingLimits(&paper, 0);
      int number = 0, speed = 0, mode = 0;
      VStream stream = nullptr;
      float pictureUnit = 0, unitsInPicture = 0;
      vDevenq(&number, &stream, &speed, &mode, &pictureUnit, &unitsInPicture);
      found.resolution = pictureUnit / unitsInPicture;
      for (int style = 1; style <= 16; ++style) vEnqBrokenLineStyle(style, &found.styles[style]);
      for (int style = 1; style <= 256; ++style) vEnqHatchStyle(style, &found.hatches[style]);
    });
    return found;
  }();
  return dashing;
}

/// The scene's definition of a hatch style, or else the one that the live PNG starts with.
VHatchStyle hatchOf(const Scene& scene, int style) {
  VHatchStyle hatch = pngDashing().hatches[style];
  for (const SceneHatch& defined : scene.hatches) {
    if (defined.style == style) hatch = defined.definition;
  }
  return hatch;
}

/// The lengths of the stretches of the lines that hatch a fill, each a line of its own: lines `spacing` apart across
/// their angle, one of them at the style's shift from the origin, each cut by the outline into the stretches that lie
/// inside it; a crossed style has a second family at the angle plus 90 degrees less its second angle. A spacing no
/// wider than the pen fills solid.
std::vector<float> hatchLengths(const Scene& scene, const SceneElement& e) {
  const VHatchStyle hatch = hatchOf(scene, e.style);
  const float pen = e.pen.width == PenWidth::Wide ? e.pen.wide : 0;
  if (!(hatch.spacing > pen) || !(hatch.spacing > 0)) return {};
  std::vector<VPoint2D> outline = e.points;
  if (e.kind == ElementKind::Rectangle) {
    const VPoint2D a = e.points[0], b = e.points[1];
    outline = {a, {b.x, a.y}, b, {a.x, b.y}};
  }
  constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
  std::vector<float> lengths;
  // u runs along the lines and v across them.
  const auto family = [&](double cos, double sin, double shift) {
    const auto u = [&](VPoint2D p) { return p.x * cos + p.y * sin; };
    const auto v = [&](VPoint2D p) { return p.y * cos - p.x * sin; };
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, v);
    const double spacing = hatch.spacing, offset = std::fmod(shift, spacing);
    for (double k = std::ceil((v(lowest) - offset) / spacing); k <= std::floor((v(highest) - offset) / spacing); ++k) {
      const double across = offset + k * spacing;
      std::vector<double> crossings;
      for (size_t i = 0; i < outline.size(); ++i) {
        const VPoint2D a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((v(a) <= across) == (v(b) <= across)) continue;
        crossings.push_back(u(a) + (across - v(a)) / (v(b) - v(a)) * (u(b) - u(a)));
      }
      std::ranges::sort(crossings);
      for (size_t i = 1; i < crossings.size(); i += 2)
        lengths.push_back(static_cast<float>(crossings[i] - crossings[i - 1]));
    }
  };
  const double angle = hatch.angle * kRadiansPerDegree;
  const double cos = std::cos(angle), sin = std::sin(angle);
  family(cos, sin, hatch.param2);
  if (hatch.flag != 0) {
    double shearCos = std::cos(hatch.param3 * kRadiansPerDegree), shearSin = std::sin(hatch.param3 * kRadiansPerDegree);
    if (shearCos < 0) shearCos = -shearCos, shearSin = -shearSin;
    family(shearSin * cos - shearCos * sin, shearSin * sin + shearCos * cos,
           shearSin * hatch.param2 - shearCos * hatch.param1);
  }
  return lengths;
}

/// Whether a straight line of the element, or of its hatch, in a fitted style that the library dashes itself, is so
/// near a whole number of repeats that the live PNG and the metafile may fit a different number: a line short of one
/// more repeat by less than half a step of the device "gets that number" (lines.md), and the metafile's step is far
/// finer than a pixel.
bool nearAWholeRepeat(const Scene& scene, const SceneElement& e) {
  const bool outlined = e.kind == ElementKind::Polygon || e.kind == ElementKind::Facet;
  if (e.pen.dash <= 4 || !isFitted(scene, e.pen.dash) ||
      !(e.kind == ElementKind::Line || outlined || e.kind == ElementKind::Rectangle)) {
    return false;
  }
  const PngDashing& png = pngDashing();
  float repeat = png.styles[(e.pen.dash - 1) % 16 + 1].length1;
  for (const SceneDash& dash : scene.dashes) {
    if (dash.style == e.pen.dash) repeat = dash.definition.length1;
  }
  std::vector<float> lengths;
  const std::vector<VPoint2D>& p = e.points;
  if (e.kind == ElementKind::Rectangle) {
    lengths = {std::abs(p[1].x - p[0].x), std::abs(p[1].y - p[0].y)};
  } else {
    for (size_t i = 1; i < p.size(); ++i) lengths.push_back(std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y));
    if (outlined) lengths.push_back(std::hypot(p.front().x - p.back().x, p.front().y - p.back().y));
  }
  // Hatches beyond 6 are lines that the library draws in the pen's style.
  if ((e.kind == ElementKind::Polygon || e.kind == ElementKind::Rectangle) && e.style > 6) {
    for (const float length : hatchLengths(scene, e)) lengths.push_back(length);
  }
  // The metafile's own half step, and a little for the rounding of its points.
  const float margin = (png.resolution / 2 + 0.01f) / repeat;
  return std::ranges::any_of(lengths, [&](float length) {
    const float repeats = length / repeat;
    return repeats > 1 && repeats - std::floor(repeats) > 1 - margin;
  });
}

bool isText(const SceneElement& e) { return e.kind == ElementKind::Text || e.kind == ElementKind::TextBlock; }
bool transformed(const Scene& scene) {
  return scene.placement != ScenePlacement::None || scene.viewport != SceneViewport::Plain;
}

/// Whether an arc's circle, or a curve's points, come within `margin` mm of the paper's edge.
bool nearEdge(const SceneElement& e, float margin) {
  const auto beyond = [margin](float x, float y) {
    return x < margin || y < margin || x > kScenePaper.x - margin || y > kScenePaper.y - margin;
  };
  if (e.kind == ElementKind::Arc) {
    const VPoint2D start = e.points[0], centre = e.points[1];
    const float radius = std::hypot(start.x - centre.x, start.y - centre.y);
    return beyond(centre.x - radius, centre.y - radius) || beyond(centre.x + radius, centre.y + radius);
  }
  return std::ranges::any_of(e.points, [&](const VPoint2D& p) { return beyond(p.x, p.y); });
}

/// Whether a string, as the metafile's writer draws it, reaches the paper's edge: a letter that crosses it, which the
/// writer leaves out with one of warnings 21 to 24, or the stroke of a letter in a wide pen that comes within half its
/// width of the edge, which the device cuts there.
bool reachesTheFilesPaperEdge(const Scene& scene, const SceneElement& e) {
  const float margin = e.pen.width == PenWidth::Wide ? e.pen.wide / 2 : 0;
  const MessageCatcher caught;
  vDummy();
  // The paper inset by the margin on every side, and the string shifted with it.
  VPoint2D paper = {kScenePaper.x - 2 * margin, kScenePaper.y - 2 * margin};
  vSetDrawingLimits(&paper, 0);
  vShift2D(-margin, -margin);
  Scene alone = scene;
  alone.elements = {e};
  drawScene(alone, {.place = false, .viewport = false, .paper = false});
  vCloseVexo();
  const Reports reported = caught.numbers();
  constexpr Message kSides[] = {Message::BeyondLeftLimit, Message::BeyondRightLimit, Message::BeyondBottomLimit,
                                Message::BeyondTopLimit};
  return std::ranges::any_of(kSides, [&](Message side) { return std::ranges::count(reported, warning(side)) > 0; });
}

/// Faults still open on the metafile paths, each left out of the paths it names and listed by every run, so that
/// none passes unseen. Each entry names the paths (by the end of their names), the elements and the condition, the
/// seeds that show it and its cause as far as it is known. Mend one, and take its entry out.
struct OpenElementFault {
  const char* name;
  std::vector<const char*> paths;
  const char* elements;
  bool (*applies)(const Scene&, const SceneElement&);
  const char* seeds;
  const char* cause;
};

const std::vector<OpenElementFault> kOpenElementFaults = {
    {"wide-dash-hatches",
     {"-option1", "-option3"},
     "fills in hatches beyond 6 no wider apart than the pen, and curves in fitted styles, drawn with a wide pen in "
     "broken-line styles beyond 4",
     [](const Scene& scene, const SceneElement& e) {
       const bool fills = e.kind == ElementKind::Polygon || e.kind == ElementKind::Rectangle;
       const bool solidHatch = fills && e.style > 6 && !(hatchOf(scene, e.style).spacing > e.pen.wide);
       const bool fittedCurve = e.kind == ElementKind::Curve && isFitted(scene, e.pen.dash);
       return e.pen.width == PenWidth::Wide && e.pen.dash > 4 && (solidHatch || fittedCurve);
     },
     "in a soak 1167 2150",
     "such a hatch fills solid with dashed lines a pen apart, which touch: each hole where the gaps of neighbouring "
     "lines meet is bounded by the ends of several dashes, each of which may move by a pixel (the live PNG lays its "
     "strokes from an outline's lowest corner, and the file keeps the outline), so a hole a few pixels across opens or "
     "closes, which the pixel of leeway lets through only where one edge moves (1167); along a curve a dash and a gap "
     "trade places, as a fitted pattern fitted to each chord does where a chord is near a whole number of repeats, "
     "whose lengths the judge does not know (2150, not verified)"},
    {"arcs-off-the-paper",
     {"-option1"},
     "solid arcs whose circle reaches past the paper's edge",
     [](const Scene&, const SceneElement& e) {
       return e.kind == ElementKind::Arc && e.pen.dash == 0 && nearEdge(e, 0);
     },
     "3, and in a soak 2112",
     "the file holds only the pieces of an arc that lie on its paper, and the replay chords each from the paper's "
     "edge, where the live drawing chords the whole arc from its start: the chords lie up to the tolerance apart, a "
     "pixel on PNG, which shows where later ink covers the live one's pixels and not the replay's beside them (2112), "
     "and along the edge, which the live chords cross further along than the circle does (3)"},
    {"untransformed-arcs-off-the-paper",
     {"-option3"},
     "solid arcs whose circle reaches past the paper's edge, in a scene under no transformation or viewport",
     [](const Scene& scene, const SceneElement& e) {
       return e.kind == ElementKind::Arc && e.pen.dash == 0 && nearEdge(e, 0) && !transformed(scene);
     },
     "none seen alone",
     "as arcs-off-the-paper, which option 3 draws alike in such a scene"},
};

/// What the open faults left out of each path, for the list that ends a run.
std::map<std::string, std::map<std::string, std::set<uint64_t>>> openFaultsLeftOut;

Scene withoutOpenElementFaults(Scene scene, const std::string& path) {
  std::erase_if(scene.elements, [&](const SceneElement& e) {
    for (const OpenElementFault& fault : kOpenElementFaults) {
      const bool onPath = std::ranges::any_of(fault.paths, [&](const char* end) { return path.ends_with(end); });
      if (onPath && fault.applies(scene, e)) {
        openFaultsLeftOut[fault.name][path].insert(scene.seed);
        return true;
      }
    }
    return false;
  });
  return scene;
}

std::string openFaultReport() {
  std::ostringstream out;
  out << "left out as open faults:\n";
  for (const OpenElementFault& fault : kOpenElementFaults) {
    out << "  " << fault.name << ": " << fault.elements << ", on paths ending";
    for (const char* end : fault.paths) out << " " << end;
    out << "; seeds " << fault.seeds << "; " << fault.cause << "\n";
    const auto found = openFaultsLeftOut.find(fault.name);
    if (found == openFaultsLeftOut.end()) continue;
    for (const auto& [path, seeds] : found->second) {
      out << "    in this run from " << path << ", seeds";
      for (const uint64_t seed : seeds) out << " " << seed;
      out << "\n";
    }
  }
  return out.str();
}

/// A live drawing and where on it the elements lie that a format may move.
struct Live {
  Image image;
  std::vector<PixelBox> cells, markers, wideLines, wideDashes, papersEdge, wideCurves;
  /// The ink of each wide curve drawn alone, where a spline may swing far beyond its points.
  std::vector<PixelBox> curveInk;
  /// How it was drawn, to draw its elements alone.
  Draw setUp;
  Scene scene;
  SceneDrawing how;
  void (*draw)(const Scene&, const SceneDrawing&) = drawScene;
};

/// Where wide lines may lie, with half their width round them: an arc's whole circle, and a curve's points widened by
/// half their larger side, as far as a spline may swing. `takes` chooses among them.
std::vector<PixelBox> wideLineBoxes(const Scene& scene, bool (*takes)(const SceneElement&)) {
  Scene extents = scene;
  extents.elements.clear();
  float widest = 0;
  for (SceneElement e : scene.elements) {
    if (e.pen.width != PenWidth::Wide || isText(e) || !takes(e)) continue;
    VLimits2D box = {1e9f, -1e9f, 1e9f, -1e9f};
    if (e.kind == ElementKind::Arc) {
      const VPoint2D start = e.points[0], centre = e.points[1];
      const float radius = std::hypot(start.x - centre.x, start.y - centre.y);
      box = {centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius};
    } else {
      for (const VPoint2D& p : e.points) {
        box = {std::min(box.xmin, p.x), std::max(box.xmax, p.x), std::min(box.ymin, p.y), std::max(box.ymax, p.y)};
      }
      const float swing = e.kind == ElementKind::Curve ? std::max(box.xmax - box.xmin, box.ymax - box.ymin) / 2 : 0.0f;
      box = {box.xmin - swing, box.xmax + swing, box.ymin - swing, box.ymax + swing};
    }
    e.kind = ElementKind::Line;
    e.points = {{box.xmin, box.ymin}, {box.xmax, box.ymax}};
    extents.elements.push_back(e);
    widest = std::max(widest, e.pen.wide);
  }
  const int halfWidth = static_cast<int>(std::ceil(widest * kPixelsPerMillimetre / 2)) + 1;
  return boxesOf(extents, ElementKind::Line, halfWidth);
}

/// Where each string lies in the live drawing: the pixels that it changes when it is drawn alone, as the live drawing
/// draws it. Call it after the replay, so that the live drawing and the replay follow one another as on other paths.
std::vector<std::pair<SceneElement, PixelBox>> stringBoxes(const Live& live) {
  std::vector<std::pair<SceneElement, PixelBox>> boxes;
  Scene alone = live.scene;
  alone.elements.clear();
  const auto drawAlone = [&] {
    return png("string.png", [&] {
      live.setUp();
      live.draw(alone, live.how);
    });
  };
  const Image bare = drawAlone();
  for (const SceneElement& e : live.scene.elements) {
    if (!isText(e)) continue;
    alone.elements = {e};
    const Image drawn = drawAlone();
    PixelBox box = {drawn.width, drawn.height, -1, -1};
    for (int y = 0; y < drawn.height; ++y) {
      for (int x = 0; x < drawn.width; ++x) {
        if (drawn.at(x, y) == bare.at(x, y)) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
      }
    }
    if (box.right >= box.left) boxes.emplace_back(e, box);
  }
  return boxes;
}

/// Wide solid curves and arcs, which are polylines of butt-ended pieces: "on the image devices their butt-ended pieces
/// also miss single pixels across the line where they meet" (lines.md), and the pieces meet where each drawing's chords
/// end, so one drawing may have ink where the other has such a hole.
std::vector<PixelBox> wideCurveBoxes(const Scene& scene) {
  Scene curves = scene;
  std::erase_if(curves.elements, [](const SceneElement& e) {
    return (e.kind != ElementKind::Curve && e.kind != ElementKind::Arc) || e.pen.dash != 0;
  });
  return wideLineBoxes(curves, [](const SceneElement&) { return true; });
}

/// The band along the paper's edge, as the live drawing places the paper, that is within half the widest pen of it:
/// where a wide line may have a part whose centre runs off the paper. The edge goes in short pieces, so that their
/// boxes stay narrow under a turn.
std::vector<PixelBox> besideThePapersEdge(const Scene& scene) {
  float widest = 0;
  for (const SceneElement& e : scene.elements) {
    if (e.pen.width == PenWidth::Wide && !isText(e)) widest = std::max(widest, e.pen.wide);
  }
  if (widest == 0) return {};
  Scene edge = scene;
  edge.elements.clear();
  constexpr float kPiece = 2;  // mm
  const VPoint2D corners[] = {{0, 0}, {kScenePaper.x, 0}, kScenePaper, {0, kScenePaper.y}, {0, 0}};
  for (size_t side = 0; side + 1 < std::size(corners); ++side) {
    const VPoint2D a = corners[side], b = corners[side + 1];
    const int pieces = static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kPiece));
    const auto at = [&](int i) {
      const float t = static_cast<float>(i) / static_cast<float>(pieces);
      return VPoint2D{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    for (int i = 0; i < pieces; ++i) {
      SceneElement piece;
      piece.kind = ElementKind::Line;
      piece.points = {at(i), at(i + 1)};
      edge.elements.push_back(piece);
    }
  }
  const int halfWidth = static_cast<int>(std::ceil(widest * kPixelsPerMillimetre / 2)) + 1;
  return boxesOf(edge, ElementKind::Line, halfWidth);
}

Live drawLive(const std::string& name, const Draw& setUp, const Scene& scene, const SceneDrawing& how,
              void (*draw)(const Scene&, const SceneDrawing&) = drawScene) {
  Live live = {.setUp = setUp, .scene = scene, .how = how, .draw = draw};
  live.image = png(name, [&] {
    setUp();
    draw(scene, how);
    live.cells = boxesOf(scene, ElementKind::Cells, kPixelsPerMillimetre + 1);
    live.markers = boxesOf(scene, ElementKind::Marker, 2 * kPixelsPerMillimetre + 1);
    live.wideLines = wideLineBoxes(scene, [](const SceneElement&) { return true; });
    live.wideDashes = wideLineBoxes(scene, [](const SceneElement& e) { return e.pen.dash > 4; });
    live.papersEdge = besideThePapersEdge(scene);
    live.wideCurves = wideCurveBoxes(scene);
  });
  return live;
}

PixelBox widened(const PixelBox& box, int margin) {
  return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

/// Whether a device keeps its points to 0.01 mm: `CGMBI` and `CGMCHI`, whose paths begin with their names.
bool keepsHundredths(std::string_view path) { return path.starts_with("CGMBI-") || path.starts_with("CGMCHI-"); }

/// Runs the replay on a PNG after `setUp`, and returns it with the errors that it reported.
Verdict replayOnPng(const Live& live, const Draw& setUp, const Draw& replay, MessageCatcher& messages) {
  const Reports before = messages.take();
  Verdict verdict;
  verdict.live = live.image;
  verdict.other = png("path.png", [&] {
    setUp();
    replay();
  });
  verdict.newErrors = newErrors(before, messages.take());
  return verdict;
}

/// A saved drawing's pixels are 1 mm wide, "so the edges of a cell array may come back a millimetre away. A replay
/// places them with the rest of the drawing, the transformation included, over the upright rectangle between their
/// transformed corners" (saved-drawings.md): a corner a millimetre away across and up the file's paper, turned with
/// the scene, moves the upright rectangle's edge by up to the turn's cosine and sine together.
void addCellLeeway(Verdict& verdict, const Live& live, const Scene& scene) {
  constexpr float kTurn = 25 * std::numbers::pi_v<float> / 180;  // as the scene's placement turns
  const bool turned = scene.placement == ScenePlacement::Turn;
  const int reach = turned ? static_cast<int>(std::ceil(kPixelsPerMillimetre * (std::cos(kTurn) + std::sin(kTurn))))
                           : kPixelsPerMillimetre;
  const int grown = reach - kPixelsPerMillimetre;
  for (const PixelBox& box : live.cells) {
    verdict.leeways.push_back(
        {{box.left - grown, box.top - grown, box.right + grown, box.bottom + grown}, reach, true});
  }
}

constexpr int kMetafileColours = 255;

/// "There are 256 colours, of which 0 to 15 are predefined" (cgm.md): 11 to 15 are greys there, where the image
/// devices start them black, so the live drawing for a metafile starts them as the metafile does.
void defineMetafileGreys() {
  constexpr float kGreys[] = {0.833f, 0.66f, 0.5f, 0.33f, 0.165f};
  for (int index = 11; index <= 15; ++index) {
    const float grey = kGreys[index - 11];
    vDefineRGB(index, grey, grey, grey);
  }
}

bool reshapes(const Scene& scene) {
  return scene.placement == ScenePlacement::Turn || scene.placement == ScenePlacement::Half ||
         scene.viewport == SceneViewport::Stretched;
}

/// The area that fitting aims at: the paper's shape, or a wide strip in a stretched viewport.
VLimits2D fittedArea(const Scene& scene) {
  return scene.viewport == SceneViewport::Stretched ? VLimits2D{5, 95, 20, 60} : VLimits2D{10, 90, 8, 72};
}

/// Map modes 2 and 3 take the file's numbers, its lengths among them, to user coordinates by one scale, while a
/// built-in style up to 16 keeps its size on the device through the viewport; so the live drawing for those modes has
/// those styles defined in the numbers of the file, which are millimetres, as the program's own definitions are.
/// `place` sets the viewport and the placement.
void defineAtTheFilesNumbers(const Scene& scene, const std::function<void()>& place) {
  std::map<int, VBrokenLine> dashes;
  std::map<int, VHatchStyle> hatches;
  for (const SceneElement& e : scene.elements) {
    const bool fills = e.kind == ElementKind::Polygon || e.kind == ElementKind::Rectangle;
    if (e.pen.dash >= 1 && e.pen.dash <= 16) vEnqBrokenLineStyle(e.pen.dash, &dashes[e.pen.dash]);
    if (fills && e.style >= 1 && e.style <= 16) vEnqHatchStyle(e.style, &hatches[e.style]);
  }
  place();
  for (const auto& [style, definition] : dashes) vDefineBrokenLineStyle(style, &definition);
  for (const auto& [style, definition] : hatches) vDefineHatchStyle(style, &definition);
}

/// How much smaller a replay is, about the origin, than the file of this paper: without it a line that the replay moves
/// by a thousandth of a millimetre may land a pixel over, which only what covers it later shows.
float replayShrink(VPoint2D filesPaper) { return 1 - 0.005f / std::max(filesPaper.x, filesPaper.y); }

void placeAtTheFilesNumbers(const Scene& scene, float shrink, bool viewport) {
  VPoint2D paper = kScenePaper;
  vSetDrawingLimits(&paper, 0);
  defineAtTheFilesNumbers(scene, [&] { placeScene(scene, {.viewport = viewport, .paper = false, .shrink = shrink}); });
}

class RandomRoundTrip : public testing::TestWithParam<std::tuple<const char*, int>> {
 protected:
  void TearDown() override { vCloseVexo(); }
  MessageCatcher messages;
};

using Paths = std::vector<std::pair<std::string, SceneJudge>>;

/// Saved drawings and pictures, replayed as drawings at true size and at their numbers, and as pictures.
/// The chord tolerance that the live PNG takes by default on the scene's paper, in its millimetres: the metafile is
/// written with it, so that dashed arcs and curves have the same chords in both.
float pngArcTolerance() {
  static const float tolerance = defaultArcTolerance(vPng, kScenePaper);
  return tolerance;
}

Paths savedPaths(MessageCatcher& messages) {
  struct Replay {
    const char* name;
    void (*nominate)();
    const char* file;
    bool viewport;  ///< at true size the drawing keeps its millimetres, so only the transformation places it
    void (*replay)(const std::string&);
  };
  static const Replay kReplays[] = {
      {"savdra-map0", vSavdra, "scene.sav", false, [](const std::string& f) { replayDrawing(f, 0); }},
      {"savdra-map3", vSavdra, "scene.sav", true, [](const std::string& f) { replayDrawing(f, 3); }},
      {"savdra-picture", vSavdra, "scene.sav", true, replayPicture},
      {"savpic-map0", vSavpic, "scene.pic", false, [](const std::string& f) { replayDrawing(f, 0); }},
      {"savpic-map3", vSavpic, "scene.pic", true, [](const std::string& f) { replayDrawing(f, 3); }},
      {"savpic-picture", vSavpic, "scene.pic", true, replayPicture},
  };
  Paths paths;
  for (const Replay& r : kReplays) {
    paths.emplace_back(r.name, [&r, &messages](const Scene& given) {
      const Scene scene = carried(given, Carries::SavedPixels);
      // The file keeps what it was sent "after transformation and clipping" (saved-drawings.md), while the live
      // drawing, shifted, turned or halved, shows parts of curves and strings that overshoot the scene's paper; so
      // the file has paper to spare on every side, in the same millimetres.
      VPoint2D filesPaper = {3 * kScenePaper.x, 3 * kScenePaper.y};
      // The default arc tolerance "is the device's own" (curves.md), finer in a saved drawing than on PNG, and the
      // points of a curve of kind 3 are spaced by it: the file is written at the live PNG's, as the guide says to
      // where devices must agree.
      const float tolerance = pngArcTolerance();
      drawOn(r.nominate, r.file, [&] {
        vSetDrawingLimits(&filesPaper, 0);
        vSetViewportClipSwitch(0);
        vSetArcTolerance(tolerance);
        drawScene(scene, {.place = false, .viewport = false, .paper = false});
      });
      const SceneDrawing placed = {.viewport = r.viewport};
      // A drawing's replay draws the styles up to 16 by the file's definitions, a picture's the built-in ones by its
      // caller's.
      const bool numbers = r.replay != replayPicture;
      const float shrink = replayShrink(filesPaper);
      const Live live = numbers ? drawLive("live.png", [&] { placeAtTheFilesNumbers(scene, shrink, r.viewport); },
                                           scene, {.place = false, .viewport = false, .paper = false})
                                : drawLive("live.png", [] {}, scene, {.viewport = r.viewport, .shrink = shrink});
      Verdict verdict = replayOnPng(
          live, [&] { placeScene(scene, placed); }, [&] { r.replay(r.file); }, messages);
      addCellLeeway(verdict, live, scene);
      for (const PixelBox& box : live.wideCurves) verdict.leeways.push_back({.box = box, .holesMayShow = true});
      return verdict;
    });
  }
  return paths;
}

/// "CGMBI and CGMCHI keep points to 0.01 mm, so a point may come back 0.005 mm away, which can move an edge by a pixel
/// on an image" (cgm.md): the file is written from the scene's own millimetres, so the live drawing for those devices
/// takes the points that reach the file as they are, the corners of solid lines and fills, at the file's steps. A pixel
/// of leeway does not cover that everywhere: the tip of a sliver can gain or lose a pixel of its own. The points of
/// curves, arcs, markers, letters, dashes and hatches are the library's, and each rounds on its own.
Scene onTheFilesSteps(Scene scene) {
  constexpr float kStepsPerMillimetre = 100;
  for (SceneElement& e : scene.elements) {
    const bool fill = e.kind == ElementKind::Polygon || e.kind == ElementKind::Rectangle;
    const bool asGiven =
        e.pen.dash == 0 && (e.kind == ElementKind::Line || e.kind == ElementKind::Facet || (fill && e.style == 0));
    if (!asGiven) continue;
    for (VPoint2D& p : e.points) {
      p = {std::round(p.x * kStepsPerMillimetre) / kStepsPerMillimetre,
           std::round(p.y * kStepsPerMillimetre) / kStepsPerMillimetre};
    }
  }
  return scene;
}

/// Adds to the boxes of wide curves those of the pixels that each inks alone, drawn as the live drawing draws it: a
/// spline through points close together in x may swing much further than its points' box allows for.
void addInkOfWideCurves(Live& live, const Draw& setUp, const Scene& scene, const SceneDrawing& how,
                        void (*draw)(const Scene&, const SceneDrawing&)) {
  for (const SceneElement& e : scene.elements) {
    if (e.kind != ElementKind::Curve || e.pen.width != PenWidth::Wide) continue;
    Scene alone = scene;
    alone.elements = {e};
    const Image ink = png("curve.png", [&] {
      setUp();
      draw(alone, how);
    });
    PixelBox box = {ink.width, ink.height, -1, -1};
    for (int y = 0; y < ink.height; ++y) {
      for (int x = 0; x < ink.width; ++x) {
        if (ink.at(x, y) == kWhitePixel) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
      }
    }
    if (box.left > box.right) continue;
    box = {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
    live.wideLines.push_back(box);
    live.curveInk.push_back(box);
    if (e.pen.dash > 4) live.wideDashes.push_back(box);
  }
}

/// Where the band along the paper's edge meets a wide line's box: the parts of wide lines whose centre may run off
/// the paper.
std::vector<PixelBox> wideLinesAtTheEdge(const Live& live) {
  std::vector<PixelBox> both;
  for (const PixelBox& band : live.papersEdge) {
    for (const PixelBox& line : live.wideLines) {
      const PixelBox common = {std::max(band.left, line.left), std::max(band.top, line.top),
                               std::min(band.right, line.right), std::min(band.bottom, line.bottom)};
      if (common.left <= common.right && common.top <= common.bottom) both.push_back(common);
    }
  }
  return both;
}

/// A wide line in a style beyond 4 is "kept as the filled outline of each piece", and against the live drawing "their
/// edges may move by a pixel, and a piece shorter than a pixel may be left out" (cgm.md): the live PNG strokes each
/// piece, whose butt ends "miss single pixels across the line where they meet" (lines.md). So is "the part of any wide
/// line whose centre runs off the paper while its width still reaches onto it", where "an edge may move by a pixel and
/// a sliver narrower than a pixel may be left out" (cgm.md). Where the file keeps points to 0.01 mm, which "can move an
/// edge by a pixel on an image" (cgm.md), the places where the pieces of any wide line meet move with them, and so do
/// the pixels that the strokes miss there.
void addWideLineLeeway(Verdict& verdict, const Live& live, bool integer) {
  for (const PixelBox& box : integer ? live.wideLines : live.wideDashes) verdict.leeways.push_back({box, 1, true});
  for (const PixelBox& box : wideLinesAtTheEdge(live)) verdict.leeways.push_back({box, 1, true});
}

/// Whether an element may reach beyond the scene's paper: an arc's circle, a curve's overshoot, a wide pen, a marker or
/// a string may.
bool reachesBeyondThePaper(const SceneElement& e) {
  constexpr float kOvershoot = 3;  // mm, more than the scene's curves swing out between their points
  const float halfPen = e.pen.width == PenWidth::Wide ? e.pen.wide / 2 : 0;
  switch (e.kind) {
    case ElementKind::Cells: return false;  // squeezed onto the paper by the file, never cut
    case ElementKind::Marker: return nearEdge(e, e.size);
    // A string that reaches the file's paper's edge is left out, and a window would leave out whole letters of one
    // that the file's edge does not reach.
    case ElementKind::Text:
    case ElementKind::TextBlock: return false;
    default: return nearEdge(e, kOvershoot + halfPen);
  }
}

/// A metafile "ends at its paper's edge. Under map option 3, a transformation or a larger user space that brings more
/// of the file's coordinates onto your device shows nothing beyond that edge" (cgm.md). So the live drawing for that
/// path cuts what may reach beyond the paper at the paper as the transformation places it: by a window, or under a
/// turn, which turns the paper, by a polygon window. Other elements are drawn without, as a window leaves out a marker
/// or character that it would cut, which the device's own edge does not, and a polygon window cuts lines into parts.
void drawCutAtTheFilesPaper(const Scene& scene, const SceneDrawing& how) {
  constexpr int kPaperIdent = 1;
  placeScene(scene, how);
  const VPoint2D corners[] = {{0, 0}, {kScenePaper.x, 0}, kScenePaper, {0, kScenePaper.y}};
  VLimits2D placed = {INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (const VPoint2D& corner : corners) {
    VPoint2D p;
    vTransformPoint2D(corner.x, corner.y, &p);
    placed = {std::min(placed.xmin, p.x), std::max(placed.xmax, p.x), std::min(placed.ymin, p.y),
              std::max(placed.ymax, p.y)};
  }
  const bool turned = scene.placement == ScenePlacement::Turn;
  if (turned) {
    vDefinePolygonWorkspace(100);
    vSetLineVis(0);
    vSetPolygonIdent(kPaperIdent);
    vStartPolygon();
    vMoveTo2D(0, 0);
    for (const VPoint2D& corner : corners) vDrawLineTo2D(corner.x, corner.y);
    vDrawLineTo2D(0, 0);
    vEndPolygon();
    vSetLineVis(1);
  }
  for (const SceneElement& e : scene.elements) {
    if (!reachesBeyondThePaper(e)) {
      vSetWindowMode(0);
    } else if (turned) {
      vSetPolygonWindow(&kPaperIdent, 1);
    } else {
      vSetWindow2D(&placed);
    }
    Scene one = scene;
    one.elements = {e};
    drawScene(one, {.highestIndex = how.highestIndex, .place = false, .viewport = false, .paper = false});
  }
}

/// "The points of letters move so too, each on its own, so a stroke or the edge of a filled letter may move by a pixel
/// against its neighbour" (cgm.md) on the integer devices. The live drawing cannot take them at the file's steps, as it
/// does the corners of lines and fills, since the library places them: so a stroke there may leave bare a pixel among
/// others, or cover a gap. Where a row's centre just crosses the thin tip of a filled letter's serif, a move that small
/// takes the tip along the row by more, so a filled letter's pixels may lie 2 pixels from the live ones.
void addLetterLeeway(Verdict& verdict, const std::vector<std::pair<SceneElement, PixelBox>>& strings) {
  constexpr int kTipMoves = 2;
  for (const auto& [e, box] : strings) {
    verdict.leeways.push_back({.box = widened(box, 1), .reach = 1, .baresMove = true});
    if (e.font >= 11 && e.font <= 13) verdict.leeways.push_back({.box = widened(box, kTipMoves), .reach = kTipMoves});
  }
}

/// Each metafile device, read at true size and under the program's transformation.
Paths metafilePaths(MessageCatcher& messages) {
  Paths paths;
  for (const MetafileDevice& device : kMetafileDevices) {
    for (const int option : {kTrueSize, kKeepTransform}) {
      const std::string name = std::string(device.name) + "-option" + std::to_string(option);
      paths.emplace_back(name, [&device, option, name, &messages](const Scene& given) {
        const bool placed = option == kKeepTransform;
        const bool moved = given.placement != ScenePlacement::None || given.viewport != SceneViewport::Plain;
        Scene scene = withoutOpenElementFaults(
            withoutKernelLines(carried(given, Carries::Metafile), placed && moved, placed && moved), name);
        std::erase_if(scene.elements, [&scene](const SceneElement& e) { return nearAWholeRepeat(scene, e); });
        // "A cell array covers the upright rectangle between where its lower left and upper right corners go"
        // (cgm.md) under option 3, where the live one takes the two corners that the program gave: under a turn they
        // differ.
        if (placed && scene.placement == ScenePlacement::Turn) {
          std::erase_if(scene.elements, [](const SceneElement& e) { return e.kind == ElementKind::Cells; });
        }
        // "Letters that lay off the paper when the file was written are not in it, even where your transformation
        // brings their place onto your paper, and the strokes of letters in a wide pen end at that paper's edge"
        // (cgm.md).
        if (placed && moved) {
          const Scene whole = scene;
          std::erase_if(scene.elements,
                        [&whole](const SceneElement& e) { return isText(e) && reachesTheFilesPaperEdge(whole, e); });
        }
        const SceneDrawing how = {.highestIndex = kMetafileColours, .place = placed, .viewport = placed};
        const float tolerance = pngArcTolerance();
        drawOn(device.nominate, "scene.cgm", [&] {
          VPoint2D paper = kScenePaper;
          vSetDrawingLimits(&paper, 0);
          vSetArcTolerance(tolerance);
          drawScene(scene, {.place = false, .viewport = false, .paper = false});
        });
        const bool integer = std::string_view(device.name).ends_with('I');
        const Scene drawn = integer ? onTheFilesSteps(scene) : scene;
        const auto draw = placed && moved ? drawCutAtTheFilesPaper : drawScene;
        Live live = drawLive("live.png", defineMetafileGreys, drawn, how, draw);
        addInkOfWideCurves(live, defineMetafileGreys, drawn, how, draw);
        Verdict verdict = replayOnPng(
            live, [&] { placeScene(scene, how); }, [&] { interpretMetafile("scene.cgm", device.encoding, option); },
            messages);
        addCellLeeway(verdict, live, scene);
        addWideLineLeeway(verdict, live, integer);
        // "A transformation or viewport that scales the picture scales the chords with it", so "the single pixels
        // that a wide curve's pieces miss where they meet" lie elsewhere (cgm.md).
        const bool scaled = scene.placement == ScenePlacement::Half || scene.viewport != SceneViewport::Plain;
        if (placed && scaled) {
          for (const PixelBox& box : live.curveInk) verdict.leeways.push_back({box, 1, true});
        }
        if (integer) addLetterLeeway(verdict, stringBoxes(live));
        if (placed && reshapes(scene)) {
          for (const PixelBox& box : live.markers) {
            verdict.leeways.push_back({box, 2 * kPixelsPerMillimetre});
          }
        }
        return verdict;
      });
    }
  }
  return paths;
}

/// "Option 2 scales the picture with its line widths", where "your own drawing at the fitted size weighs them for that
/// size instead" (cgm.md): an underline's edges may move by a pixel, and so cover a gap beside it or leave a pixel
/// bare.
void addUnderlineLeeway(Verdict& verdict, const std::vector<std::pair<SceneElement, PixelBox>>& strings) {
  for (const auto& [e, box] : strings) {
    if (e.text.find("*S") == std::string::npos) continue;
    verdict.leeways.push_back({.box = widened(box, 1), .reach = 1, .baresMove = true});
  }
}

/// A saved drawing fitted by map mode 2 and each metafile by option 2, into the viewport's area: the live drawing is
/// the scene drawn into that area with one scale, from its lower left corner.
Paths fittingPaths(MessageCatcher& messages) {
  Paths paths;
  const auto fitting = [&messages](const std::string& name, Carries carries, int highestIndex, void (*nominate)(),
                                   std::function<void(const std::string&)> replay, bool scaled = false) {
    return std::pair{name, SceneJudge([=, &messages](const Scene& given) {
                       const bool metafile = carries == Carries::Metafile;
                       const Scene kept = withoutKernelLines(carried(given, carries), metafile, metafile);
                       const Scene scene = withoutOpenElementFaults(kept, name);
                       const VLimits2D area = fittedArea(scene);
                       const Draw fitLive = [&] {
                         VPoint2D paper = kScenePaper;
                         vSetDrawingLimits(&paper, 0);
                         if (carries == Carries::Metafile) defineMetafileGreys();
                         if (!scaled) return fitScene(area);
                         defineAtTheFilesNumbers(scene, [&] {
                           fitScene(area);
                           // As the fit of the replay, whose drawing is a little smaller.
                           const float shrink = replayShrink(kScenePaper);
                           const VLimits2D user = {0, kScenePaper.x / shrink, 0, kScenePaper.y / shrink};
                           vSetViewport2D(&user, &area);
                         });
                       };
                       // The default arc tolerance "is the device's own", and a viewport "takes the tolerance ... with
                       // it" (curves.md): the points of a curve of kind 3 are spaced by it, so the file is written at
                       // the tolerance of the live PNG in the fitted area, as the guide says to where devices must
                       // agree.
                       float tolerance = 0;
                       drawOn(vPng, "tolerance.png", [&] {
                         fitLive();
                         int mode = 0, increment = 0;
                         vEnqArcState(&mode, &increment, &tolerance);
                       });
                       drawOn(nominate, "scene.file", [&] {
                         VPoint2D paper = kScenePaper;
                         vSetDrawingLimits(&paper, 0);
                         vSetArcTolerance(tolerance);
                         drawScene(scene, {.place = false, .viewport = false, .paper = false});
                       });
                       // The integer devices keep the file's points to 0.01 mm of its paper, and a fit scales those
                       // steps with the rest, as on option 1.
                       const bool integer = keepsHundredths(name);
                       const Scene drawn = integer ? onTheFilesSteps(scene) : scene;
                       const SceneDrawing how = {
                           .highestIndex = highestIndex, .place = false, .viewport = false, .paper = false};
                       Live live = drawLive("live.png", fitLive, drawn, how);
                       if (metafile) addInkOfWideCurves(live, fitLive, drawn, how, drawScene);
                       Verdict verdict = replayOnPng(
                           live,
                           [&] {
                             VPoint2D paper = kScenePaper;
                             vSetDrawingLimits(&paper, 0);
                             const VLimits2D user = {0, kScenePaper.x, 0, kScenePaper.y};
                             vSetViewportMode(2);
                             vSetViewport2D(&user, &area);
                             vSetViewportMode(0);
                           },
                           [&] { replay("scene.file"); }, messages);
                       addCellLeeway(verdict, live, scene);
                       // The part of a wide line beyond the fitted paper's edge is "kept as a filled outline", and
                       // there "an edge may move by a pixel" (saved-drawings.md, cgm.md).
                       if (!metafile) {
                         for (const PixelBox& box : wideLinesAtTheEdge(live)) verdict.leeways.push_back({box, 1, true});
                       }
                       if (metafile) {
                         addWideLineLeeway(verdict, live, integer);
                         // A fit "scales the chords" of wide curves (cgm.md).
                         for (const PixelBox& box : live.curveInk) verdict.leeways.push_back({box, 1, true});
                         const auto strings = stringBoxes(live);
                         if (integer) addLetterLeeway(verdict, strings);
                         addUnderlineLeeway(verdict, strings);
                       }
                       return verdict;
                     })};
  };
  paths.push_back(fitting(
      "savdra-map2", Carries::SavedPixels, 1023, vSavdra, [](const std::string& f) { replayDrawing(f, 2); }, true));
  for (const MetafileDevice& device : kMetafileDevices) {
    paths.push_back(fitting(std::string(device.name) + "-option2", Carries::Metafile, kMetafileColours, device.nominate,
                            [&device](const std::string& f) { interpretMetafile(f, device.encoding, kFitWindow); }));
  }
  return paths;
}

// The archive is read by a process of its own, which knows only what the archive holds: this program again, told by
// its environment to retrieve the archive into a PNG instead of running tests.
constexpr const char* kArchiveVariable = "VEXO_RETRIEVE_ARCHIVE";

class RetrieveArchive : public testing::Environment {
 public:
  void SetUp() override {
    const char* archive = std::getenv(kArchiveVariable);
    if (archive == nullptr) return;
    MessageCatcher messages;
    const Scene scene = {.viewport = static_cast<SceneViewport>(std::stoi(std::getenv("VEXO_RETRIEVE_VIEWPORT")))};
    drawOn(vPng, std::getenv("VEXO_RETRIEVE_PNG"), [&] {
      vSetSegMode(2);
      placeScene(scene, {.place = false});
      const VStream stream = vFopen(archive, "r");
      vRetrieveSegs(stream);
      vFclose(stream);
    });
    std::string reports;
    for (const int32_t number : messages.take()) reports += std::to_string(number) + " ";
    writeFile(std::string(std::getenv("VEXO_RETRIEVE_PNG")) + ".reports", reports);
    std::exit(0);
  }
};
[[maybe_unused]] testing::Environment* const kRetrieveArchive = testing::AddGlobalTestEnvironment(new RetrieveArchive);

/// The scene kept in segments: archived and retrieved by a fresh process, and redrawn on a new device.
Paths segmentPaths(MessageCatcher& messages) {
  const auto inSegments = [](const Scene& scene) {
    vSetSegMode(2);
    drawScene(scene, {.inSegments = true});
  };
  Paths paths;
  paths.emplace_back("archive", [inSegments, &messages](const Scene& given) {
    const Scene scene = carried(given, Carries::Segments);
    const Live live = drawLive("live.png", [] {}, scene, {});
    const std::string here = fs::current_path();
    png("segments.png", [&] {
      inSegments(scene);
      const VStream stream = vFopen("scene.arc", "w");
      vArchiveSegs(stream);
      vFclose(stream);
    });
    const Reports before = messages.take();
    run(std::string(kArchiveVariable) + "='" + here + "/scene.arc' VEXO_RETRIEVE_PNG='" + here +
        "/path.png' VEXO_RETRIEVE_VIEWPORT=" + std::to_string(static_cast<int>(scene.viewport)) + " '" +
        fs::read_symlink("/proc/self/exe").string() + "'");
    Verdict verdict = {.live = live.image, .other = loadImage("path.png")};
    Reports reported;
    std::istringstream numbers(readFile("path.png.reports"));
    for (int32_t number = 0; numbers >> number;) reported.push_back(number);
    verdict.newErrors = newErrors(before, reported);
    return verdict;
  });
  paths.emplace_back("redraw", [inSegments, &messages](const Scene& given) {
    const Scene scene = carried(given, Carries::Segments);
    const Live live = drawLive("live.png", [] {}, scene, {});
    const Reports before = messages.take();
    Verdict verdict = {.live = live.image};
    vSetWorkspaceLimit(20000);
    vPng();
    vSetDeviceFilename("segments.png", 0);
    inSegments(scene);
    // A new device keeps the store; the program's definitions are its own to make again.
    verdict.other = png("path.png", [&] {
      placeScene(scene, {.place = false});
      defineScene(scene);
      vDrawSeg(-1);
    });
    verdict.newErrors = newErrors(before, messages.take());
    return verdict;
  });
  return paths;
}

const std::map<std::string, Paths (*)(MessageCatcher&)> kGroups = {
    {"Saved", savedPaths}, {"Metafile", metafilePaths}, {"Fitting", fittingPaths}, {"Segments", segmentPaths}};

/// Strokes that may move by a pixel excuse the bare pixels and closed gaps that such a move leaves, and nothing else: a
/// stroke that is missing, or lies further away, is still found.
TEST(LetterLeeway, ExcusesWhatAStrokeMovedByAPixelLeavesAndNoMore) {
  // Level strokes, one a row, across the middle of a small white image.
  const auto strokes = [](std::initializer_list<int> rows) {
    Image image = {.width = 12, .height = 9, .pixels = std::vector<int32_t>(12 * 9, kWhitePixel)};
    for (const int row : rows) {
      for (int x = 2; x <= 9; ++x) image.pixels[static_cast<size_t>(row * image.width + x)] = kBlackPixel;
    }
    return image;
  };
  struct Case {
    const char* what;
    Image live, replayed;
    bool excused;
  };
  const Case cases[] = {
      {"a stroke moved onto its neighbour, leaving a row bare between others", strokes({2, 3, 4}), strokes({2, 4}),
       true},
      {"a wide stroke's edge moved by a row, closing the gap above it", strokes({1, 3, 4, 5}), strokes({1, 2, 3, 4, 5}),
       true},
      {"a stroke is missing", strokes({2, 5}), strokes({2}), false},
      {"a stroke moved by two rows", strokes({2}), strokes({4}), false},
  };
  const std::vector<Leeway> bares = {{.box = {0, 0, 11, 8}, .reach = 1, .baresMove = true}};
  for (const Case& c : cases) {
    EXPECT_GT(unmatchedPixels(c.live, c.replayed), 0) << c.what;
    EXPECT_EQ(unmatchedPixels(c.live, c.replayed, 1, bares) == 0, c.excused) << c.what;
  }
}

TEST_P(RandomRoundTrip, ScenesComeBackAsTheyWereDrawn) {
  const auto& [group, block] = GetParam();
  const std::vector<uint64_t> seeds = seedsOfBlock(block, kBlocks, kSeedsPerBlock, kFixedSeeds);
  if (seeds.empty()) GTEST_SKIP() << "VEXO_SEED runs in block 0 alone";
  const std::string name = group;
  judgeSeedsButOpenFaults(
      seeds, kGroups.at(name)(messages), kOpenFaults, randomScene, VEXO_JUDGE_OUTPUT, [name](uint64_t seed) {
        return "VEXO_SEED=" + std::to_string(seed) + " random_round_trip_test --gtest_filter='RandomRoundTrip." +
               "ScenesComeBackAsTheyWereDrawn/" + name + "_0'";
      });
  if (name == "Metafile" || name == "Fitting") std::cout << openFaultReport();
}

INSTANTIATE_TEST_SUITE_P(, RandomRoundTrip,
                         testing::Combine(testing::Values("Saved", "Metafile", "Fitting", "Segments"),
                                          testing::Range(0, kBlocks)),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param)) + "_" + std::to_string(std::get<1>(test.param));
                         });

}  // namespace
}  // namespace vexo::test
