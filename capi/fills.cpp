// Fills, hatch styles and the polygon workspace.
#include "capi/convert.h"

using namespace vexo;

void vSetFillMode(int mode) { filswi_(&mode); }

// The routine takes the fields one by one, in the same order as in vEnqHatchStyle. The two
// argument lists must stay in step, or a style read back would have its values exchanged.
void vDefineHatchStyle(int style, const VHatchStyle* hatch) {
  hatdef_(&style, &hatch->spacing, &hatch->angle, &hatch->param1, &hatch->param2, &hatch->param3, &hatch->flag);
}

void vEnqHatchStyle(int style, VHatchStyle* hatch) {
  hatenq_(&style, &hatch->spacing, &hatch->angle, &hatch->param1, &hatch->param2, &hatch->param3, &hatch->flag);
}

void vFillPolygonBy2D(int fill, int line, int boundary, int n, const VPoint2D* steps) {
  if (Coordinates2D by(steps, n); by) pofby2_(&fill, &line, &boundary, by.x(), by.y(), &n);
}

void vFillPolygonTo2D(int fill, int line, int boundary, int n, const VPoint2D* points) {
  if (Coordinates2D at(points, n); at) pofto2_(&fill, &line, &boundary, at.x(), at.y(), &n);
}

void vFillPolygonSet2D(int fill, int line, int boundary, int n, const VPolyline2D* polygons) {
  // A negative count in one of the polygons leaves no usable point total, so this test comes
  // before the points are gathered. The routine then gets -1 in place of n: five polygons, one
  // with a count of -3, are passed as -1. The arrays are null on this path, so the routine must
  // not read them when the count is negative.
  constexpr int kNegative = -1;
  if (hasNegativeCount(polygons, n)) return psfto2_(&fill, &line, &boundary, &kNegative, nullptr, nullptr, nullptr);
  if (PointSet2D set(polygons, n); set) psfto2_(&fill, &line, &boundary, &n, set.counts(), set.x(), set.y());
}

void vFillRect(int fill, int line, const VLimits2D* rectangle) {
  rtfill_(&fill, &line, &rectangle->xmin, &rectangle->ymin, &rectangle->xmax, &rectangle->ymax);
}

// Takes the same arguments in the same order as vFillRect; only the routine behind it differs.
void vRfill(int fill, int line, const VLimits2D* rectangle) {
  rfill_(&fill, &line, &rectangle->xmin, &rectangle->ymin, &rectangle->xmax, &rectangle->ymax);
}

void vDefinePolygonWorkspace(int words) { polbuf_(&words); }
void vClearPolygonWorkspace() { polcle_(); }
void vStartPolygon() { polbeg_(); }
void vEndPolygon() { polend_(); }
void vSetPolygonIdent(int ident) { polidn_(&ident); }
void vSetPolygonMode(int mode) { polswi_(&mode); }

// A null list is accepted only when it is empty. (nullptr, 0) still reaches the routine, while
// (nullptr, 3) is dropped without a message because there are no three idents to read.
void vSelectPolygons(const int* idents, int n) {
  if (idents || n < 1) polsel_(idents, &n);
}
// Follows the null rule of vSelectPolygons.
void vSetPolygonWindow(const int* idents, int n) {
  if (idents || n < 1) polwin_(idents, &n);
}
// Follows the null rule of vSelectPolygons.
void vSetPolygonMask(const int* idents, int n) {
  if (idents || n < 1) polmas_(idents, &n);
}

void vEnqPolygonList(int* idents, int max, int* length) { pollis_(idents, &max, length); }
void vEnqPolygonWindowList(int* idents, int max, int* length) { powlis_(idents, &max, length); }
void vEnqPolygonMaskList(int* idents, int max, int* length) { pomlis_(idents, &max, length); }

void vFillSelectedPolygons(int fill, int line, int boundary) { vfill_(&fill, &line, &boundary); }
void vDrawPolygonBound(int line) { polbnd_(&line); }
void vPolygonHit(int* ident, float x, float y, float aperture) { polhit_(ident, &x, &y, &aperture); }
