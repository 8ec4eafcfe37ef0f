/// Facets and shaded polylines: what a 3D device lights and shades, and any other device draws flat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "kernel/geometry/point.h"

namespace vexo {

/// The comments say what follows x, y and z in the reals of each vertex.
enum class FacetKind : int32_t {
  Plain = 1,           ///< the facet's normal
  WithNormals = 2,     ///< the vertex's normal
  Textured = 3,        ///< three texture coordinates, the normal
  Coloured = 4,        ///< nothing
  ShadedPolyline = 5,  ///< the normal; red, green, blue
};

constexpr size_t realsPerVertex(FacetKind kind) {
  if (kind == FacetKind::Coloured) return 3;
  return kind == FacetKind::Plain || kind == FacetKind::WithNormals ? 6 : 9;
}

/// A facet as it is sent and stored. It has at least one vertex, and no more reals than the driver operands hold.
///
/// The value of a StoreOp::Facet request is the kind, and its reals are these. Its integers are the vertex count, the
/// facet option and the colours.
struct FacetRecord {
  FacetKind kind;
  std::span<const float> reals;
  std::span<const int32_t> colours;  ///< of a Coloured facet: one for each vertex, in the device's form

  size_t vertexCount() const { return reals.size() / realsPerVertex(kind); }
  Point3 vertex(size_t i) const {
    const float* at = &reals[i * realsPerVertex(kind)];
    return {at[0], at[1], at[2]};
  }
};

/// Offers the facet to the device, or draws its projection. Records nothing, and does not send pending materials.
/// The record must not lie in the driver operands.
void facetout_(const FacetRecord& facet);

/// Sends pending materials, then records and draws a facet; the caller has passed the entry check for output.
/// `normals` and `texture` are empty or have an entry for each vertex. A bad number of vertices is reported.
void drawFacet(std::span<const Point3> vertices, std::span<const Point3> normals = {},
               std::span<const Point3> texture = {});

/// The unit normal, by the right-hand rule, of a polygon of three or more vertices; nothing when it is degenerate.
std::optional<Point3> facetnormal_(std::span<const Point3> vertices);

/// What the interface returns as the normal of a degenerate polygon.
inline constexpr Point3 kNoNormal = {-1, -1, -1};

}  // namespace vexo
