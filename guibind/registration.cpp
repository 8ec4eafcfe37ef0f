// The attributes that later windows and widgets are made with.

#include "guibind/arguments.h"
#include "vexo_fortran.h"

using namespace vexo;
using enum MenuOp;

void regtitlestring_(const char* title, int titleLength) { callMenu(RegTitleString, {Text(title, titleLength)}); }

void registervexo_(const char* name, int nameLength) { callMenu(RegisterName, {Text(name, nameLength)}); }

void regtitletype_(const int* type) { callMenu(RegTitleType, {*type}); }

void gettitletype_(int* type) { callMenu(GetTitleType, {Out(type)}); }

void regposition_(const int* x, const int* y) { callMenu(RegPosition, {*x, *y}); }

void regminimum_(const int* width, const int* height) { callMenu(RegMinimum, {*width, *height}); }

void getminimum_(int* width, int* height) { callMenu(GetMinimum, {Out(width), Out(height)}); }

void regmaximum_(const int* width, const int* height) { callMenu(RegMaximum, {*width, *height}); }

void reghotkey_(const int* key, const int* code) { callMenu(RegHotKey, {*key, *code}); }

void regaccel_(const int* key, const int* modifiers) { callMenu(RegAccel, {*key, *modifiers}); }

void reglink_(const int* widget, const int* other, const int* kind) { callMenu(RegLink, {*widget, *other, *kind}); }

void regvalueattr_(const int* font, const int* foreground, const int* background, const int* border) {
  callMenu(RegValueAttr, {*font, *foreground, *background, *border});
}

void regvaluesize_(const int* size) { callMenu(RegValueSize, {*size}); }

void regvaluetype_(const int* type, const int* format) { callMenu(RegValueType, {*type, *format}); }

void regroguevalue_(const float* lowest, const float* highest, const int* mode, const char* text, int textLength) {
  callMenu(RegRogueValue, {*lowest, *highest, *mode, Text(text, textLength)});
}

void regtextattr_(const int* font, const int* foreground, const int* background, const int* border) {
  callMenu(RegTextAttr, {*font, *foreground, *background, *border});
}

void regtextsize_(const int* size) { callMenu(RegTextSize, {*size}); }

void regtexttype_(const int* type, const int* format) { callMenu(RegTextType, {*type, *format}); }

void regtoggleattr_(const int* font, const int* foreground, const int* background) {
  callMenu(RegToggleAttr, {*font, *foreground, *background});
}

void regtogglesize_(const int* size) { callMenu(RegToggleSize, {*size}); }

void regtoggletype_(const int* type) { callMenu(RegToggleType, {*type}); }

void regradiotype_(const int* type) { callMenu(RegRadioType, {*type}); }

void regbuttonattr_(const int* font, const int* foreground, const int* background) {
  callMenu(RegButtonAttr, {*font, *foreground, *background});
}

void regbuttonsize_(const int* size) { callMenu(RegButtonSize, {*size}); }

void regbuttontype_(const int* type) { callMenu(RegButtonType, {*type}); }

void regiconsize_(const int* size) { callMenu(RegIconSize, {*size}); }

void regicontype_(const int* type) { callMenu(RegIconType, {*type}); }

void regcombotype_(const int* type, const int* sorted) { callMenu(RegComboType, {*type, *sorted}); }

void reglistboxtype_(const int* type, const int* sorted, const int* scrolling) {
  callMenu(RegListBoxType, {*type, *sorted, *scrolling});
}

void regbrowsetype_(const int* type) { callMenu(RegBrowseType, {*type}); }

void regpanelimage_(const int* type, const int* placement, const char* name, int nameLength) {
  callMenu(RegPanelImage, {*type, *placement, Text(name, nameLength)});
}

void regpaneltype_(const int* type) { callMenu(RegPanelType, {*type}); }

void regpanelattr_(const int* font, const int* foreground, const int* background, const int* border) {
  callMenu(RegPanelAttr, {*font, *foreground, *background, *border});
}

void regsliderattr_(const int* colour) { callMenu(RegSliderAttr, {*colour}); }

void regslidersize_(const int* size) { callMenu(RegSliderSize, {*size}); }

void regslidertype_(const int* type) { callMenu(RegSliderType, {*type}); }
