/*
 * Takes the operands of a record off one after another, in the very order in which they were
 * stored, since nothing but that order tells them apart. Flat fills in transformed coordinates
 * pass through the segment matrix here; fills in user coordinates come out untouched. Text paths
 * and facet vertices are spans into the record's words, so the record must outlive them.
 */
#include "segments/store/primitives.h"

#include "kernel/fill/fill_record.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/state/line_state.h"
#include "kernel/store/store_pages.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

Point2 placed(Point2 point) { return transformInPlane(transforms_.segment, point); }

template <class Point>
void decodePolygons(Operands& data, BasicPolygonSet<Point>& polygons, Point (*place)(Point) = nullptr) {
  // A head with no vertices, stored for a window outline alone, starts no polygon, so the set can
  // end up empty.
  while (!data.rest().empty()) {
    const int32_t vertices = data.take();
    const int32_t ident = data.take();
    data.take<Box2>();
    for (int32_t i = 0; i < vertices; ++i) {
      const auto stored = data.take<Point>();
      const Point vertex = place ? place(stored) : stored;
      i == 0 ? polygons.start(vertex, ident) : polygons.extend(vertex);
    }
  }
}

}  // namespace

TextRecord textOf(const Record& record) {
  Operands data(record);
  TextRecord text = {.kind = static_cast<TextKind>(record.count % kKindsInCount), .fitMode = data.take()};
  uint32_t word = 0;
  // Four characters share a word, the first in the top byte. "AB" is 0x41420000: A is taken from
  // the top, then a shift by 8 brings B there.
  for (int32_t i = 0; i < record.count / kKindsInCount; ++i) {
    word = i % 4 == 0 ? data.take<uint32_t>() : word << 8;
    text.characters.append(static_cast<char>(word >> 24));
  }
  text.start = data.take<Point3>();
  if (text.kind == TextKind::Fitted) {
    text.from = data.take<Point2>();
    text.to = data.take<Point2>();
  } else {
    // Of six words left, three are x and three are y.
    text.x = data.reals(data.rest().size() / 2);
    text.y = data.rest();
  }
  return text;
}

void FillRecord::decode(const Record& record) {
  Operands data(record);
  const int32_t styleWord = data.take();
  style = fillStyleOf(styleWord);
  if (style.fill > kHighestStyle) style.fill = kSolidFill;
  // The low bit is the software mark and the rest the number of polygons: a flat fill with 5 has
  // two polygons in software, one with 0 or 1 is a rectangle.
  inSoftware = record.count % 2 != 0;
  polygons.clear();
  polygons3.clear();

  if (record.type == RecordType::Fill3D) {
    shape = FillShape::User3D;
    decodePolygons(data, polygons3);
  } else if (record.count / 2 == 0) {
    shape = FillShape::Rectangle;
    const auto corners = data.take<std::array<Point2, 2>>();
    rectangle = Box2::spanning(placed(corners[0]), placed(corners[1]));
  } else {
    shape = styleWord >= kUserCoordinatesBit ? FillShape::User : FillShape::Transformed;
    decodePolygons(data, polygons, shape == FillShape::Transformed ? placed : nullptr);
  }
}

FacetRecord facetOf(const Record& record, std::vector<int32_t>& colours) {
  const auto kind = static_cast<FacetKind>(record.count);
  Operands data(record);
  const int32_t vertices = data.take();
  data.take();  // the facet option, for which the present setting holds
  colours.resize(kind == FacetKind::Coloured ? vertices : 0);
  for (int32_t& colour : colours) colour = data.take();
  return {kind, data.rest(), colours};
}

Point3 transformpoint_(Point3 point) {
  const Point4 transformed = transformPoint(point);
  // Written as a negation so that a w that is not a number is caught too, before the division.
  if (!(transformed.w >= kNearPlaneW)) return {kLargestReal, kLargestReal, kLargestReal};
  return transformed.xyz() / transformed.w;
}

void widenExtentBy(const FacetRecord& facet) {
  for (size_t i = 0; i < facet.vertexCount(); ++i) {
    widensegmentextent_(std::array{transformpoint_(facet.vertex(i)).xy()});
  }
}

}  // namespace vexo
