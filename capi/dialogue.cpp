/// The C routines for a terminal's alpha mode and dialogue area.
#include "vexo.h"
#include "vexo_fortran.h"

void vSetAlphaMode() { chamod_(); }
void vChapos(float x, float y) { chapos_(&x, &y); }
void vSetGraphicsVis(int visible) { gravis_(&visible); }
void vSetDialogueVis(int visible) { diavis_(&visible); }
void vDiastc(int column, int row, int columns, int rows) { diastc_(&column, &row, &columns, &rows); }
// All four elements are passed by address, so the array must hold four floats; the compiler does
// not check the declared size.
void vDiastp(const float area[4]) { diastp_(&area[0], &area[1], &area[2], &area[3]); }
void vDiaatt(int attribute, int firstColour, int secondColour) { diaatt_(&attribute, &firstColour, &secondColour); }
void vDiacle() { diacle_(); }

// The results land directly in the caller's variables. `area` needs four floats and uses the same
// element order as vDiastp, so an enquired area can be handed back to it.
void vDseenq(int* column, int* row, int* columns, int* rows, float area[4]) {
  dseenq_(column, row, columns, rows, &area[0], &area[1], &area[2], &area[3]);
}

void vDatenq(int* dialogueVisible, int* graphicsVisible, int* attribute, int* firstColour, int* secondColour) {
  datenq_(dialogueVisible, graphicsVisible, attribute, firstColour, secondColour);
}
