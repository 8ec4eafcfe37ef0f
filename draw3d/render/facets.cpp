#include "draw3d/render/facets.h"

#include <algorithm>
#include <array>
#include <vector>

#include "draw2d/fills.h"
#include "draw3d/render/materials.h"
#include "draw3d/render/textures.h"
#include "draw3d/transform/matrices.h"
#include "draw3d/vectors.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/lighting.h"
#include "kernel/device/operands.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/state/device_description.h"
#include "kernel/state/lights.h"
#include "kernel/state/line_state.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/pen.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

/// Three values for each vertex in three arrays. It is indexed like a span of points, and so is SameForAll.
struct Triples {
  const float* a;
  const float* b;
  const float* c;
  Point3 operator[](size_t i) const { return {a[i], b[i], c[i]}; }
};

struct SameForAll {
  Point3 value;
  Point3 operator[](size_t) const { return value; }
};

/// Reports a count that a facet of this kind cannot have; 0 is refused without a report.
bool checkVertexCount(FacetKind kind, int64_t count) {
  const bool polyline = kind == FacetKind::ShadedPolyline;
  const auto most = static_cast<int64_t>(kIntOperands / realsPerVertex(kind));
  if (count >= (polyline ? 2 : 3) && count <= most) return true;
  if (count != 0) vexoer_(polyline ? Message::BadShadedPointCount : Message::BadFacetVertexCount);
  return false;
}

std::optional<Point3> directionUnlessTiny(Point3 v) {
  return nearlyequal_(length(v), 0) ? std::nullopt : unitVector(v);
}

/// The normal of a corner between two edges; nothing when they run nearly straight on or back, whatever their size.
std::optional<Point3> cornerDirection(Point3 next, Point3 previous) {
  const Point3 normal = cross(next, previous);
  const float edges = length(next) * length(previous);
  if (!(edges > 0) || length(normal) <= kRelativeTolerance * edges) return std::nullopt;
  return unitVector(normal);
}

/// Two corners are averaged, which suits a facet that is not quite flat and survives one that is straight.
template <class Vertices>
std::optional<Point3> normalOf(const Vertices& v, size_t count) {
  const size_t last = count - 1;
  const auto cornerNormal = [&v](size_t before, size_t at, size_t after) {
    return cornerDirection(v[after] - v[at], v[before] - v[at]);
  };
  const std::optional<Point3> first = cornerNormal(last, 0, 1);
  const std::optional<Point3> second = count > 3 ? cornerNormal(last - 2, last - 1, last) : std::nullopt;
  if (first && second) return directionUnlessTiny(*first + *second);
  return first ? first : second;
}

/// The kind, the vertex count, the facet option and the colours.
std::span<const int32_t> integersOf(const FacetRecord& facet) {
  static std::vector<int32_t> ints;
  ints = {codeOf(facet.kind), static_cast<int32_t>(facet.vertexCount()), materialtable_.facetOption};
  ints.insert(ints.end(), facet.colours.begin(), facet.colours.end());
  return ints;
}

void recordFacet(const FacetRecord& facet) {
  if (!segstorestate_.recording()) return;
  record(
      {.op = StoreOp::Facet, .value = codeOf(facet.kind), .ints = integersOf(facet).subspan(1), .reals = facet.reals});
}

/// Where the normal of each vertex lies among its reals; none for a facet of colours.
std::optional<size_t> normalOffset(FacetKind kind) {
  if (kind == FacetKind::Coloured) return std::nullopt;
  return kind == FacetKind::Textured ? 6 : 3;
}

/// Turns normals as the composite turns the surface: by the inverse transpose of its affine part.
std::optional<Matrix4> normalMatrix() {
  Matrix4 affine = vexo10_.composite;
  for (const int column : {kAxisX, kAxisY, kAxisZ, kAxisW}) affine(kAxisW, column) = column == kAxisW ? 1 : 0;
  const std::optional<Matrix4> inverse = inverseOf(affine);
  if (!inverse) return std::nullopt;
  Matrix4 turned;
  for (int row = kAxisX; row <= kAxisZ; ++row) {
    for (int column = kAxisX; column <= kAxisZ; ++column) turned(row, column) = (*inverse)(column, row);
  }
  return turned;
}

/// The facet in transformed coordinates, for a device that leaves the transformation alone to the library. Nothing
/// when a vertex lies behind the eye, or the transformation has no inverse: only the projection can show those.
std::optional<std::span<const float>> transformedReals(const FacetRecord& facet) {
  static std::vector<float> reals;
  reals.assign(facet.reals.begin(), facet.reals.end());
  if (!transformInForce()) return reals;
  const std::optional<Matrix4> turn = normalMatrix();
  if (!turn) return std::nullopt;
  const size_t stride = realsPerVertex(facet.kind);
  const std::optional<size_t> normalAt = normalOffset(facet.kind);
  for (size_t at = 0; at < reals.size(); at += stride) {
    const Point4 p = transformPoint({reals[at], reals[at + 1], reals[at + 2]});
    if (vexo10_.perspective && isBehindEye(p)) return std::nullopt;
    const Point3 moved = vexo10_.perspective ? p.xyz() / p.w : p.xyz();
    std::ranges::copy(std::array{moved.x, moved.y, moved.z}, &reals[at]);
    if (!normalAt) continue;
    float* n = &reals[at + *normalAt];
    const Point4 turned = *turn * Point3{n[0], n[1], n[2]};
    const Point3 normal = unitVector(turned.xyz()).value_or(Point3{});
    std::ranges::copy(std::array{normal.x, normal.y, normal.z}, n);
  }
  return reals;
}

/// True when the library need do nothing to a facet but transform it.
bool deviceTakesTransformedFacets() { return (devicedelegation_.mask | kDelegateTransform) >= kDelegateAll; }

bool offerFacet(const FacetRecord& facet) {
  if (!vexv41_.renders3D()) return false;
  std::optional<std::span<const float>> reals = facet.reals;
  if (!devicedelegation_.takesRawPoints()) {
    reals = deviceTakesTransformedFacets() ? transformedReals(facet) : std::nullopt;
    if (!reals) return false;
  }
  // Without a material the facet takes the pen's colour.
  if (materialtable_.front.index == 0 && materialtable_.back.index == 0) flushpen_();
  if (!lighttable_.lightingOn) lightingswitch_(true);
  return offerWith(DriverOp::Facet, integersOf(facet), *reals);
}

void fillProjection(const FacetRecord& facet) {
  static PolygonSet3 outline;
  outline.clear();
  outline.start(facet.vertex(0));
  // The fill takes any number of vertices; only the routines that fill polygons limit them.
  for (size_t i = 1; i < facet.vertexCount(); ++i) {
    extendUnlessRepeated(outline, facet.vertex(i));
  }
  const MaterialChoice& front = materialtable_.front;
  const bool styled = front.index > 0 && front.colour >= 0 && front.colour <= kHighestStyle;
  const RecordingSuppressed quiet;
  polygonsetfill3_({.fill = materialtable_.facetFillStyle, .line = styled ? front.colour : 0}, outline);
}

/// Interleaves what the sources hold for each vertex, then records and draws. The count has been checked.
template <class... Sources>
void outputFacet(FacetKind kind, size_t count, std::span<const int32_t> colours, const Sources&... sources) {
  static std::vector<float> reals;
  reals.resize(count * realsPerVertex(kind));
  float* next = reals.data();
  const auto append = [&next](Point3 p) { next = std::ranges::copy(std::array{p.x, p.y, p.z}, next).out; };
  for (size_t i = 0; i < count; ++i) (append(sources[i]), ...);

  sendPendingMaterials();
  const FacetRecord facet = {kind, reals, colours};
  if (kind == FacetKind::Textured && segstorestate_.recording()) recordtexturemode_();
  recordFacet(facet);
  facetout_(facet);
}

template <class... Sources>
void outputChecked(FacetKind kind, int64_t count, const Sources&... sources) {
  if (checkVertexCount(kind, count)) outputFacet(kind, static_cast<size_t>(count), {}, sources...);
}

/// The same with the facet's own normal after the sources, of which the first holds the vertices.
template <class Vertices, class... Sources>
void outputFlat(FacetKind kind, int64_t count, const Vertices& vertices, const Sources&... sources) {
  if (!checkVertexCount(kind, count)) return;
  const auto size = static_cast<size_t>(count);
  outputFacet(kind, size, {}, vertices, sources..., SameForAll{normalOf(vertices, size).value_or(Point3{})});
}

Point3 planarNormal(const Triples& vertices, int32_t count) {
  if (!checkVertexCount(FacetKind::Plain, count)) return kNoNormal;
  return normalOf(vertices, static_cast<size_t>(count)).value_or(kNoNormal);
}

}  // namespace

void facetout_(const FacetRecord& facet) {
  if (vexo10_.windowmode == WindowMode::Outside) return;
  const bool shown = !segstorestate_.withholdsDrawing();
  if (shown && offerFacet(facet)) return;
  if (facet.kind == FacetKind::ShadedPolyline) {
    for (size_t i = 0; i < facet.vertexCount(); ++i) movedraw_(facet.vertex(i), i == 0 ? Pen::Up : Pen::Down);
  } else if (shown) {
    fillProjection(facet);
  }
}

void drawFacet(std::span<const Point3> vertices, std::span<const Point3> normals, std::span<const Point3> texture) {
  const int64_t count = std::ssize(vertices);
  if (normals.empty() && texture.empty()) return outputFlat(FacetKind::Plain, count, vertices);
  if (normals.empty()) return outputFlat(FacetKind::Textured, count, vertices, texture);
  if (texture.empty()) return outputChecked(FacetKind::WithNormals, count, vertices, normals);
  outputChecked(FacetKind::Textured, count, vertices, texture, normals);
}

std::optional<Point3> facetnormal_(std::span<const Point3> vertices) { return normalOf(vertices, vertices.size()); }

}  // namespace vexo

using namespace vexo;

void facet_(const float* x, const float* y, const float* z, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawFacet");
  outputFlat(FacetKind::Plain, *count, Triples{x, y, z});
}

void facetn_(const float* x, const float* y, const float* z, const float* nx, const float* ny, const float* nz,
             const int* count) {
  vexosc_(RoutineClass::Output, "vDrawFacet");
  outputChecked(FacetKind::WithNormals, *count, Triples{x, y, z}, Triples{nx, ny, nz});
}

void facett_(const float* x, const float* y, const float* z, const float* t1, const float* t2, const float* t3,
             const int* count) {
  vexosc_(RoutineClass::Output, "vDrawFacet");
  outputFlat(FacetKind::Textured, *count, Triples{x, y, z}, Triples{t1, t2, t3});
}

void facetx_(const float* x, const float* y, const float* z, const float* nx, const float* ny, const float* nz,
             const float* t1, const float* t2, const float* t3, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawFacet");
  outputChecked(FacetKind::Textured, *count, Triples{x, y, z}, Triples{t1, t2, t3}, Triples{nx, ny, nz});
}

void facetc_(const float* x, const float* y, const float* z, const int* colours, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawFacet");
  if (!checkVertexCount(FacetKind::Coloured, *count)) return;
  static std::vector<int32_t> converted;
  converted.resize(static_cast<size_t>(*count));
  std::transform(colours, colours + *count, converted.begin(), devicecolour_);
  outputFacet(FacetKind::Coloured, converted.size(), converted, Triples{x, y, z});
}

void posto3_(const float* x, const float* y, const float* z, const float* red, const float* green, const float* blue,
             const int* count) {
  vexosc_(RoutineClass::Output, "vDrawShadedPolylineTo3D");
  outputChecked(FacetKind::ShadedPolyline, *count, Triples{x, y, z}, SameForAll{}, Triples{red, green, blue});
}

void potto3_(const float* x, const float* y, const float* z, const float* red, const float* green, const float* blue,
             const float* nx, const float* ny, const float* nz, const int* count) {
  vexosc_(RoutineClass::Output, "POTTO3");
  outputChecked(FacetKind::ShadedPolyline, *count, Triples{x, y, z}, Triples{nx, ny, nz}, Triples{red, green, blue});
}

void calnor_(const float* x, const float* y, const float* z, const int* count, float* nx, float* ny, float* nz) {
  vexosc_(RoutineClass::AnyState, "vReturnPlanarNormal");
  storePoint(planarNormal({x, y, z}, *count), nx, ny, nz);
}

void shadow_(const float* x, const float* y, const float* z, const float* lightX, const float* lightY,
             const float* lightZ, float* matrix) {
  vexosc_(RoutineClass::AnyState, "vCreatePlanarShadowMatrix");
  const Triples plane = {x, y, z};
  std::ranges::copy(shadowMatrix(planarNormal(plane, 3), plane[2], {*lightX, *lightY, *lightZ}).elements, matrix);
}
