/// A 3D device whose facets are gathered into a mesh in world coordinates, and measures of such a mesh.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "draw3d/render/facets.h"
#include "draw3d/vectors.h"
#include "kernel/state/transform_state.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {

struct Face {
  FacetKind kind;
  std::vector<Point3> points, normals, texture;

  /// Along the normal of the winding, and as long as the area.
  Point3 area() const {
    // The polygon is cut into a fan of triangles from its first point. Each cross product is twice
    // a triangle's area, so a unit square sums to a length of 2 and returns 1; fewer than three
    // points give zero.
    Point3 sum;
    for (size_t k = 2; k < points.size(); ++k) sum = sum + cross(points[k - 1] - points[0], points[k] - points[0]);
    return sum / 2;
  }
};
using Mesh = std::vector<Face>;

inline float distance(Point3 a, Point3 b) { return length(a - b); }

inline bool hasVertex(const Mesh& mesh, Point3 p) {
  return std::ranges::any_of(mesh, [p](const Face& face) {
    return std::ranges::any_of(face.points, [p](Point3 q) { return distance(p, q) < 1e-3f; });
  });
}

/// The diagonal of the box around it.
inline float sizeOf(const Mesh& mesh) {
  Point3 low = mesh.at(0).points.at(0), high = low;
  for (const Face& face : mesh) {
    for (const Point3 p : face.points) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
  }
  return length(high - low);
}

/// Positive when the facets of a closed mesh look outward.
inline double volumeOf(const Mesh& mesh) {
  double volume = 0;
  // Each facet is the base of a pyramid whose apex is the first vertex of the mesh. For a unit
  // cube, the three facets through that corner add nothing and the other three add 1/3 each.
  for (const Face& face : mesh) volume += dot(face.area(), face.points[0] - mesh[0].points[0]) / 3;
  return volume;
}

/// The edges that no other facet runs along the opposite way.
inline int openEdges(const Mesh& mesh, float tolerance) {
  std::vector<std::pair<Point3, Point3>> edges;
  for (const Face& face : mesh) {
    for (size_t k = 0; k < face.points.size(); ++k)
      edges.emplace_back(face.points[k], face.points[(k + 1) % face.points.size()]);
  }
  // A collapsed edge would pass as its own reverse, so dropping it only spares work in the search
  // below, which compares edges pair by pair.
  std::erase_if(edges, [&](const auto& edge) { return distance(edge.first, edge.second) < tolerance; });
  return static_cast<int>(std::ranges::count_if(edges, [&](const auto& edge) {
    return std::ranges::none_of(edges, [&](const auto& other) {
      return distance(edge.first, other.second) < tolerance && distance(edge.second, other.first) < tolerance;
    });
  }));
}

class MeshTest : public testing::Test {
 protected:
  MeshTest() {
    device.answer(DriverOp::GlobalMatrix, [this] {
      // Facets are placed with the latest matrix sent, so it has to arrive before the facets it
      // applies to.
      std::copy_n(drivercall_.rvalues.begin(), 16, global_.elements.begin());
      return true;
    });
    device.answer(DriverOp::Facet, [this] {
      mesh_.push_back(faceInOperands());
      return true;
    });
    device.start();
    // Drops what starting the device reported, so that TearDown sees only the test's own messages.
    messages.take();
  }
  void TearDown() override { EXPECT_EQ(messages.take(), Reports{}); }

  Mesh meshOf(const std::function<void()>& draw) {
    draw();
    // Emptying the mesh here lets the next call return only its own facets.
    return std::exchange(mesh_, {});
  }

  MessageCatcher messages;
  RecordingDevice device{DeviceKind::Full3D};

 private:
  Face faceInOperands() const {
    Face face{static_cast<FacetKind>(drivercall_.ivalues[0])};
    // The stride leads from one vertex to the next: the position is in the first three reals, the
    // normal in the last three, and a texture coordinate, if there is one, starts at the fourth.
    const size_t stride = realsPerVertex(face.kind);
    const auto pointAt = [](const float* p) { return Point3{p[0], p[1], p[2]}; };
    const auto placed = [this](Point3 p) { return (global_ * p).xyz(); };
    for (int32_t k = 0; k < drivercall_.ivalues[1]; ++k) {
      const float* vertex = &drivercall_.rvalues[k * stride];
      face.points.push_back(placed(pointAt(vertex)));
      // Subtracting the image of the origin removes the shift and keeps the turning and scaling;
      // the length is not brought back to 1.
      face.normals.push_back(placed(pointAt(vertex + stride - 3)) - placed({}));
      if (face.kind == FacetKind::Textured) face.texture.push_back(pointAt(vertex + 3));
    }
    return face;
  }

  Matrix4 global_;
  Mesh mesh_;
};

}  // namespace vexo::test
