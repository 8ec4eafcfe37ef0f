// The GUI window device.

#include "vexo.h"
#include "vexo_fortran.h"

void vGuiwin() { guiwin_(); }
