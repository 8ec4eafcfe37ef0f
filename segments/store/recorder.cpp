#include "segments/store/recorder.h"

#include <optional>

#include "draw3d/render/materials.h"
#include "kernel/fill/fill_record.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/stroke/pen.h"
#include "segments/store/directory.h"
#include "segments/store/primitives.h"

namespace vexo {
namespace {

/// A longer polyline continues in another record.
constexpr size_t kMostPolylinePoints = 174762;

/// A move or draw that was posted, and where the current point was then.
struct PostedPoint {
  Point3 target;
  Point3 from;
};

struct Recorder {
  std::vector<Point3> polyline;
  std::optional<PostedPoint> lastPoint;  ///< while no other request has followed
  bool matrixOwed = false;               ///< the segment has the identity in place of a transformation that is off
  RecordBuffer buffer;
};

/// Never destroyed, because a program may close the library from an exit handler.
Recorder& recorder() {
  static auto* const state = new Recorder;
  return *state;
}

int32_t openSegment() { return segstorestate_.header.openSegment; }

/// A draw starts at the current point, unless the last move or draw was only recorded and not carried out.
Point3 startOfDraw() {
  const std::optional<PostedPoint>& last = recorder().lastPoint;
  return last && last->from == vexo10_.ucur ? last->target : vexo10_.ucur;
}

void recordDraw(Point3 target) {
  std::vector<Point3>& polyline = recorder().polyline;
  const Point3 start = startOfDraw();
  if (!polyline.empty() && (polyline.back() != start || polyline.size() >= kMostPolylinePoints)) closepolyline_();
  if (polyline.empty()) polyline.push_back(start);
  polyline.push_back(target);
  recorder().lastPoint = {target, vexo10_.ucur};
}

void recordMove(Point3 target, bool isOrigin) {
  if (!isOrigin) {
    recorder().lastPoint = {target, vexo10_.ucur};
  } else if (openSegment() != 0) {
    editHeader(openSegment(), [&](SegmentHeader& header) { header.origin = header.placement.position = target.xy(); });
  }
}

/// A true colour may carry bits that the count has no room for, and that mean nothing.
void encodeColour(int32_t colour, RecordBuffer& out) {
  out.start(RecordType::Colour, colour > 0 && isTrueColour(colour) ? colour & kLargestCount : colour);
}

/// Two attributes share these record types; the second has odd counts.
void encodeEither(RecordType type, bool second, int32_t value, RecordBuffer& out) {
  out.start(type, 2 * std::clamp(value, 0, kLargestCount / 2) + second);
}

/// A hardware size too large for the count must not spoil the item and the direction below it.
int32_t characterCount(int32_t value) {
  constexpr int32_t kBelowSize = 2 * kKindsInCount - 1;
  return std::min(value | kBelowSize, kLargestCount) - kBelowSize + (value & kBelowSize);
}

void encodeLineAttribute(const StoreRequest& request, RecordBuffer& out) {
  using enum RecordType;
  const int32_t value = request.ints[0];
  switch (static_cast<LineAttribute>(request.value)) {
    case LineAttribute::Colour: return encodeColour(value, out);
    case LineAttribute::PenType: return encodeEither(PenOrStyle, false, value, out);
    case LineAttribute::Style: return encodeEither(PenOrStyle, true, value, out);
    case LineAttribute::LineEnd: return encodeEither(EndOrVisible, false, value, out);
    case LineAttribute::Visibility: return encodeEither(EndOrVisible, true, value, out);
    case LineAttribute::PenNumber: out.start(PenNumber, value); return;
    case LineAttribute::Width: out.start(Width, 0).addAll(request.reals); return;
    case LineAttribute::WidthScaling: out.start(Width, 1).addAll(request.reals); return;
    case LineAttribute::WholePen:
      encodeColour(value, out);
      out.start(Width, 0).addAll(request.reals);
      return encodeEither(PenOrStyle, false, request.ints[1], out);
    case LineAttribute::BrokenLine: return;
  }
}

template <class Point>
void encodePolygons(RecordType type, int32_t styleWord, const BasicPolygonSet<Point>& polygons, RecordBuffer& out) {
  // No polygons would read as a rectangle. A fill of the window's outline alone gets one without vertices.
  const bool outlineAlone = polygons.empty() && fillStyleOf(styleWord).boundary;
  if (polygons.empty() && !outlineAlone) return;
  out.start(type, hatchstyles_.softwareFill + 2 * static_cast<int64_t>(polygons.size() + outlineAlone)).add(styleWord);
  if (outlineAlone) out.add(0).add(0).add(Box2{});
  for (const BasicPolygonView<Point> polygon : polygons) {
    out.add(static_cast<int32_t>(polygon.vertices.size())).add(polygon.ident).add(polygon.box).addAll(polygon.vertices);
  }
}

void encodeReplacement(const Matrix4& matrix, RecordBuffer& out) {
  out.start(RecordType::Matrix, codeOf(MatrixUse::Replace)).add(matrix);
}

/// Follows transformSeenByProgram(). Mostly the identity is all that a transformation that is off needs, and then a
/// reference can still place the segment. A view would show through it, though.
void encodeSwitch(RecordBuffer& out) {
  recorder().matrixOwed = !vexo10_.transon && transforms_.current != Matrix4{};
  if (!vexo10_.transon && viewInUse()) out.start(RecordType::Switch, kSwitchedOff);
}

/// Comes before whatever may switch the transformation on, and before a tag, which must directly precede its matrix.
void encodeOwedMatrix(RecordBuffer& out) {
  if (!std::exchange(recorder().matrixOwed, false)) return;
  encodeReplacement(transforms_.current, out);
  out.start(RecordType::Switch, kSwitchedOff);
}

void encode(const StoreRequest& request, RecordBuffer& out) {
  using enum RecordType;
  const int32_t value = request.value;
  const auto asPosted = [&](RecordType type) { out.start(type, value).addAll(request.ints).addAll(request.reals); };
  switch (request.op) {
    case StoreOp::Arc: return asPosted(Arc);
    case StoreOp::Arc3D: return asPosted(Arc3D);
    case StoreOp::Dot: return asPosted(Dot);
    case StoreOp::Marker: return asPosted(Marker);
    case StoreOp::Facet: return asPosted(Facet);
    case StoreOp::Material: return asPosted(Material);
    case StoreOp::TextPlacement: return asPosted(TextPlace);
    case StoreOp::FacetAttributes: return asPosted(FacetStyle);
    case StoreOp::Matrix: return asPosted(Matrix);
    case StoreOp::LineAttributes: return encodeLineAttribute(request, out);
    case StoreOp::CharacterAttributes: return out.addFields(Characters, characterCount(value), liveCharacters());
    case StoreOp::Font: return out.addFields(Font, value, liveFont());
    case StoreOp::TextBlock: return out.addFields(TextBlock, value, liveTextBlock());
    case StoreOp::PolygonFill: return encodePolygons(Fill, request.ints[1], *request.polygons, out);
    case StoreOp::PolygonFill3D: return encodePolygons(Fill3D, request.ints[1], *request.polygons3, out);
    case StoreOp::RectangleFill: out.start(Fill, request.ints[0]).add(request.ints[1]).addAll(request.reals); return;
    case StoreOp::BrokenLine: return asPosted(BrokenLine);
    case StoreOp::TransformMode: out.start(Switch, value + 1); return;
    case StoreOp::Tag: out.start(Tag).add(value); return;
    case StoreOp::Text:
      out.start(Text, request.ints[0] + kKindsInCount * std::ssize(request.text)).add(request.ints[1]);
      out.addText(request.text).addAll(request.reals);
      return;
    default: return;
  }
}

void stopRecording() {
  if (openSegment() != 0) {
    editHeader(openSegment(), [](SegmentHeader& header) { header.extent = segstorestate_.drawnExtent; });
  }
  segstorestate_.header.openSegment = 0;
}

}  // namespace

void startRecording(int32_t segment, Opening opening) {
  const SegmentHeader header = headerOf(segment);
  segstorestate_.header.openSegment = segment;
  segstorestate_.openSegmentVisible = header.visible != 0;
  segstorestate_.drawnExtent = header.extent;

  RecordBuffer& out = recorder().buffer;
  out.clear();
  opening == Opening::Begins ? encodeSwitch(out) : recordLiveState(out);
  if (pixelgrowth_ != 1) out.start(RecordType::Width, kPixelGrowth).add(pixelgrowth_);
  out.start(RecordType::Width, kWidthUnit).add(viewport_.scale.y);
  segmentrecordwrite_(out);
}

void storeclose_() {
  closepolyline_();
  stopRecording();
  segstorestate_.openSegmentVisible = true;
}

void recordRequest(const StoreRequest& request) {
  if (openSegment() == 0) return;
  const std::span<const float> reals = request.reals;
  if (request.op == StoreOp::Draw) return recordDraw({reals[0], reals[1], reals[2]});
  closepolyline_();
  if (request.op == StoreOp::Move) return recordMove({reals[0], reals[1], reals[2]}, request.value != 0);
  if (request.op == StoreOp::Facet) widenExtentBy({static_cast<FacetKind>(request.value), reals});

  RecordBuffer& out = recorder().buffer;
  out.clear();
  if (request.op == StoreOp::Matrix || request.op == StoreOp::TransformMode || request.op == StoreOp::Tag) {
    encodeOwedMatrix(out);
  }
  encode(request, out);
  segmentrecordwrite_(out);
}

void closepolyline_() {
  Recorder& state = recorder();
  state.lastPoint.reset();
  if (state.polyline.empty()) return;
  state.buffer.clear();
  state.buffer.start(RecordType::Polyline, std::ssize(state.polyline)).addAll(state.polyline);
  state.polyline.clear();
  segmentrecordwrite_(state.buffer);
}

bool segmentrecordwrite_(const RecordBuffer& records) {
  if (openSegment() == 0) return false;
  if (appendRecords(openSegment(), records.words())) return true;
  stopRecording();
  vexoer_(Message::SegmentStoreFull);
  return false;
}

void recordheaderattributes_(const AttributeSnapshot& attributes, RecordBuffer& out) {
  using enum RecordType;
  const LineSnapshot& line = attributes.line;
  const MaterialSnapshot& materials = attributes.materials;
  out.addFields(Font, kWholeFont, attributes.font);
  out.addFields(Characters, codeOf(CharacterItem::All), attributes.characters);
  out.addFields(TextBlock, codeOf(TextBlockItem::All), attributes.textBlock);
  out.start(Line, line.visible);
  out.add(
      StoredLine{line.brokenStyle, line.colour, line.penType, line.lineEnd, line.pen, line.width, line.widthScaling});
  out.start(Material, codeOf(MaterialRecord::Colours)).add(materials.frontColour).add(materials.backColour);
  out.start(Material, codeOf(MaterialRecord::Indexes)).add(materials.frontIndex).add(materials.backIndex);
  out.start(FacetStyle, codeOf(FacetAttributeRecord::FillStyle)).add(materials.facetFillStyle);
}

void recordLiveState(RecordBuffer& out) {
  recordheaderattributes_(liveAttributes(), out);
  encodeReplacement(transformSeenByProgram(), out);
  encodeSwitch(out);
}

}  // namespace vexo
