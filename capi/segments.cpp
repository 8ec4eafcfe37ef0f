// The C routines for segments.

#include "capi/convert.h"
#include "kernel/geometry/numeric.h"

using namespace vexo;

// Passes segment operations on to kernel routines, which take their arguments by address. Most
// entries only add the addresses; the rest adapt data on the way. Matrices go through matrixIn
// before a call and matrixOut after one, streams are turned into unit numbers, and the enquiry of
// attributes rounds the angle. The segment state itself is held behind these routines, not here.
void vOpenSeg(int segment) { picbeg_(&segment); }
void vExtendSeg(int segment) { picext_(&segment); }
void vCloseSeg() { picend_(); }
void vEnqOpenSeg(int* segment) { picnum_(segment); }
void vDeleteSeg(int selector) { picdel_(&selector); }
void vRenameSeg(int segment, int newNumber) { picren_(&segment, &newNumber); }
void vDrawSeg(int selector) { picdra_(&selector); }
void vInsertSegRef(int selector) { picref_(&selector); }
void vCopySeg(int selector, int inPlace) { piccop_(&selector, &inPlace); }

void vSetSegVis(int selector, int visible) { picvis_(&selector, &visible); }
void vSetSegHit(int selector, int sensitive) { picsen_(&selector, &sensitive); }
void vMarkSeg(int selector, int marked) { picmar_(&selector, &marked); }
void vSetSegMarkColour(int colour) { sdfmar_(&colour); }
void vEnqSegHit(int* segment, float x, float y, float aperture) { pichit_(segment, &x, &y, &aperture); }

void vEnqSegAttribs(int segment, VSegAttribs* attributes) {
  // The structure is cleared first, so a field that the routine doesn't set reads as zero and not
  // as whatever the caller had there.
  VSegAttribs& a = *attributes = {};
  float degrees = 0;
  picenq_(&segment, &a.kind, &a.visibility, &a.detectability, &a.mark, &a.refX, &a.refY, &degrees);
  // The routine gives the angle as a real number but the structure takes the nearest whole degree,
  // so 89.6 becomes 90. vEnqSegTransform returns its angle unrounded.
  a.angle = nint(degrees);
}

void vDefineGroupRange(int first, int last) { ranggp_(&first, &last); }
void vDefineSegGroup(int group, int first, int last) { picfgp_(&group, &first, &last); }
void vRemoveSegGroup(int group) { picdgp_(&group); }
void vEnqSegGroup(int group, int* first, int* last) { grpenq_(&group, first, last); }

void vMoveSegBy2D(int selector, float dx, float dy) { picby_(&selector, &dx, &dy); }
void vMoveSegTo2D(int selector, float x, float y) { picto_(&selector, &x, &y); }

void vSetSegTransform(int selector, float sx, float sy, float degrees, float x, float y) {
  pictra_(&selector, &sx, &sy, &degrees, &x, &y);
}

void vEnqSegTransform(int segment, float* sx, float* sy, float* degrees, VPoint2D* position) {
  pictrq_(&segment, sx, sy, degrees, &position->x, &position->y);
}

// The converted matrix needs no name: a temporary lasts until the end of the full statement, and
// so through the call that reads its data.
void vSetSegTransform2D(int selector, const VMatrix2D matrix) { pictr2_(&selector, matrixIn(matrix).data()); }

void vEnqSegTransform2D(int segment, VMatrix2D matrix) {
  // The routine fills six values in its own order, and matrixOut then arranges them as the
  // caller's matrix. The array starts as zeros, so no undefined value can be passed on.
  std::array<float, 6> columns{};
  pictq2_(&segment, columns.data());
  matrixOut(columns, matrix);
}

void vInsertSegTag(int tag) { pictag_(&tag); }

void vEditSeg2D(int segment, int tag, const VMatrix2D matrix, int replace) {
  editr2_(&segment, &tag, matrixIn(matrix).data(), &replace);
}

void vEditSeg3D(int segment, int tag, const VMatrix3D matrix, int replace) {
  editr3_(&segment, &tag, matrixIn(matrix).data(), &replace);
}

void vSetSegMode(int mode) { sdfswi_(&mode); }
void vDefineSegWorkspace(int words) { sdfbuf_(&words); }
void vEnqSegWorkspace(int* size, int* unused) { sdfbfq_(size, unused); }

void vArchiveSegs(VStream stream) {
  // The routine takes the address of the unit number, so the converted handle needs a variable.
  const int unit = unitOf(stream);
  sdfarc_(&unit);
}

void vRetrieveSegs(VStream stream) {
  const int unit = unitOf(stream);
  sdfres_(&unit);
}
