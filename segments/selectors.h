/// What the segment routines share: checking a selector, and asking the device before the store.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/device/driver_op.h"
#include "segments/store/directory.h"

namespace vexo {

/// Whether the device or the library has numbered segments.
bool segmentsEnabled();

// Each reports an error when it returns false.
/// From 1 to the highest segment number.
bool checkSegmentInRange(int32_t number);
/// The same for a selector, which may be negative.
bool checkSelectorInRange(int32_t selector);
/// The selector suits the segment that is open, if one is.
bool checkSelector(int32_t selector);
/// The selector leaves out the open segment, which cannot be made part of itself.
bool checkOtherSegments(int32_t selector);

bool isGroup(int32_t number);

/// Offers an operation on segments, whose other operands are set, unless the segment mode keeps it from the device.
DeviceDid askDevice(DriverOp op, int32_t selector);

/// Sets the operand of a move or a hit, in device units.
void setSegmentPosition(Point2 position);

/// The header of the first segment that a selector names, if a store is ready and holds one.
std::optional<SegmentHeader> firstStoredHeader(int32_t selector);

/// Makes the store take requests, and lets the library number segments if the device does not.
void activateStore();

}  // namespace vexo
