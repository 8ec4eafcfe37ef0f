/// The stages behind generateline_: dashes, then width, then clipping. Pieces are finite and in transformed
/// coordinates.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/device/driver_op.h"
#include "kernel/frame/message_numbers.h"
#include "kernel/geometry/line_piece.h"

namespace vexo {

enum class Drawn {
  Declined,   ///< by the device
  ToEnd,      ///< the device's pen now stands at the end of the piece
  Elsewhere,  ///< done, even if nothing showed, but the next line must begin with a move
};

/// The ends of a piece that get the current line end; the others are butt.
struct CappedEnds {
  bool start = true;
  bool end = true;
};

/// The most strokes or repeats made for one line. More could not be told apart on any device.
inline constexpr int32_t kMostStrokes = 100000;

/// Cuts a piece into the dashes of dashstate_, and leaves a continuous pattern ready for the next piece.
Drawn drawDashes(const LinePiece& piece);

/// The number of pen widths in half the line's width; a line with none is thin.
int32_t halfWidthInPens();

/// Whether the kernel must make the width, for a piece capped at both ends or for any other.
bool kernelMakesWidth(bool wholeLine);

/// Draws a piece at the current width, with strokes of the given operation.
Drawn widelineout_(const LinePiece& piece, DriverOp op, CappedEnds caps);

/// Sends what shows of a thin piece. Sets vexo10_.moveafter when the window cut its end.
Drawn clipsegment_(const LinePiece& piece, DriverOp op);

/// Whether the depth limits cut lines: they do unless a window in the plane is in force.
bool zLimitsCut();

/// The part of a piece within the depth limits; an end that is not cut comes back exactly.
std::optional<LinePiece> withinZLimits(const LinePiece& piece);

/// The area outside which nothing shows, widened by a margin.
Box2 visibleArea(float margin);

/// Likewise, but widened by the line's width as well.
Box2 areaThatCanShow(float margin);

/// While there is no window, warns of a point beyond the drawing limits; once a line for each limit.
void rangewarnings_(Point3 point);
void armRangeWarnings();

/// While one lives, each range warning comes once in all rather than once a line, arc or string: for a replay, whose
/// points are the file's rather than the program's.
class RangeWarningsOnce {
 public:
  RangeWarningsOnce();
  ~RangeWarningsOnce();
  RangeWarningsOnce(const RangeWarningsOnce&) = delete;
  RangeWarningsOnce& operator=(const RangeWarningsOnce&) = delete;
};

/// Whether a range warning is still due: always, but under RangeWarningsOnce after its first time.
bool rangeWarningDue(Message warning);

}  // namespace vexo
