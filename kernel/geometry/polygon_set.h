/// Polygon sets: closed outlines that bound one area together, by the even-odd rule.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "kernel/geometry/point.h"

namespace vexo {

/// A view of one closed outline; the first vertex is not repeated at the end.
template <class Point>
struct BasicPolygonView {
  std::span<const Point> vertices;
  Box2 box{};  ///< the x and y ranges of the vertices
  int32_t ident = 0;
};

/// Polygons stored end to end. None is empty. `clear` keeps the memory, so a set that is used again
/// and again stops allocating. Adding to a set invalidates the views taken from it.
template <class Point>
class BasicPolygonSet {
 public:
  /// The library's limits count words: a header for each polygon and one word for each coordinate.
  static constexpr int64_t kHeaderWords = 8;
  static constexpr int64_t kVertexWords = sizeof(Point) / sizeof(float);

  struct Iterator {
    const BasicPolygonSet* set;
    size_t index;
    BasicPolygonView<Point> operator*() const { return (*set)[index]; }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;
  };

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }
  bool empty() const { return outlines.empty(); }
  size_t size() const { return outlines.size(); }
  size_t vertexCount() const { return points.size(); }
  int64_t words() const {
    return kHeaderWords * static_cast<int64_t>(size()) + kVertexWords * static_cast<int64_t>(vertexCount());
  }

  BasicPolygonView<Point> operator[](size_t index) const {
    const Outline& outline = outlines[index];
    return {{points.data() + outline.first, outline.count}, outline.box, outline.ident};
  }

  /// The box round all the polygons, of which there must be one at least.
  Box2 box() const {
    Box2 joint = outlines.front().box;
    for (const Outline& outline : outlines) {
      joint.widen(outline.box.low());
      joint.widen(outline.box.high());
    }
    return joint;
  }

  void clear() {
    outlines.clear();
    points.clear();
  }

  /// Starts a new polygon at `first`.
  void start(Point first, int32_t ident = 0) {
    outlines.push_back({points.size(), 1, Box2::spanning({first.x, first.y}, {first.x, first.y}), ident});
    points.push_back(first);
  }

  /// Appends a vertex to the polygon started last.
  void extend(Point vertex) {
    Outline& outline = outlines.back();
    outline.box.widen({vertex.x, vertex.y});
    ++outline.count;
    points.push_back(vertex);
  }

  /// Appends a whole polygon, which must not be a view of this set. No vertices, no polygon.
  void add(std::span<const Point> vertices, int32_t ident = 0) {
    if (vertices.empty()) return;
    // The same box as start and extend give, in one pass and without a capacity check for each vertex.
    Box2 box = Box2::spanning({vertices[0].x, vertices[0].y}, {vertices[0].x, vertices[0].y});
    for (const Point& vertex : vertices.subspan(1)) box.widen({vertex.x, vertex.y});
    outlines.push_back({points.size(), vertices.size(), box, ident});
    points.insert(points.end(), vertices.begin(), vertices.end());
  }

  void removeLast() {
    points.resize(outlines.back().first);
    outlines.pop_back();
  }

  void reverseLast() { std::reverse(points.begin() + static_cast<ptrdiff_t>(outlines.back().first), points.end()); }

  BasicPolygonView<Point> last() const { return (*this)[size() - 1]; }
  /// That of the polygon started last, which is the last stored.
  const Point& lastVertex() const { return points.back(); }

 private:
  struct Outline {
    size_t first;
    size_t count;
    Box2 box;
    int32_t ident;
  };
  std::vector<Outline> outlines;
  std::vector<Point> points;
};

using PolygonView = BasicPolygonView<Point2>;
using PolygonSet = BasicPolygonSet<Point2>;
using PolygonView3 = BasicPolygonView<Point3>;
using PolygonSet3 = BasicPolygonSet<Point3>;

}  // namespace vexo
