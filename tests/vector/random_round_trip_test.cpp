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
/// - the default arc tolerance "is the device's own", and a dashed arc or curve "is dashed along its chords"
///   (curves.md), so the metafile is written at the live PNG's tolerance, as the guide says to where they must agree;
/// - under option 3 "a cell array covers the upright rectangle between where its lower left and upper right corners go"
///   (cgm.md), and the live one between where the program's two corners go, so under a turn cell arrays are left out;
/// - a metafile "ends at its paper's edge" (cgm.md), so under option 3 in a transformed scene the live drawing cuts
/// what
///   may reach beyond the paper where the transformation places the paper's edge;
/// - a true colour "takes ... the entry after the highest one defined", and pixels and cells go "at one millimetre a
///   pixel" (cgm.md), so cell arrays in indexes the scene never defined, once a true colour is set, and cell arrays
///   narrower or lower than a millimetre are left out of the metafile paths;
/// - the integer metafile devices "keep points to 0.01 mm" (cgm.md), so their live drawing has the corners of solid
///   lines and fills at those steps;
/// - a fitted line "that falls short of a whole number by less than half a step of the device gets that number"
///   (lines.md), half a pixel on PNG and far less in a metafile, so lines that near a whole number of repeats are left
///   out of the metafile paths;
/// - wide lines in broken-line styles beyond 4 are "kept as the filled outline of each piece", whose "edges may move by
///   a pixel" (cgm.md), so their edges have that leeway, and so do those of every wide line on the integer devices,
///   whose points "can move an edge by a pixel" (cgm.md) and with them the pixels where the pieces of a line meet;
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
    // saved drawings: a string at another angle than a block's earlier lines goes on with it in a stretched viewport
    3150,
};

/// The paths that one open fault of a seed shows on.
struct OpenFaultOnPaths {
  uint64_t seed;
  std::vector<const char*> paths;
  const char* fault;
};

/// Faults that seeds found on the saved paths and that are not mended yet; run such a seed alone with VEXO_SEED to
/// see the fault.
const std::vector<OpenFault> kOpenFaults = [] {
  const OpenFaultOnPaths faults[] = {
      {3,
       {"savdra-map2"},
       "a wide solid curve of kind 3 comes back in the saved device's finer chords, under a pixel from the PNG's (250 "
       "pixels a pixel over, none further); a text block drawn over it covers the pixel beside one of them, so the "
       "pixel of leeway cannot find it"},
      {4, {"savdra-map2"}, "not yet diagnosed: 5 px where a solid curve of kind 3 crosses a polygon in hatch 7"},
      {5,
       {"savdra-map2"},
       "not yet diagnosed: a pixel inside the stacked scripts of font 3 in a wide pen; the letters are placed as "
       "drawn, and it passes when the fitted replay weighs the string's widths for its size, which fails many soak "
       "seeds"},
      {7,
       {"savdra-map2"},
       "not yet diagnosed: a pixel where a block of font 0 overlaps the filled letters of font 13; the letters are "
       "placed as drawn"},
      {7,
       {"savdra-map3", "savdra-picture", "savpic-map3", "savpic-picture"},
       "a pixel where the underline of font 3 at 44 degrees in the device's pen crosses the wide line 7: on the "
       "thinnest pen a string's weight thickens each device's own pen, and that string's strokes and underline come "
       "back thinner than drawn (0.21 mm and the thinnest line, against 0.35 and 0.46 mm)"},
      {20,
       {"savdra-map0", "savpic-map0"},
       "not yet diagnosed: a pixel where the overprinted k of a block of font 5 in a wide pen crosses its M; the "
       "letters are placed as drawn"},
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

/// Leaves out cell arrays in an index above `predefined` that the scene never defined, once a true colour is set, and
/// those that `alsoLeftOut` names. A true colour "takes an entry that already holds it, or else the entry after the
/// highest one defined ... Define your own indexes before you draw in true colours, so that none of them is one that a
/// true colour took" (cgm.md; a saved drawing does the same, "as on a metafile, and the file defines it there",
/// saved-drawings.md): such cells may come back in the true colour that took their index, where the live drawing keeps
/// the index's own colour.
void withoutCellsInEntriesThatATrueColourMayTake(Scene& scene, int predefined,
                                                 bool (*alsoLeftOut)(const SceneElement&) = nullptr) {
  std::set<int> defined;
  for (const SceneColour& colour : scene.colours) defined.insert(colour.index);
  bool trueColourSet = false;
  std::erase_if(scene.elements, [&](const SceneElement& e) {
    trueColourSet |= e.pen.trueColour;
    if (e.kind != ElementKind::Cells) return false;
    const bool taken = trueColourSet && std::ranges::any_of(e.cells, [&](int cell) {
                         return cell > predefined && !defined.contains(cell);
                       });
    return taken || (alsoLeftOut && alsoLeftOut(e));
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
  if (carries == Carries::Metafile) withoutCellsInEntriesThatATrueColourMayTake(scene, 15, belowTheMetafilesPixel);
  if (carries == Carries::SavedPixels) withoutCellsInEntriesThatATrueColourMayTake(scene, 10);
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

/// What the live PNG fits its dashes with: its resolution and the broken-line styles it starts with, in millimetres.
struct PngDashing {
  float resolution = 0;
  std::array<VBrokenLine, 17> styles{};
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
    });
    return found;
  }();
  return dashing;
}

/// Whether a straight line of the element, in a fitted style that the library dashes itself, is so near a whole
/// number of repeats that the live PNG and the metafile may fit a different number: a line short of one more repeat
/// by less than half a step of the device "gets that number" (lines.md), and the metafile's step is far finer than a
/// pixel.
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
  // The metafile's own half step, and a little for the rounding of its points.
  const float margin = (png.resolution / 2 + 0.01f) / repeat;
  return std::ranges::any_of(lengths, [&](float length) {
    const float repeats = length / repeat;
    return repeats > 1 && repeats - std::floor(repeats) > 1 - margin;
  });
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
    {"wide-dash-hatches",
     {"-option1", "-option3"},
     "fills in hatches beyond 6, and curves, drawn with a wide pen in broken-line styles beyond 4",
     [](const Scene&, const SceneElement& e) {
       const bool fills = e.kind == ElementKind::Polygon || e.kind == ElementKind::Rectangle;
       return e.pen.width == PenWidth::Wide && e.pen.dash > 4 &&
              ((fills && e.style > 6) || e.kind == ElementKind::Curve);
     },
     "in a soak 1040 1052 1167",
     "not found: the same hatch comes back exactly when its lines are thin or solid, but in wide dashes their ends lie "
     "a pixel or more from the live ones; along a curve the live strokes leave holes of up to 3 px where its short "
     "pieces meet"},
    {"wide-lines-at-edge",
     {"-option1", "-option3"},
     "solid wide lines, arcs and curves within 3 mm of the paper's edge",
     [](const Scene&, const SceneElement& e) {
       return e.pen.width == PenWidth::Wide && e.pen.dash == 0 && isLine(e) && nearEdge(e, 3);
     },
     "in a soak 1011 1051 1062 1096",
     "a piece whose centre runs off the paper is now widened by the library (1014, 1036, 1108 pass); left: where a "
     "wide line's centre crosses the paper's edge, the piece that the device widens to the edge and the piece beyond "
     "it that the library widens meet up to a few pixels apart on option 1"},
    {"true-size-arcs",
     {"-option1"},
     "solid arcs",
     [](const Scene&, const SceneElement& e) { return e.kind == ElementKind::Arc && e.pen.dash == 0; },
     "3, and in a soak 1124 1192",
     "the file's arcs run anticlockwise, so a clockwise arc comes back chorded from its other end, its chords off the "
     "arc by up to the tolerance on other sides: where later lines cover most of it, its bare pixels come back beside "
     "the live ones, and where it leaves the paper the file's arc ends where the circle does, the live chord up to 2 "
     "px along the edge"},
    {"untransformed-arcs",
     {"-option3"},
     "solid arcs in a scene under no transformation or viewport",
     [](const Scene& scene, const SceneElement& e) {
       return e.kind == ElementKind::Arc && e.pen.dash == 0 && !transformed(scene);
     },
     "in a soak 1049",
     "as true-size-arcs, which option 3 draws alike in such a scene"},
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
    {"placed-wide-lines-at-edge",
     {"-option3"},
     "wide arcs and curves, and curves through points spaced by the arc tolerance (kind 3), within 3 mm of the paper's "
     "edge, in a scene under a transformation or viewport",
     [](const Scene& scene, const SceneElement& e) {
       const bool wideOrSpaced = e.pen.width == PenWidth::Wide || (e.kind == ElementKind::Curve && e.style == 3);
       return e.kind != ElementKind::Line && isLine(e) && wideOrSpaced && transformed(scene) && nearEdge(e, 3);
     },
     "3 4, and in a soak 1051 1062 1096 1159",
     "what lay beyond the file's paper, and the inner side of a wide line whose centre runs off it, are mended; left: "
     "where a wide line's centre leaves the paper, the piece that the device strokes to the edge and the piece beyond "
     "it that the kernel widens meet a pixel apart (1051, 1062); a wide curve's joins, and a kind-3 curve's points, "
     "which follow the tolerance under the placement live and on the paper in the file, differ by a pixel (4, 1096, "
     "1159), and so close a pixel's gap to a neighbour (3)"},
    {"integer-text-blocks",
     {"CGMBI-option1", "CGMCHI-option1"},
     "text blocks",
     [](const Scene&, const SceneElement& e) { return e.kind == ElementKind::TextBlock; },
     "20",
     "points kept to 0.01 mm \"can move an edge by a pixel\" (cgm.md): the strokes of a wide letter, each point "
     "rounded on its own, open a pixel's hole at a join (the real-coordinate devices match); the corners of solid "
     "lines and fills are now judged at the file's steps, and a facet's sliver tip that so moved (28) matches"},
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
  std::vector<PixelBox> cells, markers, wideLines, wideDashes;
};

/// Where wide lines may lie, with half their width round them: an arc's whole circle, and a curve's points widened by
/// half their larger side, as far as a spline may swing. `dashed` takes only those in the styles that the library
/// dashes itself.
std::vector<PixelBox> wideLineBoxes(const Scene& scene, bool dashed) {
  Scene extents = scene;
  extents.elements.clear();
  float widest = 0;
  for (SceneElement e : scene.elements) {
    if (e.pen.width != PenWidth::Wide || (dashed && e.pen.dash <= 4) || isText(e)) continue;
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

Live drawLive(const std::string& name, const Draw& setUp, const Scene& scene, const SceneDrawing& how,
              void (*draw)(const Scene&, const SceneDrawing&) = drawScene) {
  Live live;
  live.image = png(name, [&] {
    setUp();
    draw(scene, how);
    live.cells = boxesOf(scene, ElementKind::Cells, kPixelsPerMillimetre + 1);
    live.markers = boxesOf(scene, ElementKind::Marker, 2 * kPixelsPerMillimetre + 1);
    live.wideLines = wideLineBoxes(scene, false);
    live.wideDashes = wideLineBoxes(scene, true);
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
  static const float tolerance = [] {
    float chords = 0;
    drawOn(vPng, "tolerance.png", [&] {
      VPoint2D paper = kScenePaper;
      vSetDrawingLimits(&paper, 0);
      int mode = 0, increment = 0;
      vEnqArcState(&mode, &increment, &chords);
    });
    return chords;
  }();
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
      addCellLeeway(verdict, live);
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

/// Whether an element may reach beyond the scene's paper: an arc's circle, a curve's overshoot, a wide pen, a marker or
/// a string may.
bool reachesBeyondThePaper(const SceneElement& e) {
  constexpr float kOvershoot = 3;  // mm, more than the scene's curves swing out between their points
  const float halfPen = e.pen.width == PenWidth::Wide ? e.pen.wide / 2 : 0;
  switch (e.kind) {
    case ElementKind::Cells: return false;  // squeezed onto the paper by the file, never cut
    case ElementKind::Marker: return nearEdge(e, e.size);
    // A string across the paper's edge is an open fault of its own (placed-text-at-edge), and a window would leave out
    // whole letters of one that the file's edge does not reach.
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
        const SceneDrawing how = {.highestIndex = kMetafileColours, .place = placed, .viewport = placed};
        const float tolerance = pngArcTolerance();
        drawOn(device.nominate, "scene.cgm", [&] {
          VPoint2D paper = kScenePaper;
          vSetDrawingLimits(&paper, 0);
          vSetArcTolerance(tolerance);
          drawScene(scene, {.place = false, .viewport = false, .paper = false});
        });
        const bool integer = std::string_view(device.name).ends_with('I');
        const Live live = drawLive("live.png", defineMetafileGreys, integer ? onTheFilesSteps(scene) : scene, how,
                                   placed && moved ? drawCutAtTheFilesPaper : drawScene);
        Verdict verdict = replayOnPng(
            live, [&] { placeScene(scene, how); }, [&] { interpretMetafile("scene.cgm", device.encoding, option); },
            messages);
        addCellLeeway(verdict, live);
        // A wide line in a style beyond 4 is "kept as the filled outline of each piece", and against the live drawing
        // "their edges may move by a pixel, and a piece shorter than a pixel may be left out" (cgm.md): the live PNG
        // strokes each piece, whose butt ends "miss single pixels across the line where they meet" (lines.md).
        // Where the file keeps points to 0.01 mm, which "can move an edge by a pixel on an image" (cgm.md), the
        // places where the pieces of any wide line meet move with them, and so do the pixels that the strokes miss
        // there.
        for (const PixelBox& box : integer ? live.wideLines : live.wideDashes)
          verdict.leeways.push_back({box, 1, true});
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
                                      defineAtTheFilesNumbers(scene, [&] {
                                        fitScene(area);
                                        // As the fit of the replay, whose drawing is a little smaller.
                                        const float shrink = replayShrink(kScenePaper);
                                        const VLimits2D user = {0, kScenePaper.x / shrink, 0, kScenePaper.y / shrink};
                                        vSetViewport2D(&user, &area);
                                      });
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
