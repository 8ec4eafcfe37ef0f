/// Offering an area to the device: cutting it to the window and the mask, and sending it as a rectangle or as polygons.
#pragma once

#include <cstdint>

#include "kernel/clip/region_clip.h"

namespace vexo {

/// The part of a polygon set that is to be offered. One that is kept stops allocating.
class VisibleArea {
 public:
  /// Whose clipping and masking can be relied on.
  enum class Clipping { ByDeviceIfItCan, ByKernel };

  ClipStatus cutFrom(const PolygonSet& polygons, Clipping clipping, int64_t room);

  /// Turns the area inside out within the window.
  void addwindowboundary_();

  /// Valid while the polygons last cut from are.
  const PolygonSet& polygons() const { return *shown; }

 private:
  PolygonSet area;
  PolygonSet uncut;
  /// `area`, or the polygons themselves where nothing cuts them, which spares a copy of each fill.
  const PolygonSet* shown = &area;
};

/// Whether the fill mode and the device allow areas to be offered at all.
bool deviceFillsAreas();

/// Whether polygons filled by the even-odd rule can show the area as the window and the mask leave it. They cannot
/// where window polygons overlap, or where the area is turned inside out over a mask.
bool evenOddCanShow(bool boundary);

bool withinPolygonLimit(size_t count);
bool withinDeviceLimits(const PolygonSet& polygons);

/// These take transformed coordinates, and return whether the device filled the area.
bool offerRectangleFill(const Box2& rectangle, int32_t fill);
bool offerPolygonFill(const PolygonSet& polygons, int32_t fill);

}  // namespace vexo
