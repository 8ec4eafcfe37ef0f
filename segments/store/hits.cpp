// Finding the segment that shows at a point.

#include <algorithm>
#include <cmath>

#include "draw2d/arcs.h"
#include "draw2d/text/string_attributes.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/text/text.h"
#include "segments/store/primitives.h"
#include "segments/store/walk.h"

namespace vexo {
namespace {

/// The depth at which a primitive is hit, if it is; greater is nearer the viewer.
using Depth = std::optional<float>;

Depth nearer(Depth a, Depth b) { return std::max(a, b); }

Box2 grown(const Box2& box, Point2 margin) {
  return {box.xmin - margin.x, box.xmax + margin.x, box.ymin - margin.y, box.ymax + margin.y};
}

struct Pick {
  Point2 point;
  float aperture;

  bool reaches(const Box2& box) const { return grown(box, {aperture, aperture}).contains(point); }
};

/// The depth of the line through two points where it passes the pick.
float depthAlong(Point3 a, Point3 b, Point2 pick) {
  if (notnearlyequal_(b.x, a.x)) return a.z + (pick.x - a.x) * (b.z - a.z) / (b.x - a.x);
  if (notnearlyequal_(b.y, a.y)) return a.z + (pick.y - a.y) * (b.z - a.z) / (b.y - a.y);
  return std::max(a.z, b.z);
}

/// The point of a piece nearest the pick on the picture, with the piece's depth there. Measuring to the piece, and not
/// to the line through it, keeps a pick beyond a piece's end from hitting it.
Point3 nearestOnPiece(Point3 a, Point3 b, Point2 pick) {
  const Point2 along = (b - a).xy();
  const float squared = dot(along, along);
  const float share = squared > 0 ? std::clamp(dot(pick - a.xy(), along) / squared, 0.0f, 1.0f) : 0;
  return a + (b - a) * share;
}

/// Each piece that is hit narrows the aperture, so that whatever comes later must be closer.
Depth hitPolyline(const Record& record, Pick& pick) {
  Operands data(record);
  Depth depth;
  Point3 from;
  for (int32_t i = 0; i < record.count; ++i) {
    const Point3 to = transformpoint_(data.take<Point3>());
    const Point3 nearest = nearestOnPiece(from, to, pick.point);
    if (const float distance = length(nearest.xy() - pick.point); i > 0 && distance < pick.aperture) {
      depth = nearer(depth, nearest.z);
      pick.aperture = distance;
    }
    from = to;
  }
  return depth;
}

/// The pick is taken into the arc's own plane to find its direction; the aperture still counts on the picture.
Depth hitArc(const Record& record, const Pick& pick) {
  if ((record.count & kArcDrawn) == 0) return {};
  const auto reals = std::span(record.data).first<kArcRecordReals>();
  const Arc arc = arcOfRecord(reals);
  const auto seen = [&](Point2 fromCentre) { return transformpoint_(withZ(arc.centre + fromCentre, reals.back())); };
  const Point2 quarterOn = Point2{-arc.start.y, arc.start.x} * arc.sense;
  const Point3 centre = seen({});
  const Point2 u = (seen(arc.start) - centre).xy();
  const Point2 v = (seen(quarterOn) - centre).xy();
  const Point2 offset = pick.point - centre.xy();

  const float side = std::copysign(1.0f, cross(u, v));
  float angle = std::atan2(side * cross(u, offset), side * cross(offset, v));
  if (angle < 0) angle += kTwoPi;
  const Point2 nearest = seen(arc.start * std::cos(angle) + quarterOn * std::sin(angle)).xy();
  const bool inSweep = nearlyequal_(arc.sweep, kTwoPi) || (angle > 0 && angle < arc.sweep);
  return inSweep && length(nearest - pick.point) <= pick.aperture ? Depth(centre.z) : Depth();
}

Depth hitSymbol(const Record& record, const Pick& pick) {
  Operands data(record);
  const Point3 centre = transformpoint_(data.take<Point3>());
  const float reach = record.type == RecordType::Dot ? data.take<float>() : charattribs_.charwidth;
  return pick.reaches(grown(Box2::spanning(centre.xy(), centre.xy()), {reach, reach})) ? Depth(centre.z) : Depth();
}

/// Counts the edges left of the pick. Each owns its lower end only, so that a vertex counts once.
/// A polygon that is hit lies at the depth of its plane under the pick; only one seen edge on, which has no such
/// depth, takes the nearest of the edges that it crosses.
template <class Vertex>
Depth hitPolygon(size_t count, Vertex vertex, Point2 pick) {
  Depth edgeDepth;
  bool inside = false;
  Point3 normal, sum;
  Point3 from = vertex(count - 1);
  for (size_t i = 0; i < count; ++i) {
    const Point3 to = vertex(i);
    normal = normal + Point3{(from.y - to.y) * (from.z + to.z), (from.z - to.z) * (from.x + to.x),
                             (from.x - to.x) * (from.y + to.y)};
    sum = sum + to;
    const double share = (double{pick.y} - from.y) / (double{to.y} - from.y);
    if ((from.y > pick.y) != (to.y > pick.y) && from.x + share * (double{to.x} - from.x) <= pick.x) {
      inside = !inside;
      edgeDepth = nearer(edgeDepth, depthAlong(from, to, pick));
    }
    from = to;
  }
  if (!inside) return {};
  if (magnitude(normal.z) <= 1e-4f * std::sqrt(dot(normal, normal))) return edgeDepth;
  const Point3 centre = sum / static_cast<float>(count);
  return centre.z - (normal.x * (pick.x - centre.x) + normal.y * (pick.y - centre.y)) / normal.z;
}

Depth hitFill(const FillRecord& fill, Point2 pick) {
  if (fill.shape == FillShape::Rectangle) return fill.rectangle.contains(pick) ? Depth(0) : Depth();
  Depth depth;
  for (const PolygonView polygon : fill.polygons) {
    const auto vertex = [&](size_t i) {
      const Point3 flat = withZ(polygon.vertices[i], 0);
      return fill.shape == FillShape::User ? transformpoint_(flat) : flat;
    };
    depth = nearer(depth, hitPolygon(polygon.vertices.size(), vertex, pick));
  }
  for (const PolygonView3 polygon : fill.polygons3) {
    const auto vertex = [&](size_t i) { return transformpoint_(polygon.vertices[i]); };
    depth = nearer(depth, hitPolygon(polygon.vertices.size(), vertex, pick));
  }
  return depth;
}

Depth hitFacet(const Record& record, Point2 pick) {
  std::vector<int32_t> colours;
  const FacetRecord facet = facetOf(record, colours);
  return hitPolygon(
      facet.vertexCount(), [&](size_t i) { return transformpoint_(facet.vertex(i)); }, pick);
}

/// The room that a text takes: a box measured along and up from an anchor.
struct TextBox {
  Point2 anchor;
  Point2 along;
  Box2 box;
};

Box2 stringBox(const StringExtent& extent, float factor = 1) {
  const Point2 low = Point2{-justifiedShare() * extent.widest, extent.top - extent.height} * factor;
  return Box2::spanning(low, low + Point2{extent.widest, extent.height} * factor);
}

TextBox pathBox(const TextRecord& text, Point2 start) {
  Box2 box = Box2::spanning(start, start);
  Point2 point = text.start.xy();
  for (size_t i = 0; i < text.x.size(); ++i) {
    point = Point2{text.x[i], text.y[i]} + (text.kind == TextKind::PolylineBy ? point : Point2{});
    box.widen(transformpoint_(withZ(point, text.start.z)).xy());
  }
  return {{}, {1, 0}, grown(box, {charattribs_.charwidth, charattribs_.charheight})};
}

TextBox fittedBox(const TextRecord& text) {
  const Point2 from = transformpoint_(withZ(text.from, 0)).xy();
  const Point2 span = transformpoint_(withZ(text.to, 0)).xy() - from;
  const StringExtent extent = stringextent_(text.characters.view());
  const float factor = text.fitMode != 0 ? length(span) / extent.widest : 1;
  return {from + span * justifiedShare(), span / length(span), stringBox(extent, factor)};
}

TextBox boxOf(const TextRecord& text, Point2 start) {
  updatecharattributes_();
  const Point2 along = chargeometry_.along();
  switch (text.kind) {
    case TextKind::String: return {start, along, stringBox(stringextent_(text.characters.view()))};
    case TextKind::PolylineTo:
    case TextKind::PolylineBy: return pathBox(text, start);
    case TextKind::Fitted: return fittedBox(text);
    default:
      const Point2 size = {stringwidth_(text.characters.view()), charattribs_.charheight};
      const Point2 low = text.kind == TextKind::CentredChar ? -size / 2 : Point2{};
      return {start, along, Box2::spanning(low, low + size)};
  }
}

Depth hitText(const TextRecord& text, const Pick& pick) {
  const Point3 start = transformpoint_(text.start);
  const TextBox room = boxOf(text, start.xy());
  const Point2 offset = pick.point - room.anchor;
  const Pick turned = {{dot(room.along, offset), cross(room.along, offset)}, pick.aperture};
  return turned.reaches(room.box) ? Depth(start.z) : Depth();
}

Depth hitRecord(const Record& record, Pick& pick, FillRecord& fill) {
  switch (record.type) {
    case RecordType::Polyline: return hitPolyline(record, pick);
    case RecordType::Arc: return hitArc(record, pick);
    case RecordType::Dot:
    case RecordType::Marker: return hitSymbol(record, pick);
    case RecordType::Text: return hitText(textOf(record), pick);
    case RecordType::Facet: return hitFacet(record, pick.point);
    case RecordType::Fill:
    case RecordType::Fill3D: fill.decode(record); return hitFill(fill, pick.point);
    default: return {};
  }
}

/// At equal depth the later primitive wins, unless it is one of these.
bool yieldsTies(RecordType type) {
  return type == RecordType::Arc || type == RecordType::Dot || type == RecordType::Marker;
}

bool showsAt(const FrameSnapshot& frame, Point2 p) {
  const Box2& mask = frame.mask;
  const bool underMask = p.x > mask.xmin && p.x < mask.xmax && p.y > mask.ymin && p.y < mask.ymax;
  if (frame.maskMode >= codeOf(MaskMode::Rectangle) && underMask) return false;
  return frame.windowMode == codeOf(WindowMode::Off) || frame.clipLimits.plane.contains(p);
}

}  // namespace

int32_t segmenthittest_(Point2 point, float aperture) {
  Pick pick = {point, aperture};
  int32_t winner = -1;
  float nearest = -kLargestReal;
  FillRecord fill;
  for (const int32_t segment : segmentsInCreationOrder()) {
    const SegmentHeader header = headerOf(segment);
    const Box2 extent = segment == segstorestate_.header.openSegment ? segstorestate_.drawnExtent : header.extent;
    if (!header.visible || !header.sensitive || !pick.reaches(extent) || !showsAt(header.frame, point)) continue;

    SegmentWalk walk(SegmentWalk::Purpose::Look);
    walk.enter(segment, header);
    while (const Record* record = walk.next()) {
      const Depth depth = hitRecord(*record, pick, fill);
      if (!depth || !(*depth > nearest || (*depth == nearest && !yieldsTies(record->type)))) continue;
      nearest = *depth;
      winner = header.number;
    }
  }
  return winner;
}

}  // namespace vexo
