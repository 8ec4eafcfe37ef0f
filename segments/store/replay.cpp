/*
 * Draws stored segments again by turning each record into a call of the routine that draws its
 * primitive or sets its attribute. segmentreplay_ and drawReference set up a SegmentWalk and fresh
 * width units, then hand over to drawRecords, which takes one record after another until the walk
 * ends. Attribute records act on global state that the primitives after them read, so the order of
 * the records has to be kept. segmentredraw_ adds the choice of mode and the upkeep of the header,
 * and eraseSegment builds on that. Temporary settings are held by scoped objects, which have to
 * outlive the drawing they cover.
 */
#include "segments/store/replay.h"

#include <cmath>

#include "draw2d/arcs.h"
#include "draw2d/markers.h"
#include "draw2d/text/attribute_changes.h"
#include "draw2d/text/string_pen.h"
#include "draw2d/text/text_output.h"
#include "draw3d/primitives/arcs.h"
#include "draw3d/render/lights.h"
#include "draw3d/render/materials.h"
#include "draw3d/render/textures.h"
#include "kernel/clip/polygon_workspace.h"
#include "kernel/colour/colour_table.h"
#include "kernel/state/device_description.h"
#include "kernel/state/font_state.h"
#include "kernel/state/rendering.h"
#include "kernel/stroke/pen.h"
#include "kernel/text/text.h"
#include "segments/store/primitives.h"
#include "segments/store/stored_frame.h"
#include "segments/store/walk.h"

namespace vexo {
namespace {

/// How the widths of the records being drawn become widths under the present viewport. Widths keep their size on the
/// device when the viewport changes, in a redraw as in a live drawing.
struct WidthUnits {
  // Multiplies a recorded width to give the width to draw with. It stays a normal number, so
  // takeWidthUnit can divide by it.
  float factor = 1;
  bool ownsWidthInForce = true;  ///< false while a referenced segment draws with the referrer's width
  // Noted from a kPixelGrowth record and kept until the next one or the end of this drawing.
  float recordedGrowth = 1;      ///< of the device's pixels, while the records were made
};
// segmentreplay_ and drawReference each put in a fresh value through a ScopedValue, so a drawing
// started within another leaves the outer units as they were.
WidthUnits widthunits_;

/// What the pixels have grown by since the records were made; widths and text keep their pixels through it.
float growthSinceRecording() {
  // A growth of 2 now against 1 then gives 2. A recorded 0 gives infinity or NaN, which isnormal
  // refuses, so the result is 1.
  const float growth = pixelgrowth_ / widthunits_.recordedGrowth;
  return std::isnormal(growth) ? growth : 1;  // as for a damaged archive
}

float presentWidth(float width) { return width * widthunits_.factor; }

/// The width in force came from records, or from the header, in the units that end here.
void takeWidthUnit(float recordedScale) {
  // With 100 device units to a user unit when recorded, 200 now and no growth, the factor is 0.5:
  // a width of 0.02 becomes 0.01, which is 2 device units both times.
  const float factor = recordedScale / viewport_.scale.y * growthSinceRecording();
  const float next = std::isnormal(factor) ? factor : 1;  // a damaged archive keeps its widths as they are
  // The width in force has the old factor in it already, so that is divided out before the new one
  // goes in. At an old factor of 0.5 and a new one of 0.25, a width of 1 goes back to the recorded
  // 2 and becomes 0.5.
  if (widthunits_.ownsWidthInForce && next != widthunits_.factor) {
    applyLineWidth(linestyles_.current.width / widthunits_.factor * next);
  }
  // Set even where the width in force was left alone, as the Width and Line records that follow
  // are converted by it.
  widthunits_.factor = next;
}

Pen penOf(const Record& record) { return (record.count & kArcDrawn) != 0 ? Pen::Down : Pen::Up; }

void startAt(Point3 point) {
  flushpen_();
  movedraw_(point, Pen::Up);
}

void replayPolyline(const Record& record) {
  Operands data(record);
  // A count of 0 has no first point to take. A count of 3 gives one move with the pen up and two
  // strokes; a count of 1 gives the move alone.
  if (record.count > 0) startAt(data.take<Point3>());
  for (int32_t i = 1; i < record.count; ++i) movedraw_(data.take<Point3>(), Pen::Down);
}

void replayArc(const Record& record) {
  const auto reals = std::span(record.data).first<kArcRecordReals>();
  const Arc arc = arcOfRecord(reals);
  const Point3 start = {reals[9], reals[10], reals[11]};
  startAt(start);
  // The device draws the arc if the record asks for that and the present device may; otherwise it
  // is stroked here. The record's pen flag counts in the stroked case alone.
  if ((record.count & kArcByDevice) != 0 && deviceMayDrawArcs()) {
    sendcurrentpoint_();
    circleout_(arc);
  } else {
    arcstroke_(arc, start.z, penOf(record));
  }
}

void replayArc3D(const Record& record) {
  const Arc3 arc = arc3OfRecord(std::span(record.data).first<kArc3RecordReals>());
  startAt(arc.start);
  arcout3_(arc, penOf(record));
}

/// The recorded size of characters, grown with the pixels since, for as long as a text is drawn. A hardware size
/// chosen by its number is in pixels already.
class [[nodiscard]] GrownCharacters {
 public:
  GrownCharacters() {
    // With nothing to scale, grown_ stays false, so the destructor requests no size either. With a
    // growth of 2, a recorded width of 0.1 is requested as 0.2 for the text and as 0.1 again after
    // it.
    if (growth_ == 1 || charupdate_.charstate == CharState::ExplicitSize) return;
    requestCharSize(recorded_ * growth_);
    grown_ = true;
  }
  GrownCharacters(const GrownCharacters&) = delete;
  GrownCharacters& operator=(const GrownCharacters&) = delete;
  ~GrownCharacters() {
    if (grown_) requestCharSize(recorded_);
  }

 private:
  // These initialisers run before the constructor's body, so recorded_ has the size from before
  // the request.
  float growth_ = growthSinceRecording();
  Point2 recorded_ = {charattribs_.charwidth, charattribs_.charheight};
  bool grown_ = false;
};

/// `place` is missing from the records of older stores.
void replayText(const TextRecord& text, std::optional<TextBlockPlace> place) {
  const std::string_view characters = text.characters.view();
  // An empty text leaves the current point where it is. Past this line front() has a character to
  // return.
  if (characters.empty()) return;
  startAt(text.start);
  // Has to come before updatecharattributes_, so that the grown size is the one requested by then.
  // It lives to the end of the function, after the text is out.
  const GrownCharacters grown;
  updatecharattributes_();
  if (place) placeTextBlock(*place);
  const ScopedValue quiet(fontstate_.blockquiet, true);
  switch (text.kind) {
    case TextKind::CentredChar: return centredcharout_(characters.front());
    case TextKind::String: return stringout_(characters);
    case TextKind::PolylineTo: return stringpolylineto_(characters, text.x, text.y);
    case TextKind::PolylineBy: return stringpolylineby_(characters, text.x, text.y);
    case TextKind::Fitted: return fitstringout_(characters, text.from, text.to, text.fitMode);
    default: return drawLatin1(characters);
  }
}

void replayFill(const FillRecord& fill) {
  if (segstorestate_.withholdsDrawing()) return;
  flushpen_();
  hatchstyles_.softwareFill = fill.inSoftware;
  switch (fill.shape) {
    case FillShape::Rectangle: return rectfill_(fill.style, fill.rectangle);
    case FillShape::User: {
      // The vertices of this shape have no z of their own, so the current z is held at 0 while
      // they are filled.
      const ScopedValue flat(vexo10_.ucur.z, 0.0f);
      return fillpolygonset_(fill.style, fill.polygons);
    }
    case FillShape::User3D: return polygonsetfill3_(fill.style, fill.polygons3);
    case FillShape::Transformed:
      if (freeWorkspaceWords() > 0) return fillWorkspacePolygons(fill.style, fill.polygons);
      // A program that only retrieves segments has no reason to have a workspace.
      const FillAttributes attributes(fill.style);
      return devicefill_(fill.style, fill.polygons);
  }
}

/// The same shape, all in the background colour.
void eraseFacet(const FacetRecord& facet) {
  constexpr size_t kColourOfShadedPoint = 6;
  std::vector<float> reals;
  if (facet.kind == FacetKind::ShadedPolyline) {
    const Rgb background = colourtable_.entries[0];
    reals.assign(facet.reals.begin(), facet.reals.end());
    // Overwrites the three colour reals of each vertex and keeps the others. With n reals to a
    // vertex the places are 6 to 8, then n + 6 to n + 8, and so on, so the data has to be whole
    // vertices.
    for (size_t at = kColourOfShadedPoint; at < reals.size(); at += realsPerVertex(facet.kind)) {
      std::ranges::copy(std::array{background.red, background.green, background.blue}, &reals[at]);
    }
    return facetout_({facet.kind, reals});
  }
  // The other kinds are reduced to their positions, with device colour 0 at each vertex: a
  // triangle gives 9 reals and 3 colours.
  for (size_t i = 0; i < facet.vertexCount(); ++i) {
    const Point3 vertex = facet.vertex(i);
    reals.insert(reals.end(), {vertex.x, vertex.y, vertex.z});
  }
  facetout_({FacetKind::Coloured, reals, std::vector(facet.vertexCount(), devicecolour_(0))});
}

void replayFacet(const FacetRecord& facet) {
  if (segstorestate_.withholdsDrawing()) return;
  flushpen_();
  // Applying a Material record marks the table as changed, so what is pending has to go out before
  // the facet that uses it.
  sendPendingMaterials();
  widenExtentBy(facet);
  segdrawmode_.mode == SegmentDrawMode::Erase ? eraseFacet(facet) : facetout_(facet);
}

void replayMaterial(const Record& record) {
  Operands data(record);
  // Starts from the live values, as a record brings either two indexes or two colours: the pair it
  // lacks and the facet fill style stay as they are.
  MaterialSnapshot materials = liveMaterials();
  const bool indexes = record.count == codeOf(MaterialRecord::Indexes);
  (indexes ? materials.frontIndex : materials.frontColour) = data.take();
  (indexes ? materials.backIndex : materials.backColour) = data.take();
  apply(materials);
  // Tests the numbers as recorded: apply replaces an index out of range in the table, not in this
  // snapshot.
  if (indexes && materials.frontIndex == 0 && materials.backIndex == 0) materialout_();
}

void replayFacetStyle(const Record& record) {
  Operands data(record);
  const int32_t value = data.take();
  if (record.count == codeOf(FacetAttributeRecord::FillStyle)) {
    setFacetFillStyle(value == kOutlineFill ? kOutlineFill : kSolidFill);
  } else if (record.count == codeOf(FacetAttributeRecord::TextureMode)) {
    // The mode has been taken already, so the take() among the arguments gets the second word
    // whatever the order of evaluation.
    settexturemode_(std::max(value, 0), data.take());
  } else if (value == 1 || value == 2) {
    sendFaceProperties(value, data.take<FaceProperties>());
  }
}

void replayLineAttribute(const Record& record) {
  const int32_t count = record.count;
  // PenOrStyle and EndOrVisible pack two meanings into the count: the lowest bit tells which, the
  // rest is the value. A PenOrStyle count of 6 is pen type 3 and 7 is line style 3; an
  // EndOrVisible count of 1 is invisible and 3 visible.
  const bool second = count % 2 != 0;
  Operands data(record);
  switch (record.type) {
    case RecordType::BrokenLine: return brokenlineout_(count);
    case RecordType::Colour: return applyLineColour(count);
    case RecordType::PenNumber: return pennumberout_(count);
    case RecordType::PenOrStyle: return second ? linestyleout_(count / 2) : applyPenType(count / 2);
    case RecordType::EndOrVisible: flushpen_(); return second ? linevisout_(count / 2 != 0) : lineendout_(count / 2);
    case RecordType::Width:
      if (count == kWidthUnit) return takeWidthUnit(data.take<float>());
      if (count == kPixelGrowth) {
        // Noted without rescaling anything: widths take it up at the next kWidthUnit record, texts
        // at the next Text record.
        widthunits_.recordedGrowth = data.take<float>();
        return;
      }
      if (count == 0) return applyLineWidth(presentWidth(usableWidth(data.take<float>())));
      linestyles_.widthScaling = usableFactor(data.take<float>());
      return resendLineWidth();
    case RecordType::Line: {
      const auto line = data.take<StoredLine>();
      // The visibility is the count itself. The width gets its factor here, while apply replaces
      // values that cannot be used.
      return apply(LineSnapshot{count, line.brokenStyle, line.colour, presentWidth(line.width), line.penType,
                                line.lineEnd, line.pen, line.widthScaling});
    }
    default: return;
  }
}

/// Colour 0 is the paper's while a segment is erased, unless the program defined colour 0 itself.
class [[nodiscard]] PaperColour {
 public:
  PaperColour() {
    const std::optional<Rgb> paper = colourtable_.deviceBackground;
    if (!paper || *paper == colourtable_.entries[0]) return;
    // The old colour has to be noted before the definition replaces it. While replaced_ is empty,
    // the destructor defines nothing.
    replaced_ = colourtable_.entries[0];
    define(*paper);
  }
  PaperColour(const PaperColour&) = delete;
  PaperColour& operator=(const PaperColour&) = delete;
  ~PaperColour() {
    if (replaced_) define(*replaced_);
  }

 private:
  /// The operand of a definition is also what a program enquires with index -1.
  static void define(Rgb colour) {
    const Rgb operand = vexo46_.rgb;
    definecolour_(0, colour);
    vexo46_.rgb = operand;
  }

  std::optional<Rgb> replaced_;
};

void drawRecords(SegmentWalk& walk) {
  FillRecord fill;
  std::vector<int32_t> colours;
  std::optional<TextBlockPlace> place;
  // Set before the first record is read, so a segment without records counts too.
  framecontrol_.pictureNotEmpty = true;
  while (const Record* record = walk.next()) {
    Operands data(*record);
    switch (record->type) {
      case RecordType::Polyline: replayPolyline(*record); break;
      case RecordType::Arc: replayArc(*record); break;
      case RecordType::Arc3D: replayArc3D(*record); break;
      case RecordType::TextPlace: place = TextBlockPlace{record->count != 0, data.take<Point2>()}; break;
      // The exchange empties place, so a TextPlace record serves the next text, even with other
      // records between them, and no text after that.
      case RecordType::Text: replayText(textOf(*record), std::exchange(place, std::nullopt)); break;
      case RecordType::Facet: replayFacet(facetOf(*record, colours)); break;
      case RecordType::Material: replayMaterial(*record); break;
      case RecordType::FacetStyle: replayFacetStyle(*record); break;
      case RecordType::Fill:
      case RecordType::Fill3D:
        fill.decode(*record);
        replayFill(fill);
        break;
      case RecordType::Dot:
        startAt(data.take<Point3>());
        dotout_(magnitude(data.take<float>()));
        break;
      case RecordType::Marker:
        startAt(data.take<Point3>());
        markerout_(record->count);
        break;
      default: replayLineAttribute(*record);
    }
  }
}

}  // namespace

// Returns the user box with its limits swapped. For x from 0 to 100 that is 100 to 0, and widening
// it by a point at 30 gives 30 to 30. A width still below 0 tells eraseSegment that nothing was
// drawn.
Box2 emptyExtent() {
  const Box2& user = viewport_.userBox;
  return {user.xmax, user.xmin, user.ymax, user.ymin};
}

void segmentreplay_(int32_t segment, const SegmentHeader& header, SegmentDrawMode mode) {
  const ScopedValue drawMode(segdrawmode_.mode, mode);
  const ScopedValue shown(segstorestate_.openSegmentVisible, true);
  std::optional<StoredFrame> frame;
  // A segment whose frame equals the live one, or is refused by isUsable, is drawn without a
  // StoredFrame.
  if (header.frame != liveFrame() && isUsable(header.frame)) frame.emplace(header.frame);

  const KeptTextureMode programs;
  SegmentWalk walk(SegmentWalk::Purpose::Draw);
  walk.enter(segment, header);
  // Starts at factor 1, which is what the header's width counts as until the first kWidthUnit
  // record converts it.
  const ScopedValue units(widthunits_, {});
  apply(header.attributes.line);
  apply(header.attributes.materials);
  drawRecords(walk);
}

void segmentredraw_(int32_t segment, SegmentDrawMode mode) {
  using enum SegmentDrawMode;
  SegmentHeader header = headerOf(segment);
  // A marked segment is drawn in Mark mode even when Normal was asked for, so while visible it
  // keeps its noted view and frame.
  if (header.marked && mode != Erase) mode = Mark;
  if (mode == Normal || !header.visible) {
    header.view = liveView();
    header.frame = liveFrame();
  }
  if (header.visible) {
    // Ends with this block, so the extent has to be copied into the header before the closing
    // brace.
    const ScopedValue extent(segstorestate_.drawnExtent, emptyExtent());
    if (mode == Erase) lightswitchout_(false);
    segmentreplay_(segment, header, mode);
    if (mode == Erase) lightswitchout_(true);
    // An erase leaves the noted extent alone, because eraseSegment reads it afterwards to find the
    // segments that overlap.
    if (mode == Normal || mode == Mark) header.extent = segstorestate_.drawnExtent;
    noteShown(segment, mode != Erase);
  }
  storeAt(segment, header);
}

void eraseSegment(int32_t segment) {
  if (!isShown(segment)) return;
  {
    // Has a block of its own, so that colour 0 is itself again before other segments are redrawn.
    const PaperColour paper;
    segmentredraw_(segment, SegmentDrawMode::Erase);
  }
  if (!vexv41_.renders3D() || shadingdepth_.shading == 0) return;
  const Box2 erased = headerOf(segment).extent;
  if (erased.width() < 0) return;
  for (const int32_t other : segmentsInCreationOrder()) {
    if (other == segment) continue;
    const SegmentHeader header = headerOf(other);
    if (header.visible && isShown(other) && header.extent.overlaps(erased)) segmentredraw_(other);
  }
}

void drawReference(int32_t selector) {
  const KeptTextureMode programs;
  SegmentWalk walk(SegmentWalk::Purpose::Draw);
  walk.enterReference(selector);
  // The width in force has the referrer's factor in it, so takeWidthUnit must not rescale it. No
  // header is applied here: the records start from the attributes in force.
  const ScopedValue units(widthunits_, {.ownsWidthInForce = false});
  drawRecords(walk);
}

}  // namespace vexo
