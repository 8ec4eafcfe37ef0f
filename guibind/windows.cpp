// The application, its windows and the actions of its user.

#include "guibind/arguments.h"
#include "vexo_fortran.h"

using namespace vexo;
using enum MenuOp;

// The trailing underscore and the arguments passed by address follow the usual Fortran calling
// convention, so renaming a routine here or changing a parameter to a value breaks its Fortran
// callers at link time or at run time. The result is the constant 1, whatever callMenu returns.
int wininit_() {
  callMenu(WinInit);
  return 1;
}

void winexit_() { callMenu(WinExit); }

void winflush_() { callMenu(WinFlush); }

// All six arguments are wrapped in Out, and the function result is a constant 0, so a caller
// learns about the action from the arguments alone.
int iwinaction_(int* code, int* item, int* event, int* x, int* y, int* detail) {
  callMenu(WinAction, {Out(code), Out(item), Out(event), Out(x), Out(y), Out(detail)});
  return 0;
}

void getactioninfo_(int* window, int* width, int* height, int* waiting) {
  callMenu(GetActionInfo, {Out(window), Out(width), Out(height), Out(waiting)});
}

// Unlike the open routines, this one hands on callMenu's own result, so the identifier is the
// function value.
int igetnextidentifier_() { return callMenu(GetNextIdentifier); }

int igetwidgettype_(const int* item) { return callMenu(GetWidgetType, {*item}); }

void openmaster_(const int* x, const int* y) { callMenu(OpenMaster, {*x, *y}); }

void openmdimaster_(const int* x, const int* y) { callMenu(OpenMdiMaster, {*x, *y}); }

// The three inputs are dereferenced before the call, so their pointers must be valid. The new
// window comes back through the last argument; the result is 1 in every case.
int openwindow_(const int* owner, const int* x, const int* y, int* window) {
  callMenu(OpenWindow, {*owner, *x, *y, Out(window)});
  return 1;
}

int openmdiwindow_(const int* owner, const int* x, const int* y, int* window) {
  callMenu(OpenMdiWindow, {*owner, *x, *y, Out(window)});
  return 1;
}

void windowdraw_(const int* mode, const int* window) { callMenu(WindowDraw, {*mode, *window}); }

void windowremove_(const int* window) { callMenu(WindowRemove, {*window}); }

void removewindow_(const int* window) { callMenu(RemoveWindow, {*window}); }

void windowaction_(const int* window) { callMenu(WindowAction, {*window}); }

void activatewidget_(const int* widget) { callMenu(ActivateWidget, {*widget}); }

void redrawwidget_(const int* widget) { callMenu(RedrawWidget, {*widget}); }

void windowpop_(const int* window) { callMenu(WindowPop, {*window}); }

void windowpush_(const int* window) { callMenu(WindowPush, {*window}); }

void windowfreeze_(const int* window, const int* frozen, const int* mode) {
  callMenu(WindowFreeze, {*window, *frozen, *mode});
}

// Fortran passes a string's length by value after all declared arguments, so nameLength follows
// icon and not name: a literal 'APP' arrives with length 3 and no closing NUL. The operand list
// has its own order, with the text last, after Out(icon).
void windowicon_(const int* window, const char* name, const int* width, const int* height, const int* style, int* icon,
                 int nameLength) {
  callMenu(WindowIcon, {*window, *width, *height, *style, Out(icon), Text(name, nameLength, kResourceNameLimit)});
}

void getresourcecursor_(int* cursor, const char* name, int nameLength) {
  callMenu(GetResourceCursor, {Out(cursor), Text(name, nameLength, kResourceNameLimit)});
}

void getwindowhite_(const int* window, int* height) { callMenu(GetWindowHeight, {*window, Out(height)}); }

void getwinver_(int* version) { callMenu(GetWinVersion, {Out(version)}); }

void widgetstatus_(const int* widget, const int* request, int* status) {
  callMenu(WidgetStatus, {*widget, *request, Out(status)});
}

void drawtitle_() { callMenu(DrawTitle); }

void removetitle_() { callMenu(RemoveTitle); }

void setgridarea_(const int* columns, const int* rows) { callMenu(SetGridArea, {*columns, *rows}); }

// The setter takes only columns and rows; the cell size can be enquired here but not set there.
void getgridarea_(int* columns, int* rows, int* cellWidth, int* cellHeight) {
  callMenu(GetGridArea, {Out(columns), Out(rows), Out(cellWidth), Out(cellHeight)});
}

void setgridmode_(const int* mode) { callMenu(SetGridMode, {*mode}); }

void getgridmode_(int* mode) { callMenu(GetGridMode, {Out(mode)}); }

void setdrawmode_(const int* mode) { callMenu(SetDrawMode, {*mode}); }

void setremovemode_(const int* mode) { callMenu(SetRemoveMode, {*mode}); }

void cursorwait_(const int* on) { callMenu(CursorWait, {*on}); }

void setcallback_(const int* item, const int* code) { callMenu(SetCallback, {*item, *code}); }

void setcallmove_(const int* item, const int* code) { callMenu(SetCallMove, {*item, *code}); }

void setcallselect_(const int* item, const int* code) { callMenu(SetCallSelect, {*item, *code}); }

void setcallgain_(const int* item, const int* code) { callMenu(SetCallGain, {*item, *code}); }

void setcalllose_(const int* item, const int* code) { callMenu(SetCallLose, {*item, *code}); }

void setcallexpose_(const int* item, const int* code) { callMenu(SetCallExpose, {*item, *code}); }

// The first operand is a time and not an item, unlike in the other callback setters.
void setcalltime_(const int* milliseconds, const int* code) { callMenu(SetCallTime, {*milliseconds, *code}); }

// The three lengths follow in the order of their strings: buffers of 80 and 256 characters with
// the filter '*.txt' give 80, 256 and 5. All are plain ints, so a swap would compile unnoticed.
// The name and directory are passed as TextInOut and must be writable variables, while the filter
// is only read.
void openbrowse_(const int* mode, char* name, char* directory, const char* filter, int nameLength, int directoryLength,
                 int filterLength) {
  callMenu(OpenBrowse, {*mode, TextInOut(name, nameLength), TextInOut(directory, directoryLength),
                        Text(filter, filterLength, kUnlimited)});
}
