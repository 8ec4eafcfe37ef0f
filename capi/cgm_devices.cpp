/// The C entries that nominate the CGM devices.
#include "vexo.h"
#include "vexo_fortran.h"

void vCgmbi() { cgmbi_(); }
void vCgmbr() { cgmbr_(); }
void vCgmchi() { cgmchi_(); }
void vCgmchr() { cgmchr_(); }
