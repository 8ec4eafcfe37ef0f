/*
 * Packs fills into integers, reals and polygon references and posts them to the store, with flat
 * polygons marked as user or transformed coordinates by one bit of the style word.
 */
#include "kernel/fill/fill_record.h"

#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/segment_state.h"
#include "kernel/store/store_request.h"

namespace vexo {
namespace {

void recordFlatPolygons(int32_t styleWord, const PolygonSet& polygons) {
  const int32_t ints[] = {static_cast<int32_t>(polygons.size()), styleWord};
  record({.op = StoreOp::PolygonFill, .ints = ints, .polygons = &polygons});
}

}  // namespace

void recordRectangleFill(FillStyle style, const Box2& rectangle) {
  const int32_t ints[] = {hatchstyles_.softwareFill, styleWordOf(style)};
  // Must keep this order, lower left before upper right.
  const float reals[] = {rectangle.xmin, rectangle.ymin, rectangle.xmax, rectangle.ymax};
  record({.op = StoreOp::RectangleFill, .ints = ints, .reals = reals});
}

void recordPolygonFill(FillStyle style, const PolygonSet& polygons) {
  // A flat fill lies at the current z, which a flat record cannot hold.
  if (vexo10_.ucur.z != 0 && segstorestate_.recording() && !devicedelegation_.takesRawPoints()) {
    // Lifting gives a PolygonSet3, so this calls the overload below and not itself.
    return recordPolygonFill(style, liftedTo(vexo10_.ucur.z, polygons));
  }
  recordFlatPolygons(styleWordOf(style) | kUserCoordinatesBit, polygons);
}

void recordPolygonFill(FillStyle style, const PolygonSet3& polygons) {
  const int32_t ints[] = {static_cast<int32_t>(polygons.size()), styleWordOf(style)};
  record({.op = StoreOp::PolygonFill3D, .ints = ints, .polygons3 = &polygons});
}

void recordWorkspaceFill(FillStyle style, const PolygonSet& polygons) {
  // Leaves the coordinates bit clear, which marks the polygons as already transformed.
  recordFlatPolygons(styleWordOf(style), polygons);
}

}  // namespace vexo
