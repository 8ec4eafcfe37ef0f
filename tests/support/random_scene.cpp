/*
 * Builds a random drawing from a seed, draws it through the library, and prints it as text.
 * randomScene settles everything as plain data first, so that drawScene can repeat one scene on
 * several devices or by different routes, with SceneDrawing saying what varies. Drawing sets up
 * the paper, viewport and transformation, then the colours and styles, then the elements one by
 * one. The random draws form a single sequence, in which each choice depends on how many came
 * before it.
 */
#include "tests/support/random_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace vexo::test {

// A SplitMix64 step: the state advances by a fixed odd number and the result is mixed from it, so
// the seed alone settles the sequence. The unsigned arithmetic is meant to wrap.
uint64_t SceneRandom::next() {
  uint64_t z = state_ += 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// Goes in steps of 1/1024 from `low`: real(0, 1) can give both 0 and 1, while real(0, 6.28) has
// 6430 steps and ends near 6.279. A range narrower than one step gives `low`.
float SceneRandom::real(float low, float high) {
  const int steps = static_cast<int>((high - low) * 1024);
  return low + static_cast<float>(below(steps + 1)) / 1024;
}

namespace {

// Strings that use every escape that a user writes: scripts, underscore, slant, a new line, an umlaut, a font change.
constexpr const char* kStrings[] = {
    "Plain text",   "x*E2*A + y*I0*A",  "*Sunder*A lined", "*/slanted*| up", "Two*Nlines",
    "Gr*:o*:s*:se", "*F3serif*FR back", "Ab*E*Sc*A*A d",   "M*Ok*A 12",      "End.",
};
constexpr int kFonts[] = {0, 0, 1, 3, 5, 11, 12, 13};

// Braces evaluate from left to right, so x takes the earlier draw; as arguments of an ordinary
// function the two would have no fixed order.
VPoint2D point(SceneRandom& random) { return {random.real(5, kScenePaper.x - 5), random.real(5, kScenePaper.y - 5)}; }

// Scatters points up to `reach` either way from a common centre in x and y. Clamping keeps them 2
// units inside the paper, so points beyond that margin end up on it and may line up there.
std::vector<VPoint2D> pointsNear(SceneRandom& random, int count, float reach) {
  const VPoint2D centre = point(random);
  std::vector<VPoint2D> points;
  for (int i = 0; i < count; ++i) {
    points.push_back({std::clamp(centre.x + random.real(-reach, reach), 2.0f, kScenePaper.x - 2),
                      std::clamp(centre.y + random.real(-reach, reach), 2.0f, kScenePaper.y - 2)});
  }
  return points;
}

// One roll picks the group: 20 gives an index from 1 to 9, 60 one of the scene's own colours, 90
// any from 11 to 1023, which the scene need not have defined. Without colours of its own, the last
// group takes over the second's share.
int anyIndex(SceneRandom& random, const Scene& scene) {
  const int roll = random.below(100);
  if (roll < 30) return random.between(1, 9);
  if (roll < 85 && !scene.colours.empty())
    return scene.colours[random.below(static_cast<int>(scene.colours.size()))].index;
  return random.between(11, 1023);
}

// A quarter of the pens carry a packed 0xRRGGBB value, the rest an index. Of the dashes, 45 in 100
// are 0, 20 are styles 1 to 16, 15 are styles 17 to 256, and 20 come from the scene, whose list
// must not be empty.
ScenePen randomPen(SceneRandom& random, const Scene& scene) {
  ScenePen pen;
  if (random.chance(25)) {
    pen.trueColour = true;
    pen.colour = static_cast<int>(random.next() & 0xFFFFFF);
  } else {
    pen.colour = anyIndex(random, scene);
  }
  pen.width = static_cast<PenWidth>(random.below(3));
  if (pen.width == PenWidth::Wide) pen.wide = random.real(0.25f, 1.5f);
  const int roll = random.below(100);
  if (roll < 45) {
    pen.dash = 0;
  } else if (roll < 65) {
    pen.dash = random.between(1, 16);
  } else if (roll < 80) {
    pen.dash = random.between(17, 256);
  } else {
    pen.dash = scene.dashes[random.below(static_cast<int>(scene.dashes.size()))].style;
  }
  return pen;
}

// Of 100 fills, 35 are style 0, 25 are styles 1 to 16, 15 are styles 17 to 256, and 25 are hatches
// of the scene, which needs at least one.
int fillStyle(SceneRandom& random, const Scene& scene) {
  const int roll = random.below(100);
  if (roll < 35) return 0;
  if (roll < 60) return random.between(1, 16);
  if (roll < 75) return random.between(17, 256);
  return scene.hatches[random.below(static_cast<int>(scene.hatches.size()))].style;
}

// `style` changes its meaning with the kind: the direction of an arc, the sort of curve, the
// figure of a marker, the fill of an area, the columns of a cell array. drawElement and describe
// read it the same way, so the three must change together.
SceneElement randomElement(SceneRandom& random, const Scene& scene) {
  SceneElement element;
  element.kind = static_cast<ElementKind>(random.below(10));
  element.pen = randomPen(random, scene);
  switch (element.kind) {
    case ElementKind::Line: element.points = pointsNear(random, random.between(2, 4), 30); break;
    case ElementKind::Arc: {
      const VPoint2D centre = point(random);
      const float radius = random.real(2, 18), start = random.real(0, 6.28f), end = random.real(0, 6.28f);
      // The order is start, centre, end, as drawElement expects. The centre lies at least 5 units
      // inside the paper but the radius goes up to 18, so an arc may run off it.
      element.points = {{centre.x + radius * std::cos(start), centre.y + radius * std::sin(start)},
                        centre,
                        {centre.x + radius * std::cos(end), centre.y + radius * std::sin(end)}};
      element.style = random.below(2);
      break;
    }
    case ElementKind::Curve:
      element.style = random.below(4);
      element.points = pointsNear(random, random.between(4, 6), 25);
      // Akima's and the spline's curves are functions only while x rises; let them be.
      if (element.style < 2) std::ranges::sort(element.points, {}, &VPoint2D::x);
      break;
    case ElementKind::Marker:
      element.points = {point(random)};
      element.style = random.between(0, 8);
      element.size = random.real(1.5f, 5);
      break;
    case ElementKind::Polygon:
      element.points = pointsNear(random, random.between(3, 6), 18);
      element.style = fillStyle(random, scene);
      break;
    case ElementKind::Rectangle:
      element.points = pointsNear(random, 2, 20);
      element.style = fillStyle(random, scene);
      break;
    case ElementKind::Text:
    case ElementKind::TextBlock:
      element.points = {point(random)};
      element.font = kFonts[random.below(std::size(kFonts))];
      element.justify = random.between(-1, 1);
      element.size = random.real(2, 5);
      element.angle = random.chance(30) ? random.real(-90, 90) : 0;
      element.text = kStrings[random.below(std::size(kStrings))];
      // The newline separates the block's two lines, and drawElement splits at the first one. That
      // works because no entry of kStrings holds a real newline; their own line breaks are written
      // as *N.
      if (element.kind == ElementKind::TextBlock) element.text += std::string("\n") + kStrings[random.below(10)];
      break;
    case ElementKind::Cells: {
      element.points = pointsNear(random, 2, 15);
      const int columns = random.between(1, 5), rows = random.between(1, 4);
      element.style = columns;
      element.highCells = random.chance(30);
      for (int i = 0; i < columns * rows; ++i) {
        // Only an array marked highCells may hold indices above 255. The row count is not stored,
        // so the list must stay a multiple of the columns.
        element.cells.push_back(element.highCells ? anyIndex(random, scene) : random.between(1, 255));
      }
      break;
    }
    case ElementKind::Facet:
      // Replaces the colour that randomPen chose, so a facet has a true colour every time; its
      // width and dash stay as drawn.
      element.pen.trueColour = true;
      element.pen.colour = static_cast<int>(random.next() & 0xFFFFFF);
      element.points = pointsNear(random, random.between(3, 5), 15);
      break;
  }
  return element;
}

// Splits a true colour into fractions, so 0xFF8000 becomes 1, 0.502 and 0. An index beyond the
// device's highest falls back to 1, as it does for cells: with a limit of 255, index 700 draws as
// 1.
int penColour(const ScenePen& pen, int highestIndex) {
  if (pen.trueColour) {
    return vTrueCol(static_cast<float>(pen.colour >> 16 & 255) / 255, static_cast<float>(pen.colour >> 8 & 255) / 255,
                    static_cast<float>(pen.colour & 255) / 255);
  }
  return pen.colour > highestIndex ? 1 : pen.colour;
}

void applyPen(const ScenePen& pen, int highestIndex) {
  if (pen.width == PenWidth::DevicePen) {
    vSetLineStyle(1);
  } else {
    vSetLineWidth(pen.width == PenWidth::Thinnest ? 0 : pen.wide);
  }
  vSetLineColour(penColour(pen, highestIndex));
  vSetBrokenLine(pen.dash);
}

void drawElement(const SceneElement& e, const SceneDrawing& how) {
  applyPen(e.pen, how.highestIndex);
  const std::vector<VPoint2D>& p = e.points;
  const int count = static_cast<int>(p.size());
  switch (e.kind) {
    case ElementKind::Line:
      vMoveTo2D(p[0].x, p[0].y);
      // The first point is already the current one, so the rest are passed, one fewer than the
      // count.
      vDrawPolylineTo2D(count - 1, p.data() + 1);
      break;
    case ElementKind::Arc:
      vMoveTo2D(p[0].x, p[0].y);
      vDrawArcTo2D(p[1].x, p[1].y, p[2].x, p[2].y, e.style == 0 ? V_CLOCKWISE : V_ANTICLOCKWISE);
      break;
    case ElementKind::Curve:
      switch (e.style) {
        case 0: vDrawAkimaTo2D(count, p.data(), 0, 0); break;
        case 1: vDrawSplineTo2D(count, p.data(), 0, 0); break;
        case 2: vDrawBezierTo2D(count, p.data()); break;
        default: vDrawCurveTo2D(count, p.data(), 0, 0); break;
      }
      break;
    case ElementKind::Marker:
      vSetCharSize(e.size, e.size);
      vMoveTo2D(p[0].x, p[0].y);
      vDrawMarker(e.style);
      break;
    case ElementKind::Polygon:
      // Starting at the last corner closes the outline, since the fill then runs through all the
      // corners and ends where it began.
      vMoveTo2D(p[count - 1].x, p[count - 1].y);
      vFillPolygonTo2D(e.style, 0, 0, count, p.data());
      break;
    case ElementKind::Rectangle: {
      // The two corners come in random order, while limits need the smaller value first.
      const VLimits2D box = {std::min(p[0].x, p[1].x), std::max(p[0].x, p[1].x), std::min(p[0].y, p[1].y),
                             std::max(p[0].y, p[1].y)};
      vFillRect(e.style, 0, &box);
      break;
    }
    case ElementKind::Text:
    case ElementKind::TextBlock: {
      vSetCharFont(e.font);
      vSetCharSize(e.size * 0.8f, e.size);
      vSetStrAngle(e.angle);
      vSetStrJustify(e.justify);
      if (e.kind == ElementKind::Text) {
        vMoveTo2D(p[0].x, p[0].y);
        vDisplayStr(e.text.c_str());
      } else {
        vStartTextBlock(p[0].x, p[0].y);
        const size_t split = e.text.find('\n');
        vDisplayStr(e.text.substr(0, split).c_str());
        vMoveToNextLine();
        vDisplayStr(e.text.substr(split + 1).c_str());
      }
      // Justification, angle and font would otherwise carry over into later elements. The
      // character size may stay, since markers and texts each set their own.
      vSetStrJustify(-1);
      vSetStrAngle(0);
      vSetCharFont(0);
      break;
    }
    case ElementKind::Cells: {
      std::vector<int> cells = e.cells;
      // Works on a copy, so the scene keeps its high indices for a device that can show them.
      for (int& cell : cells) cell = cell > how.highestIndex ? 1 : cell;
      // Twelve cells in 3 columns make 4 rows.
      const int columns = e.style, rows = static_cast<int>(cells.size()) / columns;
      vDrawCellArray(p[0].x, p[0].y, p[1].x, p[1].y, columns, rows, 1, 1, columns, rows, cells.data());
      break;
    }
    case ElementKind::Facet: {
      std::vector<VPoint3D> corners;
      for (const VPoint2D& corner : p) corners.push_back({corner.x, corner.y, 0});
      vDrawFacet(count, corners.data(), 0);
      break;
    }
  }
}

std::string format(const char* pattern, auto... values) {
  // snprintf cuts off anything beyond 255 characters, so long descriptions are put together from
  // short pieces, and an element's text is appended without passing through here.
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

// Indexed by the value of ElementKind, so the order must be the same; a new kind also needs a
// higher bound for the draw in randomElement.
constexpr const char* kKindNames[] = {"line",      "arc",  "curve", "marker", "polygon",
                                      "rectangle", "text", "block", "cells",  "facet"};

}  // namespace

// Colours, dashes and hatches come before the elements, which pick from them, and the loops' lower
// bounds leave none of the lists empty. Adding, removing or moving a draw changes everything after
// it, so a seed noted earlier would then give another scene.
Scene randomScene(uint64_t seed) {
  SceneRandom random(seed);
  Scene scene;
  scene.seed = seed;
  for (int i = random.between(3, 7); i > 0; --i) {
    const bool high = random.chance(40);
    scene.colours.push_back({high ? random.between(256, 1023) : random.between(11, 255), random.chance(50),
                             random.real(0, 1), random.real(0, 1), random.real(0, 1)});
    // The first HSV value is drawn from 0 to 1 like the others and then stretched to degrees: 0.25
    // becomes 90.
    if (scene.colours.back().hsv) scene.colours.back().a *= 360;
  }
  for (int i = random.between(1, 3); i > 0; --i) {
    // Gives 1, 2, -1 or -2 but not 0; one case in five is set to 1 outright, which makes that kind
    // the most frequent.
    const int kind = random.between(-2, 2) == 0 ? 1 : random.between(1, 2) * (random.chance(50) ? 1 : -1);
    const float repeat = random.real(1.5f, 8);
    // The lengths are shares of the repeat, so they fit into it: a repeat of 5 has a dash of 1 to
    // 3 and, for kinds 2 and -2, a third length of 0.5.
    const float dash = repeat * random.real(0.2f, 0.6f);
    scene.dashes.push_back({random.chance(50) ? random.between(1, 16) : random.between(17, 256),
                            {kind, repeat, dash, std::abs(kind) == 2 ? repeat * 0.1f : 0}});
  }
  for (int i = random.between(1, 2); i > 0; --i) {
    scene.hatches.push_back({random.chance(40) ? random.between(1, 16) : random.between(17, 256),
                             {random.real(0.8f, 4), random.real(-90, 90), 0, 0, 0, random.below(2)}});
  }
  for (int i = random.between(6, 14); i > 0; --i) scene.elements.push_back(randomElement(random, scene));
  scene.placement = static_cast<ScenePlacement>(random.below(4));
  scene.viewport = static_cast<SceneViewport>(random.below(3));
  return scene;
}

void defineScene(const Scene& scene) {
  for (const SceneColour& c : scene.colours) {
    if (c.hsv) {
      vDefineHSV(c.index, c.a, c.b, c.c);
    } else {
      vDefineRGB(c.index, c.a, c.b, c.c);
    }
  }
  for (const SceneDash& d : scene.dashes) vDefineBrokenLineStyle(d.style, &d.definition);
  for (const SceneHatch& h : scene.hatches) vDefineHatchStyle(h.style, &h.definition);
}

// Sets the paper, then the viewport, then the transformation, each only when `how` asks for it. A
// shrink other than 1 needs a viewport of its own even for a plain scene.
void placeScene(const Scene& scene, const SceneDrawing& how) {
  VPoint2D paper = kScenePaper;
  if (how.paper) vSetDrawingLimits(&paper, 0);
  const SceneViewport viewport = how.viewport ? scene.viewport : SceneViewport::Plain;
  if (viewport != SceneViewport::Plain || how.shrink != 1) {
    const bool equal = viewport == SceneViewport::Equal;
    // Dividing the user range by the shrink makes the drawing smaller: at 0.5 twice as many units
    // share the same picture, so everything comes out at half size.
    const VLimits2D user = {0, (equal ? 125.0f : kScenePaper.x) / how.shrink, 0,
                            (equal ? 100.0f : kScenePaper.y) / how.shrink};
    const VLimits2D picture = {0, kScenePaper.x, 0, viewport == SceneViewport::Stretched ? 60.0f : kScenePaper.y};
    vSetViewportMode(viewport == SceneViewport::Stretched ? 2 : 0);
    vSetViewport2D(&user, &picture);
    // The mode matters for the viewport just set; it goes back to 0 so that later ones do not
    // inherit the stretching.
    vSetViewportMode(0);
  }
  if (!how.place) return;
  // A shift in the shrunk units lands where the replay's shift of the smaller drawing does.
  const float shift = 1 / how.shrink;
  // At a shrink of 0.5, `shift` is 2, so the move of 8 becomes 16 user units, which again cover 8
  // on the paper.
  switch (scene.placement) {
    case ScenePlacement::None: break;
    case ScenePlacement::Shift: vShift2D(8 * shift, -6 * shift); break;
    case ScenePlacement::Turn:
      vShift2D(25 * shift, -12 * shift);
      vRotate2D(25);
      break;
    case ScenePlacement::Half: vScale2D(0.5f, 0.5f); break;
  }
}

// Maps the whole paper of the scene into `area`. Unlike placeScene, it leaves its viewport mode
// set.
void fitScene(const VLimits2D& area) {
  const VLimits2D user = {0, kScenePaper.x, 0, kScenePaper.y};
  // A fit lands at "the lower left corner of that part" (cgm.md), not centred.
  vSetViewportMode(1);
  vSetViewport2D(&user, &area);
}

// The definitions precede the elements, which refer to them by number. Segments are numbered from
// 1, and beforeElement is called inside the open segment, ahead of the pen and the shape.
void drawScene(const Scene& scene, const SceneDrawing& how) {
  placeScene(scene, how);
  defineScene(scene);
  int number = 0;
  for (const SceneElement& element : scene.elements) {
    if (how.inSegments) vOpenSeg(++number);
    if (how.beforeElement) how.beforeElement(element);
    drawElement(element, how);
    if (how.inSegments) vCloseSeg();
  }
}

std::string describe(const SceneElement& e) {
  std::string text = kKindNames[static_cast<int>(e.kind)];
  // The string made for a wide pen lives until the whole statement ends, so its c_str() is still
  // valid while the outer call copies it.
  text += format(" colour %s%d width %s dash %d", e.pen.trueColour ? "rgb " : "", e.pen.colour,
                 e.pen.width == PenWidth::Thinnest    ? "0"
                 : e.pen.width == PenWidth::DevicePen ? "pen"
                                                      : format("%.3f", e.pen.wide).c_str(),
                 e.pen.dash);
  switch (e.kind) {
    case ElementKind::Arc: text += e.style == 0 ? " clockwise" : " anticlockwise"; break;
    case ElementKind::Curve: text += format(" kind %d", e.style); break;
    case ElementKind::Marker: text += format(" figure %d size %.3f", e.style, e.size); break;
    case ElementKind::Polygon:
    case ElementKind::Rectangle: text += format(" fill %d", e.style); break;
    case ElementKind::Text:
    case ElementKind::TextBlock:
      text += format(" font %d size %.3f angle %.3f justify %d \"", e.font, e.size, e.angle, e.justify);
      // A newline is written as a backslash and an n, which keeps each element on one line of the
      // description.
      for (const char c : e.text) text += c == '\n' ? std::string("\\n") : std::string(1, c);
      text += '"';
      break;
    case ElementKind::Cells:
      text += format(" %d columns:", e.style);
      for (const int cell : e.cells) text += format(" %d", cell);
      break;
    default: break;
  }
  text += " at";
  for (const VPoint2D& p : e.points) text += format(" (%.3f, %.3f)", p.x, p.y);
  return text;
}

// The seed comes first, since randomScene can build the scene again from it.
std::string describe(const Scene& scene) {
  std::string text = format("seed %llu, placement %s, viewport %s\n", static_cast<unsigned long long>(scene.seed),
                            placementName(scene.placement), viewportName(scene.viewport));
  for (const SceneColour& c : scene.colours) {
    text += format("  colour %d %s %.3f %.3f %.3f\n", c.index, c.hsv ? "hsv" : "rgb", c.a, c.b, c.c);
  }
  for (const SceneDash& d : scene.dashes) {
    text += format("  dash %d kind %d %.3f %.3f %.3f\n", d.style, d.definition.kind, d.definition.length1,
                   d.definition.length2, d.definition.length3);
  }
  for (const SceneHatch& h : scene.hatches) {
    text += format("  hatch %d spacing %.3f angle %.3f cross %d\n", h.style, h.definition.spacing, h.definition.angle,
                   h.definition.flag);
  }
  // Elements count from 0 here but segments from 1 in drawScene, so element 4 is in segment 5.
  for (size_t i = 0; i < scene.elements.size(); ++i) text += format("  %2zu ", i) + describe(scene.elements[i]) + "\n";
  return text;
}

// The names follow the order of the enumerators, as in viewportName below. A new placement needs
// its name in the same position and a higher bound in randomScene.
const char* placementName(ScenePlacement placement) {
  constexpr const char* kNames[] = {"none", "shift", "turn", "half"};
  return kNames[static_cast<int>(placement)];
}

const char* viewportName(SceneViewport viewport) {
  constexpr const char* kNames[] = {"plain", "equal", "stretched"};
  return kNames[static_cast<int>(viewport)];
}

}  // namespace vexo::test
