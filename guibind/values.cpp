// The values and properties of widgets.

#include <algorithm>
#include <array>
#include <string>

#include "guibind/arguments.h"
#include "kernel/geometry/numeric.h"
#include "vexo_fortran.h"

using namespace vexo;
using enum MenuOp;

void settoggle_(const int* toggle, const int* state) { callMenu(SetToggle, {*toggle, *state}); }

void gettoggle_(const int* toggle, int* state) { callMenu(GetToggle, {*toggle, Out(state)}); }

void settoggleaccel_(const int* toggle, const int* key) { callMenu(SetToggleAccel, {*toggle, *key}); }

void gethandle_(const int* item, int* handle) { callMenu(GetHandle, {*item, Out(handle)}); }

void setslider_(const int* slider, const int* steps, const float* lowest, const float* highest, const float* value) {
  callMenu(SetSlider, {*slider, *steps, *lowest, *highest, *value});
}

void getslider_(const int* slider, int* steps, float* lowest, float* highest, float* value) {
  callMenu(GetSlider, {*slider, Out(steps), RealOut(lowest), RealOut(highest), RealOut(value)});
}

void setstring_(const int* widget, const char* text, int textLength) {
  callMenu(SetString, {*widget, Text(text, textLength, kUnlimited)});
}

void getstring_(const int* widget, char* text, int textLength) {
  const int32_t size = saturate(int64_t{std::max(textLength, 0)} + 1);
  callMenu(GetString, {*widget, TextOut(text, textLength, kUnlimited), size});
}

void setnumber_(const int* field, const float* value) { callMenu(SetNumber, {*field, *value}); }

double getnumber_(const int* field) {
  double value = 0;
  callMenu(GetNumber, {*field, &value});
  return value;
}

void setvaluelimits_(const int* field, const float* lowest, const float* highest) {
  callMenu(SetValueLimits, {*field, *lowest, *highest});
}

void listboxset_(const int* list, const int* operation, const int* entry, const char* text, int textLength) {
  callMenu(ListBoxSet, {*list, *operation, *entry, Text(text, textLength)});
}

void listboxenquire_(const int* list, const int* entry, int* state, char* text, int textLength) {
  callMenu(ListBoxEnquire, {*list, *entry, Out(state), TextOut(text, textLength)});
}

void listboxstatus_(const int* list, int* entries, int* selectedCount, int* selected) {
  callMenu(ListBoxStatus, {*list, Out(entries), Out(selectedCount), Out(selected)});
}

void loadtextfile_(const int* widget, int* status, const char* name, int nameLength) {
  callMenu(LoadTextFile, {*widget, Out(status), Text(name, nameLength)});
}

void savetextfile_(const int* widget, int* status, const char* name, int nameLength) {
  callMenu(SaveTextFile, {*widget, InOut(status), Text(name, nameLength)});
}

void textcutandpaste_(const int* widget, const int* operation) { callMenu(TextCutAndPaste, {*widget, *operation}); }

void printtextfile_(const int* widget, const int* firstPage, const int* lastPage, const int* copies) {
  callMenu(PrintTextFile, {*widget, *firstPage, *lastPage, *copies});
}

void getstringwidth_(const char* text, const int* size, int* width, int textLength) {
  callMenu(GetStringWidth, {*size, Out(width), Text(text, textLength)});
}

void setwidgetinfo_(const int* widget, const char* text, const int* ints, const int* intCount, const float* reals,
                    const int* realCount, int textLength) {
  const int32_t count = std::min(*realCount, kWidgetInfoReals);
  std::array<double, kWidgetInfoReals> widened{};
  std::copy_n(reals, count, widened.begin());
  callMenu(SetWidgetInfo, {*widget, ints, *intCount, widened.data(), count, Text(text, textLength)});
}

void getwidgetinfo_(const int* widget, char* text, int* ints, const int* intCount, float* reals, const int* realCount,
                    int textLength) {
  const int32_t count = std::min(*realCount, kWidgetInfoReals);
  std::array<double, kWidgetInfoReals> wide{};
  callMenu(GetWidgetInfo, {*widget, ints, *intCount, wide.data(), count, TextOut(text, textLength)});
  std::copy_n(wide.begin(), count, reals);
}

void setwidgetprop_(const int* widget, const int* property, const int* integer, const double* value, const char* text,
                    int textLength) {
  callMenu(SetWidgetProp, {*widget, *property, *integer, *value, Text(text, textLength, kUnlimited)});
}

void enqwidgetprop_(const int* widget, const int* property, int* integer, double* value, char* text, int textLength) {
  callMenu(EnqWidgetProp, {*widget, *property, Out(integer), Out(value), TextOut(text, textLength, kUnlimited)});
}

void getrgbcolor_(int* red, int* green, int* blue) { callMenu(GetRgbColour, {InOut(red), InOut(green), InOut(blue)}); }

void escaperoutine_(const int* function, const int* i1, const int* i2, const int* i3, const int* i4, const int* i5,
                    const int* i6, int* ints, float* reals, char* text, int textLength) {
  constexpr std::array kReturningText = {90, 204, 806, 901, 907, 987, 1400, 5015, 5016, 6100};
  const bool returnsText = std::ranges::count(kReturningText, *function) > 0;
  std::string copy(fortranString(text, textLength));
  char* const passed = returnsText ? text : copy.data();
  callMenu(Escape, {*function, *i1, *i2, *i3, *i4, *i5, *i6, ints, reals, TextInOut(passed, textLength)});
}
