/*
 * Sets the window mode and reports window, mask, current positions and polygon workspace through
 * the caller's pointers. Each entry first calls vexosc_ with its routine class and name. Lists of
 * limits go through storeItems, which lets a caller ask for a part of them.
 */
#include <algorithm>
#include <initializer_list>

#include "kernel/clip/regions.h"
#include "kernel/clip/viewport.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/polygon_workspace.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

void storePoint(Point3 point, float* x, float* y, float* z) {
  *x = point.x;
  *y = point.y;
  *z = point.z;
}

/// `first` counts from 1.
void storeItems(std::initializer_list<float> items, int32_t first, int32_t count, float* values) {
  // A count of 0 returns before the range check, so `first` may then hold anything and `values` is
  // left alone.
  if (count == 0) return;
  const auto available = static_cast<int32_t>(items.size());
  if (first < 1 || first > available || count < 0) return vexoer_(Message::BadItemRange);
  // Zeros go in first because the caller may ask for more than there is: first 5 and count 4 of
  // six items give items 5 and 6, then two zeros.
  std::fill_n(values, count, 0.0f);
  std::copy_n(items.begin() + (first - 1), std::min(count, available - first + 1), values);
}

WindowMode modeOfDefinedWindow() {
  switch (vexo10_.windowkind) {
    case WindowKind::Rectangle: return WindowMode::Rectangle;
    case WindowKind::Polygon: return WindowMode::Polygon;
    default: return WindowMode::ClipLimits;
  }
}

}  // namespace

void winswi_(const int* mode) {
  enum { kOff, kDefinedWindow, kViewport2D, kViewport3D };
  vexosc_(RoutineClass::NoSegment, "vSetWindowMode");
  switch (*mode) {
    case kOff: vexo10_.windowmode = WindowMode::Off; break;
    case kDefinedWindow: vexo10_.windowmode = modeOfDefinedWindow(); break;
    case kViewport2D:
    case kViewport3D:
      vexo10_.windowmode = WindowMode::ClipLimits;
      vexo10_.windowkind = WindowKind::ClipLimits;
      // The mode doubles as the number of dimensions, so kViewport2D and kViewport3D must keep the
      // values 2 and 3.
      vexo10_.windowdim = *mode;
      break;
    // Returns before the window is re-established, so a bad mode changes nothing.
    default: return vexoer_(Message::BadWindowMode);
  }
  reestablishWindow();
}

void winenq_(int* mode, const int* first, const int* count, float* values) {
  vexosc_(RoutineClass::Picture, "vEnqWindowState");
  *mode = codeOf(vexo10_.windowmode);
  const Box3& limits = clipstate_.limits;
  storeItems({limits.xmin, limits.xmax, limits.ymin, limits.ymax, limits.zmin, limits.zmax}, *first, *count, values);
}

void masenq_(int* mode, const int* first, const int* count, float* values) {
  vexosc_(RoutineClass::Picture, "vEnqMaskState");
  *mode = std::max(codeOf(maskstate_.mode), 0);
  const Box2& box = maskstate_.box;
  storeItems({box.xmin, box.xmax, box.ymin, box.ymax}, *first, *count, values);
}

void pospic_(float* x, float* y, float* z) {
  vexosc_(RoutineClass::Picture, "vEnqPicturePos");
  storePoint(vexo10_.tcur, x, y, z);
  // The warning comes after the position has been stored, so the caller gets the coordinates in
  // either case.
  if (isBehindEye(clipstate_.lastPoint)) warn(Message::PointBehindEye);
}

void posspa_(float* x, float* y, float* z) {
  vexosc_(RoutineClass::Picture, "vEnqSpacePos");
  storePoint(vexo10_.ucur, x, y, z);
}

void polenq_(int* polygons, int* vertices, int* freeWords, int* identifier) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqPolygonWorkspace");
  const PolygonWorkspace& workspace = polyworkspace_;
  // Each polygon takes a header and each vertex two words; without a buffer the free space is
  // reported as 0.
  const int32_t used = kPolygonHeaderWords * workspace.polygonCount + 2 * workspace.vertexCount;
  *polygons = workspace.polygonCount;
  *vertices = workspace.vertexCount;
  *freeWords = workspace.buffer != 0 ? workspace.size - used : 0;
  *identifier = polylists_.ident;
}
