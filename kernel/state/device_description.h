/// What the nominated device can do. Its driver fills these blocks in at SetDefaults.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

/// How lines wider than the pen are made.
enum class WideLines : int32_t { ByDevice = 0, NestedOutlines = 1, ParallelStrokes = 2, FilledOutline = 3 };

/// The shapes that a device clips to, or masks.
enum class ClipLevel : int32_t { None = 0, Rectangle = 1, Polygon = 2 };

inline constexpr int32_t kNoLimit = -1;

/// The numbers in brackets are the item codes under which the device enquiry returns the fields.
struct DeviceDescription {
  int32_t typeCode = 0;                       ///< [1]
  WideLines widelines = WideLines::ByDevice;  ///< [43]
  int32_t rasterWidth = -1;                   ///< [203] pixels; -1 until known
  int32_t rasterHeight = -1;                  ///< [204]
  float pixelWidth = 0;                       ///< [200] millimetres
  float pixelHeight = 0;                      ///< [201]
  int32_t pixelColours = 0;                   ///< [202] the largest pixel value
  int32_t brokenLineStyles = 0;               ///< [41] above 0 the device draws broken lines
  int32_t lineEndStyles = 0;                  ///< [42]
  int32_t characterSizes = 1;                 ///< [61] hardware sizes
  int32_t characterAngles = 0;                ///< [62]
  int32_t fillLevel = 0;                      ///< [70]
  int32_t polygonLimit = 0;                   ///< [71] polygons in one fill; 0 no fills, or kNoLimit
  int32_t vertexLimit = 0;                    ///< [72] vertices in one fill, or kNoLimit
  ClipLevel clipLevel = ClipLevel::None;      ///< [90]
  int32_t markerCount = 0;                    ///< [160]
  int32_t cursorTypes = 0;                    ///< [170]
  int32_t cursorActions = 0;                  ///< [171]
  int32_t dialogueLevel = 0;                  ///< [190]
  int32_t fontCount = 1;                      ///< hardware fonts
  std::array<int32_t, 100> fonts{};           ///< their numbers
  Point2 rasterOrigin = {};                   ///< millimetres: where the raster's lower left pixel lies
};
inline DeviceDescription vexv40_;

struct DeviceLevels {
  ClipLevel maskLevel = ClipLevel::None;
  int32_t colourPredefinition = 0;  ///< above 0, colours defined before the device opens are kept for it
  int32_t auxiliaryAreas = 0;       ///< [2] the sign is ignored
  int32_t level3D = 2;              ///< [3]
  int32_t viewTransformLevel = 0;   ///< [4] not 0 when the device transforms
  int32_t lightCount = 1;
  int32_t textureLevels = 0;

  /// The device takes facets, lights and the other rendering state.
  constexpr bool renders3D() const { return level3D == 3; }
};
inline DeviceLevels vexv41_;

struct DeviceLimits {
  float maxWidth = 0;  ///< of the drawing area, millimetres
  float maxHeight = 0;
  int32_t highestSegment = 0;  ///< 0 or less: no numbered segments
  int32_t checkedSegment = 0;  ///< the open segment at the last check of a segment number
};
inline DeviceLimits vexo08_;

/// The pen that the device draws with.
struct DevicePen {
  int32_t colour = 1;
  float width = 0.2f;
  int32_t type = 0;
};
inline DevicePen vexo18_;

/// The pen number that the device last took.
inline int32_t devicepennumber_ = 0;

/// The device's smallest step in user units.
inline float devresolution_ = 1;

/// How many times larger the device's pixels are than at its nomination, as those of a window whose program changes
/// their size can be. Text and line widths keep their pixels through such a change, and so do those that segments
/// recorded, which hold the growth at their recording.
inline float pixelgrowth_ = 1;

struct KernelFlags {
  bool separateAttributes = false;  ///< [40] colour, width and pen type go singly, not as one PenSelect
  bool penUpdatePending = false;    ///< the driver waits for PenSet
};
inline KernelFlags kernelflags_;

/// Kinds of work that a device can take over, as bits.
enum DelegatedWork : int32_t {
  kDelegateTransform = 1,
  kDelegateRectangleClip = 2,
  kDelegatePolygonClip = 4,
  kDelegateRectangleMask = 8,
  kDelegatePolygonMask = 16,
  kDelegateBrokenLines = 32,
  kDelegateAll = 63,
};

struct DeviceDelegation {
  // Viewing state that the device has not been sent yet.
  bool viewportPending = false;
  bool viewPending = false;
  bool globalMatrixPending = false;
  bool segmentMatrixPending = false;

  bool libraryTransforms = true;  ///< the view-transformation switch
  int32_t capabilities = 0;       ///< the work that the device can do
  int32_t mask = 0;               ///< the work that the kernel need not do now

  /// With nothing left for the kernel to do, the device is sent user coordinates.
  constexpr bool takesRawPoints() const { return mask >= kDelegateAll; }
  constexpr void delegateIfCapable(DelegatedWork work) { mask = (mask & ~work) | (capabilities & work); }
};
inline DeviceDelegation devicedelegation_;

}  // namespace vexo
