/*
 * Cuts segments, polygon sets and small outlines against the regions in `regionlists_`, keeping
 * what lies inside the window or outside the mask. Polygon sets pass through clipToRegion to
 * regionclippolygon_, which takes the subjects one at a time against one region polygon and
 * appends what is left. Segments go through a SegmentClipper instead, and boxclipped_ decides on a
 * whole outline. Clippers and a spare set are kept between calls in function statics, so calls
 * must not overlap.
 */
#include "kernel/clip/region_clip.h"

#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"

namespace vexo {
namespace {

const Region& regionOf(RegionKind kind) { return kind == RegionKind::Window ? regionlists_.window : regionlists_.mask; }
Keep sideKeptBy(RegionKind kind) { return kind == RegionKind::Window ? Keep::Inside : Keep::Outside; }

bool hasNoArea(const Box2& box) { return nearlyequal_(box.xmin, box.xmax) || nearlyequal_(box.ymin, box.ymax); }

bool fitsIn(const Box2& box, const Box2& limits) {
  return greaterornearlyequal_(box.xmin, limits.xmin) && lessornearlyequal_(box.xmax, limits.xmax) &&
         greaterornearlyequal_(box.ymin, limits.ymin) && lessornearlyequal_(box.ymax, limits.ymax);
}

/// Whether the polygon is one that a rectangular window polygon keeps whole, as regionclippolygon_ tells it apart.
bool keptWhole(const PolygonView& subject, const PolygonView& window) {
  // These tests match the ones that lead regionclippolygon_ to its clockwisepolygon_ branch, so
  // the two must change together. The area is tested as well, because a polygon with a positive
  // one would come back turned round.
  return subject.vertices.size() >= 3 && !hasNoArea(subject.box) && shareArea(subject.box, window.box) &&
         !hasNoArea(window.box) && fitsIn(subject.box, window.box) && !(signedArea(subject.vertices) > 0);
}

/// Appends what one polygon of a region leaves of each of `polygons`.
ClipStatus regionclippolygon_(const PolygonSet& polygons, const Region& region, size_t index, Keep keep, int64_t room,
                              PolygonSet& result) {
  const PolygonView clipper = region.polygons[index];
  for (const PolygonView subject : polygons) {
    if (subject.vertices.size() < 3 || hasNoArea(subject.box)) continue;
    if (!shareArea(subject.box, clipper.box) || hasNoArea(clipper.box)) {
      if (keep == Keep::Outside) result.add(subject.vertices, subject.ident);
    } else if (region.rectangular && fitsIn(subject.box, clipper.box)) {
      // A mask adds nothing here, as its rectangle hides the whole subject. This branch does not
      // look for self-crossing, so a self-crossing subject that fits comes through.
      if (keep == Keep::Inside) clockwisepolygon_(subject.vertices, subject.ident, result);
    } else if (region.selfCrossing[index] ||
               (clipPolygon(subject, clipper.vertices, keep, result) && polygonselfcross_(subject.vertices))) {
      // The subject is tested for crossing itself after clipPolygon has had `result` to append to,
      // so with this status the result may hold parts and is not to be used.
      return ClipStatus::SelfCrossing;
    }
    if (result.words() > room) return ClipStatus::NoRoom;
  }
  return ClipStatus::Ok;
}

/// Whether any of an outline lies on the given side of one polygon of a region.
bool reachesSide(const PolygonView& outline, const Region& region, size_t index, Keep side) {
  const PolygonView polygon = region.polygons[index];
  if (!outline.box.overlaps(polygon.box)) return side == Keep::Outside;
  // A self-crossing polygon answers yes for either side, so boxclipped_ leaves the outline out in
  // both cases: no window holds it, and a mask hides it.
  if (region.selfCrossing[index]) return true;
  if (region.rectangular && side == Keep::Outside) return !fitsIn(outline.box, polygon.box);
  if (hasNoArea(outline.box)) {
    return std::ranges::any_of(outline.vertices, [&](Point2 corner) {
      return pointinpolygon_(corner, polygon.vertices) == (side == Keep::Inside);
    });
  }
  PolygonSet part;
  clipPolygon(outline, polygon.vertices, side, part);
  return !part.empty();
}

// A single polygon has to hold the outline. With windows over x 0 to 10 and 10 to 20, a box from 8
// to 12 reaches outside both and does not count as inside.
bool insideOneWindowPolygon(const PolygonView& outline) {
  for (size_t i = 0; i < regionlists_.window.polygons.size(); ++i) {
    if (!reachesSide(outline, regionlists_.window, i, Keep::Outside)) return true;
  }
  return false;
}

bool overlapsMask(const PolygonView& outline) {
  for (size_t i = 0; i < regionlists_.mask.polygons.size(); ++i) {
    if (reachesSide(outline, regionlists_.mask, i, Keep::Inside)) return true;
  }
  return false;
}

}  // namespace

std::span<const Segment2> regionclipsegment_(Segment2 segment, RegionKind kind) {
  static SegmentClipper windowClipper;
  static SegmentClipper maskClipper;
  SegmentClipper& clipper = kind == RegionKind::Window ? windowClipper : maskClipper;
  const Region& region = regionOf(kind);
  const Box2 box = segment.box();

  clipper.start(segment);
  for (size_t i = 0; i < region.polygons.size(); ++i) {
    const PolygonView polygon = region.polygons[i];
    if (!box.overlaps(polygon.box)) continue;
    // A polygon that crosses itself lets nothing through.
    if (!region.selfCrossing[i]) {
      clipper.cover(polygon.vertices);
    } else if (kind == RegionKind::Mask) {
      return {};
    }
  }
  return clipper.pieces(sideKeptBy(kind));
}

ClipStatus clipToRegion(const PolygonSet& polygons, const Region& region, Keep keep, int64_t room, PolygonSet& result) {
  static PolygonSet remainder;
  const PolygonSet* input = &polygons;
  result.clear();
  // A mask with no polygons hides nothing, so the input is copied without a look at `room`. A
  // window with none leaves the result empty.
  if (keep == Keep::Outside && region.polygons.empty()) result = polygons;

  // Each polygon of a window adds to the result; each polygon of a mask cuts what the one before has left.
  for (size_t i = 0; i < region.polygons.size(); ++i) {
    // The swap hands the buffers over instead of copying them. Window polygons read the original
    // set, so where two of them overlap the shared part comes out twice.
    if (keep == Keep::Outside && i > 0) {
      std::swap(remainder, result);
      result.clear();
      input = &remainder;
    }
    const ClipStatus status = regionclippolygon_(*input, region, i, keep, room, result);
    if (status != ClipStatus::Ok) return status;
  }
  return ClipStatus::Ok;
}

bool windowKeepsAsTheyAre(const PolygonSet& polygons, int64_t room) {
  const Region& window = regionlists_.window;
  if (!window.rectangular || window.polygons.size() != 1 || polygons.words() > room) return false;
  for (const PolygonView subject : polygons) {
    if (!keptWhole(subject, window.polygons[0])) return false;
  }
  return true;
}

ClipStatus clippolygonset_(const PolygonSet& polygons, RegionKind kind, int64_t room, PolygonSet& result) {
  return clipToRegion(polygons, regionOf(kind), sideKeptBy(kind), room, result);
}

bool boxclipped_(const std::array<Point2, 4>& corners) {
  const bool masked = maskstate_.appliedByKernel();
  if (vexo10_.windowmode != WindowMode::Polygon && clipstate_.deviceClips && !masked) return false;

  PolygonView outline{corners, Box2::spanning(corners[0], corners[0])};
  for (const Point2 corner : corners) {
    // A corner that is not finite would spoil the box comparisons, so the outline is left out at
    // once.
    if (!isFinite(corner)) return true;
    outline.box.widen(corner);
  }
  return !insideOneWindowPolygon(outline) || (masked && overlapsMask(outline));
}

}  // namespace vexo
