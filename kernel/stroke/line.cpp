/*
 * Takes one piece through the choice between solid and broken lines and hands it on to the width
 * stage or to the dash cutter. Those stages answer with a Drawn value, and generateline_ turns
 * that into the pending-move state from which the next piece starts.
 */
#include "kernel/stroke/line.h"

#include <utility>

#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/line_state.h"
#include "kernel/stroke/stages.h"

namespace vexo {
namespace {

Drawn drawSolid(const LinePiece& piece) {
  const Drawn drawn = widelineout_(piece, DriverOp::LineTo, {});
  return drawn == Drawn::Declined ? widelineout_(piece, DriverOp::SolidLineTo, {}) : drawn;
}

bool deviceCanDash() {
  if (brokenlines_.alwaysSoftware || vexo10_.dashaccepted == DashAccepted::No) return false;
  if (linestyles_.widthMode == LineWidthMode::Never) return true;
  if (linestyles_.widthMode == LineWidthMode::Always) return false;
  if (linestyles_.current.lineEnd != kButtEnd && halfWidthInPens() > 0) return false;
  // Of the kernel's ways to make width, only strokes along the line can carry the device's dashes.
  return vexv40_.widelines == WideLines::NestedOutlines || !kernelMakesWidth(true);
}

Drawn drawBroken(const LinePiece& piece) {
  // The position is what is left of the current element, so a restart gives it the whole first
  // fraction. This must be done before drawDashes, which reads these fields.
  if (vexo10_.dashphase == DashPhase::Restart) {
    dashstate_.position = dashstate_.fractions[0];
    vexo10_.dashrest = dashstate_.repeat * dashstate_.position;
    vexo10_.dashelement = 0;
    vexo10_.dashphase = DashPhase::InDash;
  }
  const Drawn drawn = deviceCanDash() ? widelineout_(piece, DriverOp::LineTo, {}) : Drawn::Declined;
  return drawn == Drawn::Declined ? drawDashes(piece) : drawn;
}

}  // namespace

void generateline_(const LinePiece& piece) {
  armRangeWarnings();
  if (vexo10_.movepending == MovePending::Yes) vexo10_.dashphase = DashPhase::Restart;

  Drawn drawn = Drawn::Elsewhere;
  if (isFinite(piece)) {
    drawn = dashstate_.kind == 0 ? drawSolid(piece) : drawBroken(piece);
  } else {
    rangewarnings_(piece.to);
  }

  vexo10_.movepending = drawn == Drawn::ToEnd ? MovePending::No : MovePending::KeepingDashes;
  // The flag is read and cleared here. A cut end thus overrides even ToEnd, and the next piece
  // starts with a move and a fresh pattern.
  if (std::exchange(vexo10_.moveafter, false)) vexo10_.movepending = MovePending::Yes;
}

}  // namespace vexo
