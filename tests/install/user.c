/* A user's program. It fails unless the library found its fonts, and provokes error 19. */
#include <stdlib.h>
#include <vexo.h>
#include <vexo_fortran.h>

/* The program's own routine must not be called in place of the library's. */
void vexend_(void) { abort(); }

int main(void) {
  VImpAttribs attributes;
  VStream note;

  vOpenVexo();
  vEnqImpAttribs(&attributes);
  vSetWorkspaceLimit(100);
  if (attributes.fontUnit < 1 || vexowork.size != 100) return 2;
  vSetWorkspaceLimit(-1);

  note = vFopen("note.txt", "w");
  if (vFputs("written by the library", note) != 0 || vFclose(note) != 0) return 3;
  vCloseVexo();
  return 0;
}
