// Graphics frames, and the drawing in them.

#include "guibind/arguments.h"
#include "vexo_fortran.h"

using namespace vexo;
using enum MenuOp;

void graphicsframe_(const int* window, const int* width, const int* height, int* frame) {
  callMenu(GraphicsFrame, {*window, *width, *height, Out(frame)});
}

void graphicsframe3d_(const int* window, const int* width, const int* height, const int* colourBits,
                      const int* depthBits, const int* stencilBits, const int* buffers, int* frame) {
  callMenu(GraphicsFrame3D, {*window, *width, *height, *colourBits, *depthBits, *stencilBits, *buffers, Out(frame)});
}

void getrender_(const int* frame, int* renderer) { callMenu(GetRender, {*frame, Out(renderer)}); }

void getglobalsize_(const int* item, const int* onScreen, int* x, int* y, int* width, int* height) {
  callMenu(GetGlobalSize, {*item, *onScreen, Out(x), Out(y), Out(width), Out(height)});
}

void setgraphicscursor_(const int* frame, const int* shape, const int* colour) {
  callMenu(SetGraphicsCursor, {*frame, *shape, *colour});
}

void getbitmap_(const int* frame) { callMenu(GetBitmap, {*frame}); }

void getbitmapsize_(const int* frame, int* width, int* height) {
  callMenu(GetBitmapSize, {*frame, Out(width), Out(height)});
}

void setframescale_(const int* frame, const float* pixelWidth, const float* pixelHeight, const float* xOrigin,
                    const float* yOrigin) {
  callMenu(SetFrameScale, {*frame, *pixelWidth, *pixelHeight, *xOrigin, *yOrigin});
}

void getframescale_(const int* frame, float* pixelWidth, float* pixelHeight, float* xOrigin, float* yOrigin) {
  callMenu(GetFrameScale, {*frame, RealOut(pixelWidth), RealOut(pixelHeight), RealOut(xOrigin), RealOut(yOrigin)});
}

void clearframe_(const int* frame) { callMenu(ClearFrame, {*frame}); }

void updateframe_() { callMenu(UpdateFrame); }

void drawmove_(const int* x, const int* y) { callMenu(DrawMove, {*x, *y}); }

void drawline_(const int* x, const int* y) { callMenu(DrawLine, {*x, *y}); }

void drawpixel_(const int* x, const int* y, const int* red, const int* green, const int* blue) {
  callMenu(DrawPixel, {*x, *y, *red, *green, *blue});
}

void drawpolygon_(const int* vertices, const int* count) { callMenu(DrawPolygon, {vertices, *count}); }

void drawpolypolygon_(const int* vertices, const int* counts, const int* polygons) {
  callMenu(DrawPolyPolygon, {vertices, counts, *polygons});
}

void rectanglefill_(const int* x1, const int* y1, const int* x2, const int* y2) {
  callMenu(RectangleFill, {*x1, *y1, *x2, *y2});
}

void drawstring_(const int* x, const int* y, const int* width, const int* height, const int* angle, const int* font,
                 const int* weight, const char* text, int textLength) {
  callMenu(DrawString, {*x, *y, *width, *height, *angle, *font, *weight, Text(text, textLength)});
}

void getfontmetrics_(const int* width, const int* height, const int* font, const int* weight, int* advances) {
  callMenu(GetFontMetrics, {*width, *height, *font, *weight, advances});
}

void changepen_(const int* index, const int* red, const int* green, const int* blue) {
  callMenu(ChangePen, {*index, *red, *green, *blue});
}

void setpentype_(const int* type) { callMenu(SetPenType, {*type}); }

void setbmpcolour_(const int* index, const int* red, const int* green, const int* blue) {
  callMenu(SetBmpColour, {*index, *red, *green, *blue});
}

void getsyscolour_(const int* index, int* red, int* green, int* blue) {
  callMenu(GetSysColour, {*index, Out(red), Out(green), Out(blue)});
}

void drawbmppixel_(const int* x, const int* y, const int* value) { callMenu(DrawBmpPixel, {*x, *y, *value}); }

void drawbmppixels_(const int* x, const int* y, const int* count, const int* values) {
  callMenu(DrawBmpPixels, {*x, *y, *count, values});
}

void imagedrawinit_(const int* x, const int* y, const int* width, const int* height, const int* colourMode) {
  callMenu(ImageDrawInit, {*x, *y, *width, *height, *colourMode});
}

void imagedrawdata_(const int* row, const int* colourMode, const int* values) {
  callMenu(ImageDrawData, {*row, *colourMode, values});
}

void imagedrawfastdata_(const int* values) { callMenu(ImageDrawFastData, {values}); }

void imagedrawend_(const int* width, const int* height) { callMenu(ImageDrawEnd, {*width, *height}); }

void imagedrawdumpinit_(const int* x, const int* y, const int* width, const int* height) {
  callMenu(ImageDrawDumpInit, {*x, *y, *width, *height});
}

void imagedrawdumpend_(const int* values) { callMenu(ImageDrawDumpEnd, {values}); }

void imagegetinit_(const int* x, const int* y, const int* width, const int* height, const int* colourMode) {
  callMenu(ImageGetInit, {*x, *y, *width, *height, *colourMode});
}

void imagegetdata_(const int* row, const int* colourMode, int* values) {
  callMenu(ImageGetData, {*row, *colourMode, values});
}

void imagegetend_() { callMenu(ImageGetEnd); }

void imagecopy_(const int* source, const int* target, const int* x, const int* y, const int* width, const int* height,
                const int* targetX, const int* targetY) {
  callMenu(ImageCopy, {*source, *target, *x, *y, *width, *height, *targetX, *targetY});
}

void framecutandpaste_(const int* frame, const int* operation) { callMenu(FrameCutAndPaste, {*frame, *operation}); }

void printjob_(const int* stage, int* printer, int* width, int* height, int* xResolution, int* yResolution) {
  callMenu(PrintJob, {*stage, Out(printer), Out(width), Out(height), Out(xResolution), Out(yResolution)});
}
