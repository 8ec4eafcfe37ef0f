// The exported routines for lines, polylines, markers and filled polygons in space.

#include "draw2d/fills.h"
#include "draw2d/markers.h"
#include "draw2d/point_output.h"
#include "kernel/frame/entry_check.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// The common path of the routines that take a single point. Each supplies the name for the entry
// check, and the pen settles both the class of the routine and whether a line is drawn.
void step(std::string_view name, Point3 p, Addressing addressing, Pen pen) {
  // A move is checked under a class of its own, because it draws nothing. The check precedes any
  // work on the point.
  vexosc_(pen == Pen::Down ? RoutineClass::Output : RoutineClass::Move, name);
  // Both kinds of addressing are resolved here, so pointout_ needs only a target and a pen.
  pointout_(targetOf(p, addressing), pen);
}

}  // namespace

void movto3_(const float* x, const float* y, const float* z) {
  step("vMoveTo3D", {*x, *y, *z}, Addressing::Absolute, Pen::Up);
}

// The values are a displacement, which targetOf turns into a position.
void movby3_(const float* dx, const float* dy, const float* dz) {
  step("vMoveBy3D", {*dx, *dy, *dz}, Addressing::Relative, Pen::Up);
}

void linto3_(const float* x, const float* y, const float* z) {
  step("vDrawLineTo3D", {*x, *y, *z}, Addressing::Absolute, Pen::Down);
}

void linby3_(const float* dx, const float* dy, const float* dz) {
  step("vDrawLineBy3D", {*dx, *dy, *dz}, Addressing::Relative, Pen::Down);
}

// Any value but 0 counts as set for both flags. With absolute 0 and penDown 1 this draws as
// linby3_ does, but the entry check is given the name vDraw3D.
void draw3_(const float* x, const float* y, const float* z, const int* absolute, const int* penDown) {
  step("vDraw3D", {*x, *y, *z}, *absolute ? Addressing::Absolute : Addressing::Relative,
       *penDown ? Pen::Down : Pen::Up);
}

// The whole polyline passes under one entry check, unlike a series of calls to linto3_, which are
// checked point by point.
void polto3_(const float* x, const float* y, const float* z, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawPolylineTo3D");
  drawPolyline({x, y, z}, *count, Addressing::Absolute);
}

void polby3_(const float* dx, const float* dy, const float* dz, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawPolylineBy3D");
  drawPolyline({dx, dy, dz}, *count, Addressing::Relative);
}

// The counts array has an entry for each line, while the coordinates of all lines share x, y and
// z: counts of 3 and 2 take five points. There is no relative form, so no addressing is passed.
void plsto3_(const int* lineCount, const int* counts, const float* x, const float* y, const float* z) {
  vexosc_(RoutineClass::Output, "vDrawPolylineSet3D");
  drawPolylineSet({x, y, z}, counts, *lineCount);
}

void symto3_(const float* x, const float* y, const float* z, const int* count, const int* marker) {
  vexosc_(RoutineClass::Output, "vDrawPolymarkerTo3D");
  drawPolymarker({x, y, z}, *count, Addressing::Absolute, *marker);
}

void symby3_(const float* dx, const float* dy, const float* dz, const int* count, const int* marker) {
  vexosc_(RoutineClass::Output, "vDrawPolymarkerBy3D");
  drawPolymarker({dx, dy, dz}, *count, Addressing::Relative, *marker);
}

// The fill and line numbers are passed on unchecked by this routine. The boundary flag becomes a
// bool, so -1 and 1 mean the same.
void pofto3_(const int* fill, const int* line, const int* boundary, const float* x, const float* y, const float* z,
             const int* count) {
  vexosc_(RoutineClass::Output, "vFillPolygonTo3D");
  fillFromCurrentPoint({*fill, *line, *boundary != 0}, {x, y, z}, *count, Addressing::Absolute);
}

void pofby3_(const int* fill, const int* line, const int* boundary, const float* dx, const float* dy, const float* dz,
             const int* count) {
  vexosc_(RoutineClass::Output, "vFillPolygonBy3D");
  fillFromCurrentPoint({*fill, *line, *boundary != 0}, {dx, dy, dz}, *count, Addressing::Relative);
}

// Here polygonCount is the number of entries in counts, not of vertices. As in plsto3_, no
// addressing is passed.
void psfto3_(const int* fill, const int* line, const int* boundary, const int* polygonCount, const int* counts,
             const float* x, const float* y, const float* z) {
  vexosc_(RoutineClass::Output, "vFillPolygonSet3D");
  fillPolygonSet({*fill, *line, *boundary != 0}, {x, y, z}, counts, *polygonCount);
}
