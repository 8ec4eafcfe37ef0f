/// The current transformation and the composite that every point passes through.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/geometry/matrix.h"
#include "kernel/state/device_block.h"
#include "kernel/state/transform_state.h"

namespace vexo {

/// Points need transforming: the switch is on and the composite is not the identity.
inline bool transformInForce() { return vexo10_.transon && vexo10_.transdim != TransformDimension::Identity; }

/// The current transformation, or the identity while it is switched off.
inline Matrix4 transformSeenByProgram() { return vexo10_.transon ? transforms_.current : Matrix4{}; }

/// A user point in transformed coordinates, before the division by w (which is 1 without perspective).
inline Point4 transformPoint(Point3 p) {
  if (!transformInForce()) return {p.x, p.y, p.z, 1};
  Point4 transformed = vexo10_.composite * p;
  if (!vexo10_.perspective) transformed.w = 1;
  return transformed;
}

/// The same for a point at the current z.
inline Point4 transformpoint2_(Point2 p) { return transformPoint(withZ(p, vexo10_.ucur.z)); }

/// Rebuilds the composite, its dimension and the perspective flag from transforms_.
void compositematrix_();

/// The inverse of the composite, unless that is singular. It is worked out once for each composite.
const std::optional<Matrix4>& invertcomposite_();

/// `base` with `added` combined into it, in the transformation order.
Matrix4 combinedInOrder(const Matrix4& base, const Matrix4& added);

// These put the result in force, set the switch and derive the user point again. They do not record the matrix.
void installTransform(const Matrix4& current, bool on = true);
void combinetransform_(const Matrix4& added);

// The workers of the public routines: they record the matrix, then combine or install it. A matrix that is not
// finite is an error.
void modifyTransform(const Matrix4& added);
void replaceTransform(const Matrix4& current, bool on = true);

// For what draws under a transformation of its own and then hands back the program's: a redrawn segment puts back
// the program's transformation as edited, not the matrix that it was when recorded.
void keepTransform();
void restoreTransform(const Matrix4& kept);

/// Reports an error and returns false when a factor is nearly zero.
bool checkScaleFactors(Point3 factors);
/// The same when an element is not finite.
bool checkFinite(const Matrix4& m);
/// The same when the matrix is singular.
bool checkInvertible(const Matrix4& m);

/// Scale and turn about a reference point, then shift.
struct PlanePlacement {
  Point2 reference;
  Point2 shift;
  float degrees = 0;
  Point2 scale = {1, 1};
};

inline constexpr PlaneMatrix kPlaneIdentity = {1, 0, 0, 1, 0, 0};

/// Combines the placement into `base`, in the transformation order. A zero scale is an error and gives nothing.
std::optional<PlaneMatrix> build2dmatrix_(const PlaneMatrix& base, const PlanePlacement& placement);

enum class TransformSwitch : int32_t {
  ResetQuietly = -2,  ///< Reset, without telling the device
  Reset = -1,         ///< off, with the transformation and the view discarded
  Off = 0,
  On = 1,
  Restart = 2,  ///< on, from the identity
  View = 3,     ///< on, with the viewing matrix built again
};
void switchtransform_(TransformSwitch code);

/// Held while drawing in transformed coordinates. The pen stays where it is on the picture.
class [[nodiscard]] TransformOff {
 public:
  TransformOff() : wasOn_(vexo10_.transon) {
    if (wasOn_) switchtransform_(TransformSwitch::Off);
  }
  TransformOff(const TransformOff&) = delete;
  TransformOff& operator=(const TransformOff&) = delete;
  ~TransformOff() {
    if (wasOn_) switchtransform_(TransformSwitch::On);
  }

 private:
  bool wasOn_;
};

/// The value of a StoreOp::Matrix request, whose reals are the sixteen elements.
enum class MatrixUse : int32_t {
  Combine = 1,
  Replace = 2,
  Keep = 3,     ///< marks the transformation in force, which is the matrix, for the next Restore
  Restore = 4,  ///< puts back what the last Keep marked, edits included; the matrix is what that was when drawn
};
void recordtransform_(const Matrix4& m, MatrixUse use);

/// The value of a StoreOp::TransformMode request is 0 or 1 for the bare switch, or a TransformSwitch plus this.
inline constexpr int32_t kRecordedSwitchBase = 10;
void recordtransformswitch_(int32_t value);

}  // namespace vexo
