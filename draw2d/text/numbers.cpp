// The routines that display a number, or return it as text.
#include "draw2d/text/number_field.h"
#include "draw2d/text/text_output.h"
#include "draw2d/text/text_records.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/io/strings.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

// The width comes back unchanged even after the warning, since the formatters cut it themselves:
// -40 warns and still gives a left-adjusted field of 32 characters.
int32_t checkedWidth(int32_t width) {
  if (magnitude(width) > kMaxFieldWidth) warn(Message::FieldTooWide);
  return width;
}

// A zero width gives an empty field before the decimals are looked at, so a negative count then
// raises no warning. Otherwise the count passes through absOrWarn first, because the formatters
// require at least 0.
NumberField withDecimals(NumberField (&format)(float, int32_t, int32_t), float value, int32_t width, int32_t decimals) {
  if (checkedWidth(width) == 0) return {};
  return format(value, width, absOrWarn(decimals, Message::NegativeDecimals));
}

// An empty field returns before textstart_, so a zero width starts no text. `field` may be a
// temporary of the caller; it outlives both calls, as the views into it need.
void numberdisplay_(const NumberField& field) {
  if (field.size == 0) return;
  textstart_(TextKind::String, field.text());
  stringout_(field.text());
}

}  // namespace
}  // namespace vexo

using namespace vexo;

void chaint_(const int* value, const int* width) {
  vexosc_(RoutineClass::Output, "vDisplayInteger");
  numberdisplay_(formatInteger(*value, checkedWidth(*width)));
}

void chafix_(const float* value, const int* width, const int* decimals) {
  vexosc_(RoutineClass::Output, "vDisplayRealFixed");
  numberdisplay_(withDecimals(formatFixed, *value, *width, *decimals));
}

void chaexp_(const float* value, const int* width, const int* decimals) {
  vexosc_(RoutineClass::Output, "vDisplayRealExponent");
  numberdisplay_(withDecimals(formatExponent, *value, *width, *decimals));
}

// No count of decimals is checked here, as formatFloating derives the digits from the width.
void chaflo_(const float* value, const int* width) {
  vexosc_(RoutineClass::Output, "vDisplayRealFloat");
  numberdisplay_(formatFloating(*value, checkedWidth(*width)));
}

// Unlike the display routines, the converting ones pass on an empty field too. The field is a
// temporary that lasts to the end of the full expression, so the view stays valid while
// storeString runs.
void strint_(const int* value, const int* width, char* string, int length) {
  vexosc_(RoutineClass::Picture, "vConvertInteger");
  storeString(formatInteger(*value, checkedWidth(*width)).text(), string, length);
}

void strfix_(const float* value, const int* width, const int* decimals, char* string, int length) {
  vexosc_(RoutineClass::Picture, "vConvertRealFixed");
  storeString(withDecimals(formatFixed, *value, *width, *decimals).text(), string, length);
}

void strexp_(const float* value, const int* width, const int* decimals, char* string, int length) {
  vexosc_(RoutineClass::Picture, "vConvertRealExponent");
  storeString(withDecimals(formatExponent, *value, *width, *decimals).text(), string, length);
}

void strflo_(const float* value, const int* width, char* string, int length) {
  vexosc_(RoutineClass::Picture, "vConvertRealFloat");
  storeString(formatFloating(*value, checkedWidth(*width)).text(), string, length);
}
