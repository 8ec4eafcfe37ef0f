// Message boxes.

#include "guibind/arguments.h"
#include "vexo_fortran.h"

using namespace vexo;
using enum MenuOp;

void errorbox_(const char* title, const char* text, const int* severity, int titleLength, int textLength) {
  callMenu(ErrorBox, {*severity, Text(title, titleLength, kUnlimited), Text(text, textLength, kUnlimited)});
}

void generalmessage_(const int* severity, const int* buttons, int* answer, const char* title, const char* text,
                     int titleLength, int textLength) {
  callMenu(GeneralMessage, {*severity, *buttons, Out(answer), Text(title, titleLength, kUnlimited),
                            Text(text, textLength, kUnlimited)});
}

void displayhelp_(const int* mode, int* shown, const char* title, const char* text, int titleLength, int textLength) {
  callMenu(DisplayHelp,
           {*mode, Out(shown), Text(title, titleLength, kHelpTextLimit), Text(text, textLength, kHelpTextLimit)});
}
