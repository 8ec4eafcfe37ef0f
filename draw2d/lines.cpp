// The exported moves, lines and polylines in 2D.

#include "draw2d/point_output.h"
#include "kernel/frame/entry_check.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// The pen decides the class of the entry check, so a move is not checked as output. The check
// comes before the target is worked out, as a relative step depends on the current point.
void step(std::string_view name, Point2 p, Addressing addressing, Pen pen) {
  vexosc_(pen == Pen::Down ? RoutineClass::Output : RoutineClass::Move, name);
  pointout_(targetOf(p, addressing), pen);
}

}  // namespace

void movto2_(const float* x, const float* y) { step("vMoveTo2D", {*x, *y}, Addressing::Absolute, Pen::Up); }
void movby2_(const float* dx, const float* dy) { step("vMoveBy2D", {*dx, *dy}, Addressing::Relative, Pen::Up); }
void linto2_(const float* x, const float* y) { step("vDrawLineTo2D", {*x, *y}, Addressing::Absolute, Pen::Down); }
void linby2_(const float* dx, const float* dy) { step("vDrawLineBy2D", {*dx, *dy}, Addressing::Relative, Pen::Down); }

// The two flags give the four routines above: absolute 0 with penDown 1 steps as linby2_ does. Any
// nonzero value counts as set.
void draw2_(const float* x, const float* y, const int* absolute, const int* penDown) {
  step("vDraw2D", {*x, *y}, *absolute ? Addressing::Absolute : Addressing::Relative, *penDown ? Pen::Down : Pen::Up);
}

void polto2_(const float* x, const float* y, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawPolylineTo2D");
  drawPolyline({x, y}, *count, Addressing::Absolute);
}

void polby2_(const float* dx, const float* dy, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawPolylineBy2D");
  drawPolyline({dx, dy}, *count, Addressing::Relative);
}

// The coordinates of all the lines share x and y; counts tells how many belong to each line.
void plsto2_(const int* lineCount, const int* counts, const float* x, const float* y) {
  vexosc_(RoutineClass::Output, "vDrawPolylineSet2D");
  drawPolylineSet({x, y}, counts, *lineCount);
}
