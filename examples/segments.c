/* One gear wheel, kept as a segment, then copied, turned and picked; written to each kind of file. */

#include "file_devices.h"
#include "vexo.h"

enum { kBlack = 1, kRed = 2, kSteel = 11 };
enum { kSolid = 0 };
enum { kTooth = 1, kWheel = 2, kFirstGear = 10, kGears = 100 };
enum { kTeeth = 16 };

static void defineWheel(void) {
  const VPoint2D tooth[] = {{0, 0},     {21.6f, -4.3f}, {21.8f, -2.8f}, {27, -1.2f},
                            {27, 1.2f}, {21.8f, 2.8f},  {21.6f, 4.3f}};
  vOpenSeg(kTooth);
  vSetLineColour(kSteel);
  vFillPolygonTo2D(kSolid, 0, 0, 7, tooth);
  vSetLineColour(kBlack);
  vMoveTo2D(tooth[1].x, tooth[1].y);
  vDrawPolylineTo2D(5, tooth + 2);

  vOpenSeg(kWheel);
  vMoveTo2D(0, 0); /* the origin, about which the wheel will turn */
  for (int i = 0; i < kTeeth; ++i) {
    vInsertSegRef(kTooth);
    vRotate2D(360.0f / kTeeth);
  }
  vMoveTo2D(6, 0);
  vDrawArcTo2D(0, 0, 6, 0, V_ANTICLOCKWISE);
  vCloseSeg();
  vSetTransform(-1);
}

static void show(void) {
  int picked = -1;
  vDefineRGB(kSteel, 0.72f, 0.78f, 0.85f);
  vSetSegMarkColour(kRed);
  vDefineSegGroup(kGears, kFirstGear, kFirstGear + 3);
  vDrawSeg(kGears);

  vSetSegHit(-1, 1);
  vEnqSegHit(&picked, 140, 62, 0.01f);
  vMarkSeg(picked, 1);
}

int main(void) {
  const VPoint2D paper = {220, 100}; /* millimetres */

  /* The store erases by painting over, so the arranging is done where nobody sees it. */
  vOpenVexo();
  vDummy();
  vSetSegMode(2);
  vSetWindowMode(2); /* clip without warnings: the wheel is built about 0, 0, partly off the paper */
  defineWheel();
  for (int i = 0; i < 4; ++i) {
    vOpenSeg(kFirstGear + i);
    vMoveTo2D(0, 0);
    vCopySeg(kWheel, 1);
    vSetSegTransform(kFirstGear + i, 1, 1, i % 2 ? 180.0f / kTeeth : 0, 35 + 50 * (float)i, 50);
  }

  drawOnFileDevices("segments", paper, show);
  vCloseVexo();
  return 0;
}
