/*
 * Draws dots, stroked figures and centred characters at the current point. drawMarker and drawDot
 * record first and then call markerout_ and dotout_, which draw with recording suppressed.
 * markerout_ picks the kind by the marker's number. Dots, and figures that do not follow the
 * transformation, are tested as a whole and may be offered to the driver; if it declines, they are
 * built here from a polygon or strokes. The work goes through the shared current point in vexo10_,
 * which is put back afterwards.
 */
#include "draw2d/markers.h"

#include <array>
#include <cmath>

#include "kernel/clip/region_clip.h"
#include "kernel/clip/viewport.h"
#include "kernel/device/driver.h"
#include "kernel/fill/polygon_fill.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/font_state.h"
#include "kernel/state/polygon_workspace.h"
#include "kernel/store/store_pages.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/pen.h"
#include "kernel/text/text.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

constexpr int32_t kDotMarker = 0;
constexpr int32_t kFirstCharacterMarker = 24;
constexpr int32_t kMarkersPerFont = 1000;

/// The strokes of markers 1 to 8 on a grid of sixths of the character size, whose centre is (3, 3). A code's two
/// digits are a column and a row; a negative code is a move, and 0 the end.
constexpr std::array<std::array<int16_t, 9>, 8> kFigures = {{
    {-11, 35, 51, 11},                      // triangle, apex up
    {-15, 55, 31, 15},                      // triangle, apex down
    {-13, 53, -31, 35},                     // plus
    {-11, 55, -15, 51},                     // cross
    {-11, 15, 55, 51, 11},                  // square
    {-31, 13, 35, 53, 31},                  // diamond
    {-12, 14, 25, 45, 54, 52, 41, 21, 12},  // octagon
    {-11, 55, -13, 53, -15, 51, -31, 35},   // asterisk
}};

/// Switching the transformation off and on derives the user point again, with rounding; this puts it back.
struct [[nodiscard]] CurrentPointKept {
  ScopedValue<Point3> user{vexo10_.ucur};
  ScopedValue<Point3> transformed{vexo10_.tcur};
};

bool followsTransformation() { return vexo10_.hardchars == CharacterMode::Transformed; }

/// A third of the character width. Characters that follow the transformation take its scale, as the figures beside
/// the dot do through their strokes.
float dotRadius() {
  const float radius = charattribs_.charwidth / 3;
  if (!followsTransformation() || !transformInForce()) return radius;
  const Matrix4& m = vexo10_.composite;
  // The root of the area scale in x and y: scales of 2 and 8 give 4. A mirroring transformation
  // makes the determinant negative, hence the absolute value under the root.
  return radius * std::sqrt(std::abs(m(kAxisX, kAxisX) * m(kAxisY, kAxisY) - m(kAxisX, kAxisY) * m(kAxisY, kAxisX)));
}

Point2 characterSize() { return {charattribs_.charwidth, charattribs_.charheight}; }

// The reach is half the box's size in each direction, measured from the transformed point.
Box2 aroundCurrentPoint(Point2 reach) { return Box2::spanning(vexo10_.tcur.xy() - reach, vexo10_.tcur.xy() + reach); }

void markerrangewarnings_(const Box2& box, float z) {
  const Box3& limits = vexo10_.devicewindow;
  warnOfCornersOffDevice(box);
  if (z < limits.zmin) warn(Message::BeyondLowerZLimit);
  if (z > limits.zmax) warn(Message::BeyondUpperZLimit);
}

/// A symbol cannot be cut, so a window or mask takes it whole or not at all. Without either it may overhang the edge.
bool isLeftOut(const Box2& box, Point3 centre) {
  const Box3& limits = clipstate_.limits;
  // Tested first, because comparisons with a NaN are false and the tests below could miss it.
  if (!isFinite(box.low()) || !isFinite(box.high())) return true;
  if (vexo10_.windowdim == 3 && (centre.z < limits.zmin || centre.z > limits.zmax)) return true;
  // With no window or mask, a centre inside the limits is enough, even if the box overhangs them.
  // In other cases the four corners, taken in order round the box, go to the clip test.
  if (vexo10_.windowmode == WindowMode::Off && !maskstate_.appliedByKernel() && limits.contains(centre.xy()))
    return false;
  return boxclipped_({box.low(), {box.xmin, box.ymax}, box.high(), {box.xmax, box.ymin}});
}

/// Decides whether a symbol that fills `box` is drawn, and if so brings the device to its centre.
bool prepareSymbol(const Box2& box) {
  if (isBehindEye(clipstate_.lastPoint)) {
    warn(Message::PointBehindEye);
    return false;
  }
  const Point3 centre = vexo10_.tcur;
  // The warnings come before the symbol can be dropped, so one that is left out or withheld is
  // still reported.
  if (vexo10_.windowmode == WindowMode::Off) markerrangewarnings_(box, centre.z);
  if (isLeftOut(box, centre) || segstorestate_.withholdsDrawing()) return false;

  setDevicePoint(usertodevice_(centre.xy()), centre.z);
  // The driver draws a symbol where the device is, so a move still pending has to be sent now. The
  // dash pattern starts afresh after it.
  if (vexo10_.movepending != MovePending::No) {
    send(DriverOp::MoveTo);
    vexo10_.movepending = MovePending::No;
    vexo10_.dashphase = DashPhase::Restart;
  }
  return true;
}

// Fills a polygon with its vertices at equal angles round the centre. Radius 2, stretch 1 and four
// vertices give offsets (2, 0), (0, 2), (-2, 0), (0, -2).
void fillDot(float radius, int32_t vertices, float stretch) {
  // Declared before the transformation is switched off, so it is destroyed after that is switched
  // on again and has the last word on the current point.
  const CurrentPointKept kept;
  const auto vertex = [&, centre = vexo10_.tcur.xy()](int32_t k) {
    const float angle = static_cast<float>(k) * kTwoPi / static_cast<float>(vertices);
    return centre + Point2{std::cos(angle) * stretch, std::sin(angle)} * radius;
  };
  vertexbuffer_.clear();
  vertexbuffer_.start(vertex(0));
  for (int32_t k = 1; k < vertices; ++k) vertexbuffer_.extend(vertex(k));
  // The vertices were worked out from the transformed point, so transforming them again would
  // misplace them.
  const TransformOff untransformed;
  fillpolygonset_({}, vertexbuffer_);
}

// Markers from 9 up share the last figure. The marker must be at least 1, as 0 would index outside
// the table.
void strokeFigure(int32_t marker) {
  const Point3 centre = vexo10_.ucur;
  const Point2 unit = characterSize() / 6;
  for (const int32_t code : kFigures[std::min<size_t>(marker, kFigures.size()) - 1]) {
    if (code == 0) break;
    // For the plus, -13 is column 1, row 3: a move to two sixths left of the centre. Then 53 draws
    // to two sixths right of it.
    const int32_t column = magnitude(code) / 10 - 3;
    const int32_t row = magnitude(code) % 10 - 3;
    const Point3 offset = {static_cast<float>(column) * unit.x, static_cast<float>(row) * unit.y, 0};
    movedraw_(centre + offset, code > 0 ? Pen::Down : Pen::Up);
  }
  movedraw_(centre, Pen::Up);
}

void strokePlainFigure(int32_t marker) {
  const CurrentPointKept kept;
  const TransformOff untransformed;
  // The line style is saved before the broken style and width are set to 0 for the strokes, and
  // sent again afterwards. The pen is flushed in between, so that the strokes use the plain
  // settings.
  savelinestyle_(0);
  brokenlineout_(0);
  applyLineWidth(0);
  flushpen_();
  strokeFigure(marker);
  linestyleresend_(0);
}

bool offerFigure(int32_t marker) {
  widensegmentextent_(aroundCurrentPoint(Point2{chargeometry_.geowidth, chargeometry_.geoheight} / 2));
  vexo10_.ival = marker;
  return offer(DriverOp::Symbol);
}

void figureMarker(int32_t marker) {
  const bool windowMissing = vexo10_.windowmode == WindowMode::Rectangle && vexo10_.windowkind == WindowKind::None;
  if (!linestyles_.current.visible || windowMissing) return;
  // These strokes go through the transformation one by one, so the test that takes a symbol whole
  // or not at all does not apply.
  if (followsTransformation()) return strokeFigure(marker);
  // Columns and rows run from 1 to 5 about a centre of 3, so the strokes reach at most two sixths,
  // a third of the character size, each way.
  if (!prepareSymbol(aroundCurrentPoint(characterSize() / 3))) return;
  // Software characters by request also mean software figures: the driver is then not even asked.
  if (vexo10_.hardchars == CharacterMode::SoftwareByRequest || !offerFigure(marker)) strokePlainFigure(marker);
}

/// Changes a character attribute for a while; the frame is derived again only if it differed.
template <class Value>
class [[nodiscard]] BorrowedAttribute {
 public:
  BorrowedAttribute(Value& attribute, Value value) : differs_(attribute != value), scoped_(attribute, value) {
    markChanged();
  }
  // This body runs before scoped_ puts the old value back. That does no harm, since the mark only
  // asks for a derivation at a later update, which sees the restored value.
  ~BorrowedAttribute() { markChanged(); }

 private:
  void markChanged() const {
    if (differs_) charupdate_.charstate = CharState::Changed;
  }

  // Must stay declared before scoped_: members are initialised in this order, and the comparison
  // needs the value from before the change.
  bool differs_;
  ScopedValue<Value> scoped_;
};

void drawCentred(char character) {
  const std::string_view text(&character, 1);
  const Point3 centre = vexo10_.ucur;
  // From the centre back to where the text starts: an unturned character 6 wide and 8 high starts
  // at (-3, -4).
  const Point2 offset = -chargeometry_.turn(Point2{stringwidth_(text), chargeometry_.geoheight} / 2);
  if (followsTransformation()) {
    movedraw_(targetOf(offset, Addressing::Relative), Pen::Up);
  } else {
    // Only the transformed point is shifted, and the move is left pending for the text output to
    // act on.
    vexo10_.tcur = vexo10_.tcur + withZ(offset, 0);
    vexo10_.movepending = MovePending::Yes;
  }
  charsout_(text);
  // Puts the current point back at the centre, whichever branch moved it.
  movedraw_(centre, Pen::Up);
}

void characterMarker(int32_t marker) {
  const bool upright = !followsTransformation();
  const RequestedCharMode requested = charupdate_.reqcharmode;
  // Fixed hardware sizes could not be centred.
  const bool avoidHardware = upright && requested == RequestedCharMode::Hardware;
  const BorrowedAttribute mode(charupdate_.reqcharmode, avoidHardware ? RequestedCharMode::Mixed : requested);
  // Marker 2065 is character 65 of font 2; 24 to 999 belong to font 0.
  const BorrowedAttribute font(fontstate_.fontnumber, marker / kMarkersPerFont);
  const BorrowedAttribute angle(charattribs_.strangle, upright ? 0 : charattribs_.strangle);
  const BorrowedAttribute slant(charattribs_.italicangle, upright ? 0 : charattribs_.italicangle);
  const ScopedValue noUnderscore(fontstate_.underscore, false);
  // Has to follow the borrowed attributes and precede the drawing, which centres the character by
  // the geometry derived here.
  updatecharattributes_();
  drawCentred(static_cast<char>(marker % kMarkersPerFont));
}

}  // namespace

void markerout_(int32_t marker) {
  if (vexo10_.windowmode == WindowMode::Outside || marker < 0) return;
  const RecordingSuppressed quiet;
  const ScopedValue notCaptured(polyworkspace_.suspendedInPolygon, true);
  updatecharattributes_();
  if (marker == kDotMarker) {
    dotout_(dotRadius());
  } else if (marker < kFirstCharacterMarker) {
    figureMarker(marker);
  } else {
    characterMarker(marker);
  }
}

void dotout_(float radius, float stretch) {
  if (!linestyles_.current.visible || vexo10_.windowmode == WindowMode::Outside) return;
  const RecordingSuppressed quiet;
  const Box2 box = aroundCurrentPoint({radius * stretch, radius});
  if (!prepareSymbol(box)) return;
  widensegmentextent_(box);
  vexo10_.rval = lengthtodevice_(radius);
  if (offer(DriverOp::Dot)) return;

  // About five vertices for each resolution step in the radius, so a side is some 1.3 steps long:
  // radius 2 at resolution 0.5 gives 20. With fewer than three there is no polygon, and the dot
  // becomes a line of no length.
  const int32_t vertices = std::min(nint(5 * radius / devresolution_), kMaxFillVertices);
  if (vertices >= 3) {
    fillDot(radius, vertices, stretch);
  } else {
    send(DriverOp::SolidLineTo);  // to where the device already is
  }
}

// The point is recorded before the drawing, and even if markerout_ then draws nothing.
void drawMarker(int32_t marker) {
  const float reals[] = {vexo10_.ucur.x, vexo10_.ucur.y, vexo10_.ucur.z};
  record({.op = StoreOp::Marker, .value = marker, .reals = reals});
  markerout_(marker);
}

void drawDot(float radius, float stretch) {
  const float reals[] = {vexo10_.ucur.x, vexo10_.ucur.y, vexo10_.ucur.z, radius};
  record({.op = StoreOp::Dot, .reals = reals});
  dotout_(radius, stretch);
}

void drawPolymarker(const CoordinateArrays& points, int32_t count, Addressing addressing, int32_t marker) {
  if (count < 0) vexoer_(Message::NegativePointCount);
  if (count < 1) return;
  // Done once before the loop, so a negative marker is reported once and not at each point.
  marker = absOrWarn(marker, Message::NegativeMarker);
  for (int32_t i = 0; i < count; ++i) {
    // A marker leaves the current point where it was, so relative points add up: (1, 0) given
    // twice from the origin marks (1, 0) and (2, 0).
    pointout_(points.target(i, addressing), Pen::Up);
    drawMarker(marker);
  }
}

}  // namespace vexo

using namespace vexo;

void marker_(const int* marker) {
  vexosc_(RoutineClass::Output, "vDrawMarker");
  drawMarker(absOrWarn(*marker, Message::NegativeMarker));
}

void symto2_(const float* x, const float* y, const int* count, const int* marker) {
  vexosc_(RoutineClass::Output, "vDrawPolymarkerTo2D");
  drawPolymarker({x, y}, *count, Addressing::Absolute, *marker);
}

void symby2_(const float* dx, const float* dy, const int* count, const int* marker) {
  vexosc_(RoutineClass::Output, "vDrawPolymarkerBy2D");
  drawPolymarker({dx, dy}, *count, Addressing::Relative, *marker);
}
