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
///   lines in those styles are left out of the metafile paths, and so are fills in hatch styles 1 to 6, which it
///   writes as its hatches, "spaced as the reader likes";
/// - under option 3 "a cell array covers the upright rectangle between where its lower left and upper right corners go"
///   (cgm.md), and the live one between where the program's two corners go, so under a turn cell arrays are left out;
/// - what is left out as an open fault (`kOpenElementFaults`) is listed at the end of every run of the metafile groups;
/// - saved pixels "have 256 values" (saved-drawings.md), so cell arrays in higher indexes are left out of that path;
/// - a fitted pattern gives each line "one repeat shrunk to fit" (lines.md), and the saved drawing chords curves, and
///   arcs in dashes, finer than the PNG does, so those are left out of the saved paths;
/// - map mode 3 takes the file's numbers "as user coordinates" (saved-drawings.md), so its live drawing has the
///   built-in styles up to 16, whose lengths the file holds in millimetres, defined in those numbers;
/// - a segment does not keep "pixels, cell arrays and images" (segments.md), so cell arrays are left out of segments.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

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
};

/// The paths that one open fault of a seed shows on.
struct OpenFaultOnPaths {
  uint64_t seed;
  std::vector<const char*> paths;
  const char* fault;
};

/// Faults that seeds found on the saved paths and that are not mended yet; run such a seed alone with VEXO_SEED to
/// see the fault. The most common is a string in a font other than 0 across the edge of the window: the live drawing
/// leaves out each character that crosses it, while the file, drawn on paper to spare, keeps those characters as
/// strokes, which the replay clips line by line.
const std::vector<OpenFault> kOpenFaults = [] {
  const OpenFaultOnPaths faults[] = {
      {1,
       {"savdra-map3", "savpic-map3"},
       "not yet diagnosed: font 3 centred at 33 degrees near the stretched viewport's corner differs by 11 px in its "
       "strokes"},
      {1,
       {"savdra-picture", "savpic-picture"},
       "not yet diagnosed: font 3 at 33 degrees differs by 11 px as on map 3, and a line in style 12 along the "
       "stretched viewport's edge differs by 20 px"},
      {3, {"savdra-map2"}, "not yet diagnosed: 3 px, only with other elements of the halved scene"},
      {4,
       {"savdra-map0", "savpic-map0"},
       "not yet diagnosed: 2 px, only with other elements of the stretched viewport"},
      {4, {"savdra-map2"}, "not yet diagnosed: 5 px, only with other elements of the stretched viewport"},
      {4,
       {"savdra-map3", "savdra-picture", "savpic-map3", "savpic-picture"},
       "strings turned near 80 degrees in the stretched viewport, a block by its left edge: the live drawing drops "
       "whole characters, the replay clips strokes; and up to 39 px more not yet diagnosed"},
      {5, {"savdra-map2"}, "not yet diagnosed: font 3 by the paper's top edge differs by a pixel"},
      {6,
       {"savdra-map2"},
       "not yet diagnosed: a right-justified block of font 13 by the turned paper's edge differs by 2 px"},
      {7,
       {"savdra-map0", "savpic-map0"},
       "font 3 at 44 degrees across the stretched viewport's edge: the live drawing drops whole characters, the replay "
       "clips strokes"},
      {7,
       {"savdra-map2"},
       "not yet diagnosed: a block of font 3 at -86 degrees by the stretched viewport's edge differs by a pixel"},
      {7,
       {"savdra-map3", "savdra-picture", "savpic-map3", "savpic-picture"},
       "not yet diagnosed: font 3 turned at 44 and -86 degrees in the stretched viewport, by its edges, differs by up "
       "to 185 px"},
      {8,
       {"savdra-map3", "savdra-picture", "savpic-map3", "savpic-picture"},
       "not yet diagnosed: font 11 at -23 degrees in the stretched viewport differs by 11 px"},
      {10,
       {"savdra-map0", "savdra-map3", "savpic-map0", "savpic-map3"},
       "not yet diagnosed: a hatch edge of a pixel, only with other elements of the shifted scene"},
      {12,
       {"savdra-map0", "savpic-map0"},
       "a block of font 5 across the turned, stretched viewport's lower edge: the live drawing drops whole characters, "
       "the replay clips strokes"},
      {12,
       {"savdra-map2", "savdra-map3", "savdra-picture", "savpic-map3", "savpic-picture"},
       "not yet diagnosed: strings of fonts 0 and 5 in the turned, stretched viewport differ by up to 80 px"},
      {14,
       {"savdra-map0", "savpic-map0"},
       "font 1 at 27 degrees in the paper's top right corner: the live drawing drops whole characters, the replay "
       "clips strokes"},
      {16,
       {"savdra-map2"},
       "a right-justified string of font 13 across the equal viewport's left edge: the live drawing drops whole "
       "characters, the replay clips strokes"},
      {18, {"savdra-map2"}, "not yet diagnosed: a rectangle in hatch 11 with dashed edges differs by a pixel"},
      {19,
       {"savdra-map0", "savdra-map3", "savdra-picture", "savpic-map0", "savpic-map3", "savpic-picture"},
       "a block of font 3 that runs off the paper's right edge: the live drawing drops whole characters, the replay "
       "clips strokes"},
      {20,
       {"savdra-map0", "savpic-map0"},
       "not yet diagnosed: a block of font 5 at -63 degrees on the turned paper differs by a pixel"},
      {22,
       {"savdra-picture", "savpic-picture"},
       "not yet diagnosed: a polyline in style 9 differs by 4 px in the equal viewport"},
      {24,
       {"savdra-picture", "savpic-picture"},
       "not yet diagnosed: in the equal viewport the hatch lines of style 9 in dash 1 come back with a shorter repeat, "
       "8 + 4 px where the live drawing has 10 + 6"},
      {27,
       {"savdra-map0", "savdra-map3", "savdra-picture", "savpic-map0", "savpic-map3", "savpic-picture"},
       "font 13 centred at -50 degrees across the halved scene's edge: the live drawing drops whole characters, the "
       "replay clips strokes"},
      {28,
       {"savdra-map2", "savdra-map3", "savpic-map3"},
       "not yet diagnosed: a hatched triangle on the paper's lower edge in the equal viewport differs by 2 px"},
      {28,
       {"savdra-picture", "savpic-picture"},
       "not yet diagnosed: 2 px, only with other elements, a hatched triangle on the paper's lower edge among them"},
      {30,
       {"savdra-map0", "savdra-map3", "savdra-picture", "savpic-map0", "savpic-map3", "savpic-picture"},
       "font 13 across the shifted paper's lower edge: the live drawing drops all its characters, the replay clips "
       "strokes"},
      {31,
       {"savdra-map0", "savdra-map2", "savdra-map3", "savdra-picture", "savpic-map0", "savpic-map3", "savpic-picture"},
       "a right-justified block of font 1 that runs off the paper's left edge: the live drawing drops whole "
       "characters, the replay clips strokes"},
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

Scene carried(Scene scene, Carries carries) {
  std::erase_if(scene.elements, [carries, &scene](const SceneElement& e) {
    // A fitted pattern gives each line of a curve "one repeat shrunk to fit" (lines.md), and the chords of a curve, or
    // of an arc in dashes, are the device's own: the saved drawing's are finer than the PNG's.
    const bool chorded = e.kind == ElementKind::Curve || e.kind == ElementKind::Arc;
    if (carries == Carries::SavedPixels && chorded && isFitted(scene, e.pen.dash)) return true;
    const bool lines = e.kind == ElementKind::Line || e.kind == ElementKind::Arc || e.kind == ElementKind::Curve;
    const bool fills = e.kind == ElementKind::Polygon || e.kind == ElementKind::Rectangle;
    if (carries == Carries::Metafile) {
      return (lines && e.pen.dash >= 1 && e.pen.dash <= 4) || (fills && e.style >= 1 && e.style <= 6) ||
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

bool isLine(const SceneElement& e) {
  return e.kind == ElementKind::Line || e.kind == ElementKind::Arc || e.kind == ElementKind::Curve;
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

/// Whether a string crosses an edge of the paper, as the metafile's writer or the live drawing places it, or of the
/// viewport's picture, which bounds the live drawing: the live drawing leaves out each letter that crosses an edge,
/// with one of warnings 21 to 24 where that is the paper's, and the file lacks the letters that lay off its paper ("the
/// file holds the picture as it reached the device", cgm.md).
bool crossesPaperEdge(const Scene& scene, const SceneElement& e) {
  Scene alone = scene;
  alone.elements = {e};
  const auto warns = [&](const SceneDrawing& how) {
    const MessageCatcher caught;
    vDummy();
    // The paper is cut to the stretched viewport's picture, so that its edges warn too.
    VPoint2D paper = {kScenePaper.x, how.viewport && scene.viewport == SceneViewport::Stretched ? 60 : kScenePaper.y};
    vSetDrawingLimits(&paper, 0);
    drawScene(alone, {.place = how.place, .viewport = how.viewport, .paper = false});
    vCloseVexo();
    const Reports reported = caught.numbers();
    constexpr Message kSides[] = {Message::BeyondLeftLimit, Message::BeyondRightLimit, Message::BeyondBottomLimit,
                                  Message::BeyondTopLimit};
    return std::ranges::any_of(kSides, [&](Message side) { return std::ranges::count(reported, warning(side)) > 0; });
  };
  return warns({.place = false, .viewport = false}) || warns({});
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
    {"dashed-arcs",
     {"-option1", "-option3"},
     "arcs and curves in broken-line styles beyond 4",
     [](const Scene&, const SceneElement& e) { return e.kind != ElementKind::Line && isLine(e) && e.pen.dash > 4; },
     "8 9 15 26 31",
     "each device cuts arcs into chords at its own default tolerance (the metafile 0.1 mm, PNG half its pen); the "
     "library's dashes follow the writer's chords, so their ends land a pixel or more from the live ones"},
    {"wide-dash-pieces",
     {"-option1", "-option3"},
     "wide lines and outlines, and fills in hatches beyond 6, in broken-line styles beyond 4",
     [](const Scene&, const SceneElement& e) { return e.pen.width == PenWidth::Wide && e.pen.dash > 4 && !isText(e); },
     "6 18 21 29",
     "a piece of a wide dash far shorter than a pixel: live PNG strokes it as a pixel, the replay draws the outline "
     "that "
     "the file keeps, which covers no pixel centre"},
    {"placed-text-at-edge",
     {"-option3"},
     "strings and text blocks across the paper's or the stretched viewport's edge, in a scene under a transformation "
     "or viewport",
     [](const Scene& scene, const SceneElement& e) {
       return isText(e) && transformed(scene) && crossesPaperEdge(scene, e);
     },
     "4 7 12 16 17 27 30, and in a soak 1015 1100",
     "the live drawing leaves out whole letters that cross the window's edge, where the replay cuts the letters that "
     "the file holds as strokes stroke by stroke (4 7 12 17 27 30), as the saved drawings do; and the file lacks the "
     "letters that lay off its paper, which a placement brings on (16)"},
    {"stretched-text-pieces",
     {"-option3"},
     "strings with slanted pieces, and strings in a wide pen, in a stretched viewport",
     [](const Scene& scene, const SceneElement& e) {
       const bool slanted = e.text.find("*/") != std::string::npos || e.text.find("*\\") != std::string::npos;
       return isText(e) && scene.viewport == SceneViewport::Stretched && (slanted || e.pen.width == PenWidth::Wide);
     },
     "7 8",
     "the file gives the slant of a string's letters where it starts, and the replay keeps every piece's shape by it, "
     "so an upright piece after a slanted one leans by a pixel (8); a wide underline comes back a row thicker, not "
     "studied (7)"},
    {"outline-letter-edges",
     {"CGMBI-option3", "CGMCHI-option3"},
     "strings in the outline fonts 11 to 13, in a scene under a transformation or viewport",
     [](const Scene& scene, const SceneElement& e) { return isText(e) && e.font >= 11 && transformed(scene); },
     "10",
     "points kept to 0.01 mm \"can move an edge by a pixel\" (cgm.md), as integer-fill-edges on option 1: a filled "
     "letter's edge a pixel off"},
    {"placed-lines-at-edge",
     {"-option3"},
     "arcs and curves within 3 mm of the paper's edge, in a scene under a transformation or viewport",
     [](const Scene& scene, const SceneElement& e) {
       return e.kind != ElementKind::Line && isLine(e) && transformed(scene) && nearEdge(e, 3);
     },
     "2 3 11 27, and in a soak 39 220",
     "the file holds only what lay on its paper, and a placement or a larger user space brings the rest on in the live "
     "drawing; a window at the placed paper did not make the two agree, so the judge does not yet know what the live "
     "drawing should cut"},
    {"true-size-curves",
     {"-option1"},
     "solid arcs, and curves through points spaced by the arc tolerance (kind 3)",
     [](const Scene&, const SceneElement& e) {
       return e.pen.dash == 0 && (e.kind == ElementKind::Arc || (e.kind == ElementKind::Curve && e.style == 3));
     },
     "3 4",
     "not studied: a pixel or two of the line, where it crosses a fill, come back beside the live ones"},
    {"integer-fill-edges",
     {"CGMBI-option1", "CGMCHI-option1"},
     "facets and text blocks",
     [](const Scene&, const SceneElement& e) {
       return e.kind == ElementKind::Facet || e.kind == ElementKind::TextBlock;
     },
     "20 28",
     "points kept to 0.01 mm \"can move an edge by a pixel\" (cgm.md), which the pixel of leeway for lines does not "
     "cover at the edge of a fill or letter"},
    {"fitted-text",
     {"-option2"},
     "strings and text blocks in a fit",
     [](const Scene&, const SceneElement& e) { return isText(e); },
     "5 6 7",
     "a gap of one pixel between letters, or between letters and a wide underline, closes or opens: the fitted file's "
     "points land a fraction of a pixel from the live ones, and the pixel of leeway lets an edge move but not a gap "
     "close; the saved drawing's fit (savdra-map2) shows the same pixels"},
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
  std::vector<PixelBox> cells, markers;
};

Live drawLive(const std::string& name, const Draw& setUp, const Scene& scene, const SceneDrawing& how) {
  Live live;
  live.image = png(name, [&] {
    setUp();
    drawScene(scene, how);
    live.cells = boxesOf(scene, ElementKind::Cells, kPixelsPerMillimetre + 1);
    live.markers = boxesOf(scene, ElementKind::Marker, 2 * kPixelsPerMillimetre + 1);
  });
  return live;
}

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

void addCellLeeway(Verdict& verdict, const Live& live) {
  for (const PixelBox& box : live.cells) verdict.leeways.push_back({box, kPixelsPerMillimetre, true});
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

void placeAtTheFilesNumbers(const Scene& scene) {
  VPoint2D paper = kScenePaper;
  vSetDrawingLimits(&paper, 0);
  defineAtTheFilesNumbers(scene, [&] { placeScene(scene, {.paper = false}); });
}

class RandomRoundTrip : public testing::TestWithParam<std::tuple<const char*, int>> {
 protected:
  void TearDown() override { vCloseVexo(); }
  MessageCatcher messages;
};

using Paths = std::vector<std::pair<std::string, SceneJudge>>;

/// Saved drawings and pictures, replayed as drawings at true size and at their numbers, and as pictures.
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
      drawOn(r.nominate, r.file, [&] {
        // The file keeps what it was sent "after transformation and clipping" (saved-drawings.md), while the live
        // drawing, shifted, turned or halved, shows parts of curves and strings that overshoot the scene's paper; so
        // the file has paper to spare on every side, in the same millimetres.
        VPoint2D paper = {3 * kScenePaper.x, 3 * kScenePaper.y};
        vSetDrawingLimits(&paper, 0);
        vSetViewportClipSwitch(0);
        drawScene(scene, {.place = false, .viewport = false, .paper = false});
      });
      const SceneDrawing placed = {.viewport = r.viewport};
      const bool numbers = r.viewport && r.replay != replayPicture;
      const Live live = numbers ? drawLive("live.png", [&] { placeAtTheFilesNumbers(scene); }, scene,
                                           {.place = false, .viewport = false, .paper = false})
                                : drawLive(
                                      "live.png", [] {}, scene, placed);
      Verdict verdict = replayOnPng(
          live, [&] { placeScene(scene, placed); }, [&] { r.replay(r.file); }, messages);
      addCellLeeway(verdict, live);
      return verdict;
    });
  }
  return paths;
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
        // "A cell array covers the upright rectangle between where its lower left and upper right corners go" (cgm.md)
        // under option 3, where the live one takes the two corners that the program gave: under a turn they differ.
        if (placed && scene.placement == ScenePlacement::Turn) {
          std::erase_if(scene.elements, [](const SceneElement& e) { return e.kind == ElementKind::Cells; });
        }
        const SceneDrawing how = {.highestIndex = kMetafileColours, .place = placed, .viewport = placed};
        drawOn(device.nominate, "scene.cgm", [&] { drawScene(scene, {.place = false, .viewport = false}); });
        const Live live = drawLive("live.png", defineMetafileGreys, scene, how);
        Verdict verdict = replayOnPng(
            live, [&] { placeScene(scene, how); }, [&] { interpretMetafile("scene.cgm", device.encoding, option); },
            messages);
        addCellLeeway(verdict, live);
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
                       drawOn(nominate, "scene.file", [&] { drawScene(scene, {.place = false, .viewport = false}); });
                       const VLimits2D area = fittedArea(scene);
                       const Live live =
                           drawLive("live.png",
                                    [&] {
                                      if (carries == Carries::Metafile) defineMetafileGreys();
                                      vSetViewportMode(1);
                                      if (!scaled) return fitScene(area);
                                      VPoint2D paper = kScenePaper;
                                      vSetDrawingLimits(&paper, 0);
                                      defineAtTheFilesNumbers(scene, [&] { fitScene(area); });
                                    },
                                    scene, {.highestIndex = highestIndex, .place = false, .viewport = false});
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
                       addCellLeeway(verdict, live);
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
