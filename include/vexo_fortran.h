/* Vexo: the Fortran-convention interface, declared for C and C++.
 *
 * Every argument is passed by reference. Strings are blank-padded, and their lengths follow all other arguments.
 * A Fortran program calls these routines without the trailing underscore. Each comment names the routine of vexo.h
 * that does the same and documents it.
 *
 * A routine writes only the arguments that are not const here. Where it writes one that is also an input, its comment
 * says "written": pass a variable there, never a constant, which gfortran keeps in read-only memory, so that writing
 * it ends the program with a segmentation fault. */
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

/* Limits the library to words first to last of the work array; vSetWorkspaceLimit gives it all of them. While there is
 * no array, it makes one of `last` words, so that BUFLIM(1, n) does what vSetWorkspaceLimit(n) does for a program that
 * has no other way to make it, such as one in FORTRAN 77. Errors: 19 the limits are out of order or outside the array,
 * 38 there is no memory for the array, 149 they would cut off a buffer in use. */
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

/* vEpsexp */
void epsexp_(const float* width, const float* height, const float* xMargin, const float* yMargin, const int* count,
             const int* options);
/* vEps */
void eps_(const int* mode, const float* xOffset, const float* yOffset, const float* paperWidth,
          const float* paperHeight, const float* plotWidth, const float* plotHeight);
void lps40_(void);  /* vLps40 */
void ln03r_(void);  /* vLn03r */
void laserw_(void); /* vLaserw */

/* Nominates DL2150, a PostScript printer preset like that of vLaserw, which draws 290.5 x 198 mm. */
void dl2150_(void);

void dxf_(void);                                                                                           /* vDxf */
void wmf_(const int* unitsPerInch, const int* width, const int* height);                                   /* vWmf */
void wmfp_(const int* unitsPerInch, const int* left, const int* top, const int* right, const int* bottom); /* vWmfp */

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

/* vCGMInterpreter and vOpenCGMFile. The file is the one connected to the unit, which is closed, or else
 * "vexo_out.<unit>". */
void cgmint_(const int* encoding, const int* unit, const int* reserved, const int* mapOption, const int* checkOption);
void cgmopf_(const int* encoding, const int* unit, const int* mapOption, const int* checkOption);
void cgmgel_(int* code);       /* vGetCGMElement */
void cgmiel_(const int* code); /* vInterpretCGMElement */
void cgmsel_(const int* code); /* vSkipCGMElement */
void cgmend_(void);            /* vCloseCGMFile */

/* Sets the options of CGMOPF without opening anything. Error 2700: the encoding is not 1 or 2. */
void cgmini_(const int* encoding, const int* mapOption, const int* checkOption);

/* Carries out the element of this code with the parameters that CGMIEL decoded last. The status is 1 for an ellipse or
 * elliptical arc, which is not drawn, and otherwise 0. */
void vidriv_(const int* code, int* status);

/* Stores all but the last two of `count` character codes at the start of the string, as far as they fit. A count below
 * 3 makes the string blank. */
void dsubst_(const int* codes, const int* count, char* string, int length);

/* ==================================================================================================================
 * Window devices
 * ================================================================================================================== */

/* vOglwin, vWoglpp */
void oglwin_(void);
void woglpp_(const int* request, char* text1, char* text2, const int* option, int* list, int* status, int length1,
             int length2);
/* Tells the OpenGL device its size in pixels, its pixels to a unit, and the coordinates of its bottom left corner
 * (which only OGLWIN keeps). It forgets the viewport; the window takes the size at the next new drawing. A change of
 * resolution keeps text, line widths and those of redrawn segments in pixels, as vwinfs_ does. The call is ignored on
 * another device, and for a size or resolution that is not positive and finite. */
void owinfs_(const int* width, const int* height, const float* xResolution, const float* yResolution,
             const float* xOrigin, const float* yOrigin);
/* Further windows of the OpenGL device, whose own is number 0; they close with it. woglo3_ opens one under a free
 * number (parent is not used). wogls3_ directs drawing and input to one and returns its size, for owinfs_. The status
 * is 0, or 1 when that could not be done. woglc3_ clears and wogld3_ closes one; error 197: there is no such window. */
void woglo3_(const int* window, const int* parent, const int* x, const int* y, const int* width, const int* height,
             int* status);
void wogls3_(const int* window, int* width, int* height, int* colourDepth, int* status);
void woglc3_(const int* window);
void wogld3_(const int* window);
/* Does nothing. */
void woglsetguicursor_(void);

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
/* vElevateBezier2D, vReduceBezier2D; x, y and count are written: elevating adds a point, for which the arrays need
 * the room, and reducing takes one away */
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
/* vInterpolateData2D; mode is written: a mode other than 1 or 2 is overwritten with 1 */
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

/* vSavdra */
void savdra_(void);
/* vSavpic */
void savpic_(void);
/* vGetDrawing; here and below the channel is a unit from 1 to 99, or 0 for standard input */
void getdra_(const int* channel, const int* segment, const int* mapMode, const int* paperMode);
/* vGetPicture */
void getpic_(const int* channel, const int* segment);
/* vGetend */
void getend_(void);
/* vEnqSavdraDimension */
void savenq_(const int* channel, int* state, float* width, float* height);
/* vEnqSavdraSegList */
void getsnq_(const int* channel, int* list, const int* maximum, int* count);
/* vEnqSavdraSegAttribs */
void getseq_(const int* channel, const int* segment, int* stored, int* visible, int* sensitive, int* marked, float* x,
             float* y, float* z);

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
/* vDrawSweptBezierSurface; x2, y2 and z2 are written: the second curve comes back relative to its first point */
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
 * status: 0 unknown, 1 old, 2 new, 3 scratch, 4 old and only read. */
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
/* vGetDirList, vGetFullDirList; names is a character array, and count is written: its size on entry, the number of
 * names found on return */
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

/* These reach the GUI of the window module. They have no C twins, work whether or not the library is open, and report
 * no numbered errors. Windows, frames and widgets are "items", known by identifiers from 1 up; as a window or parent,
 * 0 means the master window. A routine that cannot make an item says why on the console, once, and gives identifier
 * 0. One that is given no such item does nothing, and its results are 0 or blank. Positions and sizes are in pixels
 * from the top left, and red, green and blue run from 0 to 255. A text loses its trailing blanks, and is cut to 255
 * characters unless stated.
 *
 * Vexo shows windows, graphics frames and message boxes. It keeps the values of widgets, menus and grids but does not
 * show them. */

/* The events that iwinaction_ reports. */
enum {
  VEXO_GUI_NONE = 0,
  VEXO_GUI_CLOSE = 1,
  VEXO_GUI_CLICK = 2,
  VEXO_GUI_KEY = 3,
  VEXO_GUI_MOVE = 4,
  VEXO_GUI_GAIN = 5,
  VEXO_GUI_LOSE = 6,
  VEXO_GUI_RESIZE = 7,
  VEXO_GUI_TIMER = 8,
  VEXO_GUI_CHOSEN = 9
};

/* ---- The GUI window device ---- */

/* vGuiwin */
void guiwin_(void);
/* Tells the device GUIWIN where it draws, and starts a new drawing: call it after the nomination and whenever the
 * frame changes size. width and height are the frame's last column and row, one less than getbitmapsize_ gives; the
 * pixel size and the origin (the bottom left pixel) are in millimetres. The viewport is forgotten; the line width that
 * the program set, the current point and the character size stay. When the pixel size changes, text keeps its size in
 * pixels, as the thinnest line and the width that the program set do; so do the widths and text of segments that are
 * redrawn afterwards, whatever the pixel size at their drawing. A frame of one column or row has a drawing area one
 * pixel across. A call while another device is nominated, or with a pixel size that is not positive, or with a real
 * that is not finite, is ignored. */
void vwinfs_(const int* width, const int* height, const float* pixelWidth, const float* pixelHeight,
             const float* xOrigin, const float* yOrigin);

/* ---- Graphics frames ---- */

/* Makes a frame of width by height pixels in a window, at the position given to regposition_, and selects it for
 * drawing. A width or height of 0 takes the rest of the window and follows it when it is resized. */
void graphicsframe_(const int* window, const int* width, const int* height, int* frame);
/* The same frame, for which the four buffer options are ignored: getrender_ gives 0 (2D drawing) for every frame and
 * -1 for anything else. Lit 3D drawing needs an OpenGL window device. */
void graphicsframe3d_(const int* window, const int* width, const int* height, const int* colourBits,
                      const int* depthBits, const int* stencilBits, const int* buffers, int* frame);
void getrender_(const int* frame, int* renderer);
/* Where a window or frame is and its size: on the screen if onScreen is not 0, otherwise within its window. */
void getglobalsize_(const int* item, const int* onScreen, int* x, int* y, int* width, int* height);
/* The shape and colour of the pointer over a frame. No effect: it is always the arrow. */
void setgraphicscursor_(const int* frame, const int* shape, const int* colour);
/* Selects the frame that the drawing routines below and the device GUIWIN draw in. */
void getbitmap_(const int* frame);
/* The size of a frame; 0 by 0 for anything else. */
void getbitmapsize_(const int* frame, int* width, int* height);
/* Keeps and returns a frame's pixel size and origin, for the program to hand to vwinfs_. At first 0.25, 0.25, 0,
 * 0. */
void setframescale_(const int* frame, const float* pixelWidth, const float* pixelHeight, const float* xOrigin,
                    const float* yOrigin);
void getframescale_(const int* frame, float* pixelWidth, float* pixelHeight, float* xOrigin, float* yOrigin);
/* Fills a frame with palette entry 0. */
void clearframe_(const int* frame);
/* Shows what has been drawn in the selected frame. */
void updateframe_(void);
/* Moves the pen, or draws a line with it. */
void drawmove_(const int* x, const int* y);
void drawline_(const int* x, const int* y);
/* Sets one pixel. */
void drawpixel_(const int* x, const int* y, const int* red, const int* green, const int* blue);
/* Fill one polygon, or several by the even-odd rule, in the pen's colour. vertices holds x, y pairs. */
void drawpolygon_(const int* vertices, const int* count);
void drawpolypolygon_(const int* vertices, const int* counts, const int* polygons);
/* Fills a rectangle in the pen's colour; its last row and column are left out. */
void rectanglefill_(const int* x1, const int* y1, const int* x2, const int* y2);
/* Draws a text whose baseline starts at x, y. width and height are those of a character, angle is in tenths of a
 * degree anticlockwise, font is 0 fixed pitch, 1 sans serif or 2 serif, and a weight above 0 is bold. */
void drawstring_(const int* x, const int* y, const int* width, const int* height, const int* angle, const int* font,
                 const int* weight, const char* text, int textLength);
/* The advances of the 96 characters with the codes 32 to 127. */
void getfontmetrics_(const int* width, const int* height, const int* font, const int* weight, int* advances);
/* Sets the pen's colour; or, when red is -2, its width to green pixels. index is not used. */
void changepen_(const int* index, const int* red, const int* green, const int* blue);
/* Pen type 10 draws by exclusive or, and any other paints. */
void setpentype_(const int* type);
/* Defines entry 0 to 255 of the palette that all frames share. */
void setbmpcolour_(const int* index, const int* red, const int* green, const int* blue);
/* System colour 11 to 19: window, face, light edge, shadow, dark shadow, text, disabled text, selection and selected
 * text. Black for another index. */
void getsyscolour_(const int* index, int* red, int* green, int* blue);
/* Set one pixel, or a run of them from left to right, to palette indexes or true colours. */
void drawbmppixel_(const int* x, const int* y, const int* value);
void drawbmppixels_(const int* x, const int* y, const int* count, const int* values);
/* Draws an image whose top left corner is x, y. Begin it; give its rows one by one (numbered upwards: the top one is
 * height - 1) or all at once from the top; and end it with the size that it is to be stretched to. Values are true
 * colours in colour mode 4 or -4 or when they carry the true-colour flag, otherwise palette indexes. */
void imagedrawinit_(const int* x, const int* y, const int* width, const int* height, const int* colourMode);
void imagedrawdata_(const int* row, const int* colourMode, const int* values);
void imagedrawfastdata_(const int* values);
void imagedrawend_(const int* width, const int* height);
/* Draws a whole image at its own size in two calls: the area, and then its values from the top row down. */
void imagedrawdumpinit_(const int* x, const int* y, const int* width, const int* height);
void imagedrawdumpend_(const int* values);
/* Reads an area row by row, numbered as for drawing: true colours in colour mode 4 or -4, otherwise the nearest
 * palette indexes. Pixels outside the frame read as 0. */
void imagegetinit_(const int* x, const int* y, const int* width, const int* height, const int* colourMode);
void imagegetdata_(const int* row, const int* colourMode, int* values);
void imagegetend_(void);
/* Copies an area. source and target are frames, or 0 for the selected one. */
void imagecopy_(const int* source, const int* target, const int* x, const int* y, const int* width, const int* height,
                const int* targetX, const int* targetY);
/* The clipboard and the printer: not supported. printjob_ gives zeros. */
void framecutandpaste_(const int* frame, const int* operation);
void printjob_(const int* stage, int* printer, int* width, int* height, int* xResolution, int* yResolution);

/* ---- Windows and actions ---- */

/* Starts the application, which the first window does by itself. Returns 1 even without a display. */
int wininit_(void);
/* Closes every window and forgets every item, action and registered attribute. */
void winexit_(void);
/* Shows what has been drawn in all frames. */
void winflush_(void);
/* Shows all frames, waits for the next action and returns 0. event is one of VEXO_GUI_...; x, y is the position of a
 * click or of the pointer in the item, or its new size after a resize; detail is the mouse button or the key. When no
 * window is open and no action is waiting, all six are 0 at once. */
int iwinaction_(int* code, int* item, int* event, int* x, int* y, int* detail);
/* The window and the size of the last action's item, and the number of actions still waiting. */
void getactioninfo_(int* window, int* width, int* height, int* waiting);
/* The identifier that the next item will get. */
int igetnextidentifier_(void);
/* 0 no such item, 1 window, 2 graphics frame, 3 button, 4 toggle, 5 radio item, 6 panel or radio box, 7 slider, 8
 * text field or editor, 9 number field, 10 icon, 11 list or combo box, 12 tree box, 13 tree entry, 14 menu, 15 menu
 * entry, 16 separator, 17 tool bar, 18 status bar, 19 grid. */
int igetwidgettype_(const int* item);
/* Open the master window at x, y on the screen, with the size given to regminimum_ and the title given to
 * regtitlestring_. Its identifier is what igetnextidentifier_ returned before. Nothing happens when it is open
 * already. */
void openmaster_(const int* x, const int* y);
void openmdimaster_(const int* x, const int* y);
/* Open another window in the same way, which is removed with its owner (a window, or 0 for none). They return 1 even
 * when they fail. */
int openwindow_(const int* owner, const int* x, const int* y, int* window);
int openmdiwindow_(const int* owner, const int* x, const int* y, int* window);
/* Shows what has been drawn in a window; mode is not used. */
void windowdraw_(const int* mode, const int* window);
/* Either removes a window, or any other item, with everything in it. */
void windowremove_(const int* window);
void removewindow_(const int* window);
/* Either queues the action that setcallback_ gave an enabled item, as if the user had chosen it. */
void windowaction_(const int* window);
void activatewidget_(const int* widget);
/* Shows what has been drawn in the window that holds an item. */
void redrawwidget_(const int* widget);
/* Raises a window above the others. Lowering one is left to the user: windowpush_ has no effect. */
void windowpop_(const int* window);
void windowpush_(const int* window);
/* While frozen is not 0 a window is not updated and its frames take no input; mode is not used. */
void windowfreeze_(const int* window, const int* frozen, const int* mode);
/* An icon for a window, and a cursor by name (both names at most 127 characters). They give identifier 0: there are
 * no resources to load them from. */
void windowicon_(const int* window, const char* name, const int* width, const int* height, const int* style, int* icon,
                 int nameLength);
void getresourcecursor_(int* cursor, const char* name, int nameLength);
/* The height of a window. */
void getwindowhite_(const int* window, int* height);
/* The version of the window module's GUI: 100 times the major number plus the minor; 0 without the module. */
void getwinver_(int* version);
/* Disables (request 0) or enables (1) an item, or leaves it alone; gives 1 enabled, 0 disabled or -1 no such item. A
 * disabled item raises no actions. */
void widgetstatus_(const int* widget, const int* request, int* status);
/* The title bar belongs to the window manager: no effect. */
void drawtitle_(void);
void removetitle_(void);
/* Keep and return the columns, rows and mode of the layout grid. A cell is that share of the master window. */
void setgridarea_(const int* columns, const int* rows);
void getgridarea_(int* columns, int* rows, int* cellWidth, int* cellHeight);
void setgridmode_(const int* mode);
void getgridmode_(int* mode);
/* How widgets appear and disappear, and the busy pointer: no effect. */
void setdrawmode_(const int* mode);
void setremovemode_(const int* mode);
void cursorwait_(const int* on);
/* The action code for closing a window, for a key pressed in a frame, or for choosing a widget. Here and below, code
 * 0 turns the action off; but the closing of a window is always reported, and the window is then gone. */
void setcallback_(const int* item, const int* code);
/* The action codes of a window or frame for a move of the pointer, a click, the gain and the loss of the keyboard,
 * and a change of size, after which the program should draw again. */
void setcallmove_(const int* item, const int* code);
void setcallselect_(const int* item, const int* code);
void setcallgain_(const int* item, const int* code);
void setcalllose_(const int* item, const int* code);
void setcallexpose_(const int* item, const int* code);
/* An action at regular intervals; 0 milliseconds stops it. */
void setcalltime_(const int* milliseconds, const int* code);
/* The file dialog: not supported. It answers as if cancelled, with a blank name. The texts may have any length. */
void openbrowse_(const int* mode, char* name, char* directory, const char* filter, int nameLength, int directoryLength,
                 int filterLength);

/* ---- Widgets and menus (kept, but not shown) ---- */

/* Each makes a widget in a window or panel and gives its identifier. code is its action code, as for setcallback_;
 * sizes and styles have no effect. */
void addbutton_(const int* parent, const int* style, const char* label, const int* width, const int* code, int* button,
                int labelLength);
void addicon_(const int* parent, const int* image, const int* code, int* icon);
void addpanelbox_(const int* parent, const int* width, const int* height, int* panel);
void addpanelmaster_(const int* parent, const int* width, const int* height, int* panel);
void addslider_(const int* parent, const int* style, const int* length, const int* code, int* slider);
void addcombobox_(const int* parent, const int* width, const int* rows, const int* code, int* box);
void addlistbox_(const int* parent, const int* width, const int* rows, const int* code, int* box);
/* A toggle, on when state is not 0. */
void addtoggle_(const int* parent, const int* style, const char* label, const int* width, const int* state,
                const int* code, int* toggle, int labelLength);
/* A radio box and its items, of which at most one is on. */
void addradiobox_(const int* parent, const int* width, const int* height, int* box);
void addradio_(const int* box, const int* style, const int* state, const char* label, const int* code, int* item,
               int labelLength);
/* A text field, an editor (whose text may have any length) and a number field, with their first contents. */
void addstring_(const int* parent, const int* style, const char* text, const int* width, const int* maxLength,
                const int* justification, const int* code, int* field, int textLength);
void addeditor_(const int* parent, const int* columns, const int* rows, const char* text, const int* style,
                const int* code, int* editor, int textLength);
void addfloat_(const int* parent, const float* value, const int* style, const int* width, const int* places,
               const int* justification, const int* code, int* field);
/* A tree box; an entry under another one, or under the box for 0; and the text of an entry. */
void addtreebox_(const int* parent, const int* width, const int* rows, const int* code, int* tree);
void addtreeentry_(const int* tree, const int* above, const char* text, int* entry, int textLength);
void settreeentry_(const int* entry, const char* text, int textLength);
void gettreeentry_(const int* entry, char* text, int textLength);
/* Action 0 removes an entry and those under it. The others, which open and close branches, have no effect. */
void treeaction_(const int* entry, const int* action);
/* The menus of a window, and those within a menu. */
void addmenubar_(const int* window, int* bar);
void addmenufloat_(const int* window, int* menu);
void addmenupop_(const int* window, const int* x, const int* y, int* menu);
void addsysmenu_(const int* window, int* menu);
void addmenupull_(const int* bar, const char* label, const int* style, int* menu, int labelLength);
void addmenucascade_(const int* entry, int* menu);
/* A menu entry with an action code, one that is only a text, and a separator. */
void addmenuentry_(const int* menu, const char* label, const int* code, int* entry, int labelLength);
void addmenustring_(const int* menu, const char* text, int* entry, int textLength);
void addmenuseparator_(const int* menu, const int* style, int* separator);
/* A tool bar, its buttons and its separators. */
void addtoolbar_(const int* window, const int* side, const int* style, int* bar);
void addtoolbutton_(const int* bar, const int* code, int* button, const char* label, int labelLength);
void addtoolseparator_(const int* bar, int* separator);
/* A status bar; its 1 to 256 panes, whose widths are not used; and the text of a pane, counted from 1, which
 * listboxenquire_ reads back. */
void addstatusbar_(const int* window, const int* style, int* bar);
void addstatuspanes_(const int* bar, const int* count, const int* widths);
void setstatustext_(const int* bar, const int* pane, const char* text, int textLength);
/* A widget's help text, of any length, and the progress indicator: not shown. */
void addwidgethelp_(const int* widget, const int* style, const char* text, int textLength);
void addprogress_(const char* title, int titleLength);
void updateprogress_(const int* percent);
void destroyprogress_(void);

/* ---- The values of widgets ---- */

/* The state, 0 or 1, of a toggle, radio item or menu entry. */
void settoggle_(const int* toggle, const int* state);
void gettoggle_(const int* toggle, int* state);
/* A toggle's shortcut key: no effect. */
void settoggleaccel_(const int* toggle, const int* key);
/* The handle of an item, which is its identifier; 0 when there is no such item. */
void gethandle_(const int* item, int* handle);
/* A slider's number of steps, its limits and its value, which is held between them. */
void setslider_(const int* slider, const int* steps, const float* lowest, const float* highest, const float* value);
void getslider_(const int* slider, int* steps, float* lowest, float* highest, float* value);
/* The text or label of a widget, of any length. */
void setstring_(const int* widget, const char* text, int textLength);
void getstring_(const int* widget, char* text, int textLength);
/* The value of a number field or slider, and the limits that it is held between. GETNUMBER is DOUBLE PRECISION. */
void setnumber_(const int* field, const float* value);
double getnumber_(const int* field);
void setvaluelimits_(const int* field, const float* lowest, const float* highest);
/* Changes a list or combo box, whose entries count from 1: operation 0 appends the text, 1 inserts it before the
 * entry, 2 replaces the entry, 3 deletes it, 4 selects it (0 for none) and 5 empties the list. */
void listboxset_(const int* list, const int* operation, const int* entry, const char* text, int textLength);
/* An entry's text and state: 1 selected, 0 not, -1 no such entry. */
void listboxenquire_(const int* list, const int* entry, int* state, char* text, int textLength);
/* The number of entries, the number selected and the selected entry, or 0. */
void listboxstatus_(const int* list, int* entries, int* selectedCount, int* selected);
/* Read a widget's text from a file, or write it to one. status is 0 for success, -1 for no such widget, otherwise
 * the system's error number. When saving, status 1 on entry appends to the file and any other replaces it. */
void loadtextfile_(const int* widget, int* status, const char* name, int nameLength);
void savetextfile_(const int* widget, int* status, const char* name, int nameLength);
/* The clipboard and the printer: not supported. */
void textcutandpaste_(const int* widget, const int* operation);
void printtextfile_(const int* widget, const int* firstPage, const int* lastPage, const int* copies);
/* The width of a text in the sans serif font, for characters of the given size. */
void getstringwidth_(const char* text, const int* size, int* width, int textLength);
/* Keep and return a widget's text with intCount integers (at most 256) and realCount reals (at most 6) of the
 * program's own. Values that were never set come back as 0. */
void setwidgetinfo_(const int* widget, const char* text, const int* ints, const int* intCount, const float* reals,
                    const int* realCount, int textLength);
void getwidgetinfo_(const int* widget, char* text, int* ints, const int* intCount, float* reals, const int* realCount,
                    int textLength);
/* Keep and return a property of any number: an integer, a DOUBLE PRECISION value and a text of any length. */
void setwidgetprop_(const int* widget, const int* property, const int* integer, const double* value, const char* text,
                    int textLength);
void enqwidgetprop_(const int* widget, const int* property, int* integer, double* value, char* text, int textLength);
/* The colour dialog: not supported. It answers as if cancelled, with the colour unchanged. */
void getrgbcolor_(int* red, int* green, int* blue);
/* A function peculiar to the window module, which has none. The text comes back only from the functions 90, 204,
 * 806, 901, 907, 987, 1400, 5015, 5016 and 6100. */
void escaperoutine_(const int* function, const int* i1, const int* i2, const int* i3, const int* i4, const int* i5,
                    const int* i6, int* ints, float* reals, char* text, int textLength);

/* ---- Attributes of the items made next ---- */

/* The title of windows; without one they bear the name given to registervexo_, or "Vexo". */
void regtitlestring_(const char* title, int titleLength);
void registervexo_(const char* name, int nameLength);
/* Keep and return the type of title. */
void regtitletype_(const int* type);
void gettitletype_(int* type);
/* The position of frames in their window, at first 0, 0. */
void regposition_(const int* x, const int* y);
/* The size of windows, at first 800 by 600, and a size that they do not open larger than (0 for none). */
void regminimum_(const int* width, const int* height);
void getminimum_(int* width, int* height);
void regmaximum_(const int* width, const int* height);
/* Gives a key an action code in every window, in place of the frame's own; code 0 takes it away. */
void reghotkey_(const int* key, const int* code);
/* The rest describe widgets, which are not shown, and have no effect. Shortcut keys and links between widgets: */
void regaccel_(const int* key, const int* modifiers);
void reglink_(const int* widget, const int* other, const int* kind);
/* Number fields, and the range of values that is shown as a text: */
void regvalueattr_(const int* font, const int* foreground, const int* background, const int* border);
void regvaluesize_(const int* size);
void regvaluetype_(const int* type, const int* format);
void regroguevalue_(const float* lowest, const float* highest, const int* mode, const char* text, int textLength);
/* Text fields: */
void regtextattr_(const int* font, const int* foreground, const int* background, const int* border);
void regtextsize_(const int* size);
void regtexttype_(const int* type, const int* format);
/* Toggles and radio items: */
void regtoggleattr_(const int* font, const int* foreground, const int* background);
void regtogglesize_(const int* size);
void regtoggletype_(const int* type);
void regradiotype_(const int* type);
/* Buttons and icons: */
void regbuttonattr_(const int* font, const int* foreground, const int* background);
void regbuttonsize_(const int* size);
void regbuttontype_(const int* type);
void regiconsize_(const int* size);
void regicontype_(const int* type);
/* Combo boxes, list boxes and the file dialog: */
void regcombotype_(const int* type, const int* sorted);
void reglistboxtype_(const int* type, const int* sorted, const int* scrolling);
void regbrowsetype_(const int* type);
/* Panels: */
void regpanelimage_(const int* type, const int* placement, const char* name, int nameLength);
void regpaneltype_(const int* type);
void regpanelattr_(const int* font, const int* foreground, const int* background, const int* border);
/* Sliders: */
void regsliderattr_(const int* colour);
void regslidersize_(const int* size);
void regslidertype_(const int* type);

/* ---- Grids of cells (kept, but not shown) ---- */

/* A grid of numbers or of texts, with 1 to 32767 columns and rows. Both count from 1. */
void gaaddvaluegrid_(const int* parent, const int* columns, const int* rows, const int* style, const int* code,
                     int* grid);
void gaaddtextgrid_(const int* parent, const int* columns, const int* rows, const int* style, const int* code,
                    int* grid);
/* A cell's DOUBLE PRECISION value and its text; 0 and blank until they are set. */
void gasetcellvalue_(const int* grid, const int* column, const int* row, const double* value, const char* text,
                     int textLength);
void gagetcellvalue_(const int* grid, const int* column, const int* row, double* value, char* text, int textLength);
/* Keep and return a cell's five attributes. */
void gasetcellattr_(const int* grid, const int* column, const int* row, const int* font, const int* foreground,
                    const int* background, const int* justification, const int* border);
void gacellattrenquiry_(const int* grid, const int* column, const int* row, const int* count, int* attributes);
/* How a grid looks and takes input: no effect. The two headings may have any length. */
void gasetgridattr_(const int* grid, const int* font, const int* foreground, const int* background, const int* lines,
                    const char* columnHeading, const char* rowHeading, int columnHeadingLength, int rowHeadingLength);
void gasetcellsize_(const int* grid, const int* column, const int* row, const int* width, const int* height);
void gasetcelltype_(const int* grid, const int* column, const int* row, const int* type, const int* format);
void gaselectarrayarea_(const int* grid, const int* firstColumn, const int* firstRow, const int* lastColumn,
                        const int* lastRow);
void gaarrayactionmode_(const int* grid, const int* event, const int* mode);
void gamovesheetentry_(const int* grid, const int* column, const int* row);
/* Keep and return the positions of the two scroll bars of a grid, or of any other item. */
void gascrollbarset_(const int* grid, const int* across, const int* down);
void gascrollbarenq_(const int* grid, int* across, int* down);
void scrollbarset_(const int* item, const int* across, const int* down);
void scrollbarenq_(const int* item, int* across, int* down);
/* Read or write a grid as lines of tab-separated numbers or texts; status as for loadtextfile_. What lies beyond the
 * grid's size is not read. */
void galoadtextfile_(const int* grid, int* status, const char* name, int nameLength);
void gasavetextfile_(const int* grid, int* status, const char* name, int nameLength);
/* The printer: not supported. */
void gaprinttextfile_(const int* grid, const int* firstPage, const int* lastPage, const int* copies);

/* ---- Message boxes ---- */

/* Shows a message and waits until it is dismissed. severity is 0 information, 1 warning or 2 error, and the texts
 * may have any length. Without a display the message goes to the console. */
void errorbox_(const char* title, const char* text, const int* severity, int titleLength, int textLength);
/* The same with buttons: 0 OK, 1 OK and Cancel, 2 Yes and No, 3 Yes, No and Cancel. answer is the button chosen,
 * counted from 1, or 0 for none. Return chooses the first and Escape the last. */
void generalmessage_(const int* severity, const int* buttons, int* answer, const char* title, const char* text,
                     int titleLength, int textLength);
/* Shows a help text in a message box, each text at most 256 characters. shown is 1 when the box could be shown; mode
 * is not used. */
void displayhelp_(const int* mode, int* shown, const char* title, const char* text, int titleLength, int textLength);

/* ---- The binary file ---- */

/* Open the one binary file for reading, or create it for writing; any that is open is closed first. Here and below,
 * status is 0 for success, -1 at the end of the file, otherwise the system's error number. */
void openbinaryfile_(const char* name, int* status, int nameLength);
void createbinaryfile_(const char* name, int* status, int nameLength);
void closebinaryfile_(void);
/* Reads four bytes as an integer, the lowest first. */
void readvalue_(int* value, int* status);
/* Reads count bytes, at most 2000, into the first count characters of text or as many as it has. A zero byte ends
 * the text. */
void readstring_(char* text, const int* count, int* status, int textLength);
/* Writes count bytes, at most 2000: the text, cut or padded with blanks. */
void writestring_(const char* text, const int* count, int* status, int textLength);

#ifdef __cplusplus
}
#endif

#endif /* VEXO_FORTRAN_H */
