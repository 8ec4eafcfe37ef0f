// The C routines for 3D transformations, windows and views.

#include "capi/convert.h"
#include "kernel/geometry/numeric.h"

using namespace vexo;

void vShift3D(float dx, float dy, float dz) { shift3_(&dx, &dy, &dz); }
void vRotate3D(int axis, float degrees) { rotat3_(&axis, &degrees); }
void vScale3D(float sx, float sy, float sz) { scale3_(&sx, &sy, &sz); }
void vShear3D(int changedAxis, int byAxis, float factor) { shear3_(&changedAxis, &byAxis, &factor); }
void vModifyTransform3D(const VMatrix3D matrix) { tramu3_(matrixIn(matrix).data()); }

void vBuildMatrix3D(float x, float y, float z, float dx, float dy, float dz, float ax, float ay, float az, float sx,
                    float sy, float sz, VMatrix3D result) {
  std::array<float, 16> columns{};
  bldtm3_(&x, &y, &z, &dx, &dy, &dz, &ax, &ay, &az, &sx, &sy, &sz, columns.data());
  matrixOut(columns, result);
}

void vCombineMatrix3D(const VMatrix3D given, float x, float y, float z, float dx, float dy, float dz, float ax,
                      float ay, float az, float sx, float sy, float sz, VMatrix3D result) {
  std::array<float, 16> columns{};
  comtm3_(matrixIn(given).data(), &x, &y, &z, &dx, &dy, &dz, &ax, &ay, &az, &sx, &sy, &sz, columns.data());
  matrixOut(columns, result);
}

void vTransformPoint3D(float x, float y, float z, VPoint3D* result) {
  trans3_(&x, &y, &z, &result->x, &result->y, &result->z);
}

void vTransformHomogPoint3D(float x, float y, float z, VPoint3D* result, float* w) {
  trans4_(&x, &y, &z, &result->x, &result->y, &result->z, w);
}

void vUntransformPoint3D(float x, float y, float z, VPoint3D* result) {
  untra3_(&x, &y, &z, &result->x, &result->y, &result->z);
}

void vUntransformHomogPoint3D(float x, float y, float z, float w, VPoint3D* result) {
  untra4_(&x, &y, &z, &w, &result->x, &result->y, &result->z);
}

void vSetWindow3D(const VLimits3D* box) {
  windo3_(&box->xmin, &box->xmax, &box->ymin, &box->ymax, &box->zmin, &box->zmax);
}

void vSetViewport3D(const VLimits3D* box, const VLimits2D* picture) {
  setvp3_(&box->xmin, &box->xmax, &box->ymin, &box->ymax, &box->zmin, &box->zmax, &picture->xmin, &picture->xmax,
          &picture->ymin, &picture->ymax);
}

void vEnqViewport3D(VLimits3D* box, VLimits2D* picture) {
  vp3enq_(&box->xmin, &box->xmax, &box->ymin, &box->ymax, &box->zmin, &box->zmax, &picture->xmin, &picture->xmax,
          &picture->ymin, &picture->ymax);
}

void vDefineParallelView(float dx, float dy, float dz, float x, float y, float z) {
  vparal_(&dx, &dy, &dz, &x, &y, &z);
}

void vDefinePerspView(float x, float y, float z, float dx, float dy, float dz, float distance) {
  vpoint_(&x, &y, &z, &dx, &dy, &dz, &distance);
}

void vDefineSphericalView(float x, float y, float z, float radius, float dx, float dy, float dz, float distance) {
  vspher_(&x, &y, &z, &radius, &dx, &dy, &dz, &distance);
}

void vSetViewEyeDistance(float distance) { vpersp_(&distance); }
void vSetViewPlaneDistance(float distance) { vzoom_(&distance); }
void vSetViewUpDirection(float dx, float dy, float dz) { vupdir_(&dx, &dy, &dz); }
void vPosViewCentre(float x, float y) { vposit_(&x, &y); }
void vViewShift(float dx, float dy, float dz) { vshift_(&dx, &dy, &dz); }
void vMoveViewCentre(float distance) { valong_(&distance); }
void vViewRotate(int axis, float degrees, float pivotDistance) { vrotat_(&axis, &degrees, &pivotDistance); }

void vViewTurn(float x, float y, float z, float dx, float dy, float dz, float degrees) {
  vturn_(&x, &y, &z, &dx, &dy, &dz, &degrees);
}

void vGetViewParams(float params[15]) { vsave_(params); }
void vSetViewParams(const float params[15]) { vreset_(params); }

void vGetViewState(VViewState* state) {
  float p[15] = {};
  vsave_(p);
  *state = {truncate(p[0]),     truncate(p[1]), truncate(p[2]), {p[3], p[4], p[5]},
            {p[6], p[7], p[8]}, p[9],           {p[10], p[11]}, {p[12], p[13], p[14]}};
}

void vGenerateView() { view_(); }
void vUpdateView() { viewup_(); }
void vInitView() { vinit_(); }
void vModifyView(const VMatrix3D matrix) { vmult_(matrixIn(matrix).data()); }
void vSetViewAxis(int horizontal, int vertical) { viewse_(&horizontal, &vertical); }
void vSetViewTransformMode(int mode) { traswi_(&mode); }
void vEnqViewTransformMode(int* mode) { traseq_(mode); }

void vCreatePlanarShadowMatrix(const VPoint3D plane[3], const VPoint3D* light, VMatrix3D result) {
  const Coordinates3D at(plane, 3);
  if (!at) return;
  std::array<float, 16> columns{};
  shadow_(at.x(), at.y(), at.z(), &light->x, &light->y, &light->z, columns.data());
  matrixOut(columns, result);
}
