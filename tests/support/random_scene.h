/// A random scene from one seed, held as data and drawn through the C interface, for judges that compare the paths a
/// drawing can take: saved, replayed, archived or printed, against the same scene drawn live.
///
/// The numbers come from a generator of our own and a mapping of our own onto ranges, so that a seed gives the same
/// scene whatever the compiler and standard library. A scene is a list of elements, each small enough to print on a
/// line, so that a failing seed can be read, cut down to the elements that still fail, and replayed alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vexo.h"

namespace vexo::test {

/// splitmix64: small, fast, and the same on every platform.
class SceneRandom {
 public:
  explicit SceneRandom(uint64_t seed) : state_(seed) {}
  uint64_t next();
  /// From 0 to bound - 1; the bias of the modulo is far below what a scene can show.
  int below(int bound) { return static_cast<int>(next() % static_cast<uint64_t>(bound)); }
  int between(int low, int high) { return low + below(high - low + 1); }
  /// From low to high in steps of 1/1024, so that a value prints and reads back exactly.
  float real(float low, float high);
  bool chance(int percent) { return below(100) < percent; }

 private:
  uint64_t state_;
};

enum class ElementKind { Line, Arc, Curve, Marker, Polygon, Rectangle, Text, TextBlock, Cells, Facet };

/// The thinnest line, the device's pen (line style 1), or a wide line of the pen's `wide` millimetres.
enum class PenWidth : int { Thinnest, DevicePen, Wide };

/// How an element's lines are drawn: its colour, width and dashes.
struct ScenePen {
  int colour = 1;  ///< an index, or a true colour when `trueColour` is set
  bool trueColour = false;
  PenWidth width = PenWidth::Thinnest;
  float wide = 0;
  int dash = 0;  ///< a broken-line style, 0 solid
};

struct SceneElement {
  ElementKind kind = ElementKind::Line;
  ScenePen pen;
  std::vector<VPoint2D> points;  ///< the line's, polygon's or curve's points, an arc's start, centre and end
  int style = 0;                 ///< a fill style (0 solid, or a hatch), a marker, a curve's kind or an arc's direction
  int font = 0;
  int justify = -1;
  float size = 3;    ///< a character height
  float angle = 0;   ///< a string's angle
  std::string text;  ///< for a text block, lines separated by '\n', each drawn by vDisplayStr after vMoveToNextLine
  std::vector<int> cells;  ///< columns of a row, rows from the top; `style` holds the columns
  /// Some paths cannot carry colours above 255 in pixels; the element says it uses them.
  bool highCells = false;
};

/// A colour, broken-line style or hatch style that the program defines before it draws.
struct SceneColour {
  int index;
  bool hsv;
  float a, b, c;
};
struct SceneDash {
  int style;
  VBrokenLine definition;
};
struct SceneHatch {
  int style;
  VHatchStyle definition;
};

/// Where the scene is drawn: the transformation and the viewport.
enum class ScenePlacement { None, Shift, Turn, Half };
enum class SceneViewport { Plain, Equal, Stretched };

struct Scene {
  uint64_t seed = 0;
  std::vector<SceneColour> colours;
  std::vector<SceneDash> dashes;
  std::vector<SceneHatch> hatches;
  std::vector<SceneElement> elements;
  ScenePlacement placement = ScenePlacement::None;
  SceneViewport viewport = SceneViewport::Plain;
};

/// The paper of every scene, in millimetres: small enough for speed, and a size whose pixels at 72 an inch have a
/// fraction above one half, where raster devices have gone wrong at their edges.
inline constexpr VPoint2D kScenePaper = {100, 80};

Scene randomScene(uint64_t seed);

/// How the interpreter draws.
struct SceneDrawing {
  bool inSegments = false;  ///< each element into a segment of its own, numbered from 1
  int highestIndex = 1023;  ///< a higher colour index is drawn as colour 1, as a format with fewer colours does
  bool place = true;        ///< apply the scene's placement
  bool viewport = true;     ///< apply the scene's viewport
  bool paper = true;        ///< set the scene's paper, which must come before anything is drawn
  /// Called before each element is drawn, for a judge that needs the state it starts from.
  std::function<void(const SceneElement&)> beforeElement;
  /// Below 1, the paper shows the placed scene that much smaller about the origin, as a replay that is a little smaller
  /// than its file: the viewport, or one of its own where the scene has none, takes user units that much smaller.
  float shrink = 1;
};

/// Defines the scene's colours, broken-line styles and hatch styles.
void defineScene(const Scene& scene);

/// Sets the paper, then the viewport and the placement as asked, defines, and draws every element. The device must be
/// nominated, with workspace for fills.
void drawScene(const Scene& scene, const SceneDrawing& how = {});

/// The paper, viewport and placement alone.
void placeScene(const Scene& scene, const SceneDrawing& how = {});

/// The viewport that maps the scene's paper into `area`, with one scale, at its lower left; the live form of a fitted
/// replay, on the scene's paper, which the caller has set.
void fitScene(const VLimits2D& area);

std::string describe(const SceneElement& element);
std::string describe(const Scene& scene);
const char* placementName(ScenePlacement placement);
const char* viewportName(SceneViewport viewport);

}  // namespace vexo::test
