/// The terms of the composite transformation, and the view they are built from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "kernel/geometry/matrix.h"
#include "kernel/geometry/point.h"

namespace vexo {

/// The composite is segment * shift by centringShift * viewing * current.
struct Transforms {
  Matrix4 current;
  Matrix4 viewing;
  Matrix4 segment;    ///< of the segment being replayed
  Matrix4 extraView;  ///< folded into the viewing matrix when that is built
  Point2 centringShift;
};
inline Transforms transforms_;

/// The view that vGenerateView combined into the current transformation, until that is replaced; without the shift to
/// its centre, which moves the picture and not the eye. A device that lights needs it to stand its lights where the
/// view looks, as they stand under a view of its own.
inline std::optional<Matrix4> generatedview_;

inline constexpr int32_t kTransformStackSize = 10;
inline std::array<Matrix4, kTransformStackSize> transformstack_;

struct SavedTransform {
  Matrix4 matrix;
  bool active = false;
};
inline SavedTransform savedtransform_;

enum class ViewKind : int32_t { None = 0, Perspective = 1, Parallel = 2 };
enum class ViewCentring : int32_t { None = 0, Window = 1, Given = 2 };

struct ViewState {
  Point3 direction = {0, 0, -1};
  Point3 reference;  ///< the point looked at
  float eyeDistance = 0;
  Point2 centre;  ///< where the reference point appears
  Point3 up = {0, 1, 0};
  ViewKind kind = ViewKind::None;
  ViewCentring centring = ViewCentring::None;
  bool useUp = false;
};
inline ViewState viewstate_;

}  // namespace vexo
