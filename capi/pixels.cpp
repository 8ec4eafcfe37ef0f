/// The C entries for pixels, cell arrays and image files.
#include "capi/convert.h"

using namespace vexo;

// The five ints share one type, so the compiler cannot catch an exchange. The order has to match
// that of vEnqPixelPacking.
void vDefinePixelPacking(int fieldWidth, int bitsUsed, int fieldsPerWord, int order, int kind) {
  pixdef_(&fieldWidth, &bitsUsed, &fieldsPerWord, &order, &kind);
}
void vEnqPixelPacking(int* fieldWidth, int* bitsUsed, int* fieldsPerWord, int* order, int* kind) {
  pixdeq_(fieldWidth, bitsUsed, fieldsPerWord, order, kind);
}

void vSetPixelTransform(int turn, float xScale, float yScale) { pixtra_(&turn, &xScale, &yScale); }
void vSetPixelReplication(int xExtent, int yExtent) { pixrep_(&xExtent, &yExtent); }
void vSetPixelDisplayMode(int mode) { pixswi_(&mode); }
// Returns in one call what vSetPixelTransform and vSetPixelReplication take in two: the turn and
// both scales, then the two extents.
void vEnqPixelAttribs(int* turn, float* xScale, float* yScale, int* xExtent, int* yExtent) {
  pixatq_(turn, xScale, yScale, xExtent, yExtent);
}

void vEnqPixelResolution(int* width, int* height) { pixenq_(width, height); }
void vEnqPosOfPixel(int column, int row, VPoint2D* position) { pixpos_(&column, &row, &position->x, &position->y); }
// Writes two ints, so `pixel` must have room for both.
void vEnqPixelPos(float x, float y, int pixel[2]) { pospix_(&x, &y, &pixel[0], &pixel[1]); }

void vDrawPixel(int column, int row, int value) { pixpnt_(&column, &row, &value); }
void vGetPixel(int column, int row, int* value) { getpnt_(&column, &row, value); }

// Eight ints of the same type come before the array, so a wrong order compiles without a warning.
// The array itself is only read.
void vDrawPixelArea(int column, int row, int nx, int ny, int firstX, int firstY, int width, int height,
                    const int* pixels) {
  pixdra_(&column, &row, &nx, &ny, &firstX, &firstY, &width, &height, pixels);
}

// Differs from vDrawPixelArea in its placement, which is two pairs of real coordinates and not a
// column and row. The six ints after them keep the same order.
void vDrawCellArray(float x1, float y1, float x2, float y2, int nx, int ny, int firstX, int firstY, int width,
                    int height, const int* cells) {
  celdra_(&x1, &y1, &x2, &y2, &nx, &ny, &firstX, &firstY, &width, &height, cells);
}

// Takes the eight numbers of vDrawPixelArea in the same order, but here the array is the
// destination and must be writable.
void vGetPixelArea(int column, int row, int nx, int ny, int firstX, int firstY, int width, int height, int* pixels) {
  pixget_(&column, &row, &nx, &ny, &firstX, &firstY, &width, &height, pixels);
}

void vCopyPixelArea(int source, int target, int column, int row, int width, int height, int targetColumn,
                    int targetRow) {
  pixcop_(&source, &target, &column, &row, &width, &height, &targetColumn, &targetRow);
}

// The length of the name goes last, after all the result pointers, and not beside the text it
// belongs to.
void vEnqImageFile(const char* name, int* kind, int* width, int* height, int* bits, int* colours) {
  const StringArgument file(name);
  imgenq_(file.text, kind, width, height, bits, colours, file.length);
}

// `kind` is an input here, whereas vEnqImageFile returns it, so the enquiry can come first and
// supply it. Width and height are results in both calls. `capacity` is passed along with the array
// because the routine cannot learn the array's size from a bare pointer.
void vGetImageFile(int kind, const char* name, int option, int base, int highest, int* width, int* height, int capacity,
                   int* pixels) {
  const StringArgument file(name);
  getimg_(&kind, file.text, &option, &base, &highest, width, height, &capacity, pixels, file.length);
}
