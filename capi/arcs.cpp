// The 2D arc, dot and marker routines of the C interface.

#include "capi/convert.h"

using namespace vexo;

// The Fortran-convention routines take every argument by address. The parameters are already this
// function's own copies, so their addresses can be passed and direction can be overwritten without
// touching the caller's values.
void vDrawArcTo2D(float xc, float yc, float xe, float ye, int direction) {
  direction = arcDirection(direction);
  arcto2_(&xc, &yc, &xe, &ye, &direction);
}

void vDrawArcBy2D(float dxc, float dyc, float dxe, float dye, int direction) {
  direction = arcDirection(direction);
  arcby2_(&dxc, &dyc, &dxe, &dye, &direction);
}

// These two hand direction on as given, without the translation of V_CLOCKWISE and
// V_ANTICLOCKWISE.
void vIrcto2(float xc, float yc, float xe, float ye, int direction) { ircto2_(&xc, &yc, &xe, &ye, &direction); }
void vIrcby2(float dxc, float dyc, float dxe, float dye, int direction) { ircby2_(&dxc, &dyc, &dxe, &dye, &direction); }

void vSetArcIncrement(int chords) { arcinc_(&chords); }
void vSetArcTolerance(float tolerance) { arctol_(&tolerance); }

void vSetArcMode(int mode) {
  // Only mode 1 switches to 0; any other value, including 0 and negative ones, gives 1.
  const int deviceArcs = mode != 1;
  arcswi_(&deviceArcs);
}

void vEnqArcState(int* mode, int* increment, float* tolerance) { arcenq_(mode, increment, tolerance); }

void vDot(float radius) { dot_(&radius); }
void vDrawMarker(int marker) { symbol_(&marker); }

void vDrawPolymarkerTo2D(int count, const VPoint2D* points, int marker) {
  // The library wants x and y in separate arrays. Without memory, or with null points and a
  // positive count, the call is skipped.
  if (const Coordinates2D at(points, count); at) symto2_(at.x(), at.y(), &count, &marker);
}

void vDrawPolymarkerBy2D(int count, const VPoint2D* offsets, int marker) {
  if (const Coordinates2D at(offsets, count); at) symby2_(at.x(), at.y(), &count, &marker);
}
