// Measures a string, and sees it from the current point to the device.

#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/font_state.h"
#include "kernel/state/line_state.h"
#include "kernel/state/polygon_workspace.h"
#include "kernel/state/scoped.h"
#include "kernel/state/segment_state.h"
#include "kernel/state/string_anchor.h"
#include "kernel/stroke/current_point.h"
#include "kernel/text/font_choice.h"
#include "kernel/text/text.h"
#include "kernel/text/text_run.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

float widthByMetrics(std::string_view text) {
  if (fontstate_.effectivefont == 0) return static_cast<float>(text.size()) * chargeometry_.geowidth;
  int64_t units = 0;
  for (const char character : text) units += fontstate_.glyphs[glyphIndex(character)].advance();
  return static_cast<float>(units) * chargeometry_.geowidth / fontstate_.emsize;
}

/// The device agreed to the font and the size, and then declined the text. Its metrics do not fit the strokes.
void strokeInDevicesPlace(TextRun& run) {
  const ScopedValue deviceFont(fontstate_);
  const ScopedValue mode(vexo10_.hardchars, CharacterMode::SoftwareByDevice);
  loadfont_();
  softwareCharsOut(run);
}

void drawRun(TextRun& run) {
  if (vexo10_.hardchars != CharacterMode::Hardware) {
    softwareCharsOut(run);
  } else if (!hardwarecharsout_(run)) {
    strokeInDevicesPlace(run);
  }
  if (fontstate_.underscore) underline(run);
}

void warnOfDepth(float z) {
  if (vexo10_.windowmode != WindowMode::Off) return;
  if (z < vexo10_.devicewindow.zmin) warn(Message::BeyondLowerZLimit);
  if (z > vexo10_.devicewindow.zmax) warn(Message::BeyondUpperZLimit);
}

/// Only the starting point is transformed: the characters keep their size and angle on the paper.
void drawUntransformed(TextRun run) {
  if (vexo10_.perspective && clipstate_.lastPoint.w < kNearPlaneW) {
    warn(Message::PointBehindEye);
    return;
  }
  const Point3 end = withZ(run.at(run.length), run.start.z);
  if (linestyles_.current.visible) {
    warnOfDepth(run.start.z);
    if (!segstorestate_.withholdsDrawing()) {
      const TextRun given = run;
      const bool any = clipstring_(run);
      const Point2 along = chargeometry_.along();
      const float squared = dot(along, along);
      const float from = squared > 0 ? dot(run.start.xy() - given.start.xy(), along) / squared : 0;
      stringanchor_.keptOfRun = KeptRun{
          .from = from, .to = from + run.length, .any = any, .whole = any && run.text.size() == given.text.size()};
      if (any) {
        const TransformOff untransformed;
        drawRun(run);
      }
    }
  }
  vexo10_.tcur = end;
  resynccurrentpoint_();
  vexo10_.movepending = MovePending::Yes;
  vexo10_.dashphase = DashPhase::Restart;
}

/// A text block puts the start of each of its lines where the program says, without the transformation.
bool atTextBlockLine(Point2 pen) {
  return fontstate_.textblock && vexo10_.hardchars != CharacterMode::Transformed &&
         nearlyequal_(pen.x, fontstate_.blockx) && nearlyequal_(pen.y, fontstate_.blocky);
}

/// The pen of a string that goes on from the last is where the last placed it, wherever that went; on another device,
/// or through another viewport, the last one's point would not be this one's.
bool goesOnFromLastString(Point2 pen) {
  const StringAnchor& anchor = stringanchor_;
  return anchor.penAfterKnown && pen == anchor.penAfter && usertodevice_(pen) == anchor.penAfterOnDevice;
}

/// A line of a block that a new line started goes where the transformation took the string that the block goes on
/// from, and as far from it as the block put the line: placed by that string's anchor, it moves with it.
bool anchorAtBlockOfPen(StringAnchor& anchor) {
  if (!fontstate_.blockfrompen || !anchor.blockAnchor) return false;
  ++anchor.serial;
  anchor.point = *anchor.blockAnchor;
  anchor.device = usertodevice_(anchor.point);
  anchor.z = vexo10_.tcur.z;
  anchor.untransformed = false;
  anchor.laterBlockLine = false;
  return true;
}

}  // namespace

void anchorTextBlockAtPen() {
  StringAnchor& anchor = stringanchor_;
  const Point2 pen = vexo10_.tcur.xy();
  if (anchor.depth > 0 || goesOnFromLastString(pen)) {
    anchor.blockAnchor = anchor.untransformed ? std::nullopt : std::optional(anchor.point);
  } else {
    anchor.blockAnchor = pen;
  }
}

bool anchorStringAtBlockOfPen() { return stringanchor_.depth > 0 && anchorAtBlockOfPen(stringanchor_); }

OneString::OneString() {
  StringAnchor& anchor = stringanchor_;
  if (anchor.depth++ > 0) return;
  const Point2 pen = vexo10_.tcur.xy();
  if (goesOnFromLastString(pen)) return;
  const bool atBlockLine = atTextBlockLine(pen);
  if (atBlockLine && anchorAtBlockOfPen(anchor)) return;
  ++anchor.serial;
  anchor.point = pen;
  anchor.device = usertodevice_(pen);
  anchor.z = vexo10_.tcur.z;
  anchor.untransformed = atBlockLine;
  anchor.laterBlockLine = anchor.untransformed && fontstate_.blocklines > 0;
}

OneString::OneString(Point2 anchor, float z, bool untransformed) {
  if (stringanchor_.depth++ > 0) return;
  ++stringanchor_.serial;
  stringanchor_.point = anchor;
  stringanchor_.device = usertodevice_(anchor);
  stringanchor_.z = z;
  stringanchor_.untransformed = untransformed;
  stringanchor_.laterBlockLine = false;
}

void anchorStringAgain(Point2 anchor, bool untransformed) {
  StringAnchor& string = stringanchor_;
  if (string.depth == 0) return;
  ++string.serial;
  string.point = anchor;
  string.device = usertodevice_(anchor);
  string.z = vexo10_.tcur.z;
  string.untransformed = untransformed;
  string.laterBlockLine = untransformed && fontstate_.blocklines > 0;
}

OneString::~OneString() {
  StringAnchor& anchor = stringanchor_;
  if (--anchor.depth > 0) return;
  anchor.penAfter = vexo10_.tcur.xy();
  anchor.penAfterOnDevice = usertodevice_(anchor.penAfter);
  anchor.penAfterKnown = true;
}

float stringwidth_(std::string_view text) {
  const float width = widthByMetrics(text);
  if (vexo10_.hardchars != CharacterMode::Hardware || text.empty()) return width;
  setStringOperand(text);
  return offer(DriverOp::StringLength) ? vexo10_.rval / vexo10_.resolution / viewport_.scale.x : width;
}

void charsout_(std::string_view text) {
  if (vexo10_.windowmode == WindowMode::Outside) return;
  updatecharattributes_();
  if (text.empty()) return;
  const OneString string;

  DriverText copy;  // the text may lie in the buffer that driver calls overwrite
  text = copy.range(1, copy.assign(text));
  const ScopedValue noCapture(polyworkspace_.suspendedInPolygon, true);

  TextRun run{.text = text, .start = vexo10_.tcur, .length = stringwidth_(text)};
  if (vexo10_.hardchars == CharacterMode::Transformed) {
    run.start = vexo10_.ucur;
    drawRun(run);
  } else {
    drawUntransformed(run);
  }
}

}  // namespace vexo
