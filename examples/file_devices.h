/* Runs one drawing function on each kind of file device, so that the results can be compared. */

#ifndef FILE_DEVICES_H
#define FILE_DEVICES_H

#include <stdio.h>

#include "vexo.h"

static void drawToFile(const char* name, const char* extension, VPoint2D paper, void (*draw)(void)) {
  char file[80];
  snprintf(file, sizeof file, "%s.%s", name, extension);
  vSetDeviceFilename(file, 0);
  vSetDrawingLimits(&paper, 0);
  draw();
  vCloseDevice();
}

/* Writes NAME.png, NAME.eps, NAME.wmf, NAME.dxf, NAME.sav and NAME.cgm. The paper is in millimetres. */
static void drawOnFileDevices(const char* name, VPoint2D paper, void (*draw)(void)) {
  enum { kColours = 1, kTrueColour = 4, kBox = 3, kWholePage = 0 };
  const int epsOptions[] = {kColours, kTrueColour, kBox, kWholePage};
  const float cgmLimit = 327;

  vPng();
  drawToFile(name, "png", paper, draw);

  vEpsexp(paper.x, paper.y, 0, 0, 4, epsOptions);
  drawToFile(name, "eps", paper, draw);

  vWmfp(300, 0, 0, 1000, 1000); /* the frame then follows the drawing limits */
  vSetColourInfo(0, kTrueColour);
  drawToFile(name, "wmf", paper, draw);

  vDxf();
  drawToFile(name, "dxf", paper, draw);

  vSavdra();
  drawToFile(name, "sav", paper, draw);

  vCgmbi();
  if (paper.x > cgmLimit) vDefinePictureUnits(cgmLimit / paper.x);
  drawToFile(name, "cgm", paper, draw);
}

#endif
