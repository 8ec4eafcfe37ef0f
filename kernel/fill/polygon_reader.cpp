/*
 * Lets a driver pull polygons one vertex at a time from a set the sender owns. There are two
 * independent positions, one for polygons in the plane and one for those in space. The sender
 * starts a reader, the driver alternates between moving to a polygon and taking its vertices, and
 * the sender then ends the reading.
 */
#include "kernel/fill/polygon_reader.h"

#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

/// A position in a polygon set. Asking for more than there is yields zeros and is counted.
template <class Point>
struct Reader {
  // Stands in for a null pointer, so enquiries between fills need no check.
  static inline const BasicPolygonSet<Point> kNothing;

  const BasicPolygonSet<Point>* set = &kNothing;
  BasicPolygonView<Point> polygon{};
  size_t polygonsRead = 0;
  size_t verticesRead = 0;
  int32_t overruns = 0;

  /// Field by field: building a whole new reader and copying it over costs more than the fill it serves.
  void restart(const BasicPolygonSet<Point>& polygons) {
    set = &polygons;
    polygon = {};
    polygonsRead = verticesRead = 0;
    overruns = 0;
  }

  // Vertices left unread in the current polygon are skipped.
  int32_t nextPolygon() {
    polygon = {};
    verticesRead = 0;
    if (polygonsRead < set->size()) {
      polygon = (*set)[polygonsRead++];
    } else {
      ++overruns;
    }
    return static_cast<int32_t>(polygon.vertices.size());
  }

  // For a triangle the fourth call returns zeros and adds one to `overruns`; the position stays
  // put.
  Point nextVertex() {
    if (verticesRead < polygon.vertices.size()) return polygon.vertices[verticesRead++];
    ++overruns;
    return {};
  }
};

Reader<Point2> polygonreader_;
Reader<Point3> polygonset3_;

}  // namespace

void startpolygonlist_(const PolygonSet& polygons) { polygonreader_.restart(polygons); }
void startpolygonset3_(const PolygonSet3& polygons) { polygonset3_.restart(polygons); }

// This also clears the overrun counts, so they must be fetched first.
void endPolygonReading() {
  polygonreader_.restart(Reader<Point2>::kNothing);
  polygonset3_.restart(Reader<Point3>::kNothing);
}

const PolygonSet& fillPolygons() { return *polygonreader_.set; }

// Rewinds to the first polygon of the same set, so a driver may read it more than once.
int32_t startfillpolygons_() {
  startpolygonlist_(fillPolygons());
  return static_cast<int32_t>(fillPolygons().size());
}

int32_t nextpolygon_() { return polygonreader_.nextPolygon(); }

// Convexity is judged from the whole polygon without taking vertices from the reader.
PolygonShape nextpolygonconvex_() {
  const int32_t count = nextpolygon_();
  return {count, isConvex(polygonreader_.polygon.vertices)};
}

Point2 nextvertex_() { return polygonreader_.nextVertex(); }
Point2 nextdevicevertex_() { return usertodevice_(nextvertex_()); }
Box2 polygonbox_() { return polygonreader_.polygon.box; }
int32_t polygonident_() { return polygonreader_.polygon.ident; }
int32_t polygonoverruns_() { return polygonreader_.overruns; }

const PolygonSet3& fillPolygons3() { return *polygonset3_.set; }

int32_t polygonset3count_() {
  startpolygonset3_(fillPolygons3());
  return static_cast<int32_t>(fillPolygons3().size());
}

// Perspective can change the shape, so convexity is tested on transformed points, while
// `nextvertex3_` still hands out the user coordinates.
PolygonShape nextpolygon3_() {
  static std::vector<Point2> seen;
  const int32_t count = polygonset3_.nextPolygon();
  seen.clear();
  for (const Point3 vertex : polygonset3_.polygon.vertices) seen.push_back(transformPoint(vertex).xyz().xy());
  return {count, isConvex(seen)};
}

Point3 nextvertex3_() { return polygonset3_.nextVertex(); }

// The lengths are converted in a copy; converting the table entry itself would scale it again at
// each enquiry.
HatchStyle hatchstyleenq_(int32_t style) {
  if (style < 1 || style > kLastBuiltInHatchStyle) return {};
  HatchStyle hatch = hatchstyles_.style(style);
  for (float* length : {&hatch.spacing, &hatch.offsetAlong, &hatch.offsetAcross}) *length = lengthtodevice_(*length);
  return hatch;
}

}  // namespace vexo
