// 2D lines, line attributes and pens.

#include "capi/convert.h"

using namespace vexo;

void vMoveTo2D(float x, float y) { movto2_(&x, &y); }
void vMoveBy2D(float dx, float dy) { movby2_(&dx, &dy); }
void vDrawLineTo2D(float x, float y) { linto2_(&x, &y); }
void vDrawLineBy2D(float dx, float dy) { linby2_(&dx, &dy); }
void vDraw2(float x, float y, int absolute, int penDown) { draw2_(&x, &y, &absolute, &penDown); }

// The points are split into separate x and y arrays, as the routine expects. If that fails the
// line is silently left out.
void vDrawPolylineTo2D(int count, const VPoint2D* points) {
  if (const Coordinates2D at(points, count); at) polto2_(at.x(), at.y(), &count);
}

void vDrawPolylineBy2D(int count, const VPoint2D* offsets) {
  if (const Coordinates2D by(offsets, count); by) polby2_(by.x(), by.y(), &count);
}

// The count passed on is that of `kept`, not the caller's, because filtering can leave fewer lines
// than were given. `kept` is declared first since `set` is built from its lines; a mismatch
// between the count and the arrays would make the routine read the wrong lines.
void vDrawPolylineSet2D(int count, const VPolyline2D* lines) {
  const NonEmptyPolylines kept(lines, count);
  if (const PointSet2D set(kept.lines.data(), kept.count); set) plsto2_(&kept.count, set.counts(), set.x(), set.y());
}

// The setters here pass the address of their own parameter, so the routine never sees the caller's
// variable. The matching enquiries hand on the caller's pointer unchecked, and it must point to
// storage for the result.
void vSetLineColour(int colour) { lincol_(&colour); }
void vEnqLineColour(int* colour) { colenq_(colour); }
void vSetLineWidth(float width) { linwid_(&width); }
void vEnqLineWidth(float* width) { widenq_(width); }
void vSetLineWidthScaling(float factor) { widsca_(&factor); }
void vEnqLineWidthScaling(float* factor) { widscq_(factor); }
void vSetLineWidthMode(int mode) { widswi_(&mode); }
void vEnqLineWidthMode(int* mode) { widswq_(mode); }
void vSetLineEnd(int lineEnd) { linend_(&lineEnd); }
void vEnqLineEnd(int* lineEnd) { endenq_(lineEnd); }
void vSetLineVis(int visible) { linvis_(&visible); }
void vEnqLineVis(int* visible) { visenq_(visible); }

void vSetBrokenLine(int style) { broken_(&style); }
void vEnqBrokenLine(int* style) { broenq_(style); }
void vSwitchBrokenLineStyles(int sign) { brkmod_(&sign); }
void vSetBrokenLineMode(int mode) { brkswi_(&mode); }

// Kind comes first and then the three lengths. The four functions that pass a VBrokenLine all rely
// on this order, so a change to one has to be made in the others.
void vDefineBrokenLineStyle(int style, const VBrokenLine* definition) {
  brkdef_(&style, &definition->kind, &definition->length1, &definition->length2, &definition->length3);
}

void vEnqBrokenLineStyle(int style, VBrokenLine* definition) {
  brkenq_(&style, &definition->kind, &definition->length1, &definition->length2, &definition->length3);
}

// Takes no style number, unlike vDefineBrokenLineStyle, and passes just the four fields of the
// definition.
void vDashed(const VBrokenLine* definition) {
  dashed_(&definition->kind, &definition->length1, &definition->length2, &definition->length3);
}

void vDasenq(VBrokenLine* definition) {
  dasenq_(&definition->kind, &definition->length1, &definition->length2, &definition->length3);
}

void vSetLineStyle(int style) { linsel_(&style); }
void vSaveLineStyle(int style) { linsav_(&style); }

// The six attributes follow the style number in the order that vEnqLineStyle uses too. Colour and
// pen type are both ints, so exchanging them would compile and go unnoticed.
void vDefineLineStyle(int style, const VLineStyle* definition) {
  const VLineStyle& line = *definition;
  lindef_(&style, &line.visibility, &line.brokenLine, &line.colour, &line.width, &line.penType, &line.lineEnd);
}

// The reference is not const because the routine writes through it, straight into the caller's
// struct. No copy is made, so a field that the routine leaves alone keeps its earlier value.
void vEnqLineStyle(int style, VLineStyle* definition) {
  VLineStyle& line = *definition;
  linenq_(&style, &line.visibility, &line.brokenLine, &line.colour, &line.width, &line.penType, &line.lineEnd);
}

void vSetPenType(int type) { pentyp_(&type); }
void vEnqPenType(int* type) { typenq_(type); }
void vPensel(int colour, float width, int type) { pensel_(&colour, &width, &type); }
// Gives back colour, width and type in the order in which vPensel takes them.
void vEnqSelectedPen(int* colour, float* width, int* type) { penenq_(colour, width, type); }
void vPennum(int pen) { pennum_(&pen); }
void vNumenq(int* current, int* taken) { numenq_(current, taken); }
void vLinpen(int style, int pen) { linpen_(&style, &pen); }
// The style is an input and the pen is the result, so only the pen goes through the caller's
// pointer.
void vLinpnq(int style, int* pen) { linpnq_(&style, pen); }
void vPendef(int pen, float width, int type) { pendef_(&pen, &width, &type); }
// This takes its width and type by value, just as vPendef does, so it returns nothing to the
// caller. It is not the enquiry for vPendef.
void vPenend(int pen, float width, int type) { penend_(&pen, &width, &type); }
