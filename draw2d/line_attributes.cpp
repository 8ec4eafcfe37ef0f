/*
 * Records each change of a line attribute and then sends it to the device. Where the device takes
 * attributes separately, colour, width and pen type go out one by one. Otherwise a change to one
 * of them becomes a whole pen, with the other two taken from the current line style.
 */
#include "draw2d/line_attributes.h"

#include "kernel/state/device_description.h"
#include "kernel/stroke/pen.h"

namespace vexo {

void setLineColour(int32_t colour) {
  const LineStyle& line = linestyles_.current;
  if (!kernelflags_.separateAttributes) return selectPen(colour, line.width, line.penType);
  recordlineattribute_(LineAttribute::Colour, colour);
  linecolourout_(colour);
}

void setLineWidth(float width) {
  const LineStyle& line = linestyles_.current;
  if (!kernelflags_.separateAttributes) return selectPen(line.colour, width, line.penType);
  recordlineattribute_(LineAttribute::Width, 0, 0, width);
  linewidthout_(width);
}

void setPenType(int32_t type) {
  const LineStyle& line = linestyles_.current;
  if (!kernelflags_.separateAttributes) return selectPen(line.colour, line.width, type);
  recordlineattribute_(LineAttribute::PenType, type);
  pentypeout_(type);
}

// The setters above call this only while the flag is clear, and this calls them only while it is
// set, so the calls cannot go round in a circle.
void selectPen(int32_t colour, float width, int32_t type) {
  if (kernelflags_.separateAttributes) {
    setPenType(type);
    setLineColour(colour);
    setLineWidth(width);
  } else {
    recordlineattribute_(LineAttribute::WholePen, colour, type, width);
    penselout_(colour, width, type);
  }
}

void setLineEnd(int32_t lineEnd) {
  recordlineattribute_(LineAttribute::LineEnd, lineEnd);
  lineendout_(lineEnd);
}

void setLineVisibility(bool visible) {
  recordlineattribute_(LineAttribute::Visibility, visible);
  linevisout_(visible);
}

void setPenNumber(int32_t pen) {
  recordlineattribute_(LineAttribute::PenNumber, pen);
  pennumberout_(pen);
}

void setBrokenLine(int32_t style) {
  recordlineattribute_(LineAttribute::BrokenLine, style);
  brokenlineout_(style);
}

}  // namespace vexo
