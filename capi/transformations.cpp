// 2D transformations, and the window, viewport and mask.

#include "capi/convert.h"

using namespace vexo;

void vShift2D(float dx, float dy) { shift2_(&dx, &dy); }
void vRotate2D(float degrees) { rotat2_(&degrees); }
void vScale2D(float sx, float sy) { scale2_(&sx, &sy); }
void vScale(float factor) { scale_(&factor); }
void vShear2D(int axis, float factor) { shear2_(&axis, &factor); }
void vModifyTransform2D(const VMatrix2D matrix) { tramu2_(matrixIn(matrix).data()); }
void vCentre() { centre_(); }
void vSetTransform2D(const VMatrix2D matrix) { trase2_(matrixIn(matrix).data()); }
void vSetTransform3D(const VMatrix3D matrix) { trase3_(matrixIn(matrix).data()); }
void vSetTransform(int code) { transf_(&code); }
void vPushTransform() { trabeg_(); }
void vPopTransform() { traend_(); }
void vSaveTransform() { trasav_(); }
void vRestoreTransform() { trares_(); }
void vTransformPoint2D(float x, float y, VPoint2D* result) { trans2_(&x, &y, &result->x, &result->y); }
void vUntransformPoint2D(float x, float y, VPoint2D* result) { untra2_(&x, &y, &result->x, &result->y); }

void vSetTransformMode(int mode) {
  if (mode == V_POSTMULTIPLY) mode = 0;
  if (mode == V_PREMULTIPLY) mode = 1;
  trapic_(&mode);
}

void vEnqTransformState(int* on, int* dimension, int* mode) {
  int order = -1;
  traenq_(on, dimension, &order);
  if (order == 0) *mode = V_POSTMULTIPLY;
  if (order == 1) *mode = V_PREMULTIPLY;
}

void vGetTransform2D(VMatrix2D matrix) {
  std::array<float, 6> columns{};
  trasa2_(columns.data());
  matrixOut(columns, matrix);
}

void vGetTransform3D(VMatrix3D matrix) {
  std::array<float, 16> columns{};
  trasa3_(columns.data());
  matrixOut(columns, matrix);
}

void vBuildMatrix2D(float x, float y, float dx, float dy, float degrees, float sx, float sy, VMatrix2D result) {
  std::array<float, 6> columns{};
  bldtm2_(&x, &y, &dx, &dy, &degrees, &sx, &sy, columns.data());
  matrixOut(columns, result);
}

void vCombineMatrix2D(const VMatrix2D given, float x, float y, float dx, float dy, float degrees, float sx, float sy,
                      VMatrix2D result) {
  std::array<float, 6> columns{};
  comtm2_(matrixIn(given).data(), &x, &y, &dx, &dy, &degrees, &sx, &sy, columns.data());
  matrixOut(columns, result);
}

void vSetViewport2D(const VLimits2D* user, const VLimits2D* picture) {
  setvp2_(&user->xmin, &user->xmax, &user->ymin, &user->ymax, &picture->xmin, &picture->xmax, &picture->ymin,
          &picture->ymax);
}

void vEnqViewport2D(VLimits2D* user, VLimits2D* picture) {
  vp2enq_(&user->xmin, &user->xmax, &user->ymin, &user->ymax, &picture->xmin, &picture->xmax, &picture->ymin,
          &picture->ymax);
}

void vEnqViewportState(int* mode, int* clipSwitch, float corners[4]) {
  vptenq_(mode, clipSwitch, &corners[0], &corners[1], &corners[2], &corners[3]);
}

void vSetViewportMode(int mode) { vptswi_(&mode); }
void vEnqViewportMode(int* mode) { vptswq_(mode); }
void vSetViewportClipSwitch(int on) { vptclp_(&on); }
void vClearViewport() { vp2cle_(); }
void vSetWindow2D(const VLimits2D* window) { windo2_(&window->xmin, &window->xmax, &window->ymin, &window->ymax); }
void vSetWindowMode(int mode) { window_(&mode); }
void vSetMask2D(const VLimits2D* mask) { mask2_(&mask->xmin, &mask->xmax, &mask->ymin, &mask->ymax); }
void vSetMaskMode(int mode) { masswi_(&mode); }
void vSetClippingMode(int mode) { clpswi_(&mode); }
