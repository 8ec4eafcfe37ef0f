#include "draw3d/solids/local_frame.h"

#include "kernel/frame/entry_check.h"
#include "kernel/state/solid_options.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

namespace vexo {

LocalFrame::LocalFrame(Order order) : order_(order) {
  trasa3_(programs_.elements.data());
  // A matrix that is switched off must not come back to life under the solid.
  if (transforms_.current != programs_) replaceTransform(programs_);
  keepTransform();
}

LocalFrame::~LocalFrame() { restoreTransform(programs_); }

bool LocalFrame::shift(Point3 by) {
  vexosc_(RoutineClass::Picture, "vShift3D");
  return compose(translationMatrix(by));
}

bool LocalFrame::turn(Axis axis, float degrees) {
  vexosc_(RoutineClass::Picture, "vRotate3D");
  return compose(rotationAbout(axis, degrees));
}

bool LocalFrame::placeAt(Point3 origin) {
  const Point3 angles = solidoptions_.angles;
  return shift(origin) && turn(kAxisX, angles.x) && turn(kAxisY, angles.y) && turn(kAxisZ, angles.z);
}

// A segment does not record the transformation order, so a step against that order is recorded as its result.
bool LocalFrame::compose(const Matrix4& step) {
  const bool againstOrder = order_ == Order::Inside && vexo10_.transorder == TransformOrder::NewLast;
  const Matrix4 result = againstOrder ? transforms_.current * step : combinedInOrder(transforms_.current, step);
  againstOrder ? replaceTransform(result) : modifyTransform(step);
  return isFinite(result);
}

Matrix4 placementAt(Point3 origin) {
  const Point3 angles = solidoptions_.angles;
  return translationMatrix(origin) * rotationAbout(kAxisX, angles.x) * rotationAbout(kAxisY, angles.y) *
         rotationAbout(kAxisZ, angles.z);
}

}  // namespace vexo
