/// Drawing stored segments again. Nothing is recorded, and the program's state is afterwards as it was.
#pragma once

#include <cstdint>

#include "kernel/state/segment_state.h"
#include "segments/store/directory.h"

namespace vexo {

/// Draws a segment unless it is invisible. A normal redraw uses the view, viewport, window and mask now in force and
/// notes them in the header; the other modes use those that were noted.
void segmentredraw_(int32_t segment, SegmentDrawMode mode = SegmentDrawMode::Normal);

/// Erases a segment. A device that hides surfaces loses the depths there too, so the visible segments that overlap it
/// are drawn again.
void eraseSegment(int32_t segment);

/// Draws a segment's records under the given header, which need not be its own.
void segmentreplay_(int32_t segment, const SegmentHeader& header, SegmentDrawMode mode);

/// Draws segments under the attributes and the transformation now in force.
void drawReference(int32_t selector);

/// A box that the first widening sets.
Box2 emptyExtent();

}  // namespace vexo
