/// The steps between the library's states, for the entry check. Each sets the state that it leads to.
#pragma once

namespace vexo {

void nominateNullDevice();
void beginNomination();
void openDevice();
void startPicture();

/// Opens the segment that segcode and segnum of vexo10_ name.
void openSegment();

enum class SegmentClosing { Always, IfDeviceHasSegments };
void closeSegment(SegmentClosing closing);

/// Closes the segment because its picture or its device is ending.
void forceSegmentClosed();

void endPicture();

/// Sends a clear that is still pending when the device is about to be closed.
void endFrame();
void closeDevice();

}  // namespace vexo
