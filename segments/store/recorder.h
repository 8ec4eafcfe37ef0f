/// Writing into the open segment.
#pragma once

#include <cstdint>

#include "kernel/store/store_request.h"
#include "segments/store/records.h"
#include "segments/store/snapshots.h"

namespace vexo {

enum class Opening : bool { Begins, Extends };
/// Makes a segment the open one.
void startRecording(int32_t segment, Opening opening);
/// Completes the open segment, if there is one. Only the store is concerned, not the device.
void storeclose_();

/// Stores what a drawing request describes.
void recordRequest(const StoreRequest& request);
/// Draws are gathered, and stored as one polyline when anything else happens.
void closepolyline_();

/// Appends to the open segment. When the store is full it reports error 174, closes the segment and returns false.
bool segmentrecordwrite_(const RecordBuffer& records);

/// The records that put a snapshot in force.
void recordheaderattributes_(const AttributeSnapshot& attributes, RecordBuffer& out);
/// The records that put the present attributes and transformation in force.
void recordLiveState(RecordBuffer& out);

}  // namespace vexo
