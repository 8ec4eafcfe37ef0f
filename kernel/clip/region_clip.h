/// Clipping lines, polygon sets and boxes against the window region and the mask region.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "kernel/clip/regions.h"
#include "kernel/geometry/segment_clip.h"

namespace vexo {

enum class RegionKind { Window, Mask };

/// The pieces of a segment (transformed coordinates, finite ends) that lie inside the window region
/// or outside the mask region, in order from its start; an end that was not cut comes back exactly.
/// They stay valid until the next call for the same kind, so window pieces can be masked one by one.
std::span<const Segment2> regionclipsegment_(Segment2 segment, RegionKind kind);

enum class ClipStatus { Ok, NoRoom, SelfCrossing };

/// Replaces `result` by the parts of `polygons` inside the window region or outside the mask region.
/// `room` is the number of words that the clip may use.
ClipStatus clippolygonset_(const PolygonSet& polygons, RegionKind kind, int64_t room, PolygonSet& result);

/// Whether clipping to the window would give back the polygons just as they are: its one rectangle holds each of them,
/// and each already turns clockwise, as a clip leaves it.
bool windowKeepsAsTheyAre(const PolygonSet& polygons, int64_t room);

/// The same for any region. `result` must not be `polygons`.
ClipStatus clipToRegion(const PolygonSet& polygons, const Region& region, Keep keep, int64_t room, PolygonSet& result);

/// Whether a character, marker or dot with this outline (transformed coordinates) must be left out:
/// it lies wholly inside no polygon of the window, or overlaps a mask that the kernel applies.
bool boxclipped_(const std::array<Point2, 4>& corners);

}  // namespace vexo
