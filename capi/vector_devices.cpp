/// The C entries that nominate the PostScript, DXF and Windows metafile devices.
#include "devices/vector/postscript/selection.h"
#include "vexo.h"
#include "vexo_fortran.h"

void vEpsexp(float width, float height, float xMargin, float yMargin, int count, const int* options) {
  epsexp_(&width, &height, &xMargin, &yMargin, &count, options);
}

void vEps(int mode, float xOffset, float yOffset, float paperWidth, float paperHeight, float plotWidth,
          float plotHeight) {
  eps_(&mode, &xOffset, &yOffset, &paperWidth, &paperHeight, &plotWidth, &plotHeight);
}

void vLps40() { lps40_(); }
void vLn03r() { ln03r_(); }
void vLaserw() { laserw_(); }

void vPostgn(int mode, float xOffset, float yOffset, float paperWidth, float paperHeight, float plotWidth,
             float plotHeight) {
  vexo::postscript::postgn_(mode, {{xOffset, yOffset}, {paperWidth, paperHeight}, {plotWidth, plotHeight}});
}

void vDxf() { dxf_(); }

void vWmf(int unitsPerInch, int width, int height) { wmf_(&unitsPerInch, &width, &height); }

void vWmfp(int unitsPerInch, int left, int top, int right, int bottom) {
  wmfp_(&unitsPerInch, &left, &top, &right, &bottom);
}
