/// Setting a line attribute as a program does: recorded in the open segment, then sent in the device's own form.
#pragma once

#include <cstdint>

namespace vexo {

void setLineColour(int32_t colour);
void setLineWidth(float width);
void setPenType(int32_t type);
void selectPen(int32_t colour, float width, int32_t type);
void setLineEnd(int32_t lineEnd);
void setLineVisibility(bool visible);
void setPenNumber(int32_t pen);
void setBrokenLine(int32_t style);

}  // namespace vexo
