// Grids of cells, and scroll bars.

#include "guibind/arguments.h"
#include "vexo_fortran.h"

using namespace vexo;
using enum MenuOp;

void gaaddvaluegrid_(const int* parent, const int* columns, const int* rows, const int* style, const int* code,
                     int* grid) {
  callMenu(AddValueGrid, {*parent, *columns, *rows, *style, *code, Out(grid)});
}

void gaaddtextgrid_(const int* parent, const int* columns, const int* rows, const int* style, const int* code,
                    int* grid) {
  callMenu(AddTextGrid, {*parent, *columns, *rows, *style, *code, Out(grid)});
}

void gasetcellvalue_(const int* grid, const int* column, const int* row, const double* value, const char* text,
                     int textLength) {
  callMenu(SetCellValue, {*grid, *column, *row, *value, Text(text, textLength)});
}

void gagetcellvalue_(const int* grid, const int* column, const int* row, double* value, char* text, int textLength) {
  callMenu(GetCellValue, {*grid, *column, *row, Out(value), TextOut(text, textLength)});
}

void gasetcellattr_(const int* grid, const int* column, const int* row, const int* font, const int* foreground,
                    const int* background, const int* justification, const int* border) {
  callMenu(SetCellAttr, {*grid, *column, *row, *font, *foreground, *background, *justification, *border});
}

void gacellattrenquiry_(const int* grid, const int* column, const int* row, const int* count, int* attributes) {
  callMenu(GetCellAttr, {*grid, *column, *row, *count, attributes});
}

void gasetgridattr_(const int* grid, const int* font, const int* foreground, const int* background, const int* lines,
                    const char* columnHeading, const char* rowHeading, int columnHeadingLength, int rowHeadingLength) {
  callMenu(SetGridAttr,
           {*grid, *font, *foreground, *background, *lines, Text(columnHeading, columnHeadingLength, kUnlimited),
            Text(rowHeading, rowHeadingLength, kUnlimited)});
}

void gasetcellsize_(const int* grid, const int* column, const int* row, const int* width, const int* height) {
  callMenu(SetCellSize, {*grid, *column, *row, *width, *height});
}

void gasetcelltype_(const int* grid, const int* column, const int* row, const int* type, const int* format) {
  callMenu(SetCellType, {*grid, *column, *row, *type, *format});
}

void gaselectarrayarea_(const int* grid, const int* firstColumn, const int* firstRow, const int* lastColumn,
                        const int* lastRow) {
  callMenu(SelectCells, {*grid, *firstColumn, *firstRow, *lastColumn, *lastRow});
}

void gaarrayactionmode_(const int* grid, const int* event, const int* mode) {
  callMenu(GridActionMode, {*grid, *event, *mode});
}

void gamovesheetentry_(const int* grid, const int* column, const int* row) {
  callMenu(MoveSheetEntry, {*grid, *column, *row});
}

void gascrollbarset_(const int* grid, const int* across, const int* down) {
  callMenu(SetGridScrollBars, {*grid, *across, *down});
}

void gascrollbarenq_(const int* grid, int* across, int* down) {
  callMenu(GetGridScrollBars, {*grid, Out(across), Out(down)});
}

void scrollbarset_(const int* item, const int* across, const int* down) {
  callMenu(SetScrollBars, {*item, *across, *down});
}

void scrollbarenq_(const int* item, int* across, int* down) {
  callMenu(GetScrollBars, {*item, Out(across), Out(down)});
}

void galoadtextfile_(const int* grid, int* status, const char* name, int nameLength) {
  callMenu(LoadGrid, {*grid, Out(status), Text(name, nameLength)});
}

void gasavetextfile_(const int* grid, int* status, const char* name, int nameLength) {
  callMenu(SaveGrid, {*grid, Out(status), Text(name, nameLength)});
}

void gaprinttextfile_(const int* grid, const int* firstPage, const int* lastPage, const int* copies) {
  callMenu(PrintGrid, {*grid, *firstPage, *lastPage, *copies});
}
