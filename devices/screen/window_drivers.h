/// The drivers of the graphics window and of the OpenGL window.
#pragma once

namespace vexo {

void mwindrv_();
void wogldv_();

}  // namespace vexo
