/// The elements that draw.
#include "cgm/writer/attributes.h"
#include "cgm/writer/element_frame.h"
#include "cgm/writer/elements.h"
#include "cgm/writer/encoders.h"

namespace vexo::cgm {
namespace {

using FlushAttributes = void (*)();

// Each point is tested as a position and again as its list will write it, because in the character
// encoding a later point goes out as a step. For (10, 10) then (13, 8) the second fits test sees
// (3, -2).
void checkPoints(Checker& checker, std::span<const VdcPoint> points) {
  for (size_t i = 0; i < points.size(); ++i) {
    checker.inside(points[i]);
    checker.fits(cgmoincrements_(points, i));
  }
}

// The flush waits for admission, so a refused element leaves the attributes unflushed. It must
// also come before writeElement, since cgmobegin_ empties the buffer that elements share.
void putPrimitive(Code code, FlushAttributes flushAttributes, std::initializer_list<Value> values) {
  if (!admit(code, values)) return;
  flushAttributes();
  writeElement(code, values);
}

void putPoints(Code code, FlushAttributes flushAttributes, std::span<const VdcPoint> points) {
  if (!admit(code, {}, [points](Checker& checker) { checkPoints(checker, points); })) return;
  flushAttributes();
  writeElement(code, {}, [points] { cgmopointlist_(points); });
}

}  // namespace

void cgmoline_(std::span<const VdcPoint> points) { putPoints(Code::Line, cgmoflushline_, points); }

void cgmopolygon_(std::span<const VdcPoint> points) { putPoints(Code::Polygon, cgmoflushfill_, points); }

// `flags` needs at least one entry per point: the write loop counts the points and indexes both
// spans.
void cgmopolygonset_(std::span<const VdcPoint> points, std::span<const EdgeFlag> flags) {
  const auto checkEdges = [=](Checker& checker) {
    checkPoints(checker, points);
    // The edge flag is the last parameter in the catalogue's signature, and its entry there
    // supplies what each flag is checked against.
    const Parameter& edgeFlag = cgmkwd_(Code::PolygonSet)->signature.parameters().back();
    for (const EdgeFlag flag : flags) checker.parameter(edgeFlag, codeOf(flag));
  };
  if (!admit(Code::PolygonSet, {}, checkEdges)) return;
  cgmoflushfill_();
  writeElement(Code::PolygonSet, {}, [=] {
    for (size_t i = 0; i < points.size(); ++i) {
      cgmopoint_(cgmoincrements_(points, i));
      cgmoenum_(codeOf(flags[i]));
    }
  });
}

void cgmorect_(VdcPoint first, VdcPoint second) { putPrimitive(Code::Rect, cgmoflushfill_, {first, second}); }

void cgmoarcctr_(VdcPoint centre, VdcPoint start, VdcPoint end, Vdc radius) {
  // In the CGM standard the start and end of this arc are vectors from the centre, not positions,
  // so they go in as single VDC values.
  putPrimitive(Code::ArcCtr, cgmoflushline_, {centre, start.x, start.y, end.x, end.y, radius});
}

void cgmoarc3pt_(VdcPoint start, VdcPoint middle, VdcPoint end) {
  putPrimitive(Code::Arc3Pt, cgmoflushline_, {start, middle, end});
}

void cgmotext_(VdcPoint position, int32_t finalFlag, std::string_view text) {
  putPrimitive(Code::Text, cgmoflushtext_, {position, finalFlag, text});
}

void cgmoapndtext_(int32_t finalFlag, std::string_view text) {
  putPrimitive(Code::ApndText, cgmoflushtext_, {finalFlag, text});
}

void cgmoappldata_(int32_t identifier, std::string_view data) {
  const Value values[] = {identifier, data};
  // No attributes are flushed here, because application data draws nothing.
  if (!admit(Code::ApplData, values)) return;
  writeElement(Code::ApplData, values);
}

void cgmocellarray_(VdcPoint p, VdcPoint q, VdcPoint r, const ColourList& cells) {
  const Value values[] = {p, q, r, cells.columns, cells.rows, precisionOf(cells)};
  if (!admit(Code::CellArray, values)) return;
  // `values` holds what precedes the colours; the lambda then adds the cells, direct or indexed as
  // cgmostate_ has it at that moment.
  writeElement(Code::CellArray, values, [&cells] { putColourList(cells, cgmostate_.directColour); });
}

}  // namespace vexo::cgm
