/*
 * Combines the segment, centring, viewing and current matrices into the composite, and derives
 * from it the dimension and perspective flag that point transformation relies on. A new current
 * matrix goes through installTransform, which rebuilds the composite and sets the switch before
 * the current point is derived again. The recording workers check for finite elements first, so a
 * refused matrix is neither recorded nor installed. Switch codes take a separate path, where
 * applySwitch decides whether the device and the current point need attention.
 */
#include "kernel/transform/transform.h"

#include <utility>

#include "kernel/frame/errors.h"
#include "kernel/state/device_description.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/current_point.h"
#include "kernel/transform/view.h"

namespace vexo {
namespace {

/// Whether an element of the upper three rows makes a difference that the identity does not.
bool departsFromIdentity(const Matrix4& m, int row, int column) {
  // An absolute tolerance: a diagonal element of 1.000005 passes for 1, while 1.00002 does not.
  // Shifts, in the w column, are compared with zero instead.
  constexpr float kNegligible = 1e-5f;
  if (column == kAxisW) return notnearlyequal_(m(row, column), 0);
  return magnitude(m(row, column) - (row == column ? 1.0f : 0.0f)) > kNegligible;
}

TransformDimension transformdimension_(const Matrix4& m) {
  TransformDimension dimension = TransformDimension::Identity;
  for (int row = kAxisX; row <= kAxisZ; ++row) {
    for (int column = kAxisX; column <= kAxisW; ++column) {
      if (!departsFromIdentity(m, row, column)) continue;
      // One element in the z row or column settles the answer, so the search can stop; a plane
      // element cannot, as a later row may still involve z. The bottom row is left out, so
      // perspective has to be tested separately.
      if (row == kAxisZ || column == kAxisZ) return TransformDimension::Spatial;
      dimension = TransformDimension::Plane;
    }
  }
  return dimension;
}

/// False when the composite was the identity already.
bool discardCurrentTransform() {
  generatedview_.reset();
  if (vexo10_.transdim == TransformDimension::Identity) return false;
  transforms_.current = {};
  compositematrix_();
  return true;
}

/// False when the switch leaves nothing to tell the device and no point to derive again.
bool applySwitch(TransformSwitch code) {
  switch (code) {
    case TransformSwitch::Off: vexo10_.transon = false; return true;
    // The exchange yields the old setting, so this is true only if the switch was off.
    case TransformSwitch::On: return !std::exchange(vexo10_.transon, true);
    case TransformSwitch::Restart: vexo10_.transon = true; return discardCurrentTransform();
    case TransformSwitch::View: viewmatrix_(TellDevice::No); return false;
    default:
      vexo10_.transon = false;
      defaultview_(TellDevice::No);
      return discardCurrentTransform();
  }
}

}  // namespace

void compositematrix_() {
  const Transforms& terms = transforms_;
  const Matrix4 centring = translationMatrix(withZ(terms.centringShift, 0));
  // Points are multiplied from the right, so they meet the current matrix first, then viewing,
  // centring and segment.
  vexo10_.composite = terms.segment * (centring * (terms.viewing * terms.current));
  vexo10_.perspective = hasPerspective(vexo10_.composite);
  vexo10_.transdim = vexo10_.perspective ? TransformDimension::Spatial : transformdimension_(vexo10_.composite);
}

const std::optional<Matrix4>& invertcomposite_() {
  // Keyed by the matrix itself, so that no way of changing the composite can leave it stale.
  static constinit Matrix4 inverted;
  // Starts as a matching pair: the identity is its own inverse.
  static constinit std::optional<Matrix4> inverse = Matrix4{};
  if (inverted != vexo10_.composite) {
    inverted = vexo10_.composite;
    inverse = inverseOf(inverted);
  }
  return inverse;
}

Matrix4 combinedInOrder(const Matrix4& base, const Matrix4& added) {
  // With a base that shifts x by 10 and an added scale of 2, x = 1 becomes 12 when the new matrix
  // acts first, and 22 otherwise.
  return vexo10_.transorder == TransformOrder::NewFirst ? base * added : added * base;
}

void installTransform(const Matrix4& current, bool on) {
  transforms_.current = current;
  devicedelegation_.globalMatrixPending = true;
  compositematrix_();
  vexo10_.transon = on;
  // Comes last because the point depends on both the composite and the switch.
  resynccurrentpoint_();
}

void combinetransform_(const Matrix4& added) { installTransform(combinedInOrder(transforms_.current, added)); }

void modifyTransform(const Matrix4& added) {
  const Matrix4 combined = combinedInOrder(transforms_.current, added);
  // The product is checked, as finite factors can still overflow when multiplied. What is recorded
  // is the added matrix alone.
  if (!checkFinite(combined)) return;
  recordtransform_(added, MatrixUse::Combine);
  installTransform(combined);
}

void replaceTransform(const Matrix4& current, bool on) {
  if (!checkFinite(current)) return;
  recordtransform_(current, MatrixUse::Replace);
  // The matrix request says nothing of the switch, so off needs a request of its own.
  if (!on) recordtransformswitch_(0);
  generatedview_.reset();
  installTransform(current, on);
}

void keepTransform() { recordtransform_(transforms_.current, MatrixUse::Keep); }

void restoreTransform(const Matrix4& kept) {
  if (!checkFinite(kept)) return;
  recordtransform_(kept, MatrixUse::Restore);
  installTransform(kept);
}

bool checkScaleFactors(Point3 factors) {
  if (notnearlyequal_(factors.x, 0) && notnearlyequal_(factors.y, 0) && notnearlyequal_(factors.z, 0)) return true;
  vexoer_(Message::ZeroScaleFactor);
  return false;
}

bool checkFinite(const Matrix4& m) {
  if (isFinite(m)) return true;
  vexoer_(Message::SingularMatrix);
  return false;
}

bool checkInvertible(const Matrix4& m) {
  // A last pivot close to zero is refused as well as an exact zero.
  if (notnearlyequal_(lastpivot_(m), 0)) return true;
  vexoer_(Message::SingularMatrix);
  return false;
}

std::optional<PlaneMatrix> build2dmatrix_(const PlaneMatrix& base, const PlanePlacement& placement) {
  const Point3 scale = withZ(placement.scale, 1);
  if (!checkScaleFactors(scale)) return std::nullopt;
  // Built from right to left: the reference goes to the origin, scale and turn act there, then the
  // reference and the shift are added. With reference (2, 0), scale 2, no turn and shift (1, 0),
  // the point (3, 0) goes through (1, 0) and (2, 0) to (5, 0).
  Matrix4 m = scalingMatrix(scale) * translationMatrix(withZ(-placement.reference, 0));
  m = rotationmatrix_(placement.degrees, kAxisX, kAxisY) * m;
  m = translationMatrix(withZ(placement.shift + placement.reference, 0)) * m;
  return planePart(combinedInOrder(matrixFromPlane(base), m));
}

void switchtransform_(TransformSwitch code) {
  if (!applySwitch(code)) return;
  DeviceDelegation& device = devicedelegation_;
  // A quiet reset skips the device but still derives the current point again below.
  if (device.takesRawPoints() && code != TransformSwitch::ResetQuietly) {
    if (code != TransformSwitch::Restart) device.viewPending = true;
    device.globalMatrixPending = device.segmentMatrixPending = true;
    sendviewingstate_(ViewingItems::Pending);
  }
  resynccurrentpoint_();
}

void recordtransform_(const Matrix4& m, MatrixUse use) {
  record({.op = StoreOp::Matrix, .value = codeOf(use), .reals = m.elements});
}

void recordtransformswitch_(int32_t value) {
  // A quiet reset, 10 - 2 = 8, leaves no request in the store.
  if (value == kRecordedSwitchBase + codeOf(TransformSwitch::ResetQuietly)) return;
  record({.op = StoreOp::TransformMode, .value = value});
}

}  // namespace vexo
