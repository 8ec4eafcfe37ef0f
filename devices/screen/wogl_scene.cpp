#include "devices/screen/wogl_scene.h"

#include <cmath>

#include "devices/screen/screen_driver.h"
#include "devices/screen/window_drawing.h"
#include "devices/screen/wogl_view.h"
#include "draw3d/render/facets.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/rendering.h"
#include "kernel/state/segment_state.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

using screen::rgbaOf;
using screen::Surface;
using screen::Vector;

struct Scene {
  Point3 position;
  std::optional<screen::View> view;                ///< as the module has it
  std::array<std::optional<Surface>, 2> surfaces;  ///< front and back; none without a material
  std::array<std::optional<Surface>, 2> given;     ///< by MaterialProperties
  bool outlinedFacets = false;
};
Scene scene;

const screen::SceneEntries& entries() { return openGlEntries()->scene; }

// The operands, counted from 0.
int32_t word(size_t i) { return drivercall_.ivalues[i]; }
float real(size_t i) { return drivercall_.rvalues[i]; }
screen::Colour colourAt(size_t i) { return windowColour(word(i)); }
Vector vectorAt(size_t i) { return {real(i), real(i + 1), real(i + 2)}; }
Point3 pointAt(size_t i) { return {real(i), real(i + 1), real(i + 2)}; }
template <class Enum>
Enum modeAt(size_t i) {
  return static_cast<Enum>(word(i));
}

Vector vectorOf(Point3 p) { return {p.x, p.y, p.z}; }

enum class DepthCut : bool { No, Yes };

/// The module's entries, ready to draw in the present view, or points that the library has transformed. As on every
/// other device, the z limits of the 3D window do not cut facets.
const screen::SceneEntries& viewingEntries(DepthCut cut, bool transformed = false) {
  windowdevice_.blank = false;
  screen::View view = transformed ? viewOfTransformed() : currentView();
  if (cut == DepthCut::No) view.depthClip.reset();
  if (std::exchange(scene.view, view) != view) entries().setviewentry_(view);
  return entries();
}

screen::Brush brush(bool outline) {
  screen::Brush made = {.pen = windowPen(), .outline = outline};
  const bool erasing = segdrawmode_.mode == SegmentDrawMode::Erase;
  if (erasing || segdrawmode_.mode == SegmentDrawMode::Mark) {
    made.pass = erasing ? screen::Pass::Erase : screen::Pass::Mark;
    if (made.pen.ink != screen::Ink::ExclusiveOr) made.pen.colour = windowColour(erasing ? 0 : segdrawmode_.markColour);
  } else if (segstorestate_.active()) {
    made.pass = screen::Pass::Again;
  }
  return made;
}

/// With nothing that needs depths, lines and fills go on the plane, and come out just as in the graphics window. So
/// does what is drawn while a transformation is switched off, such as a caption: it lies over the scene drawn before
/// it, as on every other device, wherever its z puts it.
bool depthMatters() {
  const bool flat = !vexo10_.transon && vexo10_.transdim != TransformDimension::Identity;
  return !flat && (shadingdepth_.shading != 0 || fog_.mode != 0 || vexo10_.windowdim == 3);
}

screen::Pixel pixelOfTransformed(Point3 p) { return pixelOf(usertodevice_(p.xy())); }

void drawProjectedLine(Point3 from, Point3 to) {
  const std::optional<LinePiece> piece = projectPiece(transformPoint(from), transformPoint(to));
  if (!piece || !isFinite(*piece)) return;
  // An end beyond the range of pixel numbers would bend the line.
  const Box2 shown =
      Box2::spanning(devicetouser_(vexo10_.devicewindow.low()), devicetouser_(vexo10_.devicewindow.high()));
  const Point2 margin = {shown.width(), shown.height()};
  if (const auto near = clipsegmentxy_(*piece, Box2::spanning(shown.low() - margin, shown.high() + margin))) {
    drawingEntries().lineentry_(pixelOfTransformed(near->from), pixelOfTransformed(near->to), windowPen());
  }
}

void lineTo(Point3 to) {
  const Point3 from = std::exchange(scene.position, to);
  if (!depthMatters()) return drawProjectedLine(from, to);
  viewingEntries(DepthCut::Yes).line3dentry_(vectorOf(from), vectorOf(to), brush(false));
}

/// A declined solid fill comes back projected and clipped, as a fill of the plane.
bool fillSpatialPolygons(const PolygonSet3& set, int32_t style) {
  static GatheredPolygons<Vector> polygons;
  if ((style != kSolidFill && style != kOutlineFill) || !depthMatters()) return false;
  polygons.gather(set, vectorOf);
  viewingEntries(DepthCut::Yes).vfill3dentry_(polygons.outlines(), brush(style == kOutlineFill));
  return true;
}

bool fillConvexPolygons() {
  for (int32_t left = polygonset3count_(); left > 0; --left) {
    if (!nextpolygon3_().convex) return false;
  }
  return fillSpatialPolygons(fillPolygons3(), word(0));
}

bool fillSpatialRectangle() {
  PolygonSet3 rectangle;
  const auto [x1, y1, x2, y2] = std::array{real(0), real(1), real(2), real(3)};
  rectangle.add(std::array<Point3, 4>{{{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}}});
  return fillSpatialPolygons(rectangle, word(0));
}

screen::FacetVertex facetVertex(FacetKind kind, size_t index) {
  constexpr size_t kFirstColour = 3;
  const size_t at = index * realsPerVertex(kind);
  switch (kind) {
    case FacetKind::Textured: return {vectorAt(at), vectorAt(at + 6), vectorAt(at + 3)};
    case FacetKind::Coloured: return {.position = vectorAt(at), .colour = rgbaOf(colourAt(kFirstColour + index))};
    case FacetKind::ShadedPolyline:
      return {vectorAt(at), vectorAt(at + 3), {}, {real(at + 6), real(at + 7), real(at + 8), 1}};
    default: return {vectorAt(at), vectorAt(at + 3)};
  }
}

/// Lights stand before the view, and only there are distances and angles those that light a surface, so a facet that
/// the library has transformed is taken back through the same transformation: its vertices to where they were given,
/// its normals from the inverse transpose that turned them. False when that cannot be undone.
bool takeBackThroughTransformation(std::span<screen::FacetVertex> vertices) {
  if (!transformInForce()) return true;
  const std::optional<Matrix4>& back = invertcomposite_();
  if (!back) return false;
  const Matrix4& forth = vexo10_.composite;
  const auto given = [&](const screen::FacetVertex& vertex) -> std::optional<screen::FacetVertex> {
    const auto [x, y, z] = vertex.position;
    const Point4 p = *back * Point3{x, y, z};
    const Point3 at = p.xyz() / p.w;
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) return std::nullopt;
    screen::FacetVertex made = vertex;
    made.position = vectorOf(at);
    const auto [nx, ny, nz] = vertex.normal;
    for (const int axis : {kAxisX, kAxisY, kAxisZ}) {
      made.normal[axis] = forth(kAxisX, axis) * nx + forth(kAxisY, axis) * ny + forth(kAxisZ, axis) * nz;
    }
    return made;
  };
  static std::vector<screen::FacetVertex> taken;
  taken.clear();
  for (const screen::FacetVertex& vertex : vertices) {
    const std::optional<screen::FacetVertex> made = given(vertex);
    if (!made) return false;
    taken.push_back(*made);
  }
  std::ranges::copy(taken, vertices.begin());
  return true;
}

/// The kernel sends facets in user coordinates, or in transformed ones while it does the transformation itself.
bool drawFacetOperand() {
  static std::vector<screen::FacetVertex> vertices;
  const auto kind = modeAt<FacetKind>(0);
  vertices.resize(std::clamp<int64_t>(word(1), 0, static_cast<int64_t>(kRealOperands / realsPerVertex(kind))));
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = facetVertex(kind, i);
  const bool transformed = !devicedelegation_.takesRawPoints() && !takeBackThroughTransformation(vertices);

  const screen::Rgba colour = rgbaOf(windowColour(windowdevice_.pen.colour));
  const Surface front = scene.surfaces[0].value_or(Surface{.unlit = colour, .ambient = colour, .diffuse = colour});
  const bool polyline = kind == FacetKind::ShadedPolyline;
  viewingEntries(DepthCut::No, transformed)
      .drawfacet_({.vertices = vertices,
                   .sides = {front, scene.surfaces[1].value_or(front)},
                   .textured = kind == FacetKind::Textured,
                   .coloured = kind == FacetKind::Coloured || polyline,
                   .polyline = polyline},
                  brush(scene.outlinedFacets));
  return true;
}

Surface materialOperand(size_t side) {
  const screen::Rgba colour = rgbaOf(colourAt(2 + side));
  const size_t at = 5 * side;
  const float opacity = real(at + 4);
  const auto times = [opacity](screen::Rgba c, float f) { return screen::Rgba{c[0] * f, c[1] * f, c[2] * f, opacity}; };
  return {.unlit = colour,
          .ambient = times(colour, real(at)),
          .diffuse = times(colour, real(at + 1)),
          .specular = times(rgbaOf(screen::kWhite), real(at + 2)),
          .shine = real(at + 3)};
}

void selectMaterials() {
  for (size_t side = 0; side < scene.surfaces.size(); ++side) {
    const int32_t index = word(side);
    scene.surfaces[side] = index > 0 ? materialOperand(side) : index < 0 ? scene.given[side] : std::nullopt;
  }
}

void setFaceProperties() {
  const size_t side = word(0) == 2 ? 1 : 0;
  scene.surfaces[side] = scene.given[side] = Surface{.unlit = rgbaOf(colourAt(2)),
                                                     .ambient = rgbaOf(colourAt(1)),
                                                     .diffuse = rgbaOf(colourAt(2), real(1)),
                                                     .specular = rgbaOf(colourAt(3)),
                                                     .emission = rgbaOf(colourAt(4)),
                                                     .shine = real(0)};
}

void setShading() {
  entries().setshadingmode_(
      {modeAt<screen::Shading>(0), modeAt<screen::Culling>(1), modeAt<screen::Blending>(2), word(3) != 0});
}

size_t lightIndex() { return static_cast<size_t>(word(0)) - 1; }

void defineLight() {
  entries().definelight_(lightIndex(), {modeAt<screen::LightKind>(1), colourAt(2), colourAt(3), vectorAt(0),
                                        vectorAt(3), real(6), real(7), real(8), real(9)});
}

/// Lighting as a whole needs no switch: facets are always lit, and lines and fills never.
void switchLight() {
  if (drivercall_.nints == 2) entries().lightswitch_(lightIndex(), word(1) != 0);
}

void setTextureFilter() { entries().settextmapfilter_({{word(0) != 0, word(1) != 0}, word(2), word(3), colourAt(4)}); }

void setTextureGeneration() {
  screen::TextureGeneration generation;
  for (size_t i = 0; i < generation.size(); ++i) {
    generation[i] = {modeAt<screen::Generation>(i), {real(4 * i), real(4 * i + 1), real(4 * i + 2), real(4 * i + 3)}};
  }
  entries().settextgeneration_(generation);
}

void defineTexture() {
  constexpr size_t kHeaderWords = 5;
  constexpr int32_t kFewestColourComponents = 3;
  const screen::Size size = {std::max(word(1), 0), std::max(word(2), 0)};
  const auto count = static_cast<size_t>(int64_t{size.width} * size.height);
  if (count > drivercall_.ivalues.size() - kHeaderWords) return;
  std::vector<screen::Colour> texels(count);
  for (size_t i = 0; i < count; ++i) texels[i] = colourAt(kHeaderWords + i);
  entries().settextmap_(size, word(4) < kFewestColourComponents, texels);
}

void setFog() { entries().setfogattributes_({modeAt<screen::FogMode>(0), colourAt(1), real(0), real(1), real(2)}); }

}  // namespace

void resetScene() { scene = {}; }

bool carryOutSpatial(DriverOp op) {
  using enum DriverOp;
  switch (op) {
    case MoveTo3D: scene.position = pointAt(0); break;
    case LineTo3D: lineTo(pointAt(0)); break;
    case RectangleFill3D: return fillSpatialRectangle();
    case PolygonFill3D: return fillConvexPolygons();
    case Facet: return drawFacetOperand();

    case Viewport:
    case ViewingParameters:
    case GlobalMatrix:
    case SegmentMatrix:
    case ViewMatrix:
    case Window3D: break;  // see currentView

    case ShadingModes: setShading(); break;
    case DepthTest: entries().setdepthsettings_({word(0), real(0), real(1), real(2)}); break;
    case PolygonOffset: entries().setpolyoffset_(word(0)); break;
    case FacetAttributes: scene.outlinedFacets = word(0) == kOutlineFill; break;
    case LightDefinition: defineLight(); break;
    case LightSwitch: switchLight(); break;
    case MaterialAttributes: selectMaterials(); break;
    case MaterialProperties: setFaceProperties(); break;
    case TextureMode: entries().settextmapmode_(modeAt<screen::TextureMode>(0), colourAt(1)); break;
    case TextureFilter: setTextureFilter(); break;
    case TextureGeneration: setTextureGeneration(); break;
    case TextureMap: defineTexture(); break;
    case FogAttributes: setFog(); break;
    default: return false;
  }
  return true;
}

}  // namespace vexo
