/* Vexo: the Fortran-convention interface, declared for C and C++.
 *
 * Every argument is passed by reference. Strings are blank-padded, and their lengths follow all other arguments.
 * A Fortran program calls these routines without the trailing underscore. Each comment names the routine of vexo.h
 * that does the same and documents it. */
#ifndef VEXO_FORTRAN_H
#define VEXO_FORTRAN_H

#ifdef __cplusplus
extern "C" {
#endif

/* ==================================================================================================================
 * Library life cycle and workspace
 * ================================================================================================================== */

/* The work array that vSetWorkspaceLimit makes: words 1 to size, seen as reals or as integers. All 0 without one. */
typedef struct VexoWork {
  float* reals;
  int* integers;
  int size;
} VexoWork;
extern VexoWork vexowork;

/* Limits the library to words first to last of the work array; vSetWorkspaceLimit gives it all of them.
 * Errors: 19 the limits are out of order or outside the array, 149 they would cut off a buffer in use. */
void buflim_(const int* first, const int* last);
/* vEnqWorkspaceLimit, with the first word as well */
void buflnq_(int* first, int* last);
/* Announces that the work array may be limited. That is always so, and a program need not call it. Returns 0. */
int vexows_(void);
/* A word of the work array, as a real or as an integer; 0 for a word outside it. */
float vfwsgr_(const int* word);
int vfwsgi_(const int* word);

/* ==================================================================================================================
 * Errors and tracing
 * ================================================================================================================== */

/* ==================================================================================================================
 * Device control
 * ================================================================================================================== */

/* ==================================================================================================================
 * Vector file devices
 * ================================================================================================================== */

/* ==================================================================================================================
 * Image file devices
 * ================================================================================================================== */

/* ==================================================================================================================
 * CGM devices
 * ================================================================================================================== */

/* ==================================================================================================================
 * CGM interpreter
 * ================================================================================================================== */

/* ==================================================================================================================
 * Window devices
 * ================================================================================================================== */

/* ==================================================================================================================
 * Lines
 * ================================================================================================================== */

/* ==================================================================================================================
 * Line attributes
 * ================================================================================================================== */

/* ==================================================================================================================
 * Colours
 * ================================================================================================================== */

/* vDefineRGB, vDefineHLS, vDefineHSV, vCiedef */
void rgbdef_(const int* index, const float* red, const float* green, const float* blue);
void hlsdef_(const int* index, const float* hue, const float* lightness, const float* saturation);
void hsvdef_(const int* index, const float* hue, const float* saturation, const float* value);
void ciedef_(const int* index, const float* x, const float* y, const float* z);
/* vEnqRGB, vEnqHLS, vEnqHSV */
void rgbenq_(const int* index, float* red, float* green, float* blue);
void hlsenq_(const int* index, float* hue, float* lightness, float* saturation);
void hsvenq_(const int* index, float* hue, float* saturation, float* value);
/* vSetColourInfo, vEnqColourInfo */
void colset_(const int* count, const int* mode);
void colinf_(int* count, int* mode);
/* vTrueCol */
void trucol_(const float* red, const float* green, const float* blue, int* colour);

/* ==================================================================================================================
 * Arcs and markers
 * ================================================================================================================== */

/* vDrawArcTo2D, vDrawArcBy2D, vIrcto2, vIrcby2; a direction above 0 is anticlockwise */
void arcto2_(const float* xc, const float* yc, const float* xe, const float* ye, const int* direction);
void arcby2_(const float* dxc, const float* dyc, const float* dxe, const float* dye, const int* direction);
void ircto2_(const float* xc, const float* yc, const float* xe, const float* ye, const int* direction);
void ircby2_(const float* dxc, const float* dyc, const float* dxe, const float* dye, const int* direction);
/* vSetArcIncrement, vSetArcTolerance */
void arcinc_(const int* chords);
void arctol_(const float* tolerance);
/* vSetArcMode, but the other way round: 0 always draws chords, any other value allows the device's arcs */
void arcswi_(const int* mode);
/* vEnqArcState */
void arcenq_(int* mode, int* increment, float* tolerance);
/* vDot */
void dot_(const float* radius);
/* vDrawMarker */
void symbol_(const int* marker);
void marker_(const int* marker);
/* vDrawPolymarkerTo2D, vDrawPolymarkerBy2D */
void symto2_(const float* x, const float* y, const int* count, const int* marker);
void symby2_(const float* dx, const float* dy, const int* count, const int* marker);

/* ==================================================================================================================
 * Curves
 * ================================================================================================================== */

/* vDrawAkimaTo2D, vDrawAkimaBy2D */
void akito2_(const float* x, const float* y, const int* count, const int* start, const int* end);
void akiby2_(const float* dx, const float* dy, const int* count, const int* start, const int* end);
/* vDrawCurveTo2D, vDrawCurveBy2D */
void curto2_(const float* x, const float* y, const int* count, const int* start, const int* end);
void curby2_(const float* dx, const float* dy, const int* count, const int* start, const int* end);
/* vDrawSplineTo2D, vDrawSplineBy2D */
void splto2_(const float* x, const float* y, const int* count, const int* start, const int* end);
void splby2_(const float* dx, const float* dy, const int* count, const int* start, const int* end);
/* vSetSplineTension, vEnqSplineTension */
void splten_(const float* tension);
void tenenq_(float* tension);
/* vSetCurveAttribs2D, vEnqCurveAttribs2D */
void curset_(const float* startDx, const float* startDy, const float* endDx, const float* endDy, const float* beforeX,
             const float* beforeY, const float* afterX, const float* afterY);
void curenq_(float* startDx, float* startDy, float* endDx, float* endDy, float* beforeX, float* beforeY, float* afterX,
             float* afterY);
/* vDrawBezierTo2D, vDrawBezierBy2D */
void bezto2_(const float* x, const float* y, const int* count);
void bezby2_(const float* dx, const float* dy, const int* count);
/* vElevateBezier2D, vReduceBezier2D */
void bezel2_(float* x, float* y, int* count);
void bezre2_(float* x, float* y, int* count);

/* ==================================================================================================================
 * Point capture and interpolation
 * ================================================================================================================== */

/* vDefinePointWorkspace */
void pntbuf_(const int* words);
/* vSetPointMode, vEnqPointMode; 1 captures before the transformation and 2 after it */
void pntswi_(const int* mode);
void pntenq_(int* mode);
/* vReturnInternalPoints2D; the polylines follow one another in x and y, and lengths receives their point counts */
void pt2enq_(int* lengths, const int* maxLines, float* x, float* y, const int* maxPoints, int* pointCount,
             int* lineCount);
/* vInterpolateData2D; a mode other than 1 or 2 is overwritten with 1 */
void pt2int_(int* mode, const float* value, float* results, const int* maxResults, int* resultCount, const float* x,
             const float* y, const int* count);

/* ==================================================================================================================
 * Transformations
 * ================================================================================================================== */

/* ==================================================================================================================
 * Windows, viewports and masks
 * ================================================================================================================== */

/* ==================================================================================================================
 * Fills and hatching
 * ================================================================================================================== */

/* vSetFillMode */
void filswi_(const int* mode);
/* vDefineHatchStyle */
void hatdef_(const int* style, const float* spacing, const float* angle, const float* offsetAlong,
             const float* offsetAcross, const float* secondAngle, const int* crossed);
/* vEnqHatchStyle */
void hatenq_(const int* style, float* spacing, float* angle, float* offsetAlong, float* offsetAcross,
             float* secondAngle, int* crossed);
/* vFillPolygonTo2D */
void pofto2_(const int* fill, const int* line, const int* boundary, const float* x, const float* y, const int* n);
/* vFillPolygonBy2D */
void pofby2_(const int* fill, const int* line, const int* boundary, const float* dx, const float* dy, const int* n);
/* vFillPolygonSet2D, with the points of all polygons in a row. A negative n is error 182. */
void psfto2_(const int* fill, const int* line, const int* boundary, const int* n, const int* counts, const float* x,
             const float* y);
/* vFillRect, by opposite corners */
void rtfill_(const int* fill, const int* line, const float* x1, const float* y1, const float* x2, const float* y2);
/* vRfill, by opposite corners */
void rfill_(const int* fill, const int* line, const float* x1, const float* y1, const float* x2, const float* y2);

/* The last two are steps of the fill routines, with scratch areas given as word positions in the work array.
 *
 * Draws the lines of the last hatch pass, given five areas of edgeCount words and one of capacity words. The status
 * becomes 92 when an area is not in the array and -92 when a line had more than capacity crossings; else it stays. */
void vfgen_(const int* edges1, const int* edges2, const int* edges3, const int* edges4, const int* edges5,
            const int* edgeCount, const int* crossings, const int* capacity, int* status);
/* Clips the next count vertices of the fill that a driver is reading to the window. The result is rings of 7-word
 * records from record capacity downwards: x and y, counted from points, and the next record, counted from links.
 * Errors: 134 the records are too few or not in the array, 164 the polygon crosses itself. */
void vfkgn_(const int* points, const int* links, const int* capacity, const int* count);

/* ==================================================================================================================
 * Polygon workspace
 * ================================================================================================================== */

/* vDefinePolygonWorkspace */
void polbuf_(const int* words);
/* vClearPolygonWorkspace */
void polcle_(void);
/* vStartPolygon */
void polbeg_(void);
/* vEndPolygon */
void polend_(void);
/* vSetPolygonIdent */
void polidn_(const int* ident);
/* vSetPolygonMode */
void polswi_(const int* mode);
/* vSelectPolygons */
void polsel_(const int* idents, const int* n);
/* vSetPolygonWindow */
void polwin_(const int* idents, const int* n);
/* vSetPolygonMask */
void polmas_(const int* idents, const int* n);
/* vEnqPolygonList */
void pollis_(int* idents, const int* max, int* count);
/* vEnqPolygonWindowList */
void powlis_(int* idents, const int* max, int* count);
/* vEnqPolygonMaskList */
void pomlis_(int* idents, const int* max, int* count);
/* vFillSelectedPolygons */
void vfill_(const int* fill, const int* line, const int* boundary);
/* vDrawPolygonBound */
void polbnd_(const int* line);
/* vPolygonHit */
void polhit_(int* ident, const float* x, const float* y, const float* aperture);

/* ==================================================================================================================
 * Text and numbers
 * ================================================================================================================== */

/* vDisplayStr */
void chastr_(const char* string, int length);
/* vAscii */
void ascii_(const int* codes, const int* n);
/* vDisplayAsciiChar */
void chaasc_(const int* code);
/* vStrcen */
void strcen_(const char* character, int length);
/* vFitCharStr */
void chafit_(const char* string, const float* x1, const float* y1, const float* x2, const float* y2, const int* mode,
             int length);
/* vDisplayStrPolylineTo2D */
void chato2_(const float* x, const float* y, const int* n, const char* string, int length);
/* vDisplayStrPolylineBy2D */
void chaby2_(const float* dx, const float* dy, const int* n, const char* string, int length);
/* vReturnStrInfo */
void strinf_(const char* string, float* width, int* lines, float* height, float* top, int* count, int length);
/* vStartTextBlock */
void chabeg_(const float* x, const float* y);
/* vMoveToNextLine */
void chanxt_(void);
/* vSetInterlineSpace */
void chails_(const float* factor);
/* vEnqTextBlockAttribs */
void tbkenq_(float* x, float* y, float* interline);
/* vSetCharSize */
void chasiz_(const float* width, const float* height);
/* vSetCharSizePoint */
void chapnt_(const float* points);
/* vSetStrAngle */
void chaang_(const float* angle);
/* vSetItalicAngle */
void italic_(const float* angle);
/* vSetHardChars */
void harcha_(void);
/* vSetMixedChars */
void mixcha_(void);
/* vSetSoftChars */
void sofcha_(void);
/* vSetHardCharSize */
void chahar_(const int* size, const int* turned);
/* vSetCharTransformMode */
void chaswi_(const int* mode);
/* vEnqCharAttribs */
void chaenq_(int* mode, float* width, float* height, int* hardSize, float* italicAngle, float* stringAngle);
/* vEnqCharTransform */
void chatra_(const float* x, const float* y, float* xt, float* yt);
/* vSetStrJustify */
void chajus_(const int* justification);
/* vEnqStrJustify */
void jusenq_(int* justification);
/* vSetStrUnderscore */
void chaund_(const int* underscore);
/* vEnqStrUnderscore */
void undenq_(int* underscore);
/* vSetStrExponent */
void chaexi_(const float* width, const float* height, const float* raise, const float* drop);
/* vEnqStrExponent */
void exienq_(float* width, float* height, float* raise, float* drop);
/* vDefineNullChar */
void chanul_(const int* style);
/* vSetEscapeChar */
void stresc_(const char* character, int length);
/* vEnqEscapeChar */
void stresq_(char* character, int length);
/* vSetCharFont */
void chafnt_(const int* font);
/* vSetFontForm */
void fntrep_(const int* form);
/* vSetFontSpacing */
void fntspa_(const int* spacing);
/* vSetFontFillStyle */
void fntsty_(const int* fill, const int* fgfill, const int* fgline, const int* bgfill, const int* bgline);
/* vSetFontWeight */
void fntwgt_(const int* weight);
/* vEnqFontStyle */
void fntenq_(int* font, int* fill, int* fgfill, int* fgline, int* bgfill, int* bgline, int* weight, int* spacing,
             int* form);
/* vEnqHardFontList; the rest of the n entries are set to -1 */
void fntlis_(int* list, const int* n, int* count);
/* vDisplayInteger */
void chaint_(const int* value, const int* width);
/* vDisplayRealFixed */
void chafix_(const float* value, const int* width, const int* decimals);
/* vDisplayRealExponent */
void chaexp_(const float* value, const int* width, const int* decimals);
/* vDisplayRealFloat */
void chaflo_(const float* value, const int* width);
/* vConvertInteger */
void strint_(const int* value, const int* width, char* string, int length);
/* vConvertRealFixed */
void strfix_(const float* value, const int* width, const int* decimals, char* string, int length);
/* vConvertRealExponent */
void strexp_(const float* value, const int* width, const int* decimals, char* string, int length);
/* vConvertRealFloat */
void strflo_(const float* value, const int* width, char* string, int length);

/* ==================================================================================================================
 * Pixels and images
 * ================================================================================================================== */

/* ==================================================================================================================
 * Saved drawings
 * ================================================================================================================== */

/* ==================================================================================================================
 * 3D transformations and views
 * ================================================================================================================== */

/* ==================================================================================================================
 * 3D lines, arcs and curves
 * ================================================================================================================== */

/* ==================================================================================================================
 * 3D facets and rendering
 * ================================================================================================================== */

/* ==================================================================================================================
 * 3D solids and surfaces
 * ================================================================================================================== */

/* ==================================================================================================================
 * Segments
 * ================================================================================================================== */

/* ==================================================================================================================
 * Input
 * ================================================================================================================== */

/* ==================================================================================================================
 * Files, streams and system services
 * ================================================================================================================== */

/* Opens a text file on a free unit of the library, and gives the unit, or 0 on failure.
 * status: 0 unknown, 1 or 4 old, 2 new, 3 scratch. */
void filopn_(const char* name, const int* status, int* unit, int nameLength);
/* vFclose; status is the I/O status, 0 for success */
void filcls_(const int* unit, int* status);
/* Writes one line to a unit of the library; status is the I/O status, 0 for success. */
void vcfwri_(const int* unit, int* status, const char* text, int textLength);
/* vTrueLen */
void trulen_(const char* string, int* length, int stringLength);
/* vCopyFile, vRenameFile, vRemoveFile */
void filcop_(const char* from, const char* to, int* status, int fromLength, int toLength);
void filren_(const char* from, const char* to, int* status, int fromLength, int toLength);
void fildel_(const char* name, int* status, int nameLength);
/* vMakeDir, vRemoveDir, vSetWorkingDir */
void dirmk_(const char* name, int* status, int nameLength);
void dirdel_(const char* name, int* status, int nameLength);
void dirset_(const char* name, int* status, int nameLength);
/* vEnqWorkingDir; all blanks when the name does not fit */
void direnq_(char* name, int nameLength);
/* vGetDirList, vGetFullDirList; names is a character array, and count its size on entry */
void dirlis_(char* names, int* count, int* status, int nameLength);
void dirful_(const char* pattern, char* names, int* attributes, int* times, int* sizes, int* count, int* status,
             int patternLength, int nameLength);
/* vReturnDirDate */
void dirdat_(const int* time, int* year, int* month, int* day, int* hours, int* minutes, int* seconds);
/* vExecuteSysCommand; syscom_ does not wait */
void sysexe_(const char* command, const int* windowMode, const int* wait, int* process, int* status, int commandLength);
void syscom_(const char* command, int* status, int commandLength);
/* vEnqSysEnviron, vEnqSysUsername */
void sysenv_(const char* name, char* value, int nameLength, int valueLength);
void sysnam_(char* name, int nameLength);
/* vEnqSysDate, vEnqSysDateStr */
void sysdat_(int* day, int* month, int* year);
void sysdas_(char* text, int textLength);
/* vEnqSysTime, with and without the milliseconds */
void systtm_(int* hours, int* minutes, int* seconds, int* milliseconds);
void systim_(int* hours, int* minutes, int* seconds);
/* vSetSysPriority, vEnqSysPriority */
void setpri_(const int* code);
void syspri_(int* code);
/* vTimeDelay, vPlaySound */
void vdelay_(const int* milliseconds);
void vsound_(const int* type);
/* vSetRandSeed, vGetRand */
void setran_(const int* seed);
void getran_(float* value);

/* ==================================================================================================================
 * GUI bindings
 * ================================================================================================================== */

#ifdef __cplusplus
}
#endif

#endif /* VEXO_FORTRAN_H */
