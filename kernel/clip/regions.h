/// Building the window region, inside which drawing shows, and the mask region, inside which it does not.
#pragma once

#include <vector>

#include "kernel/geometry/polygon_set.h"

namespace vexo {

/// The union of some clockwise polygons in transformed coordinates.
struct Region {
  PolygonSet polygons;
  std::vector<bool> selfCrossing;  ///< for each polygon
  bool rectangular = false;        ///< one polygon, which fills its box
  bool mayOverlap = false;         ///< the boxes of two polygons overlap
};

struct RegionLists {
  Region window;
  Region mask;
};
inline RegionLists regionlists_;

/// Makes the clip limits the window region, and brings the device's own clipping into line.
void windowregion_();

/// Switches masking by the rectangle of `maskstate_` on or off, on the device too. The caller sets the mask's mode.
void maskregion_(bool on);

/// Makes the window from the workspace polygons in the window list, and sets the window's mode, kind and rectangle and
/// the clip limits. After an error the window is the clip limits.
void buildpolygonwindow_();

/// Makes the mask from the workspace polygons in the mask list, and sets its mode and box. After an error it is off.
void buildpolygonmask_();

/// Switches the window on with no shape of its own, so that it clips to the clip limits.
void useClipLimitsAsWindow();

}  // namespace vexo
