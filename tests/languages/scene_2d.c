/* A 2D scene through the C interface, call for call the same as scene_2d.f90. No two arguments of a call are equal, so
 * that any two that change places change the drawing. */

#include "vexo.h"

/* Absolute positions, shared by most parts of the scene. */
static VPoint2D points[6] = {{21, 33}, {47, 72}, {68, 41}, {59, 18}, {93, 27}, {84, 66}};
/* Displacements for the relative calls, each counted from the point before it. */
static VPoint2D steps[5] = {{7, 3}, {4, -9}, {-2, 11}, {8, 5}, {6, -1}};

static void lines(void) {
  const VBrokenLine chain = {2, 9, 4, 1.5f};
  const VLineStyle style = {1, 17, 6, 0.7f, 3, 2};
  /* Splits the same six points into a line of two and a line of four. */
  const VPolyline2D set[2] = {{2, points}, {4, points + 2}};

  vDefineRGB(11, 0.1f, 0.5f, 0.9f);
  vDefineHLS(12, 40, 0.3f, 0.8f);
  vDefineHSV(13, 200, 0.6f, 0.7f);
  vCiedef(14, 0.4f, 0.3f, 0.2f);
  vSetLineColour(vTrueCol(0.9f, 0.4f, 0.1f));
  vSetLineWidth(1.3f);
  vSetLineEnd(1);
  vMoveTo2D(12, 14);
  vDrawLineTo2D(31, 19);
  vMoveBy2D(3, 5);
  vDrawLineBy2D(17, -4);
  /* Defined before line style 5, whose second field is also 17. */
  vDefineBrokenLineStyle(17, &chain);
  vDefineLineStyle(5, &style);
  vSetLineStyle(5);
  vDrawPolylineTo2D(6, points);
  vDrawPolylineBy2D(5, steps);
  vSetBrokenLine(0);
  vSetLineWidth(0.2f);
  vDrawPolylineSet2D(2, set);
}

static void arcs(void) {
  vMoveTo2D(90, 80);
  vDrawArcTo2D(75, 70, 61, 97, V_ANTICLOCKWISE);
  vDrawArcBy2D(9, -6, 21, 4, V_CLOCKWISE);
  vIrcto2(71, 64, 99, 52, 1);
  /* The arcs above were drawn in the mode already in force, and the next two follow this mode and
     tolerance, so both settings reach the driver. */
  vSetArcMode(1);
  vSetArcTolerance(0.7f);
  vDrawArcBy2D(-8, 3, -13, 11, V_ANTICLOCKWISE);
  vIrcby2(5, 7, 12, -2, 0);
  vDot(2.5f);
  vDrawMarker(6);
  vDrawPolymarkerTo2D(6, points, 2);
  vDrawPolymarkerBy2D(5, steps, 7);
}

static void curves(void) {
  /* Four points are given but there is room for five, because raising the degree adds a control
     point. */
  VPoint2D control[5] = {{15, 22}, {38, 81}, {77, 63}, {96, 29}};
  int count = 4;

  vSetArcIncrement(4);
  vSetSplineTension(0.6f);
  vSetCurveAttribs2D(0.3f, 0.8f, -0.5f, 0.9f, 11, 26, 73, 88);
  vDrawAkimaTo2D(6, points, 1, -1);
  vDrawAkimaBy2D(5, steps, -1, 1);
  vDrawSplineTo2D(6, points, -1, 0);
  vDrawSplineBy2D(5, steps, 0, 1);
  vDrawCurveTo2D(6, points, 1, 0);
  vDrawCurveBy2D(5, steps, 0, -1);
  /* Updates the count through its address: the four points become five, the curve is drawn, and
     the reduction brings the count back for the second drawing. */
  vElevateBezier2D(&count, control);
  vDrawBezierTo2D(count, control);
  vReduceBezier2D(&count, control);
  vDrawBezierTo2D(count, control);
  vDrawBezierBy2D(5, steps);
}

static void fills(void) {
  const VHatchStyle hatch = {3.5f, 25, 1.2f, 0.4f, 70, 1};
  /* Two triangles, from the first three points and the last three. */
  const VPolyline2D set[2] = {{3, points}, {3, points + 3}};
  const VLimits2D rectangle = {23, 58, 31, 49};
  const VLimits2D panel = {104, 151, 117, 139};

  vDefineHatchStyle(20, &hatch);
  vMoveTo2D(16, 13);
  vFillPolygonTo2D(20, 5, 0, 6, points);
  vFillPolygonBy2D(3, 2, 0, 5, steps);
  vFillPolygonSet2D(4, 5, 0, 2, set);
  vFillRect(2, 7, &rectangle);
  vRfill(0, 4, &panel);
}

static void text(void) {
  vSetCharSize(2.6f, 3.9f);
  vSetStrAngle(12);
  vSetItalicAngle(8);
  vMoveTo2D(33, 57);
  /* The number routines below follow without a move, so each item depends on where the one before
     it ended. */
  vDisplayStr("Load ");
  vDisplayInteger(-472, 6);
  vDisplayRealFixed(3.14159f, 7, 3);
  vDisplayRealExponent(6280.5f, 11, 2);
  vDisplayRealFloat(-0.0123f, 10);
  vSetSoftChars();
  vSetStrExponent(0.5f, 0.7f, 0.6f, 0.3f);
  /* Sets the origin of the text block, from which vMoveToNextLine finds the next line. */
  vStartTextBlock(28, 83);
  vDisplayStr("m*E2");
  vMoveToNextLine();
  vFitCharStr("span", 19, 24, 67, 39, 2);
  vDisplayStrPolylineTo2D(6, points, "along");
}

static void transformed(void) {
  const VLimits2D user = {-5, 130, -8, 125};
  const VLimits2D picture = {6, 190, 9, 170};
  const VLimits2D window = {14, 101, 17, 79};
  const VLimits2D mask = {44, 62, 36, 55};
  const VMatrix2D matrix = {{0.9f, 0.2f, 3}, {-0.1f, 1.1f, 7}};

  /* The viewport, window and mask are set before the transforms, which then build on one another.
     Their order matters, because a shift before a rotation differs from one after it. */
  vSetViewport2D(&user, &picture);
  vSetWindow2D(&window);
  vSetMask2D(&mask);
  vShift2D(4, -6);
  vRotate2D(9);
  vScale2D(1.2f, 0.8f);
  vShear2D(2, 0.15f);
  vModifyTransform2D(matrix);
  /* Repeats figures from the earlier parts, so that the same input also passes through the
     transform, window and mask. */
  vDrawPolylineTo2D(6, points);
  vDrawArcTo2D(75, 70, 61, 97, V_CLOCKWISE);
  vFillPolygonTo2D(0, 5, 1, 6, points);
}

static void captured(void) {
  /* The ASCII codes of "Hi!". */
  static const int codes[3] = {72, 105, 33};
  /* The identifiers of the two polygons captured below. */
  static const int first[1] = {8}, second[1] = {3}, both[2] = {8, 3};
  const VBrokenLine dash = {1, 6, 2.5f, 0};
  const VMatrix2D matrix = {{1.05f, -0.15f, 2}, {0.1f, 0.95f, -4}};
  VMatrix2D built;

  /* Comes before the first capture and takes its room from the work array, which the caller must
     have made large enough. */
  vDefinePolygonWorkspace(5000);
  /* The identifier is set before the polygon starts, and the moves and lines up to vEndPolygon
     become its outline. */
  vSetPolygonIdent(8);
  vStartPolygon();
  vMoveTo2D(30, 40);
  vDrawLineTo2D(70, 45);
  vDrawLineTo2D(55, 80);
  vEndPolygon();
  vSetPolygonIdent(3);
  vStartPolygon();
  vMoveTo2D(62, 22);
  vDrawLineTo2D(91, 35);
  vDrawLineTo2D(77, 58);
  vEndPolygon();
  vSelectPolygons(both, 2);
  vSetFillMode(1);
  vFillSelectedPolygons(6, 4, 1);
  vSetFillMode(0);
  vDrawPolygonBound(2);
  /* The window and mask lists name captured polygons, so both have to exist by now. Each is used
     once as window, and the second also as mask. */
  vSetPolygonWindow(second, 1);
  vDrawPolylineTo2D(6, points);
  vSetPolygonWindow(first, 1);
  vSetPolygonMask(second, 1);
  vDrawPolylineBy2D(5, steps);
  /* Mask and window are switched off again, otherwise they would clip the rest of the scene. */
  vSetMaskMode(0);
  vSetWindowMode(0);

  vSetLineWidthScaling(1.6f);
  vSetLineWidthMode(2);
  /* Keeps the present line attributes as style 9, which is selected again once the dashed line is
     drawn. */
  vSaveLineStyle(9);
  vDashed(&dash);
  vSetBrokenLineMode(3);
  vMoveTo2D(17, 26);
  vDrawLineTo2D(88, 61);
  vSetLineStyle(9);

  /* The pop restores this transform, so the matrices in between do not reach the text below or the
     part drawn after this one. */
  vPushTransform();
  vSetTransform2D(matrix);
  vBuildMatrix2D(11, 13, 5, -3, 21, 1.4f, 0.6f, built);
  vModifyTransform2D((const float(*)[3])built); /* C before C23 does not add the const itself */
  vDrawArcTo2D(60, 50, 71, 44, V_ANTICLOCKWISE);
  vPopTransform();

  vSetMixedChars();
  vSetCharSizePoint(11);
  /* Earlier text used a star as the escape character, as in "m*E2"; from here on it is the hash
     sign. */
  vSetEscapeChar('#');
  vSetStrUnderscore(1);
  vSetStrJustify(0);
  vSetInterlineSpace(1.7f);
  vDefineNullChar(2);
  vMoveTo2D(41, 36);
  vDisplayStr("10#E3#A ok");
  vAscii(codes, 3);
  vDisplayAsciiChar(64);
  vStrcen('Q');
  vSetHardCharSize(3, 1);
  vDisplayStrPolylineBy2D(5, steps, "byway");
}

/* Attributes set in one part stay in force for the next, so the order of the parts is itself part
   of the scene and must agree with the Fortran program. The transformed part comes last because it
   leaves its transform, window and mask in place. */
void drawSceneFromC(void) {
  lines();
  arcs();
  curves();
  fills();
  text();
  captured();
  transformed();
}
