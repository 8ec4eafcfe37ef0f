/* A first drawing: a rosette and a caption, written to first_drawing.png. */

#include "vexo.h"

/* Draws the caption, then 24 copies of one petal by turning the axes about a shifted origin. */
int main(void) {
  const VPoint2D paper = {200, 170}; /* millimetres */
  const VPoint2D petal[] = {{46, 5}, {64, 0}, {46, -5}};

  vOpenVexo();
  vPng();
  vSetDeviceFilename("first_drawing.png", 0);
  vSetDrawingLimits(&paper, 0);

  vSetCharFont(11);
  vSetCharSize(9, 9);
  vSetStrJustify(0);
  vMoveTo2D(100, 10);
  vDisplayStr("Hello, Vexo");

  vShift2D(100, 97);
  for (int i = 0; i < 24; ++i) {
    vDefineHSV(20 + i, 15.0f * (float)i, 0.7f, 0.95f);
    vSetLineColour(20 + i);
    vMoveTo2D(8, 0);
    vFillPolygonTo2D(0, 0, 0, 3, petal);
    /* 24 turns of 15 degrees close the circle, and the hue moves by the same 15 each time. */
    vRotate2D(15);
  }
  vCloseVexo();
  return 0;
}
