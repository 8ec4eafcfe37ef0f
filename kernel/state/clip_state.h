/// The viewport mapping, the clip limits and the mask.
#pragma once

#include <cstdint>

#include "kernel/geometry/numeric.h"
#include "kernel/geometry/point.h"

namespace vexo {

enum class ViewportMode : int32_t { Centred = 0, LowerLeft = 1, Stretched = 2 };

/// Maps transformed coordinates to device units.
struct Viewport {
  Point2 scale = {1, 1};
  Point2 offset;
  Box3 userBox;
  Box2 picture;  ///< device units
  bool defined = false;
  ViewportMode mode = ViewportMode::Centred;
  bool clips = true;  ///< the user box bounds the clip limits
};
inline Viewport viewport_;

/// The z limit of a user box that bounds no depth.
inline constexpr float kUnboundedDepth = kLargestReal / 1000;

inline Point2 usertodevice_(Point2 p) {
  const Viewport& v = viewport_;
  return v.defined ? Point2{v.scale.x * p.x + v.offset.x, v.scale.y * p.y + v.offset.y} : p;
}
inline Point2 devicetouser_(Point2 p) {
  const Viewport& v = viewport_;
  return v.defined ? Point2{(p.x - v.offset.x) / v.scale.x, (p.y - v.offset.y) / v.scale.y} : p;
}
inline float lengthtodevice_(float length) { return viewport_.defined ? length * viewport_.scale.y : length; }
inline float lengthtouser_(float length) { return viewport_.defined ? length / viewport_.scale.y : length; }

/// A stretched viewport gives x and y different scales. Lengths that have a size on the device (widths, dashes,
/// hatches, software characters) are built where x is rescaled to the scale of y, so that a length measures the same
/// in every direction, in the units that lengthtodevice_ takes. With equal scales the factor is exactly 1.
inline float isotropicFactor() { return viewport_.defined ? viewport_.scale.x / viewport_.scale.y : 1; }
inline Point2 toIsotropic(Point2 p) { return {p.x * isotropicFactor(), p.y}; }
inline Point2 fromIsotropic(Point2 p) { return {p.x / isotropicFactor(), p.y}; }
inline Point3 toIsotropic(Point3 p) { return {p.x * isotropicFactor(), p.y, p.z}; }
inline Point3 fromIsotropic(Point3 p) { return {p.x / isotropicFactor(), p.y, p.z}; }

enum class ClippingMode : int32_t { Off = -1, Device = 0, Kernel = 1 };

struct ClipState {
  Point4 lastPoint;  ///< the current point transformed, before the division by w
  Box3 limits;       ///< transformed coordinates
  ClippingMode mode = ClippingMode::Kernel;
  bool deviceClips = false;  ///< the kernel need not clip: the device does, or clipping is off
  /// The limits lie within the device's drawing limits, so no point within them is beyond the device. Narrower limits
  /// keep this true; whatever widens or moves them works it out again (noteLimitsOnDevice).
  bool limitsOnDevice = false;
};
inline ClipState clipstate_;

/// The clip limits that the device was last sent.
inline Box3 sentClipLimits;

enum class MaskMode : int32_t {
  PolygonOff = -4,
  RectangleOff = -3,
  Undefined = -1,
  BeingDefined = 0,
  Rectangle = 1,
  Polygon = 2,
};

struct MaskState {
  Box2 box;
  MaskMode mode = MaskMode::Undefined;
  bool deviceMasks = false;

  constexpr bool on() const { return mode >= MaskMode::Rectangle; }
  constexpr bool appliedByKernel() const { return on() && !deviceMasks; }
};
inline MaskState maskstate_;

}  // namespace vexo
