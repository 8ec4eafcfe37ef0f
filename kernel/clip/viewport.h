/// The mapping of transformed coordinates onto the picture, and the clip limits that follow from it.
#pragma once

#include "kernel/geometry/point.h"

namespace vexo {

/// Maps a user box onto a rectangle in device units; the limits of each may come in either order. Stored lengths are
/// rescaled so that they keep their size on the device, and the clip limits and the window are established again.
void setviewport_(Box3 userBox, Box2 picture);

/// Sets the clip limits to the drawing limits, narrowed to the viewport's user box when that clips.
void resetcliplimits_();

/// The device's drawing limits in transformed coordinates.
Box2 drawingLimits();

/// Works out ClipState::limitsOnDevice for the clip limits, viewport and device window in force.
void noteLimitsOnDevice();

/// Derives the clip limits and the window region again from the viewport and the window that is in force.
void reestablishWindow();

/// Converts the device's own lengths, which are held in user units, from the scale of one viewport to another's.
void rescaleDeviceLengths(Point2 oldScale, Point2 newScale);
/// The same for those and for all the widths, sizes and patterns that the program has set.
void rescaleStoredLengths(Point2 oldScale, Point2 newScale);

/// Where a replayed picture is fitted: the clip limits (in user units), cut to the paper, in device units. A device may
/// let drawing reach beyond its paper, but a fitted picture belongs on it; limits that miss the paper are kept whole.
Box2 fittingArea(const Box2& limits);

/// The user units of one device unit along x and y; they differ in a stretched viewport, where a fitted picture must
/// be scaled by each so that it keeps its shape on the device.
Point2 userPerDeviceUnit();

/// Warns of each side of the drawing area that a rectangle in transformed coordinates reaches beyond.
void warnOfCornersOffDevice(const Box2& rectangle);

}  // namespace vexo
