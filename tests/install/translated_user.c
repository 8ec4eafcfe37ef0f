/* A program as f2c would write it. The library writes to a unit that the program opened, and reports error 19. */
#include <f2c.h>
#include <vexo_fortran.h>

integer f_open(olist*);

int MAIN__(void) {
  olist note = {1, 12, "note.txt", 8, 0, 0, 0, 0, 0};
  integer status = f_open(&note);

  vcfwri_(&note.ounit, &status, "written by the library", 22);
  buflim_(&status, &status);
  return 0;
}
