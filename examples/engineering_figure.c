/* A loaded cantilever, dimensioned, above a graph of its deflection; written to each kind of file. */

#include <math.h>
#include <stdio.h>

#include "file_devices.h"
#include "vexo.h"

/* Draws the whole figure through one draw function, which drawOnFileDevices calls once for each
   kind of file. paperX and paperY map distance and sag onto kGraph, and the beam takes its ends
   from the same constant, so beam, grid and curves line up. The text helpers set justification and
   angle on every call, while pushAxes moves the axes and must be paired with vPopTransform. Line
   colour, width and dash pattern persist, so the functions that change them set them back. */
enum { kBlack = 1, kRed = 2, kBlue = 7, kGreen = 11, kGrid = 12, kSteel = 13 };
enum { kOutline = -1, kSolid = 0, kSectionHatch = 4 };
enum { kLeft = -1, kCentred = 0, kRight = 1 };

/* A steel tube of 100 x 60 x 8 mm; lengths in millimetres, forces in newtons. */
static const float kSpan = 2000, kDepth = 100, kBreadth = 60, kWall = 8, kYoungsModulus = 210e3f;

/* The graph on the paper. The beam is drawn over it, to the same scale. */
static const VLimits2D kGraph = {40, 240, 28, 138};
/* The heaviest load, 6000 N, bends the tip by 27.0 mm, so 30 keeps the curves inside the graph;
   raise it if the loads grow. */
static const float kLargestDeflection = 30, kBeamAxis = 195;

/* A distance of 500 lands at 40 + 200 * 500 / 2000 = 90. */
static float paperX(float distance) { return kGraph.xmin + (kGraph.xmax - kGraph.xmin) * distance / kSpan; }
/* Sag grows downwards from the top of the graph: 0 gives 138 and 15 gives 83. */
static float paperY(float sag) { return kGraph.ymax - (kGraph.ymax - kGraph.ymin) * sag / kLargestDeflection; }

static float deflection(float load, float distance) {
  /* Second moment of area of the hollow tube, the outer rectangle less the bore: about 2.83
     million mm to the fourth power. */
  const float inertia = (kBreadth * powf(kDepth, 3) - (kBreadth - 2 * kWall) * powf(kDepth - 2 * kWall, 3)) / 12;
  return load * distance * distance * (3 * kSpan - distance) / (6 * kYoungsModulus * inertia);
}

static void line(float x1, float y1, float x2, float y2) {
  vMoveTo2D(x1, y1);
  vDrawLineTo2D(x2, y2);
}

static void text(float x, float y, int justification, float angle, const char* string) {
  vSetStrJustify(justification);
  vSetStrAngle(angle);
  vMoveTo2D(x, y);
  vDisplayStr(string);
}

static void number(float x, float y, int justification, float angle, float value) {
  char digits[16];
  snprintf(digits, sizeof digits, "%g", value);
  text(x, y, justification, angle, digits);
}

/* Until the matching vPopTransform, the x axis starts at (x, y) and runs at the angle. */
static void pushAxes(float x, float y, float angle) {
  vPushTransform();
  vShift2D(x, y);
  vRotate2D(angle);
}

/* The sign of length sets which way the head points: 4 puts the barbs to the right of the tip, so
   it points left, and -4 does the reverse. */
static void arrowhead(float tip, float length) {
  const VPoint2D barbs[] = {{tip + length, length / 4}, {tip + length, -length / 4}};
  vMoveTo2D(tip, 0);
  vFillPolygonTo2D(kSolid, 0, 0, 2, barbs);
}

/* Dimensions the edge that runs from (x, y) at the angle, on its left. */
static void dimension(float x, float y, float angle, float length, float offset, float value) {
  pushAxes(x, y, angle);
  line(0, 2, 0, offset + 2);
  line(length, 2, length, offset + 2);
  vShift2D(0, offset);
  line(0, 0, length, 0);
  arrowhead(0, 4);
  arrowhead(length, -4);
  /* The angle is passed on although the axes are already turned, so that the value is written
     along the edge. */
  number(length / 2, 2, kCentred, angle, value);
  vPopTransform();
}

static void drawBeam(void) {
  const VLimits2D wall = {kGraph.xmin - 12, kGraph.xmin, kBeamAxis - 22, kBeamAxis + 22};
  /* This is 200 by 10 on paper, the 2000 by 100 tube at 1:10. */
  const VLimits2D beam = {kGraph.xmin, kGraph.xmax, kBeamAxis - 5, kBeamAxis + 5};
  vFillRect(kSectionHatch, 0, &wall);
  vFillRect(kSolid, kSteel, &beam);
  vFillRect(kOutline, 0, &beam);
  line(wall.xmax, wall.ymin, wall.xmax, wall.ymax);
  dimension(beam.xmin, beam.ymax, 0, beam.xmax - beam.xmin, 23, kSpan);

  vSetLineColour(kRed);
  /* The axis runs up to the underside of the beam, so the head at 0 is at the lower end and the
     force points down. */
  pushAxes(beam.xmax, beam.ymin - 24, 90);
  line(0, 0, 24, 0);
  arrowhead(0, 7);
  vPopTransform();
  text(beam.xmax - 5, beam.ymin - 21, kRight, 0, "F");
  vSetLineColour(kBlack);
}

static void drawSection(float x, float y, float scale) {
  const float w = kBreadth * scale, h = kDepth * scale, t = kWall * scale;
  VPoint2D outer[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  VPoint2D inner[] = {{x + t, y + t}, {x + w - t, y + t}, {x + w - t, y + h - t}, {x + t, y + h - t}};
  /* One set of two outlines, because filling them one after the other would hatch the bore as
     well. */
  const VPolyline2D tube[] = {{4, outer}, {4, inner}};
  const VBrokenLine centreLine = {2, 12, 8, 1};
  vFillPolygonSet2D(kSectionHatch, 0, 0, 2, tube);
  vFillPolygonSet2D(kOutline, 0, 0, 2, tube);
  dimension(x, y + h, 0, w, 10, kBreadth);
  dimension(x, y, 90, h, 10, kDepth);
  text(x + w / 2, y - 13, kCentred, 0, "Section, wall 8");

  vDashed(&centreLine);
  line(x - 4, y + h / 2, x + w + 4, y + h / 2);
  line(x + w / 2, y - 4, x + w / 2, y + h + 4);
  vSetBrokenLine(0);
}

static void drawAxes(void) {
  /* Steps of 250 are exact in a float, so the last line falls on kSpan itself. */
  for (float distance = 0; distance <= kSpan; distance += 250) {
    vSetLineColour(kGrid);
    line(paperX(distance), kGraph.ymin, paperX(distance), kGraph.ymax);
    vSetLineColour(kBlack);
    number(paperX(distance), kGraph.ymin - 7, kCentred, 0, distance);
  }
  for (float sag = 0; sag <= kLargestDeflection; sag += 5) {
    vSetLineColour(kGrid);
    line(kGraph.xmin, paperY(sag), kGraph.xmax, paperY(sag));
    vSetLineColour(kBlack);
    number(kGraph.xmin - 3, paperY(sag) - 2, kRight, 0, sag);
  }
  vFillRect(kOutline, 0, &kGraph);
  text(paperX(kSpan / 2), kGraph.ymin - 17, kCentred, 0, "Distance from the wall (mm)");
  text(kGraph.xmin - 17, paperY(kLargestDeflection / 2), kCentred, 90, "Deflection (mm)");
}

static void drawDeflection(float load, int colour) {
  enum { kPoints = 9 };
  VPoint2D points[kPoints];
  char label[48];
  for (int i = 0; i < kPoints; ++i) {
    /* Steps of 250 mm, so each of the 9 points lies on a vertical grid line. */
    const float distance = kSpan * (float)i / (kPoints - 1);
    points[i] = (VPoint2D){paperX(distance), paperY(deflection(load, distance))};
  }
  vSetLineColour(colour);
  vSetLineWidth(0.7f);
  vDrawSplineTo2D(kPoints, points, 0, 0);
  vSetLineWidth(0);
  vDot(1.2f);
  snprintf(label, sizeof label, "F = %g kN: %.1f mm", load / 1000, deflection(load, kSpan));
  text(kGraph.xmax + 5, points[kPoints - 1].y - 2, kLeft, 0, label);
  vSetLineColour(kBlack);
}

static void draw(void) {
  vDefineRGB(kGreen, 0, 0.5f, 0.2f);
  vDefineRGB(kGrid, 0.85f, 0.85f, 0.85f);
  vDefineRGB(kSteel, 0.8f, 0.86f, 0.92f);

  vSetCharFont(11);
  vSetCharSize(6, 6);
  text(kGraph.xmin - 12, 239, kLeft, 0, "Cantilever under an end load");
  vSetCharFont(1);
  vSetCharSize(4, 4);
  text(kGraph.xmin, kGraph.ymax + 6, kLeft, 0, "w = F x*E2*A (3L - x) / 6EI,   E = 210 kN/mm*E2*A");

  drawBeam();
  drawSection(282, kBeamAxis - 25, 0.5f);
  drawAxes();
  drawDeflection(2000, kGreen);
  drawDeflection(4000, kBlue);
  drawDeflection(6000, kRed);
}

int main(void) {
  const VPoint2D paper = {338, 254};
  vOpenVexo();
  drawOnFileDevices("engineering_figure", paper, draw);
  vCloseVexo();
  return 0;
}
