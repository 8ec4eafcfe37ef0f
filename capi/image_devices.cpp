/// The C entries that nominate the image-file devices.
#include "vexo.h"
#include "vexo_fortran.h"

void vBmp() { bmp_(); }
void vJpeg() { jpeg_(); }
void vPng() { png_(); }
void vSunras() { sunras_(); }
void vXwd() { xwd_(); }
