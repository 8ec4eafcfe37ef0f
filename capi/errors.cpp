/// The C routines that control and enquire errors.
#include "capi/convert.h"

using namespace vexo;

// The routine identifies its output by Fortran unit number, so the C stream has to be translated
// before the call.
void vSetErrorFile(VStream stream) {
  const int unit = unitOf(stream);
  errdev_(&unit);
}

void vSetErrorMode(int mode) { errswi_(&mode); }
void vSetMaxErrorLimit(int limit) { errmax_(&limit); }
void vSetErrorTrap(int on) { errset_(&on); }
void vEnqNumberOfErrors(int* count) { errget_(count); }
void vEnqLastErrors(int* numbers, int n, int* count) { errenq_(numbers, &n, count); }
