/// One scene kept in segments, for judging a redraw, a move, an archive or a print against the live drawing of it.
#pragma once

#include "vexo.h"

namespace vexo::test {

/// The parts lie apart within 100 by 75 millimetres, so that one can be moved, and erased, without touching the others.
/// Each goes into a segment of its own number, from 1, when `inSegments` is true; `shift` moves the third part.
inline void drawSegmentScene(bool inSegments, VPoint2D shift = {0, 0}) {
  const auto part = [&](int number, auto draw) {
    if (inSegments) vOpenSeg(number);
    draw();
    if (inSegments) vCloseSeg();
  };
  part(1, [] {
    vSetLineWidth(1.5f);
    vMoveTo2D(5, 5);
    vDrawLineTo2D(40, 12);
    vSetLineWidth(0);
    vSetBrokenLine(2);
    vMoveTo2D(5, 20);
    vDrawLineTo2D(45, 20);
    vSetBrokenLine(0);
    const VLimits2D box = {55, 75, 5, 20};
    vFillRect(3, 0, &box);
  });
  part(2, [] {
    vSetCharSize(2.5f, 3);
    vMoveTo2D(5, 65);
    vDisplayStr("Two*Nlines");
    vSetStrJustify(1);
    vMoveTo2D(95, 65);
    vDisplayStr("Right");
    vSetStrJustify(-1);
    vStartTextBlock(35, 50);
    vDisplayStr("In a*Nblock");
    vMoveToNextLine();
    vDisplayStr("goes on");
  });
  part(3, [&] {
    vMoveTo2D(80 + shift.x, 30 + shift.y);
    vDrawArcBy2D(5, 0, 0, 0, V_ANTICLOCKWISE);
    for (const int marker : {3, 5, 8}) {
      vMoveTo2D(static_cast<float>(65 + 3 * marker) + shift.x, 45 + shift.y);
      vDrawMarker(marker);
    }
  });
}

}  // namespace vexo::test
