// The colour routines of the C interface.

#include "vexo.h"
#include "vexo_fortran.h"

// The library reads its arguments through addresses, here those of the function's own parameter
// copies.
void vDefineRGB(int index, float red, float green, float blue) { rgbdef_(&index, &red, &green, &blue); }
void vDefineHLS(int index, float hue, float lightness, float saturation) {
  hlsdef_(&index, &hue, &lightness, &saturation);
}
void vDefineHSV(int index, float hue, float saturation, float value) { hsvdef_(&index, &hue, &saturation, &value); }
void vCiedef(int index, float x, float y, float z) { ciedef_(&index, &x, &y, &z); }

// The library writes straight into the caller's struct, so colour must not be null.
void vEnqRGB(int index, VColour* colour) { rgbenq_(&index, &colour->red, &colour->green, &colour->blue); }
// The three values come back in the order in which vDefineHLS takes them: hue, lightness,
// saturation. vEnqHSV likewise follows vDefineHSV.
void vEnqHLS(int index, float values[3]) { hlsenq_(&index, &values[0], &values[1], &values[2]); }
void vEnqHSV(int index, float values[3]) { hsvenq_(&index, &values[0], &values[1], &values[2]); }

void vSetColourInfo(int count, int mode) { colset_(&count, &mode); }
void vEnqColourInfo(int* count, int* mode) { colinf_(count, mode); }

int vTrueCol(float red, float green, float blue) {
  // Starts at 0, so the result is defined even if the routine sets nothing.
  int colour = 0;
  trucol_(&red, &green, &blue, &colour);
  return colour;
}
