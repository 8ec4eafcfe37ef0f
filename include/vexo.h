/* Vexo: the C interface, and the library's reference manual.
 *
 * Lengths are in user coordinates, which are millimetres until a viewport or a picture unit says otherwise; angles
 * are in degrees. Text is Latin-1. Problems are reported by number, as errors (positive) or warnings (negative).
 * A routine that takes or returns an array and finds no memory for its working copy does nothing: error 151.
 * The library keeps one state for the whole process and must be called from one thread only. */
#ifndef VEXO_H
#define VEXO_H

#ifdef __cplusplus
extern "C" {
#endif

/* ==================================================================================================================
 * Types and constants
 * ================================================================================================================== */

typedef struct VPoint2D {
  float x, y;
} VPoint2D;

typedef struct VPoint3D {
  float x, y, z;
} VPoint3D;

typedef struct VLimits2D {
  float xmin, xmax, ymin, ymax;
} VLimits2D;

typedef struct VLimits3D {
  float xmin, xmax, ymin, ymax, zmin, zmax;
} VLimits3D;

/* Element [i][j] is in row i and column j. Points are column vectors, so the last column holds the shift. */
typedef float VMatrix2D[2][3];
typedef float VMatrix3D[4][4];

/* Each component runs from 0 to 1. */
typedef struct VColour {
  float red, green, blue;
} VColour;

/* One polyline or polygon of a set. */
typedef struct VPolyline2D {
  int count;
  VPoint2D* points;
} VPolyline2D;

typedef struct VPolyline3D {
  int count;
  VPoint3D* points;
} VPolyline3D;

/* A file on one of the library's numbered units, as vFopen returns it. It is not a FILE*. A null stream is unit 0: the
 * console or the routine's default. A stream that has been closed is treated as a unit out of range. */
typedef struct VStreamNode* VStream;

/* Named values of parameters. The small code that each stands for is accepted as well. */
enum {
  /* The direction of an arc (0 and 1), and the winding of front faces in the shading mode (1 and 0). */
  V_CLOCKWISE = 32760,
  V_ANTICLOCKWISE = 32759,
  /* The side of the current transformation onto which a new matrix is multiplied: right (0) or left (1). */
  V_POSTMULTIPLY = 32748,
  V_PREMULTIPLY = 32747,
  /* Where points are captured (1 and 2). */
  V_POINTS_BEFORE_TRANSFORM = 32748,
  V_POINTS_AFTER_TRANSFORM = 32747,
  /* The depth modes of vSetDepthMode (0 to 7). */
  V_DEPTH_MODE_0 = 32751,
  V_DEPTH_MODE_1 = 32755,
  V_DEPTH_MODE_2 = 32754,
  V_DEPTH_MODE_3 = 32758,
  V_DEPTH_MODE_4 = 32749,
  V_DEPTH_MODE_5 = 32756,
  V_DEPTH_MODE_6 = 32757,
  V_DEPTH_MODE_7 = 32750
};

/* Keys of the option lists that end some routines' arguments. A key is followed by its value, and 0 ends the list.
 *
 * The compiler cannot convert these values, so a real must be written with a decimal point (2.0, not 2). A key given
 * twice keeps its last value. A key that the routine does not take is ignored, but if its value is an integer or a
 * pointer, that is read as the next key. */
enum {
  /* vExecuteSysCommand */
  V_COMMAND_PROCESS = 32655,
  V_COMMAND_WAIT = 32656,
  V_COMMAND_WINDOW = 32657,
  /* vDrawShadedPolylineTo3D */
  V_NORMALS = 32695,
  /* Solids and surfaces */
  V_STEPS_1 = 32660,
  V_STEPS_2 = 32659,
  V_STEPS_3 = 32658,
  V_SOLID_HEIGHT = 32661,
  V_TO_POINTS = 32662,
  V_VECTOR_1 = 32665,
  V_VECTOR_2 = 32664,
  V_VECTOR_3 = 32663,
  V_WIDTH = 32672,
  V_HEIGHT = 32671,
  V_DEPTH = 32670,
  V_ANGLE_X = 32675,
  V_ANGLE_Y = 32674,
  V_ANGLE_Z = 32673,
  /* vSetTextureCoordGeneration, vEnqTextureCoordGeneration */
  V_TEXTURE_COORD_1 = 32667,
  V_TEXTURE_COORD_2 = 32666,
  V_TEXTURE_COORD_3 = 32668,
  V_TEXTURE_COORD_4 = 32669,
  /* vDefineFog */
  V_FOG_START = 32677,
  V_FOG_END = 32676,
  V_FOG_DENSITY = 32678,
  /* vSetTextureMappingMode */
  V_TEXTURE_MODE_COLOUR = 32686,
  V_TEXTURE_FILTER_1 = 32685,
  V_TEXTURE_FILTER_2 = 32684,
  V_TEXTURE_FILTER_3 = 32683,
  V_TEXTURE_FILTER_4 = 32682,
  V_TEXTURE_FILTER_COLOUR = 32681,
  /* vDefineLightSource */
  V_LIGHT_POSITION = 32692,
  V_LIGHT_DIRECTION = 32691,
  V_LIGHT_VALUE_1 = 32690,
  V_LIGHT_VALUE_2 = 32689,
  V_LIGHT_VALUE_3 = 32688,
  V_LIGHT_VALUE_4 = 32676,
  V_LIGHT_SECOND_COLOUR = 32693,
  /* vDrawFacet */
  V_VERTEX_COLOURS = 32694,
  V_TEXTURE_COORDS = 32695,
  V_VERTEX_NORMALS = 32696,
  /* vSetShadingMode */
  V_SHADING_WORD_2 = 32699,
  V_SHADING_WORD_3 = 32698,
  V_SHADING_WORD_4 = 32697
};

/* ==================================================================================================================
 * Library life cycle and workspace
 * ================================================================================================================== */

/* Opens the library: sets every default and reads the support files. Any other routine does this too when the library
 * is closed. Called on an open library it starts afresh, and a device that is open is abandoned without being ended. */
void vOpenVexo(void);

/* Closes the open segment, the picture, the device and the library in turn, and frees the work array. A device's file
 * is complete only after this or vCloseDevice. */
void vCloseVexo(void);

/* Gives the library a work array of the given number of 32-bit words, from which it takes the polygon, point and
 * segment workspaces and the room for software fills. The array only grows, keeping its contents; 0 frees it. When
 * there is not enough memory nothing changes. Errors: 19 a negative size, 149 the array is in use and cannot be freed.
 */
void vSetWorkspaceLimit(int words);

/* Returns the last usable word of the work array, 0 when there is none, and stores it too unless words is null. */
int vEnqWorkspaceLimit(int* words);

/* Pushes the drawing state onto a stack: colours, line and text attributes, transformations, viewport, window and
 * mask, but not lights, materials or textures. Error 201: the scratch file cannot be written. */
void vSaveVexoState(void);

/* Pops the state that was saved last; the current device keeps its own settings. Mode 1 keeps the saved viewport, and
 * any other scales it to the current paper. Errors: 200 nothing is saved, 201 the scratch file cannot be read. */
void vRestoreVexoState(int mode);

typedef struct VVexoState {
  int state;    /* 0 closed, 1 open, 2 device nominated, 3 device open, 4 picture started, 5 segment open */
  int words[3]; /* the state words 1, 3 and 2 of the companion libraries */
} VVexoState;

/* Enquires the library's state. Since the enquiry opens the library, the state is never 0. */
void vEnqVexoState(VVexoState* state);

typedef struct VImpAttribs {
  float mostNegativeReal, largestReal, smallestPositiveReal, relativePrecision;
  int wordsPerReal;
  int smallestInteger, largestInteger;
  int bytesPerInteger, bitsPerInteger, allBitsMask;
  int count;              /* reserved; 1000 */
  int recordLengthFactor; /* bytes in a word of a direct-access record */
  int lowestUnit, highestUnit;
  int deviceUnit, savedDrawingUnit; /* NDEVIC and NSAVDF */
  int inputUnit, outputUnit;
  int errorUnit, messageUnit, segmentUnit, fontUnit; /* NFERTR, NFMESS, NFSDF and NFFONT; -1 is any free unit */
  int iconUnit, stateUnit;                           /* NFICON and NFSTAT */
  int platformCode;
  int reserved;
  int characterSet;
  char directorySeparator;
} VImpAttribs;

/* Enquires the machine constants and the unit numbers. It does not open the library, so call it after vOpenVexo to see
 * the units that VEXO.CON sets. */
void vEnqImpAttribs(VImpAttribs* attributes);

/* ==================================================================================================================
 * Errors and tracing
 * ================================================================================================================== */

/* Sends messages to a stream; null is standard output, not standard error. Closing that stream with vFclose sends them
 * back to where they went when the library opened. On a stream or standard output each message is one line of 80
 * columns after a blank, without the routine's name. Error 133: the stream is closed, unknown or opened only for
 * reading; messages stay where they were. */
void vSetErrorFile(VStream stream);

/* Selects what is shown: below 0 nothing, 0 errors, above 0 errors and warnings (the default). What is not shown is
 * still counted and recorded. */
void vSetErrorMode(int mode);

/* Sets how many errors are tolerated (10 by default, -1 for any number) and zeroes their count. Once the limit is
 * passed, the next routine of the library to be entered closes the library and ends the program with status 1: the
 * program's next call, or one that the routine reporting the error goes on to call itself, so that the program then
 * stops inside that call. Warnings do not count.
 * Warning 140: a limit below -1, for which 10 is used. */
void vSetMaxErrorLimit(int limit);

/* Starts (non-zero) or stops (0) a counter of errors and warnings, which vEnqNumberOfErrors reads. */
void vSetErrorTrap(int on);

/* Enquires the number of errors and warnings since the trap was set; -1 while it is off. */
void vEnqNumberOfErrors(int* count);

/* Enquires the last n reports, newest first, with warnings as negative numbers. Twelve are kept; the rest of the array
 * is set to 0. count receives the number of errors so far. Warning 141: n is negative. */
void vEnqLastErrors(int* numbers, int n, int* count);

/* Writes "Call to" and a name to the error stream for each routine entered: 0 off, 1 every routine, 2 only those that
 * the program calls (not those that the CGM interpreter calls for it), 3 every routine with its caller. */
void vSetTracerMode(int mode);

/* Lists every operation that the next device is sent, with its operands and answers, until that device is closed. It
 * closes the current device, so call it before the nomination. A null stream is the error stream if one is set, else
 * standard output. A detail above 0 adds the device's description, the transformation and the clipping limits.
 * While the trace is installed the device gets no fog, facet offset, view matrix or change of title.
 * Error 133: the stream is closed, unknown or opened only for reading. */
void vDebug(VStream stream, int detail);

/* Pauses (0) or resumes (1) the listing of vDebug. Any other value lists without marking declined operations. */
void vSetDebugSwitch(int on);

/* ==================================================================================================================
 * Device control
 * ================================================================================================================== */

/* Nominates the null device, which accepts everything and shows nothing. Like every nomination it closes the current
 * device and resets all drawing attributes. Drawing with no device nominates it too, with error 1. */
void vDummy(void);

/* Closes the segment, the picture and the device, and completes its file. Nominate a device before drawing again.
 * A file that cannot be written (a full disk) is error 235, once for the device's file, whenever it happens; the output
 * that follows is lost. PNG and JPEG report 227 instead, and CGM 2710, which stops the program. */
void vCloseDevice(void);

/* As vCloseDevice, but a device that can do so leaves its picture on show. */
void vSuspendDevice(void);

/* Sends the device's output to a file, which is replaced. With a negative mode the output is not sent but listed there
 * as text; a positive one sends it, and 0 keeps the form that the device chose (for PostScript, a listing when
 * VEXO.CON says POSTFORMAT=YES). Like the next four routines it must follow the nomination and precede all drawing
 * (error 9). Without a name, DXF, the saved drawings, PNG and JPEG, and PostScript listed as text never replace their
 * default file: the drawing is lost with error 103. Every other device replaces it.
 * Warning 2: the file cannot be opened, is open already as a stream or the error file, is one of the library's own
 * VEXO.CON, VEXO.MES and VEXO.FON where the library looks for them, or the device is the null device (as it is before
 * any nomination), which writes nothing; the output goes where it would have gone. */
void vSetDeviceFilename(const char* name, int mode);

/* Sends the device's output to a stream; null is the console, and the integers 1 to 8 cast to VStream are the four
 * serial and the four printer ports. The mode is that of vSetDeviceFilename. Messages call it vSetDeviceFile.
 * Error 133: the stream is closed, unknown or opened only for reading, or is no port; the output goes where it would
 * have gone. */
void vDevice(VStream stream, int mode);

/* Sets the line speed in baud, 1200 by default. Messages call it vSetDeviceSpeed. */
void vDevspe(int speed);

/* Sets a word of options whose meaning is the device's own. Messages call it vSetDeviceAttribs. */
void vDevatt(int attributes);

/* Makes the picture unit this many millimetres (25.4 for inches). Drawing limits, character size and the built-in
 * dashes and hatches keep their size on the paper. Error 144: the unit is not a positive number. */
void vDefinePictureUnits(float millimetres);

/* Sets the size of the paper in picture units; a value that is not positive leaves that side as it is. The mode is the
 * device's own. The paper bounds no depth: the viewport's range of z becomes unbounded on every device, unless the
 * program set a viewport itself, whose range it keeps. Call it before the first drawing or straight after
 * vNewDrawing (error 9). */
void vSetDrawingLimits(const VPoint2D* limits, int mode);

/* Enquire the size of the paper with its mode, and the largest size that the device can have. */
void vEnqDrawingLimits(VPoint2D* limits, int* mode);
void vEnqMaxDrawingLimits(VPoint2D* limits);

/* Gives the device's window or file a title of up to 255 characters. Call it before the first drawing (error 9). */
void vSetDeviceTitle(const char* title);

/* Enquires the device's number, what vDevice and vDevspe set, the picture unit in millimetres and the number of device
 * units in one picture unit. Messages call it vEnqDeviceSetting. */
void vDevenq(int* number, VStream* stream, int* speed, int* mode, float* pictureUnit, float* resolution);

/* What a device can do. The numbers are those of the items of the Fortran routine DEVINF. */
typedef struct VDeviceState {
  char name[8];
  int typeCode;           /* 1 */
  int number;             /* 20 */
  VStream unit;           /* 21, as for vDevice */
  int channelMode;        /* 22 */
  float pictureUnit;      /* 23, in millimetres */
  float resolution;       /* 24, device units in a picture unit */
  float deviceUnit;       /* 25, in millimetres */
  int attributes;         /* 28, as set by vDevatt */
  int drawsArcs;          /* 30 */
  float arcTolerance;     /* 31, the default */
  int separateAttributes; /* 40, 1 when colour, width and pen type can be changed singly */
  int brokenLineStyles;   /* 41 */
  int lineEndStyles;      /* 42 */
  int wideLines;          /* 43, 0 drawn by the device, 1 to 3 by the library */
  int characterMode;      /* 60, 1 when the device draws the characters */
  int characterSizes;     /* 61 */
  int characterAngles;    /* 62 */
  int fillLevel;          /* 70 */
  int polygonLimit;       /* 71, in one fill; 0 the device does not fill, -1 no limit */
  int vertexLimit;        /* 72, in one fill; -1 no limit */
  int colourCount;        /* 80 */
  int colourMode;         /* 81, as for vSetColourInfo */
  int clipLevel;          /* 90, 0 none, 1 rectangles, 2 polygons */
  int highestSegment;     /* 150 */
  int markerCount;        /* 160 */
  int cursorTypes;        /* 170 */
  int cursorActions;      /* 171 */
  float pixelWidth;       /* 200, in picture units */
  float pixelHeight;      /* 201 */
  int largestPixelValue;  /* 202 */
  int rasterWidth;        /* 203, in pixels */
  int rasterHeight;       /* 204 */
  int auxiliaryAreas;     /* 2 */
  int level3D;            /* 3, which is 3 when the device lights and shades */
  int reserved;           /* 91, always 0 */
  int dialogueLevel;      /* 190 */
} VDeviceState;

/* Enquires the name and the abilities of the current device. */
void vEnqDeviceState(VDeviceState* state);

/* Ends the picture: the next drawing starts on a new page or a cleared window. Retained segments are kept, but every
 * one of them is made invisible: vSetSegVis shows them again. On paper and in files, a picture with nothing drawn in it
 * is left out, so a call before the first drawing or just before the device is closed gives no empty page, picture or
 * frame; a window is cleared all the same. */
void vNewDrawing(void);

/* As vNewDrawing, but deletes all segments too. Messages call it vClearPicture. */
void vPiccle(void);

/* Makes everything that has been drawn visible. */
void vFlushGraphics(void);

/* Between these two a window may hold back its updates. Batches do not nest: a second start ends the first. */
void vStartBatchUpdate(void);
void vEndBatchUpdate(void);

/* Writes the user's name, the time and the date at an edge of the paper: at the left (column below 0), in the centre
 * (0) or at the right, and at the bottom (row 0 or -1) or the top. Messages call it vTitleDrawing. */
void vPaphea(int column, int row);

/* Sets a plotter's pen speed. Messages call it vSetPenSpeed. Warning 164: it is negative; its magnitude is used. */
void vPenspe(int speed);

/* Opens a further drawing area, such as a second window, in device units; nothing happens when a side is 0. A device
 * with m auxiliaryAreas has the areas 2 to 2m + 1. Errors: 197 no such area, 198 the device cannot open it. */
void vOpenAuxDrawingArea(int area, const char* title, float x, float y, float width, float height);

/* Closes an area that vOpenAuxDrawingArea opened. Error 197: no such area. */
void vCloseAuxDrawingArea(int area);

/* Starts a new picture in an area; 0 is the main one. Error 197: no such area, or the device cannot select it. */
void vSelectDrawingArea(int area);

/* Call a function that is the device's own, with up to 16 integers and 16 reals; a count outside 1 to 16 sends none.
 * When the device answers it replaces the counts and the values, so both arrays must have room for 16. vEscape only
 * needs a nominated device, vEscin starts the picture first, and vEscout also brings the pen up to date. Messages call
 * them vEscapeFunction, vInitEscapeFunction and vDisplayEscapeFunction. */
void vEscape(int function, int* ints, int* intCount, float* reals, int* realCount);
void vEscin(int function, int* ints, int* intCount, float* reals, int* realCount);
void vEscout(int function, int* ints, int* intCount, float* reals, int* realCount);

/* Enquires the current point as the program gave it. */
void vEnqSpacePos(VPoint3D* position);

/* Enquires the current point after the transformation. Warning 150: it lies behind the eye. */
void vEnqPicturePos(VPoint3D* position);

/* Brings the picture up to date and leaves a terminal ready for the program's own text. */
void vSetAlphaMode(void);

/* As vSetAlphaMode, with the text cursor at (x, y) in picture coordinates. Messages call it vSetAlphaPos. */
void vChapos(float x, float y);

/* Show (non-zero) or hide (0) the picture and the dialogue area, on a device that can. */
void vSetGraphicsVis(int visible);
void vSetDialogueVis(int visible);

/* Places a terminal's dialogue area by character cells. Messages call it vSetDialogueAreaByChar.
 * Warnings: 160 a negative position, 161 a negative size; the magnitudes are used. */
void vDiastc(int column, int row, int columns, int rows);

/* Places the dialogue area by x, y, width and height in picture coordinates. Messages call it vSetDialogueAreaByPos.
 * Warning 162: a negative value; its magnitude is used. */
void vDiastp(const float area[4]);

/* Enquires the dialogue area by cells (-1 when not set) and by position (0 when not set). Messages call it
 * vEnqDialoguePos. */
void vDseenq(int* column, int* row, int* columns, int* rows, float area[4]);

/* Sets the dialogue area's attribute word and its two colours. Messages call it vSetDialogueAttribs.
 * Warning 163: a negative value; its magnitude is used. */
void vDiaatt(int attribute, int firstColour, int secondColour);

/* Enquires both visibilities and the values of vDiaatt (-1 when not set). Messages call it vEnqDialogueAttribs. */
void vDatenq(int* dialogueVisible, int* graphicsVisible, int* attribute, int* firstColour, int* secondColour);

/* Clears the dialogue area. Messages call it vClearDialogueArea. */
void vDiacle(void);

/* ==================================================================================================================
 * Vector file devices
 * ================================================================================================================== */

/* The routines down to vPostgn nominate a device that writes PostScript, with one page for each frame. The file is the
 * one connected to the device's unit (1 unless VEXO.CON sets another), or else the device's name followed by ".OUT".
 * It is complete once the device is closed. Lengths are in millimetres. With vDevatt, 1 to 99 is a number of copies,
 * and 100 more sends the document to a terminal's printer. The mode of vSetDrawingLimits, if above 0, is the paper tray
 * plus one.
 *
 * Error 20, at the nomination: a width or height is not a positive number, and 200 is used; or an offset or margin is
 * not a finite number, and 0 is used.
 * Error 20, at the start of a page: the drawing area is larger than the paper, and becomes the paper. */

/* Nominates EPSEXP, an encapsulated figure whose page is the drawing. The margins widen its bounding box on each side.
 * The `count` integers of `options` are pairs of a key and a value; a value out of range becomes the nearest valid one.
 *   1  colours: -2 greys, 0 black lines, -1 and 1 black and white, 2 (default) and 3 indexed, 4 true colour
 *   2  quarter turns anticlockwise, 0 (default) to 3, or -1 to turn a wide drawing onto an upright page
 *   3  bounding box: 0 the page, in the header; 1 (default) what was drawn, in the trailer; 2 the same, in the header.
 *      What was drawn includes the width of each line and the extent of each string, rounded outwards to whole points.
 * Error 11: `count` is positive and `options` is null; the defaults are used.
 * Error 320, on closing with bounding box 2: the file is not a regular one or cannot be replaced, and lacks its box. */
void vEpsexp(float width, float height, float xMargin, float yMargin, int count, const int* options);

/* Nominates EPS, which draws a plot of the given size at an offset from the corner of the paper. A wide plot is turned
 * to lie along the sheet. The mode is negative for greys, 0 for black and white, 4 for true colour and otherwise
 * indexed colour. */
void vEps(int mode, float xOffset, float yOffset, float paperWidth, float paperHeight, float plotWidth,
          float plotHeight);

/* Nominate the printer presets, which are vEps in greys: LPS40 draws 293 x 206 on paper of up to 431.8 x 297, LN03R
 * draws 284.5 x 197.3, and LASERW 284.5 x 197.9. */
void vLps40(void);
void vLn03r(void);
void vLaserw(void);

/* Gives the PostScript device that has just been nominated the settings of vEps. It keeps its name. */
void vPostgn(int mode, float xOffset, float yOffset, float paperWidth, float paperHeight, float plotWidth,
             float plotHeight);

/* Nominates DXF, which writes a drawing exchange file (release 12) in millimetres. All frames go into one drawing, on
 * layer 0, which is 420 x 297 mm by default. Defined colours and true colours become the nearest of its standard
 * colours. The file is the one connected to the device's unit (7 unless VEXO.CON sets another), or else DXF.OUT, which
 * must not exist yet.
 * Error 20: the drawing area is larger than 100 km, and is reduced. */
void vDxf(void);

/* Nominates WMF, which writes a Windows metafile of `width` by `height` units, `unitsPerInch` to the inch (300 if that
 * is below 1). All frames go into one picture. The file is the one connected to the device's unit (7 unless VEXO.CON
 * sets another), or else WMF.OUT, and is written when the device is closed. If the temporary file that holds the
 * records until then fails, the program stops with exit status 1.
 * Error 20: the picture reaches beyond 32767 units or is less than 2 across, and is adjusted. */
void vWmf(int unitsPerInch, int width, int height);

/* Nominates WMFP, which is WMF with the placeable header that tells other programs the size of the picture. The y of
 * the frame grows downwards; the drawing's origin is its lower left corner wherever the frame lies. */
void vWmfp(int unitsPerInch, int left, int top, int right, int bottom);

/* ==================================================================================================================
 * Image file devices
 * ================================================================================================================== */

/* These devices draw at 72 pixels to the inch, without antialiasing, on paper of about 338 x 254 mm; vSetDrawingLimits
 * chooses another size. One nomination makes one image: the file is written when the first picture is cleared or the
 * device is closed, and later pictures are lost, with warning 234 once. Name the file with vSetDeviceFilename. Paper
 * beyond 65535 x 32767 pixels is error 20, and an image too large for half of the machine's memory or for its format
 * (BMP and Sun raster count the bytes of a true-colour file in 32 bits) is error 226. The console (vDevice with null)
 * cannot take an image: each of them then writes nothing and reports error 101 when it opens. */

/* Nominates the PNG device: true colour on white, 959 x 721 pixels by default. Without a file name it writes PNG.OUT,
 * but never over an existing one. It keeps its colour mode whatever vSetColourInfo asks for.
 * Error 103 when the file cannot be created, 227 when it cannot be written. */
void vPng(void);

/* Nominates the JPEG device, which is like vPng; its default file is JPEG.OUT. The mode of vSetDrawingLimits is the
 * quality, from 1 to 100; 0 means 75. */
void vJpeg(void);

/* Nominates the BMP device: colours 0 to 255 on colour 0 (white), 960 x 720 pixels by default, written to BMP.OUT
 * unless named. In a true-colour mode the file has 24 bits a pixel and the background is black. */
void vBmp(void);

/* Nominates the X Window dump device, which is like vBmp. Only this library reads its true-colour files. */
void vXwd(void);

/* Nominates the Sun raster device, which is like vBmp. */
void vSunras(void);

/* ==================================================================================================================
 * CGM devices
 * ================================================================================================================== */

/* The four routines below nominate a device that writes a Computer Graphics Metafile (ISO/IEC 8632, version 1), with
 * one picture for each frame. The file is the one connected to the device's unit (7 unless VEXO.CON sets another),
 * or else the device's name followed by ".OUT". It is created at the first output and complete once the device is
 * closed or suspended. The drawing area is 200 x 200 mm by default, and there are 256 colours.
 *
 * Warning 20: the drawing area is larger than the device allows, and is reduced.
 * Errors 2709 and 2710: the file cannot be created, or written. The program stops with exit status 1. */

/* Nominates CGMBI: binary encoding, integer coordinates in steps of 0.01 mm, at most 327.67 mm each way.
 * This is the device for exchanging drawings with other programs. */
void vCgmbi(void);

/* Nominates CGMBR: binary encoding, real coordinates in millimetres, at most 32767 mm each way.
 * Other programs misread its negative fractions, which occur in arcs and turned text. */
void vCgmbr(void);

/* Nominates CGMCHI: character encoding, with the coordinates of vCgmbi. Every element is checked: a doubtful value
 * is a warning from 2100 to 2699, and a filled rectangle of no width or height is error 2045 and is left out. */
void vCgmchi(void);

/* Nominates CGMCHR: character encoding, with the coordinates of vCgmbr and the checks of vCgmchi. */
void vCgmchr(void);

/* ==================================================================================================================
 * CGM interpreter
 * ================================================================================================================== */

/* Draws a whole Computer Graphics Metafile (version 1) on the nominated device. Each picture after the first starts a
 * new frame. The window, transformation, line and character attributes are put back when the metafile ends; the
 * colours that it defined stay. Into an open segment it draws as a part of it: it then starts no frame and keeps the
 * program's window, as the metafile's clip rectangle would close the segment. Open the stream with vFopen(name, "r"):
 * the file is read from its start and the stream is good only for vFclose afterwards. `reserved` is not used. The
 * result is always 0, as is that of the routines below other than vGetCGMElement: failures are reported as errors.
 *
 * encoding     1 character, 2 binary. It is not detected: a file that does not begin with BEGIN METAFILE in this
 *              encoding is error 2713 and is not read. Ten elements in a row that cannot be decoded end the reading
 *              with error 2714.
 * mapOption    1 (and any value not listed): true size, with the picture's lower left corner at the origin. A metafile
 *                that declares no scale is drawn at a millimetre a unit.
 *              2: as large as fits the window, in its lower left corner.
 *              3: the metafile's coordinates, times any scale that it declares, are user coordinates.
 * checkOption  1: check every parameter, and give an element up at its first error. 2: check the rest of that element
 *              too. Any other value: check only what reading depends on.
 *
 * These errors close the metafile. 2700: bad encoding. 2708: no device was nominated. 2709: the file cannot be opened.
 * 2711: it cannot be read. 2712: it ends before END METAFILE.
 * These leave one element out. 2001 to 2010: it is out of place. 2030: it is not of version 1. 2045: an extent or
 * rectangle is empty. 2720: it is malformed or above 4096 bytes. 2750: a string is above 255 characters. 2760: a list
 * of colours is above 2048 or of the wrong size. 2770: a list of points is above 1024.
 * Warnings 2050 to 2699: an element is not in the metafile's list, or a value is doubtful. */
int vCGMInterpreter(int encoding, VStream stream, int reserved, int mapOption, int checkOption);

/* Opens a metafile to be taken element by element, closing any earlier one. The arguments and the errors 2700 and 2709
 * are those of vCGMInterpreter. Nominate the device first: a nomination closes the metafile. */
int vOpenCGMFile(int encoding, VStream stream, int mapOption, int checkOption);

/* Reads the next element and returns its code, which is also stored unless `code` is null. Follow it with
 * vInterpretCGMElement or vSkipCGMElement. 133 is END METAFILE, and 0 is returned once the metafile cannot be read;
 * docs/guide/cgm.md lists the codes. The errors are those of vCGMInterpreter, and 2708 when no metafile is open. */
int vGetCGMElement(int* code);

/* Decodes and carries out the element just read, given its code; one that was reported as an error is left out.
 * The errors are those of vGetCGMElement. */
int vInterpretCGMElement(int code);

/* Passes over the element just read; `code` is not used. Skipping a delimiter or a precision makes later elements
 * unreadable. Error 2708: no metafile is open. */
int vSkipCGMElement(int code);

/* Closes the metafile, if one is open. Only END PICTURE and END METAFILE put the program's state back. */
int vCloseCGMFile(void);

/* ==================================================================================================================
 * Window devices
 * ================================================================================================================== */

/* Nominates GUIWIN, which draws in the graphics frame that the program has made and selected with the GUI bindings of
 * vexo_fortran.h; vwinfs_ then tells it the frame's size. It takes no cursor or event input, and a new drawing does not
 * clear the frame. Without a frame or a display, one line on the console says so and nothing is drawn. */
void vGuiwin(void);
/* A window has 4 pixels to the millimetre and, unless a size is given, is 800 by 600 pixels; vSetDrawingLimits can
 * choose another size. It opens at the first output and closes with the device. It shows its picture at
 * vFlushGraphics and whenever input is asked for. Its title is that of vSetDeviceTitle, else the environment variable
 * or VEXO.CON key MWINTITLE (WOGLTITLE for OpenGL), else the library's banner.
 *
 * When no window can be had, the first output after the nomination reports why, and the output is discarded: 290 the
 * window module is not installed, 291 there is no display, 292 the display lacks OpenGL. Each later cursor request is
 * then error 10, and vWaitForEvent gives 0 at once. The arguments instance, parent, option and list concern other
 * window systems and are not used. */

/* Nominates the graphics window. Returns 0. */
int vMwin(int instance, int parent);

/* The same with the top left corner on the desktop and the size, in pixels. A negative position leaves the choice to
 * the desktop, and 0 by 0 is the default size. Warning 293: a side is not from 2 to 8192, and the default is used. */
int vMwinw(int instance, int parent, int x, int y, int width, int height);
int vMwinao(int x, int y, int width, int height);

/* Returns 0 when a graphics window can be had, otherwise the number of the error that its opening would report. */
int vMwinst(void);

/* Return vMwinst(), and nominate the graphics window only when that is 0. They report no error. */
int vMwinp(int instance, int parent);
int vMwindp(int instance, int parent);

/* As vMwinp when request is at least 1; otherwise it only returns the status. The texts are blank-filled buffers with
 * no NUL, which come back with their first 256 characters. */
int vMwinpp(int instance, int parent, int request, char* text1, int length1, char* text2, int length2, int option,
            int* list);

/* The same seven for the OpenGL window, the one device that shows shading, depth, lights, materials, textures and fog.
 * With the environment variable or VEXO.CON key WOGLDEPTH from 1 to 16 it renders in 16-bit colour. */
int vWogl(int instance, int parent);
int vWoglw(int instance, int parent, int x, int y, int width, int height);
int vWoglao(int x, int y, int width, int height);
int vWoglst(void);
int vWoglp(int instance, int parent);
int vWogldp(int instance, int parent);
int vWoglpp(int instance, int parent, int request, char* text1, int length1, char* text2, int length2, int option,
            int* list);

/* Nominates the default OpenGL window with the pixel as its unit; owinfs_ can give it another. */
void vOglwin(void);

/* What the windows make of the values whose meaning is left to the device. */
enum {
  /* vSetPenType: on the background it shows in its colour, and drawing twice restores the picture. */
  V_PEN_EXCLUSIVE_OR = 10,

  /* vSetCursorType. Its two colours are those of the crosshair and rubber band, and of the background under them. */
  V_CURSOR_ARROW = 0,
  V_CURSOR_CROSS = 1,
  V_CURSOR_HAND = 2,
  V_CURSOR_TEXT_BAR = 3,
  V_CURSOR_BUSY = 4,
  V_CURSOR_CROSSHAIR = 5, /* across the whole window */

  /* vSetCursorAction: a figure from the position of vSetCursorPos to the pointer, while input is awaited. */
  V_BAND_POLYLINE = -1, /* the given points, as offsets from the pointer */
  V_BAND_NONE = 0,
  V_BAND_LINE = 1,
  V_BAND_RECTANGLE = 2,
  V_BAND_SQUARE = 3,
  V_BAND_ELLIPSE = 4, /* this and the next have their centre at the position */
  V_BAND_CIRCLE = 5,

  /* vSetMousePos and vEnqMousePos count pixels from the top left corner of one of these. */
  V_MOUSE_ON_DESKTOP = 0,
  V_MOUSE_IN_WINDOW = 1,

  /* Keys, in events and for vEnqKeyState (1 down, 0 up). A character is its Latin-1 code, and a letter with Control is
   * 1 to 26; the implement tells those from the buttons. */
  V_KEY_LEFT_BUTTON = 1,
  V_KEY_MIDDLE_BUTTON = 2,
  V_KEY_RIGHT_BUTTON = 3,
  V_KEY_ESCAPE = 27,
  V_KEY_LEFT = 256,
  V_KEY_RIGHT = 257,
  V_KEY_UP = 258,
  V_KEY_DOWN = 259,
  V_KEY_PAGE_UP = 260,
  V_KEY_PAGE_DOWN = 261,
  V_KEY_HOME = 262,
  V_KEY_END = 263,
  V_KEY_INSERT = 264,
  V_KEY_SHIFT = 270, /* this and the next two have a state, but give no event */
  V_KEY_CONTROL = 271,
  V_KEY_ALT = 272,
  V_KEY_F1 = 281 /* and so on to F12 */
};

/* What the OpenGL window makes of the rendering state. */
enum {
  /* The first shading word. */
  V_SHADING_NONE = 0,   /* no lighting and no depth test: the later thing covers the earlier */
  V_SHADING_FLAT = 1,   /* one shade for each facet */
  V_SHADING_SMOOTH = 2, /* interpolated between the vertices, by their normals */
  V_SHADING_GLOSSY = 3, /* also highlights that follow the eye's position and lie over textures */
  /* The second: the facets that are left out. The fourth says which way round a front is. */
  V_CULL_NONE = 0,
  V_CULL_BACK = 1,
  V_CULL_FRONT = 2,
  /* The third: how a facet is mixed with what is behind it, by its material's last value (1 is opaque). */
  V_BLEND_NONE = 0,
  V_BLEND_TRANSLUCENT = 1,
  V_BLEND_ADDITIVE = 2,

  /* vSetDepthMode: a pixel is drawn when, compared with what is there, it is ... The value is the depth of the empty
   * picture from the next drawing on, from 0 (nearest) to 1. */
  V_DEPTH_NEVER = 0,
  V_DEPTH_NEARER = 1,
  V_DEPTH_EQUAL = 2,
  V_DEPTH_NEARER_OR_EQUAL = 3,
  V_DEPTH_FARTHER = 4,
  V_DEPTH_NOT_EQUAL = 5,
  V_DEPTH_FARTHER_OR_EQUAL = 6,
  V_DEPTH_ALWAYS = 7,

  /* vSetFacetOffsetMode nudges the depths of facets, so that lines on them show; 2 and -2 are twice as far. */
  V_OFFSET_FORWARDS = -1,
  V_OFFSET_NONE = 0,
  V_OFFSET_BACKWARDS = 1,

  /* vSetMaterialIndex, besides 1 to 256. */
  V_MATERIAL_FACE_PROPERTIES = -1, /* those of vSetFacetMaterialProps */
  V_MATERIAL_NONE = 0,             /* a front is matt in the line colour; a back is like the front */

  /* vSetTextureMappingMode. The texture is the one defined last; it is grey with 1 or 2 components. */
  V_TEXTURE_OFF = 0,
  V_TEXTURE_MODULATE = 1, /* multiplies the lit colour; so does any mode above 3 */
  V_TEXTURE_REPLACE = 2,
  V_TEXTURE_BLEND = 3, /* from the lit colour where it is black to the mode's colour where it is white */
  /* Filter words 1 and 2: what lies beyond 0 to 1 in the first and the second texture coordinate. */
  V_WRAP_REPEAT = 0,
  V_WRAP_BORDER = 1, /* the filter colour */
  /* Filter words 3 (enlarging) and 4 (reducing). Those from 2 also use reduced copies of the texture. */
  V_FILTER_NEAREST = 0,
  V_FILTER_LINEAR = 1,
  V_FILTER_NEAREST_IN_ONE_COPY = 2,
  V_FILTER_LINEAR_IN_ONE_COPY = 3,
  V_FILTER_NEAREST_IN_TWO_COPIES = 4,
  V_FILTER_LINEAR_IN_TWO_COPIES = 5,
  /* vSetTextureCoordGeneration. A plane of kind V_TEXTURE_GEN_1 moves with the model; V_TEXTURE_GEN_2 stays put. */
  V_GENERATE_NONE = 0,
  V_GENERATE_FROM_PLANES = 1,
  V_GENERATE_REFLECTION = 3, /* the texture is the surroundings as seen in a mirror ball */

  /* vDefineFog: the share of its own colour that a thing keeps at distance d from the eye (from the front of the
   * viewport without perspective). */
  V_FOG_OFF = 0,
  V_FOG_LINEAR = 1,             /* (end - d) / (end - start) */
  V_FOG_EXPONENTIAL = 2,        /* exp(-density d) */
  V_FOG_EXPONENTIAL_SQUARED = 3 /* exp(-(density d)^2) */
};

/* ==================================================================================================================
 * Lines
 * ================================================================================================================== */

/* The library keeps a current point, which starts at the origin. A move sets it; a line runs from it and leaves it at
 * the line's end. "To" routines take a point and "By" routines an offset from the current point; the 2D routines keep
 * its z. While no window is on, a line that ends beyond the drawing limits is clipped and gets a warning from 21 to 26.
 * A line with an end that is not a finite number is left out. */
void vMoveTo2D(float x, float y);
void vMoveBy2D(float dx, float dy);
void vDrawLineTo2D(float x, float y);
void vDrawLineBy2D(float dx, float dy);

/* Any of the four routines above: x, y is a point unless absolute is 0, and a line is drawn unless penDown is 0. */
void vDraw2(float x, float y, int absolute, int penDown);

/* Draws from the current point through count points, so move to the polyline's start first. Each offset of the "By"
 * form is taken from the point before. Errors: 42 a negative count. */
void vDrawPolylineTo2D(int count, const VPoint2D* points);
void vDrawPolylineBy2D(int count, const VPoint2D* offsets);

/* Draws count separate polylines, each from its own first point. One without points is skipped. */
void vDrawPolylineSet2D(int count, const VPolyline2D* lines);

/* ==================================================================================================================
 * Line attributes
 * ================================================================================================================== */

/* The current line attributes apply to all that is drawn with lines: also arcs, curves, hatching and stroked text.
 * Nominating a device resets them. Widths and dash lengths are in user units and are not transformed; a new viewport
 * rescales them so that they keep their size on the device. Unless stated otherwise, a negative argument gets the
 * warning given and its magnitude is used. */

/* The colour is an index, or a true colour from vTrueCol. Indexes 1 to 10 start as black, red, orange, yellow, green,
 * cyan, blue, magenta, brown and white; 0 is the background. Warnings: 46. */
void vSetLineColour(int colour);
void vEnqLineColour(int* colour);

/* Width 0 is the thinnest line of the device. A width that is not finite is taken as 0. The enquiry returns the width
 * that was last asked for, which after a nomination is the device's thinnest line in picture units; vEnqSelectedPen
 * returns the one in effect. Warnings: 47 a negative width, 236 one that is not finite. */
void vSetLineWidth(float width);
void vEnqLineWidth(float* width);

/* Multiplies every width on its way to the device; 1 at first. Warnings: 189 not positive, and 1 is used. */
void vSetLineWidthScaling(float factor);
void vEnqLineWidthScaling(float* factor);

/* When the library builds wide lines from thin strokes or filled outlines: 0 never, 1 when the device cannot draw them
 * (the default), 2 always. Warnings: 202 another mode, and 1 is used. */
void vSetLineWidthMode(int mode);
void vEnqLineWidthMode(int* mode);

/* The ends of wide lines: 0 butt (the default), 1 square, 2 round. Square and round ends reach half the width beyond
 * the end point. Higher values are the device's own. Warnings: 49. */
void vSetLineEnd(int lineEnd);
void vEnqLineEnd(int* lineEnd);

/* While visible is 0, lines only move the current point and areas are not filled. */
void vSetLineVis(int visible);
void vEnqLineVis(int* visible);

/* A dash pattern. Kind 0 is solid, 1 is a dash and a gap, 2 is dash, gap, dot, gap; the gaps share what the dash and
 * the dot leave of the repeat. With a positive kind each line is fitted with whole repeats, at least one, so that it
 * begins and ends with a dash. With a negative kind the pattern runs on round corners until the next move. */
typedef struct VBrokenLine {
  int kind;
  float length1; /* the repeat */
  float length2; /* the dash */
  float length3; /* the dot, for kinds 2 and -2 */
} VBrokenLine;

/* Selects a broken-line style: 0 is solid, and 1 to 256 start as sixteen patterns repeated. Higher styles are the
 * device's own, and solid where it has none. The enquiry returns -1 after vDashed. Warnings: 45. */
void vSetBrokenLine(int style);
void vEnqBrokenLine(int* style);

/* Defines broken-line style 1 to 256; the current style changes at once. Errors: 52 another style. Warnings: 70 a
 * negative length; 51 a kind outside -2 to 2 and 50 dash and dot longer than the repeat, which both change nothing. */
void vDefineBrokenLineStyle(int style, const VBrokenLine* definition);

/* Returns the definition of a style, all zeros for a solid one. Errors: 52 a style outside 1 to 256. */
void vEnqBrokenLineStyle(int style, VBrokenLine* definition);

/* Defines a pattern without a number and selects it; a segment does not record this. Warnings as for
 * vDefineBrokenLineStyle. vDasenq returns that pattern. */
void vDashed(const VBrokenLine* definition);
void vDasenq(VBrokenLine* definition);

/* Makes the kinds of styles 1 to 256 all positive (fitted) or all negative (continuous), by the sign; 0 does nothing.
 */
void vSwitchBrokenLineStyles(int sign);

/* Mode 0, the default, lets a device draw dashes itself. With any other the library draws them, alike everywhere. */
void vSetBrokenLineMode(int mode);

/* A bundle of line attributes. Style n starts as the device's default line in colour n, linked with pen n. */
typedef struct VLineStyle {
  int visibility;
  int brokenLine; /* a broken-line style */
  int colour;
  float width;
  int penType;
  int lineEnd;
} VLineStyle;

/* Makes the attributes of line style 1 to 256 current; 0 does nothing. Warnings: 56 another style. */
void vSetLineStyle(int style);

/* Defines line style 1 to 256 without selecting it; style 0 sets the current attributes instead. Errors: 56 another
 * style. Warnings: 45 to 49 a negative field. */
void vDefineLineStyle(int style, const VLineStyle* definition);

/* Copies the current attributes and pen number into line style 1 to 256; 0 does nothing. Errors: 56 another style. */
void vSaveLineStyle(int style);

/* Returns line style 1 to 256, or the current attributes for 0. Warnings: 56 another style, which is taken as 0. */
void vEnqLineStyle(int style, VLineStyle* definition);

/* The pen type, whose meaning is the device's own. Warnings: 48. */
void vSetPenType(int type);
void vEnqPenType(int* type);

/* Sets colour, width and pen type in one call. Warnings: 46, 47, 48 a negative value, which is passed on as it is. */
void vPensel(int colour, float width, int type);

/* Returns the pen that the device really draws with, which may differ from the one asked for. */
void vEnqSelectedPen(int* colour, float* width, int* type);

/* Selects a pen of the device by number. vNumenq returns that number and the one that the device took.
 * Warnings: 132. */
void vPennum(int pen);
void vNumenq(int* current, int* taken);

/* Links line style 1 to 16 with a pen number; style 0 selects the pen at once. Errors: 56 another style.
 * Warnings: 132. */
void vLinpen(int style, int pen);

/* Returns the pen of line style 1 to 16, or the current pen for 0. Warnings: 56 another style, which is taken as 0. */
void vLinpnq(int style, int* pen);

/* Begin and end the description of one of the device's pens; the meaning of type is the device's own. The width given
 * to vPendef also becomes the distance between the strokes of wide lines. Warnings: 46, 47 (236 when the width is not
 * finite), 48. */
void vPendef(int pen, float width, int type);
void vPenend(int pen, float width, int type);

/* ==================================================================================================================
 * Colours
 * ================================================================================================================== */

/* A colour is an index into a table of 1024 entries, or a value from vTrueCol. Nominating a device resets the table.
 *
 * The definitions below take components from 0 to 1, and clamp any other with warning 59. A device with fixed colours
 * ignores them. A negative index defines nothing, but an enquiry with a negative index then returns that colour, which
 * converts between the models. */

/* Defines a colour by its red, green and blue. */
void vDefineRGB(int index, float red, float green, float blue);

/* Defines a colour by hue (degrees, any number of turns: red 0, green 120, blue 240), lightness and saturation. */
void vDefineHLS(int index, float hue, float lightness, float saturation);

/* Defines a colour by hue (as for vDefineHLS), saturation and value. */
void vDefineHSV(int index, float hue, float saturation, float value);

/* Defines a colour by its CIE X, Y and Z. Warning 59 if red, green and blue cannot mix it. A negative index does
 * nothing. */
void vCiedef(int index, float x, float y, float z);

/* Returns the colour that the device really shows for an index. */
void vEnqRGB(int index, VColour* colour);

/* The same as hue (0 to below 360; 0 for a grey), lightness and saturation. */
void vEnqHLS(int index, float values[3]);

/* The same as hue, saturation and value. */
void vEnqHSV(int index, float values[3]);

/* Lowers the colour count and colour mode (see vEnqColourInfo) below the device's own; 0 restores the device's value. A
 * negative mode asks for greys. Call it after nominating the device and before drawing on it. */
void vSetColourInfo(int count, int mode);

/* Returns the highest colour index in use, and the colour mode. By its magnitude: up to 1 the colours are fixed, from 2
 * they can be defined, and from 4 the device takes true colours. A negative mode shows only greys. */
void vEnqColourInfo(int* count, int* mode);

/* Returns the true-colour value of three intensities, each clamped to 0 to 1. While the colour mode is below 1 it is a
 * grey. */
int vTrueCol(float red, float green, float blue);

/* ==================================================================================================================
 * Arcs and markers
 * ================================================================================================================== */

/* Draws an arc from the current point about the centre (xc, yc), until it meets the ray from the centre through
 * (xe, ye); the current point ends there, on the circle. When that ray passes through the start, the whole circle is
 * drawn. The direction is V_CLOCKWISE (or 0 or less) or V_ANTICLOCKWISE (or another positive value). With a radius of 0
 * nothing happens. Error 41: the end point is the centre, or a coordinate is not finite. */
void vDrawArcTo2D(float xc, float yc, float xe, float ye, int direction);

/* The same with both points given as offsets from the current point. */
void vDrawArcBy2D(float dxc, float dyc, float dxe, float dye, int direction);

/* These move along the arc without drawing. The direction is 0 for clockwise and 1 for anticlockwise; the named
 * constants do not apply. */
void vIrcto2(float xc, float yc, float xe, float ye, int direction);
void vIrcby2(float dxc, float dyc, float dxe, float dye, int direction);

/* Draws arcs with this many chords (3 to 32000) to a full circle. It is also the number of lines for each point of an
 * Akima curve, spline or Bezier curve, otherwise 15. Any other value returns to the default tolerance. */
void vSetArcIncrement(int chords);

/* Draws arcs, and the curves of vDrawCurveTo2D, with chords that stray no more than this from them. It is at least half
 * the device's resolution; 0 or less selects the default, which a viewport converts to user units on the scale of the
 * axis that it enlarges more, so that chords keep to the device's tolerance in a stretched viewport too. Cancels the
 * arc increment. */
void vSetArcTolerance(float tolerance);

/* 1 always draws arcs as chords; 0, the default, lets a device that can draw arcs do so. */
void vSetArcMode(int mode);

/* Returns the arc mode (the other way round from vSetArcMode: 1 while the device may draw arcs), the increment (0 while
 * the tolerance applies) and the tolerance. */
void vEnqArcState(int* mode, int* increment, float* tolerance);

/* Draws a filled circle at the current point. Warning 97: the radius is negative, and its magnitude is used. Dots and
 * markers are never cut: one that a window or mask would cut is left out. Warnings 21 to 26: it reaches beyond the
 * drawing area. Warning 150: the current point is behind the eye. */
void vDot(float radius);

/* Draws a marker centred on the current point, scaled by the character size: 0 a dot, 1 and 2 triangles pointing up and
 * down, 3 a plus, 4 a cross, 5 a square, 6 a diamond, 7 an octagon, 8 an asterisk, 9 to 23 the device's own figures (or
 * else the asterisk), and from 24 on the character code + 1000 * font. Warning 69: the marker is negative, and its
 * magnitude is used. Other warnings as for vDot. */
void vDrawMarker(int marker);

/* Draws a marker (see vDrawMarker) at each point, and leaves the current point at the last. Error 42: the count is
 * negative. Warning 69: the marker is negative, and its magnitude is used. */
void vDrawPolymarkerTo2D(int count, const VPoint2D* points, int marker);

/* The same with each point an offset from the one before, the first from the current point. */
void vDrawPolymarkerBy2D(int count, const VPoint2D* offsets, int marker);

/* ==================================================================================================================
 * Curves
 * ================================================================================================================== */

/* Curves are drawn as lines, and leave the current point at their end. A To routine first moves to its first point. A
 * By routine starts at the current point and takes each point as an offset from the one before. A count of 0 draws
 * nothing, and a negative one is error 42.
 *
 * start and end say what shapes each end of a curve through points: 0 nothing, 1 the direction and -1 the point beyond
 * it that vSetCurveAttribs2D has set. A direction that was not imposed is replaced by the one that the curve took. */

/* Draws a curve through the points by Akima's method, which does not overshoot at a step or a corner. It is a function
 * y(x) if x rises at every step by at least 1/20000 of the extent of the data (the longest side of the box round the
 * points). It closes smoothly if both ends are free and within 1/20000 of the extent of each other. Error 43: a point
 * is not finite, and nothing is drawn. Error 172: the count is 1 or 2. */
void vDrawAkimaTo2D(int count, const VPoint2D* points, int start, int end);
void vDrawAkimaBy2D(int count, const VPoint2D* offsets, int start, int end);

/* Draws a cubic spline through the points, under the current tension. An imposed direction is a derivative: its length
 * matters. Otherwise as vDrawAkimaTo2D, except that a spline under tension is never a function. */
void vDrawSplineTo2D(int count, const VPoint2D* points, int start, int end);
void vDrawSplineBy2D(int count, const VPoint2D* offsets, int start, int end);

/* Draws a smooth curve through the points to the arc tolerance, skipping repeated ones. Error 43: all the points are
 * the same, or one is not finite. Error 44: there are just two, without a point beyond or both directions, and a
 * straight line is drawn. For vDrawCurveBy2D the points beyond the ends are offsets from those ends. */
void vDrawCurveTo2D(int count, const VPoint2D* points, int start, int end);
void vDrawCurveBy2D(int count, const VPoint2D* offsets, int start, int end);

/* Sets the directions at the start and the end of curves (default 1, 0) and the points before the start and after the
 * end (default 0, 0). Error 43: a value is not finite, and all stay as they were. */
void vSetCurveAttribs2D(float startDx, float startDy, float endDx, float endDy, float beforeX, float beforeY,
                        float afterX, float afterY);

/* Returns them, as set or as the last curve left them. */
void vEnqCurveAttribs2D(float* startDx, float* startDy, float* endDx, float* endDy, VPoint2D* before, VPoint2D* after);

/* Sets the tension of 2D and 3D splines. The default is 0; more pulls them towards the straight lines between their
 * points. -1.9999 or less is taken as 0. */
void vSetSplineTension(float tension);

/* Returns the spline tension. */
void vEnqSplineTension(float* tension);

/* Draws the one Bezier curve that has all the points as its control points. A single point draws nothing. Error 43: a
 * point is not finite, and nothing is drawn. */
void vDrawBezierTo2D(int count, const VPoint2D* points);

/* The same with the current point as the first control point. Warning 100: only the first 200 offsets are used. */
void vDrawBezierBy2D(int count, const VPoint2D* offsets);

/* Replaces control points by one more that give the same curve, and adds 1 to the count; the array must have the room.
 * A count below 1 changes nothing. Error 100: the count is above 200. */
void vElevateBezier2D(int* count, VPoint2D* points);

/* Replaces control points by one fewer that give a similar curve with the same ends, and takes 1 from the count.
 * Unreliable beyond about 20 points. A count below 3 changes nothing. Error 100: the count is above 200. */
void vReduceBezier2D(int* count, VPoint2D* points);

/* ==================================================================================================================
 * Point capture and interpolation
 * ================================================================================================================== */

/* Reserves words of the workspace (see vSetWorkspaceLimit) for captured points, which take four each; resizes the
 * block, keeping its points; or, with 0, releases it. Errors: 29 the size is negative, 39 there is no workspace, 38 it
 * has no room, 30 the block cannot grow where it is, 31 the points held would not fit. */
void vDefinePointWorkspace(int words);

/* Starts capturing every point that is moved or drawn to: V_POINTS_BEFORE_TRANSFORM (or 1) in user coordinates,
 * V_POINTS_AFTER_TRANSFORM (or 2) transformed but not clipped. Starting or changing the mode discards the points held.
 * 0 stops, keeping them, and -1 only discards them. All but -1 also do vSetArcMode(1). Error 224: any other mode. A
 * point that does not fit is error 38, and stops the capture. Nothing is captured until vSetWorkspaceLimit and
 * vDefinePointWorkspace have given the points room. */
void vSetPointMode(int mode);

/* Returns one of the two named modes, 0 while capture is off, or -1 after it ran out of room. */
void vEnqPointMode(int* mode);

/* Returns the captured points as polylines, one for each move, that point into the points array. The result is the
 * number of polylines that fitted whole. pointCount and lineCount receive the totals held, whatever the room. */
int vReturnInternalPoints2D(int maxPoints, VPoint2D* points, int maxLines, VPolyline2D* lines, int* pointCount,
                            int* lineCount);

/* Finds where a polyline crosses the line x = value (mode 1) or y = value (mode 2), stores the other coordinate of each
 * crossing in results, and returns how many it stored. A segment includes its upper end and not its lower one. Errors:
 * 42 the count is negative, 229 it is 1. Warnings: 230 any other mode is taken as 1, 231 there are more crossings than
 * maxResults. */
int vInterpolateData2D(int mode, float value, int count, const VPoint2D* points, int maxResults, float* results);

/* ==================================================================================================================
 * Transformations
 * ================================================================================================================== */

/* The current transformation maps user coordinates to the transformed coordinates in which the window, the mask and the
 * viewport are given. Each of the next routines combines a matrix with it and switches it on. The pen stays where it is
 * on the picture, so the user coordinates of the current point change. A transformation that would not be finite is
 * error 13 and changes nothing. */

/* Shifts the origin. */
void vShift2D(float dx, float dy);

/* Rotates anticlockwise about the origin. */
void vRotate2D(float degrees);

/* Scales about the origin; vScale scales z too. Errors: 65 a factor of zero. */
void vScale2D(float sx, float sy);
void vScale(float factor);

/* Axis 1 adds factor times x to y, axis 2 factor times y to x; a negative axis negates the factor. Errors: 63 another
 * axis. */
void vShear2D(int axis, float factor);

/* Combines any matrix. Errors: 13 a singular one. */
void vModifyTransform2D(const VMatrix2D matrix);

/* Shifts the origin to the centre of the rectangular window, or of the viewport when there is none. In the mode
 * V_PREMULTIPLY it shifts by that centre's coordinates, from wherever the origin is. */
void vCentre(void);

/* With V_POSTMULTIPLY, the default, a new matrix acts on points first: each call works in the axes that the earlier
 * ones left. With V_PREMULTIPLY it acts last, in the fixed axes of the picture. */
void vSetTransformMode(int mode);

/* Replace the current transformation and switch it on. Errors: 13 a singular matrix. */
void vSetTransform2D(const VMatrix2D matrix);
void vSetTransform3D(const VMatrix3D matrix);

/* Return the current transformation, or the identity while it is switched off. */
void vGetTransform2D(VMatrix2D matrix);
void vGetTransform3D(VMatrix3D matrix);

/* Switches transformation: 0 off and 1 on again, keeping the matrix; 2 on, starting from the identity; 3 on, with the
 * 3D view built again; -1 off, discarding the matrix and the view; -2 the same without telling a device that transforms
 * by itself. What is drawn while a matrix or view is kept but switched off lies over what was drawn before it, also on
 * a device that hides surfaces. Errors: 67 another code. */
void vSetTransform(int code);

/* Returns whether transformation is on; its dimension (0 none, 2 plane, 3 spatial, -3 perspective); and the mode of
 * vSetTransformMode, which holds while transformation is off too. */
void vEnqTransformState(int* on, int* dimension, int* mode);

/* Keep the current transformation on a stack of ten, and take it back, which switches it on. Errors: 61 the stack is
 * full, 60 it is empty. */
void vPushTransform(void);
void vPopTransform(void);

/* Keep the current transformation and its switch in one slot apart from the stack, and bring both back. */
void vSaveTransform(void);
void vRestoreTransform(void);

/* Maps a user point to transformed coordinates. Warnings: 12 perspective or 14 a spatial transformation, of which only
 * the plane part is used. */
void vTransformPoint2D(float x, float y, VPoint2D* result);

/* Maps a transformed point back to user coordinates. Warnings: 12 and 14 as above; the result is then 0, 0. */
void vUntransformPoint2D(float x, float y, VPoint2D* result);

/* Build the matrix that scales by sx, sy and then rotates, both about x, y, and then shifts by dx, dy. The second
 * routine combines it with a given matrix in the transformation mode. The current transformation does not change.
 * Errors: 65 a factor of zero, and the result is all zeros. */
void vBuildMatrix2D(float x, float y, float dx, float dy, float degrees, float sx, float sy, VMatrix2D result);
void vCombineMatrix2D(const VMatrix2D given, float x, float y, float dx, float dy, float degrees, float sx, float sy,
                      VMatrix2D result);

/* ==================================================================================================================
 * Windows, viewports and masks
 * ================================================================================================================== */

/* The viewport maps transformed coordinates onto the device; the window limits where drawing shows, and the mask keeps
 * an area free of it. None of them is affected by the current transformation. Each pair of limits may come in either
 * order, and an infinite limit of a window or a mask stands for the largest real. Setting a window or a viewport
 * closes the open segment. */

/* Maps the user rectangle onto the picture rectangle, which is in device units. Line widths, dashes, hatch spacings and
 * character sizes keep their size on the device, so their values in user units change. Widths, dashes and hatch
 * spacings are measured on the scale of y; in a stretched viewport (mode 2) they keep that size on the device in every
 * direction, hatch angles are angles on the device, and characters stand upright on the device, with the size that
 * they have at angle 0, along the direction that the string angle gives in user coordinates. Errors: 183 an empty
 * rectangle, or a picture off the drawing area. */
void vSetViewport2D(const VLimits2D* user, const VLimits2D* picture);
void vEnqViewport2D(VLimits2D* user, VLimits2D* picture);

/* How the next viewport fits rectangles of different shapes: 0 with equal scales, centred (the default); 1 with equal
 * scales, at the lower left; 2 stretched. Warnings: 184 another mode, and 0 is used. */
void vSetViewportMode(int mode);
void vEnqViewportMode(int* mode);

/* With 1, the default, drawing is clipped to the viewport; with any other value only to the drawing limits. It takes
 * effect with the next viewport, window or picture. */
void vSetViewportClipSwitch(int on);

/* Returns the viewport's mode and clip switch, and xmin, xmax, ymin, ymax of its user rectangle in device units. */
void vEnqViewportState(int* mode, int* clipSwitch, float corners[4]);

/* Fills the viewport with colour 0, whatever the window. Unless it is redefined, colour 0 is white on PNG, JPEG and
 * EPS, but light grey on WMF and grey on CGM. */
void vClearViewport(void);

/* Clips drawing to a rectangle. Warnings: 131 it misses the viewport; nothing is then drawn, and the current point does
 * not move, until the window is set or switched again. */
void vSetWindow2D(const VLimits2D* window);

/* Mode 0 switches the window off and 1 on again. Mode 2 discards it and clips to the viewport without warning of lines
 * that leave the drawing area; 3 does the same and clips in z too. Errors: 120 another mode. */
void vSetWindowMode(int mode);

/* Keeps a rectangle free of drawing from now on. Warnings: 131 it misses the viewport, and no mask is left on. */
void vSetMask2D(const VLimits2D* mask);

/* Switches the mask off (0) or on again (1). Errors: 120 another mode. Warnings: 102 there is no mask to switch on. */
void vSetMaskMode(int mode);

/* Who clips to the rectangular window and the viewport: -1 nobody, 0 the device where it can, 1 the library.
 * Warnings: 199 another mode, and 1 is used. */
void vSetClippingMode(int mode);

/* Enquires the limits in force (xmin, xmax, ymin, ymax, zmin, zmax) and the window: 0 none, 1 a rectangle, 2 the
 * viewport, 3 polygons, -1 outside the picture, so that nothing is drawn. */
void vEnqWindowState(int* mode, float limits[6]);

/* Enquires the mask (0 off, 1 a rectangle, 2 polygons) and its xmin, xmax, ymin and ymax. */
void vEnqMaskState(int* mode, float limits[4]);

/* ==================================================================================================================
 * Fills and hatching
 * ================================================================================================================== */

/* The fill routines share their first arguments.
 *   fill      -1 draws the outline only, 0 fills solid, 1 to 256 hatch in that hatch style.
 *   line      The line style (1 to 256) that gives the colour, and for hatches and outlines the width and dashes;
 *             0 uses the current attributes. The current attributes are the same afterwards.
 *   boundary  When not 0, the part of the window outside the polygons is filled instead.
 * A style above 256 counts as 0. A point is inside when a ray from it crosses an odd number of edges, so a polygon
 * within another is a hole. Polygons close by themselves, and one with a coordinate that is not finite is left out.
 * The current point does not move. Nothing is filled while lines are invisible.
 * Warnings: -88 fill is below -1, -89 line is negative; the absolute value is used. */

typedef struct VHatchStyle {
  float spacing; /* between lines; solid when no more than the line width */
  float angle;   /* of the lines to the x axis */
  float param1;  /* shifts a continuous dash pattern along the lines */
  float param2;  /* shifts the lines sideways; with 0, one of them passes through the origin */
  float param3;  /* the second angle: crossing lines run at angle + 90 - param3 */
  int flag;      /* not 0 for cross-hatching */
} VHatchStyle;

/* With mode 0, the default, areas are left to the device where it can fill them. With any other mode the library draws
 * every fill as lines, which look the same on all devices. */
void vSetFillMode(int mode);

/* Defines hatch style 1 to 256. Styles 1 to 8 begin 2 mm apart at 0, 90, -45 and 45 degrees, then crossed at 0 and 90,
 * 45 and 135, -30 and 30, 60 and 120; 9 to 16 are the same 4 mm apart, and the rest repeat these. Hatches do not turn
 * or scale with the transformation. Error 57: no such style. Warning -58: the spacing is negative, and fills solid. */
void vDefineHatchStyle(int style, const VHatchStyle* hatch);

/* Returns a hatch style, with its lengths in the present viewport's units. Error 57: no such style; all is 0. */
void vEnqHatchStyle(int style, VHatchStyle* hatch);

/* Fills the polygon from the current point through n further points. Error 151: more than 2048 vertices in all. */
void vFillPolygonTo2D(int fill, int line, int boundary, int n, const VPoint2D* points);

/* The same, with each point given as a step from the one before. */
void vFillPolygonBy2D(int fill, int line, int boundary, int n, const VPoint2D* steps);

/* Fills n polygons as one area. The current point is not a vertex, and empty polygons are skipped.
 * Errors: 151 more than 2048 points in all, 182 n or a polygon's count is negative. */
void vFillPolygonSet2D(int fill, int line, int boundary, int n, const VPolyline2D* polygons);

/* Fills a rectangle, which the transformation acts on. */
void vFillRect(int fill, int line, const VLimits2D* rectangle);

/* Fills an upright rectangle, ignoring the transformation. Messages call it vFillPictureRect.
 * Warnings -21 to -24: there is no window, and a corner lies off the drawing area. */
void vRfill(int fill, int line, const VLimits2D* rectangle);

/* ==================================================================================================================
 * Polygon workspace
 * ================================================================================================================== */

/* Creates or resizes the polygon workspace, or with 0 releases it. A polygon takes 8 words and 2 for each vertex. The
 * words come from the work array (vSetWorkspaceLimit), and fills, lists, windows and masks need some left over.
 * Errors: 29 words is negative, 30 no room to grow, 31 less than is in use, 38 no room, 39 no work array. */
void vDefinePolygonWorkspace(int words);

/* Forgets all captured polygons, unless vSetPolygonMode has suspended capture outside a polygon. */
void vClearPolygonWorkspace(void);

/* Ends any polygon being captured and starts another. Until it ends, the end of every move and line, those of arcs and
 * curves included, becomes a vertex, after transformation; so begin with a move. The lines are drawn as usual.
 * Errors: 158 there is no polygon workspace; 16, from the drawing routine, it is full and vertices are lost. */
void vStartPolygon(void);

/* Ends the polygon being captured, and gives it the current identifier. */
void vEndPolygon(void);

/* Sets the identifier for the polygons that end from now on; several may share one. It starts as 0.
 * Warning -36: it is negative, and its absolute value is used. */
void vSetPolygonIdent(int ident);

/* Mode 0 suspends capture and any other resumes it. Within a polygon, a suspension ends with that polygon.
 * Error 158: there is no polygon workspace. */
void vSetPolygonMode(int mode);

/* Selects, by their n identifiers, the polygons to be filled, outlined and hit; with n = 0 all are selected.
 * Errors: 34 n is negative, 38 no room for the list, 39 no work array. Warning -36: an identifier is negative. */
void vSelectPolygons(const int* idents, int n);

/* Confines drawing to the union of the polygons with these n identifiers; n = 0 switches the window off. If none of
 * them is in view, nothing shows. They must not cross themselves, and may have about 500 vertices in all. After an
 * error, a negative identifier, or with an empty workspace, the window is the whole viewport. Errors: those of
 * vSelectPolygons, 134 no room to clip, 164 a polygon crosses itself, 165 too many vertices. Warning -131: a polygon
 * lies outside the viewport and is left out. */
void vSetPolygonWindow(const int* idents, int n);

/* Keeps drawing out of the polygons with these n identifiers, as far as they lie within the present window's bounds;
 * n = 0 removes the mask. Limits and messages are those of vSetPolygonWindow; after an error there is no mask. */
void vSetPolygonMask(const int* idents, int n);

/* Return the length of the selection, window or mask list, and at most max of its identifiers.
 * Error 39: no work array. Warning -141: max is negative. */
void vEnqPolygonList(int* idents, int max, int* length);
void vEnqPolygonWindowList(int* idents, int max, int* length);
void vEnqPolygonMaskList(int* idents, int max, int* length);

/* Fills the selected polygons as one area, where they were captured; the arguments are those of all fill routines.
 * Errors: 38 no room is left in the work array, 92 too little to hatch (5 words a vertex, and some more).
 * Warnings: -92 some hatch lines were left out, -134 too little room to clip, so the area is drawn as lines. */
void vFillSelectedPolygons(int fill, int line, int boundary);

/* Draws the outlines of the selected polygons in line style 1 to 16, or with the current attributes for any other.
 * Warning -89: line is negative, and its absolute value is used. */
void vDrawPolygonBound(int line);

/* Returns the identifier of the selected polygon whose outline is nearest to (x, y), in transformed coordinates, or -1
 * when none is nearer than the aperture. Being inside is not a hit. Warning -137: the aperture is negative. */
void vPolygonHit(int* ident, float x, float y, float aperture);

/* Enquires how many polygons and vertices the workspace holds, how many of its words are free, and the identifier that
 * the next polygon will get. */
void vEnqPolygonWorkspace(int* polygons, int* vertices, int* freeWords, int* identifier);

/* ==================================================================================================================
 * Text and numbers
 * ================================================================================================================== */

/* Text is Latin-1, and a routine looks at the first 255 characters of its string. Sizes are in the viewport's user
 * units, which without a viewport are picture units (millimetres unless changed); a new viewport keeps the size on the
 * paper. Angles are in degrees, anticlockwise. A nomination resets every attribute here but the escape character.
 *
 * Displayed strings are scanned for escape sequences, shown here with the default escape character:
 *   **      an asterisk                    *.      end of the text
 *   *L *U   capitals as small letters / as they are
 *   *:a     an umlaut (a, o, u, A, O, U) or a sharp s (s, S)
 *   *Fnnn   font nnn                       *FR     the string's own font
 *   *FS     keep the font after the string *N      next line of the text block
 *   *E *I   superscript, subscript         *O      overscript, above the character before
 *   *B      back to the start of the script
 *   *A      past the longest script; also ends *S and *W
 *   *S      underscore                     *W      bold
 * A slash or a backslash after the escape character slants what follows by 15 degrees to the right or
 * the left, and a bar goes back to the italic angle. A malformed sequence gives warning 33. */

/* The character attributes in force, which on hardware characters may differ from those asked for. */
typedef struct VCharAttribs {
  int mode;          /* 1 hardware; 2 software, the device having declined; 3 software; 4 transformed */
  float width;       /* character width */
  float height;      /* height of a capital */
  int hardSize;      /* size number chosen with vSetHardCharSize, or -1 */
  float italicAngle; /* degrees from the upright */
  float stringAngle; /* degrees from the x axis */
} VCharAttribs;

/* Displays a string at the current point, which ends after left-justified text, stays put for centred text and ends at
 * the left of right-justified text. Warnings 33 (bad escape) and 178 (a new line outside a text block). */
void vDisplayStr(const char* string);

/* Displays n ASCII codes from the current point, without escapes or justification. A code outside 0 to 127 shows as a
 * slash (warning 85). Error 98 if n is negative. */
void vAscii(const int* codes, int n);

/* Displays one ASCII code, as vAscii does. */
void vDisplayAsciiChar(int code);

/* Displays one character centred on the current point. */
void vStrcen(char c);

/* Displays a string along the line from (x1, y1) to (x2, y2), justified at its start, middle or end. Modes 0 to 2 keep
 * the character size; mode 3 scales the string to the distance. Warning 169 for any other mode, which is taken as 0. */
void vFitCharStr(const char* string, float x1, float y1, float x2, float y2, int mode);

/* Displays a string along the polyline from the current point through n points, at least two. What does not fit is left
 * out. While the transformation is on, the characters follow it as after vSetCharTransformMode(1). Error 42 if n is
 * negative; 151 if a segment cannot hold so long a path. */
void vDisplayStrPolylineTo2D(int n, const VPoint2D* points, const char* string);

/* As vDisplayStrPolylineTo2D, each point being an offset from the one before; one is enough. */
void vDisplayStrPolylineBy2D(int n, const VPoint2D* points, const char* string);

/* Measures a string without drawing it: the width of its widest line, its number of lines, its whole height, the part
 * of that above the first baseline, and the number of characters that it shows. */
void vReturnStrInfo(const char* string, float* width, int* lines, float* height, float* top, int* count);

/* Starts a text block: moves to (x, y), the start of its first line. The position is not transformed unless
 * vSetCharTransformMode is on. */
void vStartTextBlock(float x, float y);

/* Moves to the start of the text block's next line. Without a block, warning 178 and one is started at the current
 * point. */
void vMoveToNextLine(void);

/* Sets the distance between baselines, in character heights. The default is 2. */
void vSetInterlineSpace(float factor);

/* Returns the start of the text block's current line, and the interline factor. */
void vEnqTextBlockAttribs(float* x, float* y, float* interline);

/* Sets the character width and the height of a capital. Unless both are positive and finite, warning 68 and the
 * device's default size. */
void vSetCharSize(float width, float height);

/* Sets both character width and height in points of 1/72 inch, whatever the picture units. The size is in user units
 * on the scale of y, as a line width is, so that the characters stay square in a stretched viewport. Warning 68 as for
 * vSetCharSize. */
void vSetCharSizePoint(float points);

/* Sets the direction of strings. An angle that is not finite is taken as 0. */
void vSetStrAngle(float angle);

/* Sets the slant of characters, positive to the right. It is taken modulo 180 and limited to 85 degrees either way;
 * less than one degree, or an angle that is not finite, is upright. */
void vSetItalicAngle(float angle);

/* Has the device draw characters, in the nearest size and style that it has. */
void vSetHardChars(void);

/* Has the device draw characters when it can match the attributes, else strokes them. The default. */
void vSetMixedChars(void);

/* Has the library stroke all characters, so that they look the same on every device. */
void vSetSoftChars(void);

/* Selects the device's character size number `size`, turned through 90 degrees if `turned` is not 0, until an attribute
 * changes. The character size then stays the device's, while the string and italic angles return to those that the
 * program set. Warning 138 if the size is negative; its magnitude is used. */
void vSetHardCharSize(int size, int turned);

/* With a mode other than 0, characters are stroked like other lines, without the font weight, and follow the current
 * transformation. With 0, the default, only the position of a string is transformed. */
void vSetCharTransformMode(int mode);

/* Returns the character attributes in force. */
void vEnqCharAttribs(VCharAttribs* attribs);

/* Slants and turns the offset (x, y) as the characters are. */
void vEnqCharTransform(float x, float y, VPoint2D* result);

/* Sets the justification: -1 left (the default), 0 centred, 1 right. Otherwise warning 166 and left. */
void vSetStrJustify(int justification);

/* Returns the justification. */
void vEnqStrJustify(int* justification);

/* Switches underscoring on (1) or off (0). Otherwise warning 170 and off. */
void vSetStrUnderscore(int underscore);

/* Returns 1 while underscoring is on, else 0. */
void vEnqStrUnderscore(int* underscore);

/* Sets the width and height of scripts, the raise of a superscript and the drop of a subscript, as fractions of the
 * character size. 0 selects the default: 0.7, 0.7, 0.6 and 0.3. Warning 171 for a negative value (its magnitude is
 * used) or one that is not finite (the default is). */
void vSetStrExponent(float width, float height, float raise, float drop);

/* Returns the four values of vSetStrExponent. */
void vEnqStrExponent(float* width, float* height, float* raise, float* drop);

/* Selects the built-in font's zero: 0 plain (the default), 1 crossed, 2 with a tick. Otherwise warning 167 and
 * plain. */
void vDefineNullChar(int style);

/* Sets the escape character, an asterisk when the library opens. Error 37 for a control character. */
void vSetEscapeChar(char c);

/* Stores the escape character and also returns it; a blank comes back as NUL. */
char vEnqEscapeChar(char* c);

/* Selects a font: 0 the built-in or the device's default, 1 to 199 a font of VEXO.FON or of the device, higher ones of
 * the device only. One that neither has is drawn as font 0. Warning 173 if negative. */
void vSetCharFont(int font);

/* Selects a draft form for the fonts of VEXO.FON: 0 the real glyphs, 1 the built-in shapes at their widths; 2, 4 and 6
 * a box round the capital, the whole cell or the glyph; 3, 5 and 7 those boxes with the shapes of form 1. Otherwise
 * warning 179 and form 0. */
void vSetFontForm(int form);

/* With 1 all characters take the same width; with anything else spacing is proportional. */
void vSetFontSpacing(int spacing);

/* Sets how outline fonts are drawn. The five values are: 1 filled, 2 filled and outlined, else outlined; the fill style
 * and line style of the glyphs; those of the cell behind each glyph (fill style -1: none). The defaults are 1, 0, 0,
 * -1, 0. Warnings 168, 88 and 89 for a value too low; its magnitude is used. */
void vSetFontFillStyle(const int fillStyle[5]);

/* Thickens (above 0) or thins (below 0) the strokes of characters. -23, the default, means not set. A device's own
 * fonts take a weight above 0 as bold where they have it (PostScript, WMF, windows); on a device without fonts of its
 * own (DXF, CGM, saved drawings) such text is stroked, as is the text after the escape *W. */
void vSetFontWeight(int weight);

/* Returns the font and the values of vSetFontFillStyle, vSetFontWeight, vSetFontSpacing and vSetFontForm. */
void vEnqFontStyle(int* font, int fillStyle[5], int* weight, int* spacing, int* form);

/* Returns how many fonts the device has, and the numbers of up to `max` of them; the rest of the `max` entries are -1.
 * Error 141 if max is negative. */
void vEnqHardFontList(int* fonts, int max, int* count);

/* Displays an integer, as vDisplayStr would, in a field of |width| characters: adjusted to the right, or to the left if
 * the width is negative. A number that does not fit gives a field of asterisks, which as escape characters show in
 * pairs. Width 0 shows nothing; above 32, warning 99 and 32. */
void vDisplayInteger(int value, int width);

/* As vDisplayInteger for a real with a number of decimals: "-3.14". NaN and infinity do not fit. Warning 145 if
 * `decimals` is negative; its magnitude is used. */
void vDisplayRealFixed(float value, int width, int decimals);

/* As vDisplayRealFixed in the form "0.123E 4", which needs a width of at least decimals + 6. */
void vDisplayRealExponent(float value, int width, int decimals);

/* As vDisplayRealExponent with as many decimals as the width allows, at most 6. */
void vDisplayRealFloat(float value, int width);

/* Writes the field of vDisplayInteger, less trailing blanks, as a C string. The buffer must hold width + 1 bytes, or 33
 * if the width is outside 1 to 31. */
void vConvertInteger(int value, int width, char* buffer);

/* The same for the field of vDisplayRealFixed. */
void vConvertRealFixed(float value, int width, int decimals, char* buffer);

/* The same for the field of vDisplayRealExponent. */
void vConvertRealExponent(float value, int width, int decimals, char* buffer);

/* The same for the field of vDisplayRealFloat. */
void vConvertRealFloat(float value, int width, char* buffer);

/* ==================================================================================================================
 * Pixels and images
 * ================================================================================================================== */

/* Pixels are counted from 0 at the top left of the device's raster. A pixel value is a colour index or, in a
 * true-colour mode, also a true colour. Windows and masks do not clip pixels, and segments do not record them. A device
 * that has no pixels draws the outline of an area, and a dot for a single pixel.
 *
 * An area is width x height pixels of an array of nx x ny, from its pixel (firstX, firstY), counted from 1.
 * Errors: 185 one of these is below 1, 186 the area does not lie inside the array. */

/* Enquires the size of the raster in pixels. */
void vEnqPixelResolution(int* width, int* height);

/* Convert between a pixel and picture coordinates; the transformation is not applied. The pixel returned, as column and
 * row, is the nearest, and may lie outside the raster. Pixels count from the corner of the device's drawing area, which
 * on a GUI frame is the origin given to vwinfs_. */
void vEnqPosOfPixel(int column, int row, VPoint2D* position);
void vEnqPixelPos(float x, float y, int pixel[2]);

/* Sets one pixel. Error 187: it lies outside the raster. Warning 193: the value is negative or beyond the device's
 * indexes, and the nearest is used. */
void vDrawPixel(int column, int row, int value);

/* Reads one pixel of a screen; any other device gives 0. Error 187: it lies outside the raster. */
void vGetPixel(int column, int row, int* value);

/* Draws an area with its top left corner at a pixel: turned, scaled and repeated as set below.
 * Error 187: replication is on and nothing of it meets the raster. Warnings: 21 to 24 the raster cuts the area while no
 * window is on, 193 an index is out of range and the nearest is used, 196 a row is cut to 524288 pixels. An index of
 * the colour table that the device's pixels do not reach takes the pixel value that holds its colour, or else the
 * nearest, with warning 193. */
void vDrawPixelArea(int column, int row, int nx, int ny, int firstX, int firstY, int width, int height,
                    const int* pixels);

/* Stretches an area over the upright rectangle between two points, which are transformed. The turn of
 * vSetPixelTransform applies, but neither its scales nor the replication. Warnings as for vDrawPixelArea. */
void vDrawCellArray(float x1, float y1, float x2, float y2, int nx, int ny, int firstX, int firstY, int width,
                    int height, const int* cells);

/* Reads a rectangle of a screen into an area; on any other device the array stays as it is.
 * Errors: 187 the rectangle sticks out of the raster, 188 it lies wholly outside. Warning 196 as above. */
void vGetPixelArea(int column, int row, int nx, int ny, int firstX, int firstY, int width, int height, int* pixels);

/* Copies a rectangle within a screen's buffer or to another; buffers are numbered as drawing areas are.
 * Error 197: no such buffer. */
void vCopyPixelArea(int source, int target, int column, int row, int width, int height, int targetColumn,
                    int targetRow);

/* Says how arrays hold their pixels. A word has fieldsPerWord fields of fieldWidth bits, of which the low bitsUsed are
 * the value; its first pixel is in the highest field when order is positive, in the lowest when negative. With any of
 * the four 0, the default, a word is one pixel. Odd kinds store rows and even kinds columns; kinds 1 (the default) and
 * 2 start at the top left, 3 and 6 at the top right, 4 and 5 at the bottom left, 7 and 8 at the bottom right. Warnings:
 * 191 the fields do not fit 32 bits or the kind is not 1 to 8, and nothing changes; 192 bitsUsed exceeds fieldWidth or
 * the colour mode is true colour, and the defaults apply. */
void vDefinePixelPacking(int fieldWidth, int bitsUsed, int fieldsPerWord, int order, int kind);
void vEnqPixelPacking(int* fieldWidth, int* bitsUsed, int* fieldsPerWord, int* order, int* kind);

/* Turns areas by 0 to 3 quarter turns anticlockwise, and then scales them by dropping or repeating pixels.
 * Warnings: 190 another turn, and 0 is used; 189 a scale is not a positive number, and both are 1. */
void vSetPixelTransform(int turn, float xScale, float yScale);

/* Makes vDrawPixelArea tile this many pixels rightwards and downwards, or leftwards and upwards when negative. A 0
 * switches the replication off. */
void vSetPixelReplication(int xExtent, int yExtent);

/* Enquires the values of the last two routines. The extents are the last that were not 0. */
void vEnqPixelAttribs(int* turn, float* xScale, float* yScale, int* xExtent, int* yExtent);

/* What areas show: 0 nothing, 1 their pixels (the default), 2 their outlines. Warning 195: another mode; 1 is used. */
void vSetPixelDisplayMode(int mode);

/* Identifies an image file without reading its pixels. The kind is 1 BMP, 2 XWD, 3 icon, 4 JPEG (JFIF only), 5 PNG, or
 * 0 for anything else, which is no error. Errors: 104 the file cannot be opened, 110 its header is cut short. */
void vEnqImageFile(const char* name, int* kind, int* width, int* height, int* bits, int* colours);

/* Reads an image file of a kind into an array of `capacity` pixels, in rows from the top. The call opens the device, so
 * name the device's file first.
 *
 * option   0: palette entry i becomes index base + i, and no colour is defined.
 *          1: the image's colours are defined from index base up to highest, or are true colours in a true-colour mode.
 *          2: each becomes the nearest of the colours 0 to highest.
 *          In a true-colour mode JPEG and PNG give true colours whatever the option.
 * highest  below 1 means the highest index that the device's pixels take.
 *
 * Errors: 104 the file cannot be opened; 110 its header, or 112 its data, are damaged; 203 no such kind, or a variant
 * that is not read; 204 the image does not fit, though its size is returned; 205 a depth other than 1, 4, 8 or 24 bits,
 * or option 0 for a JPEG, PNG or 24-bit image in an index mode. Warning 205: another option, and 2 is used. */
void vGetImageFile(int kind, const char* name, int option, int base, int highest, int* width, int* height, int capacity,
                   int* pixels);

/* ==================================================================================================================
 * Saved drawings
 * ================================================================================================================== */

/* Nominates the device that saves a drawing as text, to be replayed later on any device. The paper is 200 x 200 mm
 * unless it is set, and the drawing may reach as far to the left of and below the origin. The file is SAVDRA.OUT unless
 * it is named, and an existing SAVDRA.OUT is never replaced (error 103). Error 146: the output was sent to a port. */
void vSavdra(void);

/* As vSavdra, but saves a picture (SAVPIC.OUT), which keeps no pen definitions: each segment carries the line
 * attributes and colours that its drawing starts with, where the program set them. */
void vSavpic(void);

/* Replays a segment of a saved drawing or, for a negative number, all its segments and frames. A null stream is the
 * standard input. The drawing's attributes stay in force. The map mode is 2 to fit the drawing, with one scale on the
 * paper, into the part of the window (or the viewport) that lies on the paper; 4 the same with what lies left of and
 * below its origin; 3 for the numbers that it was drawn with, as user coordinates; any other for its true size. Modes
 * 2 and 4 ignore the transformation. A paper mode other than 0 starts a frame with the drawing's own paper.
 * These errors end the replay: 119 a bad stream; 91 the file is unreadable or cut short; 106 it cannot be rewound; 110
 * it is no saved drawing (its first line is no header: then once, and nothing more is read); 111 it has no such
 * segment; 118 a segment's start is damaged; 113 to 116 a command is damaged or misplaced, with 107 to 109 to say
 * where. It goes on after these: 112 a malformed command; 117 a malformed line. Warnings: 105 the file is a picture;
 * 193 the device lacks a pixel value; 21 to 24, once each in a replay, the drawing reaches beyond the drawing area. */
void vGetDrawing(VStream stream, int segment, int mapMode, int paperMode);

/* Replays a saved picture or drawing as a part of the open segment, if there is one, in map mode 3. It starts from the
 * current line and character attributes in font 0, starts no frame, and puts back every attribute and colour that it
 * changes. Broken-line and hatch styles up to 16 that keep their built-in patterns take the program's definitions.
 * The errors are those of vGetDrawing. */
void vGetPicture(VStream stream, int segment);

/* Rewinds the files that have been replayed, and forgets where they stood. Call it before closing their streams.
 * Messages call it vCloseSavdraFile. */
void vGetend(void);

/* Enquires what a file holds (1 a drawing, 2 a picture, -1 neither) and the paper of a drawing's first segment, in the
 * current picture units; the size of a picture or an empty drawing is 0. The three enquiries report errors 91, 110,
 * 112, 117, 118 and 119 and warning 105, as vGetDrawing does. */
void vEnqSavdraDimension(VStream stream, int* state, VPoint2D* size);

/* Lists at most `max` segment numbers in the order of the file. A segment is listed again for each extension. */
void vEnqSavdraSegList(VStream stream, int* segments, int max, int* count);

typedef struct {
  int stored;    /* 1 when the file has the segment; otherwise all are 0 */
  int attrib1;   /* visible */
  int attrib2;   /* sensitive to hits */
  int attrib3;   /* marked */
  float x, y, z; /* its first position, in the current picture units */
} VSavdraSegAttribs;

/* Enquires the attributes that a saved segment was last given. Segment 0 always counts as stored and visible. */
void vEnqSavdraSegAttribs(VStream stream, int segment, VSavdraSegAttribs* attributes);

/* ==================================================================================================================
 * 3D transformations and views
 * ================================================================================================================== */

/* The axes are right-handed: x to the right, y upwards and z towards the viewer. They are numbered 1, 2 and 3. The next
 * six routines combine a matrix with the current transformation just as the 2D ones do. Angles are in degrees. Each
 * reports error 13, and changes nothing, when the result would not be finite. */

/* Shifts the origin. */
void vShift3D(float dx, float dy, float dz);

/* Rotates about an axis, anticlockwise as seen from its positive end; a negative axis negates the angle. Errors: 62 no
 * such axis. */
void vRotate3D(int axis, float degrees);

/* Scales about the origin. Errors: 65 a factor of zero. */
void vScale3D(float sx, float sy, float sz);

/* Adds factor times the coordinate byAxis to the coordinate changedAxis; each negative axis negates the factor.
 * Errors: 64 no such axis, or the same one twice. */
void vShear3D(int changedAxis, int byAxis, float factor);

/* Combines any matrix; a last row other than 0, 0, 0, 1 gives perspective. Errors: 13 a singular matrix. */
void vModifyTransform3D(const VMatrix3D matrix);

/* Combines the rotation that shows one axis to the right and another upwards; a negative axis points the other way.
 * vSetViewAxis(1, 3) stands a model with z upwards on its feet. Errors: 66 no such axis, or the same one twice. */
void vSetViewAxis(int horizontal, int vertical);

/* Build the matrix that scales by sx, sy, sz and rotates by ax, ay, az about x, y and z in turn, all about the point
 * x, y, z, and then shifts by dx, dy, dz. The second routine combines it with a given matrix in the transformation
 * mode. The current transformation does not change. Errors: 65 a factor of zero, and the result is all zeros. */
void vBuildMatrix3D(float x, float y, float z, float dx, float dy, float dz, float ax, float ay, float az, float sx,
                    float sy, float sz, VMatrix3D result);
void vCombineMatrix3D(const VMatrix3D given, float x, float y, float z, float dx, float dy, float dz, float ax,
                      float ay, float az, float sx, float sy, float sz, VMatrix3D result);

/* Builds the matrix that flattens a model onto the plane through three points, as a distant light in the direction
 * `light` would cast its shadow. The light must be on the side from which the points run anticlockwise. The matrix is
 * singular, so it is for vModifyView and not for vModifyTransform3D. */
void vCreatePlanarShadowMatrix(const VPoint3D plane[3], const VPoint3D* light, VMatrix3D result);

/* Maps a user point to transformed coordinates, through the transformation and the view. Warnings: 12 there is
 * perspective, though the result is right; 15 the point is behind the eye, and the result is 0, 0, 0. */
void vTransformPoint3D(float x, float y, float z, VPoint3D* result);

/* The same without the division by w, and without warnings. w is 1 unless there is perspective. */
void vTransformHomogPoint3D(float x, float y, float z, VPoint3D* result, float* w);

/* Maps a transformed point back to user coordinates. Warnings: 12 there is perspective, 13 the transformation has no
 * inverse; the result is then 0, 0, 0. */
void vUntransformPoint3D(float x, float y, float z, VPoint3D* result);

/* Undoes vTransformHomogPoint3D, with or without perspective. Warnings: 13 as above, 139 no user point gives these
 * four values. */
void vUntransformHomogPoint3D(float x, float y, float z, float w, VPoint3D* result);

/* As vSetWindow2D, but lines are also cut at the two limits of z. Facets are not cut there, on any device.
 * Warnings: 131 it misses the viewport in x or y. */
void vSetWindow3D(const VLimits3D* box);

/* As vSetViewport2D and vEnqViewport2D, with a range of z. Errors: 183 an empty box or picture rectangle, or one off
 * the drawing area. */
void vSetViewport3D(const VLimits3D* box, const VLimits2D* picture);
void vEnqViewport3D(VLimits3D* box, VLimits2D* picture);

/* A view looks in a direction at a centre point, which it shows in the middle of the window, or of the viewport when
 * there is none. The view plane passes through the centre point, and what lies in it keeps its size. The routines from
 * here to vSetViewParams only set the view's parameters: nothing changes on the picture until vUpdateView or
 * vGenerateView. A call that is refused changes nothing; one that would leave a value not finite is error 13. */

/* A parallel view in the direction dx, dy, dz with the centre point x, y, z. Errors: 127 a zero direction. */
void vDefineParallelView(float dx, float dy, float dz, float x, float y, float z);

/* A perspective view from the eye x, y, z, with the centre point `distance` away in the direction dx, dy, dz; a
 * negative distance looks the other way. Errors: 125 a zero distance, 127 a zero direction. */
void vDefinePerspView(float x, float y, float z, float dx, float dy, float dz, float distance);

/* A perspective view from as far away as makes the sphere about x, y, z just fit the window or viewport, with the view
 * plane at `distance` from the eye. Errors: 125 a zero distance, 126 the window has no area, 127 a zero direction,
 * 128 a zero radius. Warnings: 128 a negative radius. */
void vDefineSphericalView(float x, float y, float z, float radius, float dx, float dy, float dz, float distance);

/* Moves the eye to this distance from the centre point; a negative one to its other side. 0 makes the view parallel. */
void vSetViewEyeDistance(float distance);

/* Zooms: the eye stays, and the view plane moves to this distance from it; a negative one turns the view round.
 * Errors: 130 the view is not a perspective one, 123 a zero distance. */
void vSetViewPlaneDistance(float distance);

/* Sets the direction that appears upright. Without one it is y, or z when looking along y. Errors: 121 it is zero. */
void vSetViewUpDirection(float dx, float dy, float dz);

/* Shows the centre point at x, y of the picture from now on. */
void vPosViewCentre(float x, float y);

/* Move the centre point and the eye together: by an offset, or forwards along the line of sight. */
void vViewShift(float dx, float dy, float dz);
void vMoveViewCentre(float distance);

/* Turns the view about a line parallel to axis 1, 2 or 3 that crosses the line of sight at pivotDistance from the eye:
 * 0 turns the head, and the eye distance walks round the centre point. Errors: 130 the view is not a perspective one,
 * 124 no such axis. */
void vViewRotate(int axis, float degrees, float pivotDistance);

/* Turns any view about the line through x, y, z in the direction dx, dy, dz. Errors: 122 a zero direction. */
void vViewTurn(float x, float y, float z, float dx, float dy, float dz, float degrees);

typedef struct VViewState {
  int kind;         /* 0 none defined, 1 perspective, 2 parallel */
  int updateState;  /* viewCentre is 0: the origin, 1: worked out whenever the view is built, 2: as given */
  int upVectorFlag; /* 1 when up is used */
  float direction[3];
  float centre[3];
  float eyeDistance;
  float viewCentre[2]; /* where the centre point is shown */
  float up[3];
} VViewState;

/* Enquires the view's parameters. */
void vGetViewState(VViewState* state);

/* Save and restore the same 15 values as reals. A kind other than 1 is restored as 2. A zero direction is built as
 * 0, 0, -1, and a zero eye distance as a parallel view. Messages call these vGetViewState and vSetViewState. */
void vGetViewParams(float params[15]);
void vSetViewParams(const float params[15]);

/* Puts the view in force in place of the one before, apart from the current transformation, which goes on placing the
 * model in front of it. Closes the open segment. Warnings: 129 the up direction lies along the line of sight, and is
 * ignored. */
void vUpdateView(void);

/* Instead combines the view into the current transformation, like any other matrix, and drops a view that vUpdateView
 * put in force. Calling it twice applies the view twice. Closes the open segment. Warnings: 129 as above. */
void vGenerateView(void);

/* Builds the view again with a matrix, which may be singular, between it and the current transformation. The matrix
 * stays until the next of these three routines. Errors: 13 it is not finite. */
void vModifyView(const VMatrix3D matrix);

/* Returns the parameters to their defaults, and drops the view that vUpdateView put in force. Closes the open
 * segment. */
void vInitView(void);

/* Chooses who transforms points: 0 the device if it can, which is then the default, or 1 the library. Closes the open
 * segment. Warnings: 67 another mode, for which the default is used. */
void vSetViewTransformMode(int mode);
void vEnqViewTransformMode(int* mode);

/* ==================================================================================================================
 * 3D lines, arcs and curves
 * ================================================================================================================== */

/* These work as their 2D twins do and report the same errors. There is one current point, whose z the 2D routines
 * keep. Whatever lies behind the eye is cut off. Nothing hides anything else unless the device does that. */

/* Move or draw to a point, or by an offset. Messages call vDraw3 vDraw3D. */
void vMoveTo3D(float x, float y, float z);
void vMoveBy3D(float dx, float dy, float dz);
void vDrawLineTo3D(float x, float y, float z);
void vDrawLineBy3D(float dx, float dy, float dz);
void vDraw3(float x, float y, float z, int absolute, int penDown);

/* Draw from the current point through the points, or by each offset in turn. Errors: 42 a negative count. */
void vDrawPolylineTo3D(int count, const VPoint3D* points);
void vDrawPolylineBy3D(int count, const VPoint3D* offsets);

/* Draws separate polylines, each from its own first point. */
void vDrawPolylineSet3D(int count, const VPolyline3D* lines);

/* Move to each point, or by each offset, and draw a marker there. Errors: 42 a negative count. Warnings: 69 a negative
 * marker. */
void vDrawPolymarkerTo3D(int count, const VPoint3D* points, int marker);
void vDrawPolymarkerBy3D(int count, const VPoint3D* offsets, int marker);

/* Fill the polygon of the current point and n more, or n polygons as one area. It is the projection that is filled, so
 * hatching keeps its spacing and angle on the picture. Errors: 151 more than 2048 points, 182 a negative count in a
 * set. Warnings: 88 a fill style below -1, 89 a negative line style. */
void vFillPolygonTo3D(int fill, int line, int boundary, int n, const VPoint3D* points);
void vFillPolygonBy3D(int fill, int line, int boundary, int n, const VPoint3D* steps);
void vFillPolygonSet3D(int fill, int line, int boundary, int n, const VPolyline3D* polygons);

/* Draws an arc from the current point about the centre xc, yc, zc until it meets the ray through xe, ye, ze. Of the two
 * ways round it takes the one that sets off towards vx, vy, vz. When the three points lie on one line, that direction
 * also gives the plane of the half or full circle. Errors: 41 the end point is the centre, 40 there is no plane. */
void vDrawArcTo3D(float xc, float yc, float zc, float xe, float ye, float ze, float vx, float vy, float vz);

/* The same with both points given as offsets from the current point. */
void vDrawArcBy3D(float dxc, float dyc, float dzc, float dxe, float dye, float dze, float vx, float vy, float vz);

/* These move along the arc without drawing. Messages call them vMoveArcTo3D and vMoveArcBy3D. */
void vIrcto3(float xc, float yc, float zc, float xe, float ye, float ze, float vx, float vy, float vz);
void vIrcby3(float dxc, float dyc, float dzc, float dxe, float dye, float dze, float vx, float vy, float vz);

/* Draw the Bezier curve of the control points, or of the current point and those that the offsets reach. Errors: 42 a
 * negative count, 43 a point that is not finite. Warnings: 100 more than 200 offsets, of which 200 are used. */
void vDrawBezierTo3D(int count, const VPoint3D* points);
void vDrawBezierBy3D(int count, const VPoint3D* offsets);

/* Change a control polygon in place to one point more, for the same curve, or to one fewer, for a close one. The array
 * must have the room. Errors: 100 more than 200 points. */
void vElevateBezier3D(int* count, VPoint3D* points);
void vReduceBezier3D(int* count, VPoint3D* points);

/* Draw a spline through the points, or the current point and those that the offsets reach, at the spline tension. An
 * end condition is 0 free, 1 the direction or -1 the point beyond from vSetCurveAttribs3D. With two free ends that meet
 * the curve is closed, as for vDrawAkimaTo2D. Errors: 42 a negative count, 43 a point that is not finite, 172 one or
 * two points. */
void vDrawSplineTo3D(int count, const VPoint3D* points, int start, int end);
void vDrawSplineBy3D(int count, const VPoint3D* offsets, int start, int end);

/* The directions at the start and the end of 3D splines, and the points before and after them; all 0 at first. A spline
 * leaves its own direction here at each end that was not given one, so that the next can carry on smoothly.
 * Error 43: a value is not finite, and all stay as they were. */
void vSetCurveAttribs3D(float startDx, float startDy, float startDz, float endDx, float endDy, float endDz,
                        float beforeX, float beforeY, float beforeZ, float afterX, float afterY, float afterZ);
void vEnqCurveAttribs3D(float* startDx, float* startDy, float* startDz, float* endDx, float* endDy, float* endDz,
                        VPoint3D* before, VPoint3D* after);

/* As vReturnInternalPoints2D, with z. */
int vReturnInternalPoints3D(int maxPoints, VPoint3D* points, int maxLines, VPolyline3D* lines, int* pointCount,
                            int* lineCount);

/* Finds where a polyline crosses the plane x, y or z = value (mode 1, 2 or 3), stores the other two coordinates of each
 * crossing in first and second, and returns how many it stored. Errors and warnings as vInterpolateData2D. */
int vInterpolateData3D(int mode, float value, int count, const VPoint3D* points, int maxResults, float* first,
                       float* second);

/* ==================================================================================================================
 * 3D facets and rendering
 * ================================================================================================================== */

/* Lighting, hidden surfaces, textures and fog are the work of a 3D device, which is the OpenGL window. Any other device
 * draws a facet flat, over whatever is there. The settings are still checked and kept there, except that lights are
 * ignored. A nomination returns all but the facet offset mode to their defaults. The section on window devices names
 * the modes and says what each does. */

/* Draws a flat polygon of 3 to 87381 vertices (58254 with texture coordinates, 174762 with colours). Options:
 *   V_VERTEX_NORMALS, const VPoint3D*   a normal for each vertex; otherwise all have that of vReturnPlanarNormal
 *   V_TEXTURE_COORDS, const VPoint3D*   texture coordinates for each vertex
 *   V_VERTEX_COLOURS, const int*        a colour for each vertex; ignored when either of the others is given
 * Other devices fill it, however many vertices it has, in the facet fill style: with the current line attributes or,
 * while there is a front material, with the line style whose number is the front material colour. The current point
 * does not move. Errors: 210 a count out of range, however large; 0 draws nothing. */
void vDrawFacet(int count, const VPoint3D* points, ...);

/* Draws a polyline of 2 to 58254 points whose colour changes from each to the next. Option:
 *   V_NORMALS, const VPoint3D*   a normal for each point; messages then call the routine POTTO3
 * Other devices draw it in the line colour, and leave the current point at its end. Errors: 228 a count out of range;
 * 0 draws nothing. */
void vDrawShadedPolylineTo3D(int count, const VPoint3D* points, const VColour* colours, ...);

/* Gives the unit normal of a polygon, on the side from which its vertices run anticlockwise; -1, -1, -1 when it has
 * none, because the corners that it is taken at are nearly straight, however large or small the polygon is.
 * Errors: 210 a count out of range. */
void vReturnPlanarNormal(int count, const VPoint3D* points, VPoint3D* normal);

/* Facets are filled (0, the default) or outlined (-1). The enquiry also returns the style. Warnings: 215 another. */
void vSetFacetFillStyle(int style);
int vEnqFacetFillStyle(int* style);

/* Offsets facets in depth, -2 to 2, so that what is drawn in their plane does not flicker through them. The enquiry
 * also returns the mode. Warnings: 223 another mode, for which 0 is used. */
void vSetFacetOffsetMode(int mode);
int vEnqFacetOffsetMode(int* mode);

/* Sets the shading mode, 0 to 3. Options, each 0 unless given:
 *   V_SHADING_WORD_2, int   culling, 0 to 2
 *   V_SHADING_WORD_3, int   blending, 0 to 2
 *   V_SHADING_WORD_4, int   the winding of front faces: V_ANTICLOCKWISE or V_CLOCKWISE
 * Warnings: 206 to 209 word 1 to 4 is out of range, and 0 is used; only the last is reported. */
void vSetShadingMode(int shading, ...);

/* Enquires the four words, and returns the last. */
int vEnqShadingMode(int words[4]);

/* The depth test, 0 to 7 (default 1), and the depth to which the picture is cleared, 0 to 1 (default 1). The enquiry
 * gives the mode as its small code. Warnings: 214 another mode, and nothing changes. */
void vSetDepthMode(int mode, float initial);
void vEnqDepthMode(int* mode, float* initial);

/* Material 1 to 256 is five values, which are held within their ranges: its ambient, diffuse and specular reflection
 * (0 to 1), its shine (0 to 100) and its translucence (0 to 1, which is opaque). 1 is matt at first, 2 glossy and 3
 * shiny. A material in use changes only when a new index or colour is next selected. Warnings: 213 no such material. */
void vDefineMaterial(int material, const float values[5]);
void vEnqMaterial(int material, float values[5]);

/* Selects the materials of the front and the back of facets: 1 to 256, V_MATERIAL_FACE_PROPERTIES, or the default
 * V_MATERIAL_NONE, with which facets take the line colour. Warnings: 213 an index out of range, for which 0 is used. */
void vSetMaterialIndex(int front, int back);

/* Sets the colours of the two materials; both are 1 at first. */
void vSetMaterialColour(int front, int back);

/* Enquires the two colours and indexes, and returns the last. */
int vEnqMaterialAttribs(int* frontColour, int* backColour, int* frontIndex, int* backIndex);

/* Gives face 1 (front) or 2 (back) its four colours, shine and translucence outright, until a material is next
 * selected. Errors: 222 another face. */
void vSetFacetMaterialProps(int face, int ambient, int diffuse, int specular, int emission, float shine,
                            float translucence);
void vEnqFacetMaterialProps(int face, int* ambient, int* diffuse, int* specular, int* emission, float* shine,
                            float* translucence);

/* Defines light 1 to 8: ambient without options, directional with a direction, a point light with a position, and a
 * spot light with both. At first light 1 is ambient and light 2 directional along z, both white and switched off.
 * Positions and directions are in the coordinates that the view looks at, which the transformation does not move,
 * whether the view is the device's (vUpdateView) or part of the transformation (vGenerateView), and whether the device
 * or the library transforms (vSetViewTransformMode).
 *   V_LIGHT_POSITION, VPoint3D    the structure itself, not its address
 *   V_LIGHT_DIRECTION, VPoint3D   likewise; towards a directional light, or the way that a spot light shines
 *   V_LIGHT_VALUE_1, real         constant attenuation of a point or spot light (1.0)
 *   V_LIGHT_VALUE_2, real         attenuation for each unit of distance (0.0)
 *   V_LIGHT_VALUE_3, real         concentration of a spot light (0.0)
 *   V_LIGHT_VALUE_4, real         spread of a spot light, in degrees (180.0)
 *   V_LIGHT_SECOND_COLOUR, int    the colour of its highlights (white)
 * Closes the open segment. Errors: 211 no such light. */
void vDefineLightSource(int light, int colour, ...);

/* Switches a light on (1) or off (0). Closes the open segment. Errors: 211 no such light. Warnings: 212 it has not been
 * defined. */
void vSetLightSwitch(int light, int on);

typedef struct VLightAttribs {
  int on;
  int type; /* 0 undefined, 1 ambient, 2 directional, 3 point, 4 spot */
  int colour, secondColour;
  VPoint3D position, direction;
  float values[4]; /* V_LIGHT_VALUE_1 to V_LIGHT_VALUE_4 */
} VLightAttribs;

/* Enquires a light as the device last accepted it or, on a device that ignores lights, as the program last defined and
 * switched it. Warnings: 211 no such light. */
void vEnqLightAttribs(int light, VLightAttribs* attributes);

/* Hands the device a texture of width times height colours, row by row, of 1 to 4 components (any other number is taken
 * as 3). The library keeps no copy. Pass 0 for level and border, which the OpenGL window ignores.
 * Errors: 220 a negative side, or more than 1048576 texels. */
void vDefineTexture(int level, int width, int height, int border, int components, const int* texels);

/* Sets how textures are applied; 0, the default, is not at all. Options, each an int that is 0 unless given:
 *   V_TEXTURE_MODE_COLOUR                    the colour that goes with the mode
 *   V_TEXTURE_FILTER_1, V_TEXTURE_FILTER_2   how the first and the second coordinate wrap, 0 or 1
 *   V_TEXTURE_FILTER_3, V_TEXTURE_FILTER_4   the filters for magnifying and for minifying, 0 to 5
 *   V_TEXTURE_FILTER_COLOUR                  the colour of the border
 * A segment keeps the mode and its colour with each facet that has texture coordinates, and redraws it so; the
 * program's mode is in force again after the redraw. Warnings: 216 a negative mode, 217 a wrap or 218 a filter out
 * of range; 0 is used for each. */
void vSetTextureMappingMode(int mode, ...);

/* Enquires the mode and then the six options in that order, and returns the last. */
int vEnqTextureMappingMode(int words[7]);

enum { V_TEXTURE_GEN_1 = 32748, V_TEXTURE_GEN_2 = 32747 };

/* Makes a texture coordinate plane[0] x + plane[1] y + plane[2] z + plane[3]. */
typedef struct VTexturePlane {
  int kind; /* V_TEXTURE_GEN_2 for generation mode 2; anything else is mode 1 */
  float plane[4];
} VTexturePlane;

/* Has the device make up texture coordinates. Mode 0 stops that, and mode 3 applies to all four coordinates. With mode
 * 1 or 2 each of the options V_TEXTURE_COORD_1 to V_TEXTURE_COORD_4 gives a const VTexturePlane* for that coordinate,
 * and the others are not generated. Warnings: 219 another mode, for which 0 is used. */
void vSetTextureCoordGeneration(int mode, ...);

/* Enquires the larger of the first two coordinates' modes. The same options give a VTexturePlane* to fill, whose kind
 * is 0 in modes 0 and 3. */
void vEnqTextureCoordGeneration(int* mode, ...);

/* Sets the fog: mode 0, the default, is none, and the last is 3. Options, all real:
 *   V_FOG_START, V_FOG_END   the distances between which it thickens (0.0, and the depth of the 3D viewport)
 *   V_FOG_DENSITY            0.0025 unless given
 * Warnings: 221 another mode, for which 0 is used. */
void vDefineFog(int mode, int colour, ...);

typedef struct VFog {
  int mode, colour;
  float density, start, end;
} VFog;

/* Enquires the fog. */
void vEnqFog(VFog* fog);

/* ==================================================================================================================
 * 3D solids and surfaces
 * ================================================================================================================== */

/* Solids and surfaces are drawn as facets, with the current fill style, material, shading mode and texture. Only a 3D
 * device lights them and hides what lies behind. Each routine but the first takes an option list, which ends with 0; an
 * option holds for that call alone. Write real values with a decimal point, for nothing converts them:
 *
 *     vDrawCylinder(0, 0, 0, 10, V_SOLID_HEIGHT, 25.0, V_STEPS_1, 24, 0);
 *
 * "Angles" stands for the real options V_ANGLE_X, V_ANGLE_Y and V_ANGLE_Z, which turn the solid about (x, y, z): first
 * about z, then y, then x. A number of steps below 1 is taken as 1. A solid leaves the transformation switched on.
 * Errors: 13 a position or angle that is not finite; 151 more than four million facets in one call. Messages name the
 * step that failed: vShift3D, vRotate3D or vDrawFacet. */

/* Draws the box between the given limits. It is subdivided like the last cube or box. */
void vDrawRect3D(float x1, float x2, float y1, float y2, float z1, float z2);

/* Draws a cube about its centre. Options: angles; V_STEPS_1 to V_STEPS_3 (int, 1), the facets along each edge. */
void vDrawCube(float x, float y, float z, float side, ...);

/* Draws a box from its corner. Options: those of the cube, and
 *   V_WIDTH, V_HEIGHT, V_DEPTH (real, 1.0)       the sizes along x, y and z
 *   V_VECTOR_1 to V_VECTOR_3 (const VPoint3D*)   an edge in place of that size; with any of them the angles are ignored
 *   V_TO_POINTS (int, 0)                         not 0: the vectors given are the far ends of the edges
 * The faces look outward when the three edges are right-handed, as positive sizes are. */
void vDrawBox(float x, float y, float z, ...);

/* Draws half a box: the triangle of its first two edges, swept along the third. Options: those of the box but steps. */
void vDrawWedge(float x, float y, float z, ...);

/* Draws a closed cylinder that stands on (x, y, z) and rises along y. Options: angles, and
 *   V_SOLID_HEIGHT (real, 1.0)
 *   V_STEPS_1, V_STEPS_2 (int, 10)   the steps around the axis, and along it (at most 100)
 *   V_VECTOR_2 (const VPoint3D*)     the axis, in place of the height; only V_ANGLE_Y then applies, about that axis
 *   V_TO_POINTS (int, 0)             not 0: the vector is the centre of the far end */
void vDrawCylinder(float x, float y, float z, float radius, ...);

/* Draws a cone, which is pointed when a radius is 0. Options: those of the cylinder. */
void vDrawCone(float x, float y, float z, float baseRadius, float topRadius, ...);

/* Draws a sphere about its centre. Options: angles; V_STEPS_1 (int, 10), the steps around; V_STEPS_2 (int, 10), the
 * points from pole to pole, 3 to 100. */
void vDrawSphere(float x, float y, float z, float radius, ...);

/* Turns a profile of n points, each a radius (x) and a height (y), about the axis. The facets look outward when the
 * profile runs upward. Options: those of the cylinder but the height; an axis gives only its direction, and the angles
 * are then not read. Fewer than two points draw nothing. */
void vDrawVolume(float x, float y, float z, int n, const VPoint2D* profile, ...);

/* As vDrawSphere and vDrawVolume, from Bezier patches; the profile holds the control points of one Bezier curve.
 * Options: angles; V_STEPS_1 (int, 10), the steps around, rounded to a multiple of 4; V_STEPS_2 (int, 10), those along.
 * A profile point that is not finite is error 13, and nothing is drawn. */
void vDrawBezierSphere(float x, float y, float z, float radius, ...);
void vDrawBezierVolume(float x, float y, float z, int n, const VPoint2D* profile, ...);

/* Draws the smooth surface through nu rows of nv points, grid[i * nv + j]. Options: V_STEPS_1 and V_STEPS_2 (int), the
 * steps over all the rows and along each, by default four to an interval. A count of 0 draws nothing.
 * Errors: 42 a negative count, 172 a count of 1 or 2, 232 steps that are negative or more than 1024, 13 a point that
 * is not finite, which would spoil the whole surface, and so nothing is drawn. Warning 233: steps that are no multiple
 * of the intervals are rounded down, to nothing if there are too few. */
void vDrawSplineSurface(int nu, int nv, const VPoint3D* grid, ...);

/* The Bezier surfaces take V_STEPS_1 and V_STEPS_2 (int, 10), the steps in their first and second direction. A count
 * below 1 draws nothing. Error 13: a point that is not finite, which would spoil every patch that it shapes; nothing is
 * drawn. */

/* Draws the Bezier patch of nu rows of nv control points, net[i * nv + j]. */
void vDrawBezierSurface(int nu, int nv, const VPoint3D* net, ...);

/* Joins two Bezier curves by straight lines. */
void vDrawRuledBezierSurface(int count1, const VPoint3D* curve1, int count2, const VPoint3D* curve2, ...);

/* Slides the first Bezier curve along the second, of which only the shape matters. */
void vDrawSweptBezierSurface(int count1, const VPoint3D* curve1, int count2, const VPoint3D* curve2, ...);

/* Slides a Bezier curve along a straight shift. */
void vDrawTabulatedBezierSurface(int n, const VPoint3D* curve, const VPoint3D* shift, ...);

/* ==================================================================================================================
 * Segments
 * ================================================================================================================== */

/* A segment is a numbered piece of drawing that can be redrawn, moved, hidden and hit. The device keeps segments if it
 * can; the library's store keeps them for any device (see vSetSegMode). Drawing outside any segment belongs to segment
 * 0, which is not kept.
 *
 * A `selector` is the number of a segment or of a group, -1 for all segments, or -n for all except segment or group n.
 * A selector that names no stored segment is warning 81; one that is 0 or out of range may be error 80.
 * The routines that hide, mark, move, transform, edit, rename, hit or archive segments first close the open one. */

/* Opens a segment, replacing any of that number; 0 returns to drawing outside segments. On a device that has no
 * segments the first call selects mode 2, with warning 79. Errors: 80 a number out of range or a group's, 154 no
 * scratch file, 174 the segment workspace is full (also while drawing: the rest of the segment is then not kept). */
void vOpenSeg(int segment);

/* Opens a segment to add to it, or as a new one if there is none. Errors: 80. */
void vExtendSeg(int segment);

/* Closes the open segment and ends a polygon that is being captured. Errors: 3 no segment is open. */
void vCloseSeg(void);

/* The open segment: 0 while drawing outside segments, negative when nothing was drawn since the last one closed. */
void vEnqOpenSeg(int* segment);

/* Erases and forgets segments, closing the open one if it is among them. Errors: 80. */
void vDeleteSeg(int selector);

/* Gives a segment another number, deleting any segment that has it. Errors: 80. */
void vRenameSeg(int segment, int newNumber);

/* Draws the visible segments again, with their own attributes and transformations, under the viewport, window, mask and
 * view now in force; widths, dashes and hatches keep their size on the device, as when a viewport changes. -1 draws
 * them in the order of their creation, any other selector by number. */
void vDrawSeg(int selector);

/* Draws other segments as part of the open one, with the attributes and transformation now in force. Only the number is
 * kept, so later changes to them show in the next redraw. Errors: 80 the selector is the open segment, or is negative
 * without excepting it. Warnings: 159 a segment refers to itself through others. */
void vInsertSegRef(int selector);

/* Copies stored segments, with their own attributes, into the open one: where they are, or with `inPlace` 0 so that the
 * position of the first lies at the current point. Errors: 80 as vInsertSegRef, 13 a segment has a singular matrix. */
void vCopySeg(int selector, int inPlace);

/* Show or hide segments; let vEnqSegHit find them (at first it does not); have them drawn in the mark colour. Where the
 * store erases a segment on a device that hides surfaces, it draws again the visible segments that overlap it. */
void vSetSegVis(int selector, int visible);
void vSetSegHit(int selector, int sensitive);
void vMarkSeg(int selector, int marked);

/* The colour index of marked segments; at first the device's highest. A chosen index holds on each device that has
 * it; any other device, and every device until one is chosen, marks in its own highest. Errors: 194 an index that
 * the device lacks. */
void vSetSegMarkColour(int colour);

typedef struct VSegAttribs {
  int kind; /* 0 no such segment, 1 a segment, 2 a group, whose first segment gives the other fields */
  int visibility;
  int detectability;
  int mark;
  float refX, refY; /* the position */
  int angle;        /* degrees, where the device reports one; the store gives 0 */
} VSegAttribs;

/* Gives zeros for a segment that does not exist. Errors: 80. */
void vEnqSegAttribs(int segment, VSegAttribs* attributes);

/* The visible, sensitive segment that shows within `aperture` of a point in transformed coordinates, or -1. Of several,
 * the one nearest the viewer at that point wins: a surface at the depth of its plane there, a line at its nearest
 * point. A line is hit only within the aperture of the line as drawn, not beyond its ends. An aperture of 0 finds
 * nothing. Writes nothing until segments are enabled.
 * Warnings: 137 a negative aperture (its magnitude is used). */
void vEnqSegHit(int* segment, float x, float y, float aperture);

/* Limits the numbers that groups may take, and removes all groups. Errors: 80, 95 first is above last. */
void vDefineGroupRange(int first, int last);

/* Makes `group` stand for the segments first to last. Errors: 93 outside the group range, 80, 94 first is above last,
 * 96 there are 50 groups already. */
void vDefineSegGroup(int group, int first, int last);

/* Removes a group, or all with -1; the segments stay. Warnings: 93. */
void vRemoveSegGroup(int group);

/* Gives 0, 0 for a number that no group has, and -1, -1 for one outside the group range. */
void vEnqSegGroup(int group, int* first, int* last);

/* A segment's origin is the point at which its drawing began; its position is where that point is drawn now. Both are
 * in transformed coordinates. Of several segments the first is placed as asked, and the others move as far as it does.
 * For these routines a value that is not finite is error 13. */
void vMoveSegBy2D(int selector, float dx, float dy);
void vMoveSegTo2D(int selector, float x, float y);

/* Scales a segment and turns it anticlockwise about its origin, and gives it the position x, y. This replaces its
 * earlier transformation. Errors: 65 a factor of zero. */
void vSetSegTransform(int selector, float sx, float sy, float degrees, float x, float y);

/* Gives zeros when there is no such segment, or when it was last given a matrix. Errors: 80. */
void vEnqSegTransform(int segment, float* sx, float* sy, float* degrees, VPoint2D* position);

/* The same as a matrix, which acts after all other transformations. */
void vSetSegTransform2D(int selector, const VMatrix2D matrix);
void vEnqSegTransform2D(int segment, VMatrix2D matrix);

/* Marks a place in the open segment. A transformation made directly after it can be edited. */
void vInsertSegTag(int tag);

/* Overwrite the transformation that follows each such tag in a stored segment. The matrix is combined with the
 * transformation at that place or, if `replace` is not 0, replaces it. The change shows at the next redraw.
 * Errors: 80, 13 a matrix that is not finite. Warnings: 143 no such tag. */
void vEditSeg2D(int segment, int tag, const VMatrix2D matrix, int replace);
void vEditSeg3D(int segment, int tag, const VMatrix3D matrix, int replace);

/* Who keeps segments: 0 the device alone (the default; a store is kept but not used), 1 the device and the store, 2 the
 * store alone. -1 empties the store. Errors: 155 another mode (0 is taken), 154 no scratch file. Warnings: 156 a
 * segment is open; the rest of it is not stored. */
void vSetSegMode(int mode);

/* Keeps the store in this many words of the workspace (see vSetWorkspaceLimit) instead of a scratch file; call it
 * before vSetSegMode. A segment takes at least 256 words. A later call resizes it, and 0 discards the store of either
 * kind. Errors: 29 a negative size, 39 no workspace, 38 and 30 no room, 31 smaller than what is in use. Warnings: 152
 * the store is a file already. */
void vDefineSegWorkspace(int words);

/* The size of the segment workspace in words, and roughly how many have never been used; zeros without one. */
void vEnqSegWorkspace(int* size, int* unused);

/* Replaces the stream's file by an archive of the whole store, and closes it. With the segments go the definitions of
 * the colours 1 to 1023, broken-line styles and hatch styles that they are drawn in, where those differ from the
 * library's own; a nomination resets them, so archive before it. Errors: 146 a null stream or one of the library's
 * own, 175 the file cannot be written. A device's file counts as the library's only while the device is
 * writing it: once a picture is written, a stream that vFopen gives is the program's, whatever its unit. */
void vArchiveSegs(VStream stream);

/* Deletes all segments, then reads those of an archive, defines its colours and styles and draws the segments. The
 * styles keep their size on the paper under the present viewport. Archives of earlier versions, which hold none or
 * only the colours, draw in the definitions in force. Errors: 119 a null stream or one of the library's own (as for
 * vArchiveSegs), 176 no store, or one that vSetSegMode(0) suspended, 175 the file is missing or damaged, 177 it does
 * not fit the segment workspace. */
void vRetrieveSegs(VStream stream);

/* ==================================================================================================================
 * Input
 * ================================================================================================================== */

/* Positions are in picture coordinates: the viewport applies to them, but no transformation does. */

/* Shows the cursor and waits for a key or a mouse button, then gives its code and the cursor's position. When hot keys
 * are defined, the key is the number of the hot key, from 1, or one more than their count for any other key.
 * Without a key the position is (0, 0) and the key 0, or that same count plus one. Error 10: the device has no cursor.
 */
void vGetCursorEvent(int* key, VPoint2D* position);

/* Sets where the cursor next appears. Every new picture puts it back at the centre of the drawing area.
 * Warning 142: the position is off the drawing area, and the centre is used. */
void vSetCursorPos(float x, float y);

/* Selects one of the device's cursor shapes and its two colours; the defaults are 0, 1 and 0. A window has 0 an
 * arrow, 1 a cross, 2 a hand, 3 a text bar, 4 a busy sign and 5 a cross-hair. */
void vSetCursorType(int type, int foreground, int background);
void vEnqCursorType(int* type, int* foreground, int* background);

/* Selects what follows the cursor: 0 nothing, a rubber band (1 line, 2 rectangle, 3 square, 4 ellipse, 5 circle), or
 * -1 a shape through n anchor points, which are offsets. The other actions ignore n and the anchors.
 * Warnings: 180 any other action, which changes nothing; 181 n is outside 1 to 200, and at most 200 are used, or the
 * anchors are null, when none are kept. */
void vSetCursorAction(int action, int n, const VPoint2D* anchors);

/* Enquires the action and, for action -1, its anchors, of which there may be 200. For the others n is 0. */
void vEnqCursorAction(int* action, int* n, VPoint2D* anchors);

/* Makes each of the first 40 characters a hot key, numbered from 1, in place of all earlier ones; an empty string
 * leaves none. Escape sequences are decoded as in text. Messages call it vDefineCursorHotkeys. */
void vCurstr(const char* keys);

/* Defines up to 40 hot keys in place of all earlier ones, as in "a,b,13/x.100,400". Slashes separate groups. A group is
 * a list of keys, each a character or a decimal key code, and may go on after a full stop with the implements that they
 * count on: 100 the keyboard, 400 the mouse. Its keys are numbered once for each implement. Errors, after which
 * the keys read so far remain: 71 a comma at the end, 72 no comma between keys, 73 none after an implement,
 * 74 an implement of 999, 75 to 77 no number after a full stop, 87 too many keys.
 * Messages call it vDefineEventHotkeys. */
void vKeystr(const char* keys);

/* Enables a type of event: 1 a key, 2 a picked segment, 3 a segment and a key, 4 a position and a key, 5 a line of
 * text, 6 reals, 7 integers; 8 to 13 are the device's own. For a device without events the library produces types 1 to
 * 5 from its cursor or its console, but only the one enabled last. On the console Enter is key 13, a line ends at any
 * line end or at the end of the input, and nothing is read ahead of what is asked for; a device that only lists its
 * output there has no events. Error 82: a negative type. */
void vAddEventType(int type);

/* Disables a type of event, or all of them for -1. Error 82: a type below -1. */
void vRemoveEventType(int type);

/* Waits for an event of an enabled type and gives the type, or 0 when none can come. There is no time limit. */
void vWaitForEvent(int* type);

typedef struct VEventRecord {
  int key;           /* its code; with hot keys the hot key's number, or -1 for any other key */
  int keyImplement;  /* where the key came from: 100 the keyboard, 400 the mouse, -1 nowhere */
  int dataImplement; /* likewise for the rest */
  int segment;       /* -1 for none */
  float x, y;
  int count;       /* of data values; -1 when they could not be read */
  float data1[80]; /* the reals of types 6 and 10 */
  int data2[80];   /* the character codes of type 5, the integers of types 7 and 13 */
} VEventRecord;

/* Reads the last event, or the outcome of the last drag, as one of the given type. The fields that the type does not
 * have are 0 or -1, and only `count` values of the array that the type uses are written; the other is left alone.
 * After no event the position is (0, 0). Error 82: a type outside 0 to 13. */
void vGetEventRecord(int type, VEventRecord* record);

/* Enquires how many events are waiting; 0 on a device without a queue. */
void vEnqQueueLength(int* length);

/* Discards the waiting events. */
void vDeleteEventQueue(void);

/* Closes the open segment and lets the user move the selected segments with the cursor, until a key drops them.
 * vGetEventRecord then gives the key and the drop point as an event of type 4; after a drag that nothing dropped, the
 * record of no event. Unless the device can drag segments itself, they must be in the segment store. */
void vDragSeg(int selector);

/* Moves the mouse pointer to a pixel, or enquires where it is: (-1, -1) on a device without a mouse. Frame 0 is the
 * whole screen, and any other the window. */
void vSetMousePos(int frame, int x, int y);
void vEnqMousePos(int frame, int position[2]);

/* Returns the state of a key without waiting: 0 when it is up, and -1 when the device cannot tell. */
int vEnqKeyState(int key);

/* ==================================================================================================================
 * Files, streams and system services
 * ================================================================================================================== */

/* These routines report failure through their results, not as numbered errors. Trailing blanks of a name do not count.
 *
 * A routine that takes a buffer and its size cuts its text to fit and returns null. Given a null buffer it returns a
 * string of at most 255 characters instead, which the caller releases with free. */

/* Opens a text file on a free unit. Modes "r" and "r+" need an existing file; "w" and "w+" create one or write over
 * it from the start. A stream opened with "r" is only read: writing to it fails and leaves the file as it was. Returns
 * null on failure, and for the append and binary modes. A free unit is never one that a device writes to when no file
 * is named: unit 7 (NSAVDF), 1 (PostScript), NDEVIC, and those that VEXO.CON gives POSTSCRIPT, DXF, WMF, PNG, JPEG and
 * IMAGE. */
VStream vFopen(const char* name, const char* mode);

/* Closes a stream, after which its handle is no longer valid. Returns 0, or -1 on failure. */
int vFclose(VStream stream);

/* Writes whole lines: a newline is added when the text does not end in one, and an empty line is written as one blank.
 * Returns 0, or -1 on failure. */
int vFputs(const char* text, VStream stream);

/* Formats at most 131 characters as printf does and writes them with vFputs. Returns their number, not counting a
 * final newline, or -1 on failure. */
int vFprintf(VStream stream, const char* format, ...);

/* Formats at most 143 characters as printf does and draws them with vDisplayStr. */
void vPrintf(const char* format, ...);

/* Opens a file on the numbered unit *unit; a negative one is replaced by the highest free unit, as vFopen finds it.
 * status: 0 unknown, 1 old, 2 new, 3 scratch, 4 old and only read. access: 0 sequential, 1 direct. form: 0 formatted, 1
 * unformatted. recordLength, for direct access, counts characters when formatted and 32-bit words when not. *result: 0
 * opened, -1 an old file is missing or a new one exists, -2 no unit is free, above 0 an I/O status. */
void vGfopnf(int* unit, const char* name, int status, int access, int form, int recordLength, int* result);

/* Returns the length of a string without its trailing blanks. */
int vTrueLen(const char* string);

/* Copies a file, unless the target exists. Returns 0 or an errno value. */
int vCopyFile(const char* from, const char* to);

/* Renames a file, unless the target exists. Returns 0 or -1. */
int vRenameFile(const char* from, const char* to);

/* Deletes a file, but never a directory. Returns 0 or -1. */
int vRemoveFile(const char* name);

/* Creates a directory. Returns 0 or -1. */
int vMakeDir(const char* name);

/* Removes an empty directory. Returns 0 or an errno value. */
int vRemoveDir(const char* name);

/* Changes the working directory. Returns 0 or -1. */
int vSetWorkingDir(const char* name);

/* Enquires the working directory. */
char* vEnqWorkingDir(char* buffer, int size);

/* Lists the working directory, "." and ".." included, in ascending order of name. *n gives the number of buffers in
 * names, each of size bytes, and receives the number filled. Returns 0, an errno value, or -1 when out of memory. */
int vGetDirList(int* n, char** names, int size);

/* As vGetDirList, for the names that match a pattern such as "plot??.eps", which may follow a directory; "*.*" and an
 * empty pattern match every name. For each it also gives the attributes (the sum of 1 read-only, 2 hidden,
 * 16 directory and 32 any other file), the time of the last write for vReturnDirDate, and the size in bytes.
 * When nothing matches *n is 0 and the result ENOENT. */
int vGetFullDirList(const char* pattern, int* n, char** names, int* attributes, int* times, int* sizes, int size);

/* Splits a time from vGetFullDirList into the local year, month and day, and hours, minutes and seconds. A year before
 * 1980 is given 100 years later. */
void vReturnDirDate(int time, int date[3], int clock[3]);

/* Starts a program, found on the PATH. No shell is involved: the command is only split at blanks outside double
 * quotes. Options, ended by 0:
 *   V_COMMAND_WAIT, int       1 waits until the program has ended
 *   V_COMMAND_PROCESS, int*   receives the process identifier; 0 after waiting or a failure
 *   V_COMMAND_WINDOW, int     -1 hidden, 0 normal, 4 maximised, 8 minimised; it has no effect on Linux
 * Returns 0 when the program started, whatever its exit status, or an errno value. Messages call it SYSEXE. */
int vExecuteSysCommand(const char* command, ...);

/* Enquires an environment variable; one that is not set is empty. */
char* vEnqSysEnviron(const char* name, char* buffer, int size);

/* Enquires the user's login name, or "unknown". */
char* vEnqSysUsername(char* buffer, int size);

/* Enquires the local day, month and year. */
void vEnqSysDate(int date[3]);

/* Enquires the local hours, minutes, seconds and milliseconds. */
void vEnqSysTime(int time[4]);

/* Enquires the local date and time as 24 characters, such as "Sun Mar  7 14:05:09 2004". */
char* vEnqSysDateStr(char* buffer, int size);

/* Sets the priority of the process: -2 idle, 0 (or -1) normal, 1 high, 2 highest. Raising it needs a privilege,
 * without which nothing changes. Warning 225: any other code, for which normal is used. */
void vSetSysPriority(int code);

/* Enquires the priority. *code stays as it is when the process's niceness is none of the four. */
void vEnqSysPriority(int* code);

/* Waits for the given number of milliseconds. */
void vTimeDelay(int milliseconds);

/* Rings the terminal's bell. Every type of sound is the same on Linux. */
void vPlaySound(int type);

/* Seeds the library's random numbers, which are otherwise seeded from the clock when it opens. */
void vSetRandSeed(int seed);

/* Gives the next random number, one of 32768 steps from 0 to 1 inclusive. */
void vGetRand(float* value);

#ifdef __cplusplus
}
#endif

#endif /* VEXO_H */
