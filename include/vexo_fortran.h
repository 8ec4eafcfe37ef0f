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

/* vOpenVexo; vCloseVexo, except that the work array is kept */
void vexo_(void);
void vexend_(void);
/* vEnqVexoState; items receives the first n of its three words */
void vexenq_(int* state, int* items, const int* n);
/* vSaveVexoState, vRestoreVexoState */
void vexsav_(void);
void vexres_(const int* mode);

/* For companion libraries: set and enquire state word 1, 2 or 3 (any other number means 1). The words are 0 when the
 * library opens, and every nomination makes them negative. */
void vf19vs_(const int* word, const int* value);
void vf19vq_(const int* word, int* value);
/* For companion libraries: the version in the banner of the message band 500, 1000 or 1600, as major number, minor
 * number, code of a suffix letter and patch number. */
extern int bandversion500_[4];
extern int bandversion1000_[4];
extern int bandversion1600_[4];
void setbandversion500_(const int* majorNumber, const int* minorNumber, const int* suffix, const int* patch);
void setbandversion1000_(const int* majorNumber, const int* minorNumber, const int* suffix, const int* patch);
void setbandversion1600_(const int* majorNumber, const int* minorNumber, const int* suffix, const int* patch);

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

/* For companion libraries: reports an error (positive) or a warning (negative) as the library's own are reported. */
void vexoer_(const int* number);
/* vSetErrorFile, vSetErrorMode, vSetMaxErrorLimit */
void errdev_(const int* unit);
void errswi_(const int* mode);
void errmax_(const int* limit);
/* vSetErrorTrap, vEnqNumberOfErrors, vEnqLastErrors */
void errset_(const int* on);
void errget_(int* trapped);
void errenq_(int* numbers, const int* n, int* count);
/* vSetTracerMode, vDebug, vSetDebugSwitch */
void tracer_(const int* mode);
void debug_(const int* unit, const int* detail);
void debugt_(const int* traceSwitch);

/* ==================================================================================================================
 * Device control
 * ================================================================================================================== */

/* vDummy, vCloseDevice, vSuspendDevice */
void dummy_(void);
void devend_(void);
void devsus_(void);
/* vDevice; the unit is 0 for the console, 1 to 99 for a file or -1 to -8 for a port */
void device_(const int* unit, const int* mode);
/* vSetDeviceFilename, vSetDeviceTitle, vDevspe, vDevatt */
void devfil_(const char* name, const int* mode, int nameLength);
void devttl_(const char* title, int titleLength);
void devspe_(const int* speed);
void devatt_(const int* attributes);
/* vDefinePictureUnits, vSetDrawingLimits, vEnqDrawingLimits, vEnqMaxDrawingLimits */
void units_(const float* millimetres);
void devpap_(const float* width, const float* height, const int* mode);
void papenq_(float* width, float* height, int* mode);
void papmax_(float* width, float* height);
/* vDevenq */
void devenq_(int* number, int* unit, int* speed, int* mode, float* pictureUnit, float* resolution);
/* The device's name and one item of vEnqDeviceState, by the number that VDeviceState gives for it; there are also the
 * items 4 (view-transformation level), 26 and 27 (largest width and height). An item goes to `integer` or to `real`
 * according to its type, but item 28 is a real here. An unknown number changes neither. */
void devinf_(char* name, const int* item, int* integer, float* real, int nameLength);
/* vPiccle, vNewDrawing, vFlushGraphics, vStartBatchUpdate, vEndBatchUpdate */
void piccle_(void);
void scrcle_(void);
void flushg_(void);
void modbeg_(void);
void modend_(void);
/* vPaphea, but only a row of 0 is the bottom */
void paphea_(const int* column, const int* row);
/* vPenspe */
void penspe_(const int* speed);
/* vSetAlphaMode, vChapos, vSetGraphicsVis, vSetDialogueVis */
void chamod_(void);
void chapos_(const float* x, const float* y);
void gravis_(const int* visible);
void diavis_(const int* visible);
/* vDiastc, vDiastp, vDseenq */
void diastc_(const int* column, const int* row, const int* columns, const int* rows);
void diastp_(const float* x, const float* y, const float* width, const float* height);
void dseenq_(int* column, int* row, int* columns, int* rows, float* x, float* y, float* width, float* height);
/* vDiaatt, vDatenq, vDiacle */
void diaatt_(const int* attribute, const int* firstColour, const int* secondColour);
void datenq_(int* dialogueVisible, int* graphicsVisible, int* attribute, int* firstColour, int* secondColour);
void diacle_(void);
/* vOpenAuxDrawingArea, vCloseAuxDrawingArea, vSelectDrawingArea */
void auxopn_(const int* area, const char* title, const float* x, const float* y, const float* width,
             const float* height, int titleLength);
void auxclo_(const int* area);
void auxsel_(const int* area);
/* vEscape, vEscin, vEscout */
void escape_(const int* function, int* ints, int* intCount, float* reals, int* realCount);
void escin_(const int* function, int* ints, int* intCount, float* reals, int* realCount);
void escout_(const int* function, int* ints, int* intCount, float* reals, int* realCount);
/* vEnqPicturePos, vEnqSpacePos */
void pospic_(float* x, float* y, float* z);
void posspa_(float* x, float* y, float* z);

/* ==================================================================================================================
 * Vector file devices
 * ================================================================================================================== */

/* ==================================================================================================================
 * Image file devices
 * ================================================================================================================== */

void png_(void);    /* vPng */
void jpeg_(void);   /* vJpeg */
void bmp_(void);    /* vBmp */
void xwd_(void);    /* vXwd */
void sunras_(void); /* vSunras */

/* ==================================================================================================================
 * CGM devices
 * ================================================================================================================== */

void cgmbi_(void);  /* vCgmbi */
void cgmbr_(void);  /* vCgmbr */
void cgmchi_(void); /* vCgmchi */
void cgmchr_(void); /* vCgmchr */

/* Nominates CGMB, which is like CGMBR when vdcType is 2 and like CGMBI otherwise. */
void cgmb_(const int* vdcType);

/* Nominates CGMCH, which is like CGMCHR when vdcType is 2 and like CGMCHI otherwise. */
void cgmch_(const int* vdcType);

/* Writes ASPECT SOURCE FLAGS into the open metafile: count pairs of a flag type (0 to 17, or 506 to 511 for the
 * edge, fill, text, marker, line and all flags) and a value (0 individual, 1 bundled).
 * Warning 2360, on the character devices: a negative count, or a bad type or value.
 * Error 2006: a CGM device has been nominated, but no metafile is open. */
void masf_(const int* count, const int* types, const int* values);

/* ==================================================================================================================
 * CGM interpreter
 * ================================================================================================================== */

/* ==================================================================================================================
 * Window devices
 * ================================================================================================================== */

/* ==================================================================================================================
 * Lines
 * ================================================================================================================== */

/* vMoveTo2D */
void movto2_(const float* x, const float* y);
/* vMoveBy2D */
void movby2_(const float* dx, const float* dy);
/* vDrawLineTo2D */
void linto2_(const float* x, const float* y);
/* vDrawLineBy2D */
void linby2_(const float* dx, const float* dy);
/* vDraw2 */
void draw2_(const float* x, const float* y, const int* absolute, const int* penDown);
/* vDrawPolylineTo2D */
void polto2_(const float* x, const float* y, const int* count);
/* vDrawPolylineBy2D */
void polby2_(const float* dx, const float* dy, const int* count);
/* vDrawPolylineSet2D. The points of all the lines follow one another; a count below 1 still takes one point. */
void plsto2_(const int* lineCount, const int* counts, const float* x, const float* y);

/* ==================================================================================================================
 * Line attributes
 * ================================================================================================================== */

/* vSetLineColour */
void lincol_(const int* colour);
/* vSetLineWidth */
void linwid_(const float* width);
/* vSetPenType */
void pentyp_(const int* type);
/* vPensel */
void pensel_(const int* colour, const float* width, const int* type);
/* vSetLineEnd */
void linend_(const int* lineEnd);
/* vSetLineVis */
void linvis_(const int* visible);
/* vPennum */
void pennum_(const int* pen);
/* vSetLineStyle */
void linsel_(const int* style);
/* vSaveLineStyle */
void linsav_(const int* style);
/* vDefineLineStyle */
void lindef_(const int* style, const int* visible, const int* brokenStyle, const int* colour, const float* width,
             const int* penType, const int* lineEnd);
/* vLinpen */
void linpen_(const int* style, const int* pen);
/* vPendef */
void pendef_(const int* pen, const float* width, const int* type);
/* vPenend */
void penend_(const int* pen, const float* width, const int* type);
/* vSetLineWidthScaling */
void widsca_(const float* factor);
/* vSetLineWidthMode */
void widswi_(const int* mode);
/* vEnqLineColour */
void colenq_(int* colour);
/* vEnqLineWidth */
void widenq_(float* width);
/* vEnqPenType */
void typenq_(int* type);
/* vEnqLineVis */
void visenq_(int* visible);
/* vEnqLineEnd */
void endenq_(int* lineEnd);
/* vEnqLineWidthScaling */
void widscq_(float* factor);
/* vEnqLineWidthMode */
void widswq_(int* mode);
/* vNumenq */
void numenq_(int* current, int* taken);
/* vEnqSelectedPen */
void penenq_(int* colour, float* width, int* type);
/* vEnqLineStyle */
void linenq_(const int* style, int* visible, int* brokenStyle, int* colour, float* width, int* penType, int* lineEnd);
/* vLinpnq */
void linpnq_(const int* style, int* pen);
/* vSetBrokenLine */
void broken_(const int* style);
/* vDashed */
void dashed_(const int* kind, const float* repeat, const float* dash, const float* dot);
/* vDefineBrokenLineStyle */
void brkdef_(const int* style, const int* kind, const float* repeat, const float* dash, const float* dot);
/* vSetBrokenLineMode */
void brkswi_(const int* mode);
/* vSwitchBrokenLineStyles */
void brkmod_(const int* sign);
/* vEnqBrokenLine */
void broenq_(int* style);
/* vEnqBrokenLineStyle */
void brkenq_(const int* style, int* kind, float* repeat, float* dash, float* dot);
/* vDasenq */
void dasenq_(int* kind, float* repeat, float* dash, float* dot);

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

/* Matrices are stored by columns: six reals in 2D (a11, a21, a12, a22, tx, ty) and sixteen in 3D. */

/* vRotate2D */
void rotat2_(const float* degrees);
/* vScale */
void scale_(const float* factor);
/* vScale2D */
void scale2_(const float* sx, const float* sy);
/* vShear2D */
void shear2_(const int* axis, const float* factor);
/* vShift2D */
void shift2_(const float* dx, const float* dy);
/* vModifyTransform2D */
void tramu2_(const float* matrix);
/* vSetTransform2D */
void trase2_(const float* matrix);
/* vSetTransform3D */
void trase3_(const float* matrix);
/* vGetTransform2D */
void trasa2_(float* matrix);
/* vGetTransform3D */
void trasa3_(float* matrix);
/* vSetTransform */
void transf_(const int* code);
/* vSetTransformMode: 0 is V_POSTMULTIPLY, any other value V_PREMULTIPLY */
void trapic_(const int* mode);
/* vEnqTransformState */
void traenq_(int* on, int* dimension, int* mode);
/* vPushTransform */
void trabeg_(void);
/* vPopTransform */
void traend_(void);
/* vSaveTransform */
void trasav_(void);
/* vRestoreTransform */
void trares_(void);
/* vCentre */
void centre_(void);
/* vTransformPoint2D */
void trans2_(const float* x, const float* y, float* transformedX, float* transformedY);
/* vUntransformPoint2D */
void untra2_(const float* x, const float* y, float* userX, float* userY);
/* vBuildMatrix2D */
void bldtm2_(const float* x, const float* y, const float* dx, const float* dy, const float* degrees, const float* sx,
             const float* sy, float* result);
/* vCombineMatrix2D */
void comtm2_(const float* given, const float* x, const float* y, const float* dx, const float* dy, const float* degrees,
             const float* sx, const float* sy, float* result);

/* ==================================================================================================================
 * Windows, viewports and masks
 * ================================================================================================================== */

/* vSetWindow2D */
void windo2_(const float* x1, const float* x2, const float* y1, const float* y2);
/* vSetWindowMode */
void window_(const int* mode);
/* vSetViewport2D */
void setvp2_(const float* x1, const float* x2, const float* y1, const float* y2, const float* px1, const float* px2,
             const float* py1, const float* py2);
/* vSetViewportMode */
void vptswi_(const int* mode);
/* vEnqViewportMode */
void vptswq_(int* mode);
/* vSetViewportClipSwitch */
void vptclp_(const int* on);
/* vEnqViewportState */
void vptenq_(int* mode, int* clipSwitch, float* x1, float* x2, float* y1, float* y2);
/* vEnqViewport2D */
void vp2enq_(float* x1, float* x2, float* y1, float* y2, float* px1, float* px2, float* py1, float* py2);
/* vSetMask2D */
void mask2_(const float* x1, const float* x2, const float* y1, const float* y2);
/* vSetMaskMode */
void masswi_(const int* mode);
/* vSetClippingMode */
void clpswi_(const int* mode);
/* Returns the mode of vSetClippingMode. */
void clpenq_(int* mode);
/* vClearViewport */
void vp2cle_(void);

/* vSetWindowMode */
void winswi_(const int* mode);
/* vEnqWindowState and vEnqMaskState, for `count` of their limits from number `first` (counted from 1) on; values past
 * the last limit are 0. Error 11: there is no limit `first`, or the count is negative. */
void winenq_(int* mode, const int* first, const int* count, float* values);
void masenq_(int* mode, const int* first, const int* count, float* values);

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
/* vFillPolygonSet2D, with the points of all polygons in a row */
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

/* vEnqPolygonWorkspace */
void polenq_(int* polygons, int* vertices, int* freeWords, int* identifier);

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

void pixenq_(int* width, int* height);                                   /* vEnqPixelResolution */
void pixpos_(const int* column, const int* row, float* x, float* y);     /* vEnqPosOfPixel */
void pospix_(const float* x, const float* y, int* column, int* row);     /* vEnqPixelPos */
void pixpnt_(const int* x, const int* y, const int* value);              /* vDrawPixel */
void getpnt_(const int* x, const int* y, int* value);                    /* vGetPixel */
void pixtra_(const int* turn, const float* xScale, const float* yScale); /* vSetPixelTransform */
void pixrep_(const int* xExtent, const int* yExtent);                    /* vSetPixelReplication */
void pixswi_(const int* mode);                                           /* vSetPixelDisplayMode */

/* vDrawPixelArea */
void pixdra_(const int* x, const int* y, const int* nx, const int* ny, const int* firstX, const int* firstY,
             const int* width, const int* height, const int* pixels);
/* vDrawCellArray */
void celdra_(const float* x1, const float* y1, const float* x2, const float* y2, const int* nx, const int* ny,
             const int* firstX, const int* firstY, const int* width, const int* height, const int* cells);
/* vGetPixelArea */
void pixget_(const int* x, const int* y, const int* nx, const int* ny, const int* firstX, const int* firstY,
             const int* width, const int* height, int* pixels);
/* vCopyPixelArea */
void pixcop_(const int* source, const int* target, const int* x, const int* y, const int* width, const int* height,
             const int* targetX, const int* targetY);
/* vDefinePixelPacking */
void pixdef_(const int* fieldWidth, const int* bitsUsed, const int* fieldsPerWord, const int* order, const int* kind);
/* vEnqPixelPacking */
void pixdeq_(int* fieldWidth, int* bitsUsed, int* fieldsPerWord, int* order, int* kind);
/* vEnqPixelAttribs */
void pixatq_(int* turn, float* xScale, float* yScale, int* xReplication, int* yReplication);
/* vEnqImageFile */
void imgenq_(const char* name, int* kind, int* width, int* height, int* bits, int* colours, int nameLength);
/* vGetImageFile */
void getimg_(const int* kind, const char* name, const int* option, const int* base, const int* colourCount, int* width,
             int* height, const int* capacity, int* pixels, int nameLength);

/* ==================================================================================================================
 * Saved drawings
 * ================================================================================================================== */

/* ==================================================================================================================
 * 3D transformations and views
 * ================================================================================================================== */

/* vShift3D, vRotate3D, vScale3D, vShear3D, vModifyTransform3D; a matrix is 16 reals, column by column */
void shift3_(const float* dx, const float* dy, const float* dz);
void rotat3_(const int* axis, const float* degrees);
void scale3_(const float* sx, const float* sy, const float* sz);
void shear3_(const int* changedAxis, const int* byAxis, const float* factor);
void tramu3_(const float* matrix);
/* vBuildMatrix3D, vCombineMatrix3D; after an error the result is as it was */
void bldtm3_(const float* x, const float* y, const float* z, const float* dx, const float* dy, const float* dz,
             const float* ax, const float* ay, const float* az, const float* sx, const float* sy, const float* sz,
             float* result);
void comtm3_(const float* given, const float* x, const float* y, const float* z, const float* dx, const float* dy,
             const float* dz, const float* ax, const float* ay, const float* az, const float* sx, const float* sy,
             const float* sz, float* result);
/* vTransformPoint3D, vTransformHomogPoint3D, vUntransformPoint3D, vUntransformHomogPoint3D */
void trans3_(const float* x, const float* y, const float* z, float* tx, float* ty, float* tz);
void trans4_(const float* x, const float* y, const float* z, float* tx, float* ty, float* tz, float* tw);
void untra3_(const float* tx, const float* ty, const float* tz, float* x, float* y, float* z);
void untra4_(const float* tx, const float* ty, const float* tz, const float* tw, float* x, float* y, float* z);
/* vSetViewTransformMode, vEnqViewTransformMode */
void traswi_(const int* mode);
void traseq_(int* mode);
/* vSetWindow3D, vSetViewport3D, vEnqViewport3D */
void windo3_(const float* x1, const float* x2, const float* y1, const float* y2, const float* z1, const float* z2);
void setvp3_(const float* x1, const float* x2, const float* y1, const float* y2, const float* z1, const float* z2,
             const float* left, const float* right, const float* bottom, const float* top);
void vp3enq_(float* x1, float* x2, float* y1, float* y2, float* z1, float* z2, float* left, float* right, float* bottom,
             float* top);
/* vDefineParallelView, vDefinePerspView, vDefineSphericalView */
void vparal_(const float* dx, const float* dy, const float* dz, const float* x, const float* y, const float* z);
void vpoint_(const float* x, const float* y, const float* z, const float* dx, const float* dy, const float* dz,
             const float* distance);
void vspher_(const float* x, const float* y, const float* z, const float* radius, const float* dx, const float* dy,
             const float* dz, const float* distance);
/* vSetViewEyeDistance, vSetViewPlaneDistance, vSetViewUpDirection, vPosViewCentre */
void vpersp_(const float* distance);
void vzoom_(const float* distance);
void vupdir_(const float* dx, const float* dy, const float* dz);
void vposit_(const float* x, const float* y);
/* vViewShift, vMoveViewCentre, vViewRotate, vViewTurn */
void vshift_(const float* dx, const float* dy, const float* dz);
void valong_(const float* distance);
void vrotat_(const int* axis, const float* degrees, const float* pivotDistance);
void vturn_(const float* x, const float* y, const float* z, const float* dx, const float* dy, const float* dz,
            const float* degrees);
/* vGetViewParams, vSetViewParams */
void vsave_(float* params);
void vreset_(const float* params);
/* vGenerateView, vUpdateView, vModifyView, vInitView, vSetViewAxis */
void view_(void);
void viewup_(void);
void vmult_(const float* matrix);
void vinit_(void);
void viewse_(const int* horizontal, const int* vertical);

/* Projections in one call, with y upwards. Each is combined with the current transformation, and is not recorded in a
 * segment. axon3_ is the parallel projection seen from the direction x, y, z; proj3_ the perspective from the eye
 * x, y, z towards the origin; from3_ the perspective from the eye x, height, z, looking level at the y axis.
 * Error 127: the direction is zero, or the eye of from3_ is on the y axis. */
void axon3_(const float* x, const float* y, const float* z);
void proj3_(const float* x, const float* y, const float* z);
void from3_(const float* x, const float* height, const float* z);

/* ==================================================================================================================
 * 3D lines, arcs and curves
 * ================================================================================================================== */

/* vMoveTo3D, vMoveBy3D, vDrawLineTo3D, vDrawLineBy3D, vDraw3 */
void movto3_(const float* x, const float* y, const float* z);
void movby3_(const float* dx, const float* dy, const float* dz);
void linto3_(const float* x, const float* y, const float* z);
void linby3_(const float* dx, const float* dy, const float* dz);
void draw3_(const float* x, const float* y, const float* z, const int* absolute, const int* penDown);
/* vDrawPolylineTo3D, vDrawPolylineBy3D */
void polto3_(const float* x, const float* y, const float* z, const int* count);
void polby3_(const float* dx, const float* dy, const float* dz, const int* count);
/* vDrawPolylineSet3D; the points follow one another in the arrays, and each polyline takes at least one */
void plsto3_(const int* lineCount, const int* counts, const float* x, const float* y, const float* z);
/* vDrawPolymarkerTo3D, vDrawPolymarkerBy3D */
void symto3_(const float* x, const float* y, const float* z, const int* count, const int* marker);
void symby3_(const float* dx, const float* dy, const float* dz, const int* count, const int* marker);
/* vFillPolygonTo3D, vFillPolygonBy3D, vFillPolygonSet3D */
void pofto3_(const int* fill, const int* line, const int* boundary, const float* x, const float* y, const float* z,
             const int* count);
void pofby3_(const int* fill, const int* line, const int* boundary, const float* dx, const float* dy, const float* dz,
             const int* count);
void psfto3_(const int* fill, const int* line, const int* boundary, const int* polygonCount, const int* counts,
             const float* x, const float* y, const float* z);
/* vDrawArcTo3D, vDrawArcBy3D, vIrcto3, vIrcby3 */
void arcto3_(const float* xc, const float* yc, const float* zc, const float* xe, const float* ye, const float* ze,
             const float* vx, const float* vy, const float* vz);
void arcby3_(const float* dxc, const float* dyc, const float* dzc, const float* dxe, const float* dye, const float* dze,
             const float* vx, const float* vy, const float* vz);
void ircto3_(const float* xc, const float* yc, const float* zc, const float* xe, const float* ye, const float* ze,
             const float* vx, const float* vy, const float* vz);
void ircby3_(const float* dxc, const float* dyc, const float* dzc, const float* dxe, const float* dye, const float* dze,
             const float* vx, const float* vy, const float* vz);
/* vDrawBezierTo3D, vDrawBezierBy3D, vElevateBezier3D, vReduceBezier3D */
void bezto3_(const float* x, const float* y, const float* z, const int* count);
void bezby3_(const float* dx, const float* dy, const float* dz, const int* count);
void bezel3_(float* x, float* y, float* z, int* count);
void bezre3_(float* x, float* y, float* z, int* count);
/* vDrawSplineTo3D, vDrawSplineBy3D */
void splto3_(const float* x, const float* y, const float* z, const int* count, const int* start, const int* end);
void splby3_(const float* dx, const float* dy, const float* dz, const int* count, const int* start, const int* end);
/* vSetCurveAttribs3D, vEnqCurveAttribs3D */
void curst3_(const float* startDx, const float* startDy, const float* startDz, const float* endDx, const float* endDy,
             const float* endDz, const float* beforeX, const float* beforeY, const float* beforeZ, const float* afterX,
             const float* afterY, const float* afterZ);
void cureq3_(float* startDx, float* startDy, float* startDz, float* endDx, float* endDy, float* endDz, float* beforeX,
             float* beforeY, float* beforeZ, float* afterX, float* afterY, float* afterZ);
/* vReturnInternalPoints3D; lengths receives the number of points of each polyline */
void pt3enq_(int* lengths, const int* maxLines, float* x, float* y, float* z, const int* maxPoints, int* pointCount,
             int* lineCount);
/* vInterpolateData3D; a bad axis is set to 1 */
void pt3int_(int* axis, const float* value, float* first, float* second, const int* maxResults, int* resultCount,
             const float* x, const float* y, const float* z, const int* count);

/* ==================================================================================================================
 * 3D facets and rendering
 * ================================================================================================================== */

/* vDrawFacet: plain, with normals, with texture coordinates, with both, and with vertex colours */
void facet_(const float* x, const float* y, const float* z, const int* count);
void facetn_(const float* x, const float* y, const float* z, const float* nx, const float* ny, const float* nz,
             const int* count);
void facett_(const float* x, const float* y, const float* z, const float* t1, const float* t2, const float* t3,
             const int* count);
void facetx_(const float* x, const float* y, const float* z, const float* nx, const float* ny, const float* nz,
             const float* t1, const float* t2, const float* t3, const int* count);
void facetc_(const float* x, const float* y, const float* z, const int* colours, const int* count);
/* vDrawShadedPolylineTo3D, without and with normals */
void posto3_(const float* x, const float* y, const float* z, const float* red, const float* green, const float* blue,
             const int* count);
void potto3_(const float* x, const float* y, const float* z, const float* red, const float* green, const float* blue,
             const float* nx, const float* ny, const float* nz, const int* count);
/* vReturnPlanarNormal, vCreatePlanarShadowMatrix */
void calnor_(const float* x, const float* y, const float* z, const int* count, float* nx, float* ny, float* nz);
void shadow_(const float* x, const float* y, const float* z, const float* lightX, const float* lightY,
             const float* lightZ, float* matrix);
/* vSetShadingMode, vEnqShadingMode; the winding is 0 or 1 */
void shamod_(const int* shading, const int* culling, const int* blending, const int* winding);
void shaenq_(int* shading, int* culling, int* blending, int* winding);
/* vSetDepthMode, vEnqDepthMode, with the two ends of the depth range (0 to 1) as well */
void depmod_(const int* mode, const float* initial, const float* nearDepth, const float* farDepth);
void depenq_(int* mode, float* initial, float* nearDepth, float* farDepth);
/* vDefineMaterial, vEnqMaterial */
void matdef_(const int* material, const float* ambient, const float* diffuse, const float* specular, const float* shine,
             const float* translucence);
void matenq_(const int* material, float* ambient, float* diffuse, float* specular, float* shine, float* translucence);
/* vSetMaterialIndex, vSetMaterialColour, vEnqMaterialAttribs */
void setmat_(const int* front, const int* back);
void matcol_(const int* front, const int* back);
void matatq_(int* frontColour, int* backColour, int* frontIndex, int* backIndex);
/* vSetFacetFillStyle, vEnqFacetFillStyle, vSetFacetOffsetMode, vEnqFacetOffsetMode */
void facfil_(const int* style);
void facfiq_(int* style);
void facosm_(const int* mode);
void facosq_(int* mode);
/* vSetFacetMaterialProps, vEnqFacetMaterialProps */
void facmat_(const int* face, const int* ambient, const int* diffuse, const int* specular, const int* emission,
             const float* shine, const float* translucence);
void facmaq_(const int* face, int* ambient, int* diffuse, int* specular, int* emission, float* shine,
             float* translucence);
/* vDefineLightSource: an ambient, a directional, a point and a spot light. litspc_ sets the second colour that the
 * light's next definition uses. */
void litamb_(const int* light, const int* colour);
void litdir_(const int* light, const int* colour, const float* dx, const float* dy, const float* dz);
void litpnt_(const int* light, const int* colour, const float* x, const float* y, const float* z, const float* constant,
             const float* linear);
void litspt_(const int* light, const int* colour, const float* x, const float* y, const float* z, const float* dx,
             const float* dy, const float* dz, const float* constant, const float* linear, const float* concentration,
             const float* spread);
void litspc_(const int* light, const int* colour);
/* vSetLightSwitch, vEnqLightAttribs */
void litswi_(const int* light, const int* on);
void litenq_(const int* light, int* on, int* type, int* colour, int* secondColour, float* x, float* y, float* z,
             float* dx, float* dy, float* dz, float* constant, float* linear, float* concentration, float* spread);
/* vSetTextureMappingMode and vEnqTextureMappingMode, each in two halves: the mode, then wrapping and filters */
void txmmod_(const int* mode, const int* colour);
void txmatt_(const int* wrapS, const int* wrapT, const int* magnify, const int* minify, const int* colour);
void txmenq_(int* mode, int* colour);
void txmatq_(int* wrapS, int* wrapT, int* magnify, int* minify, int* colour);
/* vSetTextureCoordGeneration, vEnqTextureCoordGeneration: a mode (0 to 3) and four plane values for each of the four
 * coordinates. Warning 219: a mode out of range, for which 0 is used. */
void txmgen_(const int* modes, const float* planes);
void txmgeq_(int* modes, float* planes);
/* vDefineTexture */
void txmmap_(const int* level, const int* width, const int* height, const int* border, const int* components,
             const int* texels);
/* vDefineFog in two halves; vEnqFog */
void fogmod_(const int* mode, const int* colour);
void fogatt_(const float* density, const float* distance1, const float* distance2);
void fogenq_(int* mode, int* colour, float* density, float* start, float* end);

/* ==================================================================================================================
 * 3D solids and surfaces
 * ================================================================================================================== */

/* The options of the solids and Bezier surfaces that follow, until the next device nomination: the angles about x, y
 * and z (default 0), the steps around and along (10), and the subdivisions of a box's three edges (1). A count below 1
 * is taken as 1. The C routines set those that they use on every call. */
void objang_(const float* aboutX, const float* aboutY, const float* aboutZ);
void objcom_(const int* around, const int* along);
void boxcom_(const int* first, const int* second, const int* third);
/* vDrawRect3D, vDrawCube */
void rect3d_(const float* x1, const float* x2, const float* y1, const float* y2, const float* z1, const float* z2);
void cube_(const float* x, const float* y, const float* z, const float* side);
/* vDrawBox and vDrawWedge: with three sizes, with three edge vectors (by), with the far ends of three edges (to) */
void box_(const float* x, const float* y, const float* z, const float* width, const float* height, const float* depth);
void boxby3_(const float* x, const float* y, const float* z, const float* ax, const float* ay, const float* az,
             const float* bx, const float* by, const float* bz, const float* cx, const float* cy, const float* cz);
void boxto3_(const float* x, const float* y, const float* z, const float* ax, const float* ay, const float* az,
             const float* bx, const float* by, const float* bz, const float* cx, const float* cy, const float* cz);
void wedge_(const float* x, const float* y, const float* z, const float* width, const float* height,
            const float* depth);
void wegby3_(const float* x, const float* y, const float* z, const float* ax, const float* ay, const float* az,
             const float* bx, const float* by, const float* bz, const float* cx, const float* cy, const float* cz);
void wegto3_(const float* x, const float* y, const float* z, const float* ax, const float* ay, const float* az,
             const float* bx, const float* by, const float* bz, const float* cx, const float* cy, const float* cz);
/* vDrawCylinder, vDrawCone and vDrawVolume: upright, along an axis vector (by), towards a second point (to) */
void cylind_(const float* x, const float* y, const float* z, const float* radius, const float* height);
void cylby3_(const float* x, const float* y, const float* z, const float* radius, const float* dx, const float* dy,
             const float* dz);
void cylto3_(const float* x, const float* y, const float* z, const float* radius, const float* x2, const float* y2,
             const float* z2);
void cone_(const float* x, const float* y, const float* z, const float* baseRadius, const float* topRadius,
           const float* height);
void conby3_(const float* x, const float* y, const float* z, const float* baseRadius, const float* topRadius,
             const float* dx, const float* dy, const float* dz);
void conto3_(const float* x, const float* y, const float* z, const float* baseRadius, const float* topRadius,
             const float* x2, const float* y2, const float* z2);
void volume_(const float* x, const float* y, const float* z, const float* radii, const float* heights, const int* n);
void volby3_(const float* x, const float* y, const float* z, const float* radii, const float* heights, const int* n,
             const float* dx, const float* dy, const float* dz);
void volto3_(const float* x, const float* y, const float* z, const float* radii, const float* heights, const int* n,
             const float* x2, const float* y2, const float* z2);
/* vDrawSphere, vDrawBezierSphere, vDrawBezierVolume */
void sphere_(const float* x, const float* y, const float* z, const float* radius);
void bezsph_(const float* x, const float* y, const float* z, const float* radius);
void bezvol_(const float* x, const float* y, const float* z, const float* radii, const float* heights, const int* n);
/* vDrawSplineSurface; each array is dimensioned (nu, nv) */
void splsur_(const int* nu, const int* nv, const float* x, const float* y, const float* z, const int* stepsU,
             const int* stepsV);
/* vDrawBezierSurface; the net is dimensioned (nu, nv, 3) */
void bezsur_(const float* net, const int* nu, const int* nv);
/* vDrawRuledBezierSurface */
void rulbez_(const float* x1, const float* y1, const float* z1, const int* count1, const float* x2, const float* y2,
             const float* z2, const int* count2);
/* vDrawSweptBezierSurface; the second curve comes back relative to its first point */
void swebez_(const float* x1, const float* y1, const float* z1, const int* count1, float* x2, float* y2, float* z2,
             const int* count2);
/* vDrawTabulatedBezierSurface */
void tabbez_(const float* x, const float* y, const float* z, const int* n, const float* dx, const float* dy,
             const float* dz);

/* ==================================================================================================================
 * Segments
 * ================================================================================================================== */

void picbeg_(const int* segment);                       /* vOpenSeg */
void picext_(const int* segment);                       /* vExtendSeg */
void picend_(void);                                     /* vCloseSeg */
void picnum_(int* segment);                             /* vEnqOpenSeg */
void picdel_(const int* selector);                      /* vDeleteSeg */
void picren_(const int* segment, const int* newNumber); /* vRenameSeg */
void picdra_(const int* selector);                      /* vDrawSeg */
void picref_(const int* selector);                      /* vInsertSegRef */
void piccop_(const int* selector, const int* inPlace);  /* vCopySeg */

void picvis_(const int* selector, const int* visible);   /* vSetSegVis */
void picsen_(const int* selector, const int* sensitive); /* vSetSegHit */
void picmar_(const int* selector, const int* marked);    /* vMarkSeg */
void sdfmar_(const int* colour);                         /* vSetSegMarkColour */
/* Give segments a hue, or an intensity from 0 to 1, for a device that shows them; the store only keeps them. They close
 * the open segment. Warnings: 83 a negative hue (its magnitude is used), 84 an intensity out of range, 81. */
void pichue_(const int* selector, const int* hue);
void picint_(const int* selector, const float* intensity);
/* vEnqSegAttribs */
void picenq_(const int* segment, int* kind, int* visible, int* sensitive, int* marked, float* x, float* y,
             float* degrees);
void pichit_(int* segment, const float* x, const float* y, const float* aperture); /* vEnqSegHit */

void ranggp_(const int* first, const int* last);                   /* vDefineGroupRange */
void picfgp_(const int* group, const int* first, const int* last); /* vDefineSegGroup */
void picdgp_(const int* group);                                    /* vRemoveSegGroup */
void grpenq_(const int* group, int* first, int* last);             /* vEnqSegGroup */

void picby_(const int* selector, const float* dx, const float* dy); /* vMoveSegBy2D */
void picto_(const int* selector, const float* x, const float* y);   /* vMoveSegTo2D */
/* vSetSegTransform, vEnqSegTransform */
void pictra_(const int* selector, const float* sx, const float* sy, const float* degrees, const float* x,
             const float* y);
void pictrq_(const int* segment, float* sx, float* sy, float* degrees, float* x, float* y);
void pictr2_(const int* selector, const float* matrix);                                    /* vSetSegTransform2D */
void pictq2_(const int* segment, float* matrix);                                           /* vEnqSegTransform2D */
void pictag_(const int* tag);                                                              /* vInsertSegTag */
void editr2_(const int* segment, const int* tag, const float* matrix, const int* replace); /* vEditSeg2D */
void editr3_(const int* segment, const int* tag, const float* matrix, const int* replace); /* vEditSeg3D */

void sdfswi_(const int* mode);        /* vSetSegMode */
void sdfbuf_(const int* words);       /* vDefineSegWorkspace */
void sdfbfq_(int* size, int* unused); /* vEnqSegWorkspace */
void sdfarc_(const int* unit);        /* vArchiveSegs */
void sdfres_(const int* unit);        /* vRetrieveSegs */
/* Write a page of the segment workspace, counted from 0, as record page + 2 of a direct-access unit with records of 256
 * words, or read it from there. Errors: 176 no segment workspace, 177 the page lies outside it, 175 the transfer
 * failed. */
void vfdfrr_(const int* unit, const int* page);
void vfdfsr_(const int* unit, const int* page);

/* ==================================================================================================================
 * Input
 * ================================================================================================================== */

/* vGetCursorEvent, vSetCursorPos */
void cursor_(int* key, float* x, float* y);
void curpos_(const float* x, const float* y);
/* vSetCursorType, vEnqCursorType */
void curtyp_(const int* type, const int* foreground, const int* background);
void curtyq_(int* type, int* foreground, int* background);
/* vSetCursorAction, vEnqCursorAction */
void curact_(const int* action, const int* n, const float* x, const float* y);
void curacq_(int* action, int* n, float* x, float* y);
/* vCurstr, vKeystr */
void curstr_(const char* keys, int keysLength);
void keystr_(const char* keys, int keysLength);
/* vAddEventType, vRemoveEventType, vWaitForEvent */
void eveset_(const int* type);
void evedel_(const int* type);
void event_(int* type);
/* vGetEventRecord; each array has room for 80 values, and only the one that the type uses is written */
void eveenq_(const int* type, int* key, int* keyImplement, int* dataImplement, int* segment, float* x, float* y,
             int* count, float* reals, int* integers);
/* vEnqQueueLength, vDeleteEventQueue */
void queue_(int* length);
void quedel_(void);
/* vDragSeg */
void drag_(const int* selector);
/* vSetMousePos, vEnqMousePos, vEnqKeyState */
void mouset_(const int* frame, const int* x, const int* y);
void mouenq_(const int* frame, int* x, int* y);
void keysta_(const int* key, int* state);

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
