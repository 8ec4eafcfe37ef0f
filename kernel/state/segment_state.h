/// What the kernel knows of frames and of the segment store.
#pragma once

#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

struct FrameControl {
  bool clearPending = false;
  bool newFramePending = false;  ///< the drawing area has changed
  bool pictureNotEmpty = false;
  bool keepSegments = false;  ///< across the pending clear
  bool suspend = false;       ///< the next device end only suspends
};
inline FrameControl framecontrol_;

/// The current point must be sent again at the next segment boundary.
inline bool positionpending_ = false;

enum class SegmentMode : int32_t {
  Reset = -1,
  DeviceOnly = 0,  ///< nothing is recorded
  DeviceAndStore = 1,
  StoreOnly = 2,  ///< the device is not told of segments
};

enum class StoreKind : int32_t { None = 0, File = 1, Memory = 2 };

/// Where the store's segments and pages are, as store positions; 0 is none.
struct StoreHeader {
  int32_t base = -1;     ///< work-array word of position 1 in the memory store
  int32_t capacity = 0;  ///< the last position that the memory store has room for
  int32_t freePages = 0;
  int32_t highWater = 0;
  int32_t firstCreated = 0;
  int32_t lastCreated = 0;
  int32_t lowestNumbered = 0;
  int32_t openSegment = 0;
};

struct SegmentStoreState {
  SegmentMode mode = SegmentMode::DeviceOnly;
  bool modeChangeWaiting = false;  ///< the mode takes effect when the open segment closes
  StoreKind kind = StoreKind::None;
  bool suspended = false;  ///< the store exists but takes no requests
  bool recordingSuppressed = false;
  bool openSegmentVisible = true;  ///< lets drawing reach the device in mode StoreOnly
  int32_t enabledEventType = -1;
  int32_t nominations = 0;  ///< counts them, so that the store can tell which segments the present device shows
  StoreHeader header;
  Box2 drawnExtent;  ///< of the segment being recorded or replayed, in transformed coordinates

  constexpr bool active() const { return kind != StoreKind::None && !suspended; }
  constexpr bool recording() const { return active() && !recordingSuppressed; }
  constexpr bool hidesSegmentsFromDevice() const { return mode == SegmentMode::StoreOnly && !modeChangeWaiting; }
  /// What is drawn now is only recorded.
  constexpr bool withholdsDrawing() const { return hidesSegmentsFromDevice() && !openSegmentVisible; }
};
inline SegmentStoreState segstorestate_;

enum class SegmentDrawMode : int32_t {
  Retrieved = -3,  ///< under the view that came with it from an archive
  Replay = -2,     ///< as a copy within the open segment
  NoSegment = -1,
  Normal = 0,
  Erase = 1,            ///< in the background colour
  ForceAttributes = 2,  ///< the pen goes out even when unchanged
  Mark = 3,             ///< in the mark colour
};

struct SegmentDrawing {
  SegmentDrawMode mode = SegmentDrawMode::NoSegment;
  int32_t markColour = -1;
  int32_t chosenMarkColour = -1;  ///< the program's; -1 until it chooses, and each device marks in its highest

  constexpr bool widensExtent() const { return mode != SegmentDrawMode::NoSegment && mode != SegmentDrawMode::Erase; }
};
inline SegmentDrawing segdrawmode_;

}  // namespace vexo
