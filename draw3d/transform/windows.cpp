// The exported routines for the 3D window and viewport.

#include "draw2d/windows.h"

#include "draw3d/vectors.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "vexo_fortran.h"

using namespace vexo;

// Passes the 3D window and viewport on to setWindow and setViewport, and reads the viewport back
// from viewport_ in the order in which it was given.
void windo3_(const float* x1, const float* x2, const float* y1, const float* y2, const float* z1, const float* z2) {
  vexosc_(RoutineClass::NoSegment, "vSetWindow3D");
  setWindow({{*x1, *x2, *y1, *y2}, *z1, *z2}, 3);
}

void setvp3_(const float* x1, const float* x2, const float* y1, const float* y2, const float* z1, const float* z2,
             const float* left, const float* right, const float* bottom, const float* top) {
  vexosc_(RoutineClass::NoSegment, "vSetViewport3D");
  // Only the z range is tested here, before anything is set: equal z1 and z2 are refused, while a
  // reversed range passes because the magnitude is what counts.
  if (!isUsableLength(*z2 - *z1)) return vexoer_(Message::BadViewport);
  setViewport({{*x1, *x2, *y1, *y2}, *z1, *z2}, {*left, *right, *bottom, *top});
}

void vp3enq_(float* x1, float* x2, float* y1, float* y2, float* z1, float* z2, float* left, float* right, float* bottom,
             float* top) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqViewport3D");
  storeLimits(viewport_.userBox, x1, x2, y1, y2);
  *z1 = viewport_.userBox.zmin;
  *z2 = viewport_.userBox.zmax;
  storeLimits(viewport_.picture, left, right, bottom, top);
}
