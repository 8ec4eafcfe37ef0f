/// Where a saved drawing lands on the current device.
#pragma once

#include <cstdint>

#include "devices/vector/savedrawing/tokenizer.h"

namespace vexo::savedrawing {

/// Any other value stands for TrueSize.
enum class MapMode : int32_t { TrueSize = 0, Fitted = 2, WritersUnits = 3, FittedAboutOrigin = 4 };

constexpr bool fitsArea(MapMode mode) { return mode == MapMode::Fitted || mode == MapMode::FittedAboutOrigin; }

/// Lengths are in user units.
struct Mapping {
  double unit = 1;     ///< one of the writer's device units
  double step = 1;     ///< one step of the grid
  double stretch = 1;  ///< x's user units over y's for one length on the device, when fitted into a stretched viewport
  Point2 origin;
  double top = 0;  ///< the y of the drawing's top edge, from which its pixels count

  Point3 point(GridPoint p) const;
  float steps(double count) const;
  /// Of a length as the file stores it.
  float length(double stored) const { return steps(stored / kLengthFactor); }
};

Mapping mappingOf(const DrawingArea& area, MapMode mode);

/// In the current device's picture units.
Point2 sizeOf(const DrawingArea& area);

}  // namespace vexo::savedrawing
