// The exported routines for broken-line styles.

#include "draw2d/line_attributes.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/device_description.h"
#include "kernel/stroke/pen.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

bool isProgramStyle(int32_t style) { return style >= 1 && style <= kHighestStyle; }

/// A new definition of the current style takes effect at once.
void redefine(int32_t style, const BrokenLineStyle& definition) {
  definebrokenline_(style, definition);
  // The bit set is indexed by style number, so a number below 1 must not reach the cast.
  if (style >= 1) brokenlines_.definedByProgram.set(static_cast<size_t>(style));
  if (style != linestyles_.current.brokenStyle) return;
  // The callers entered as NominatedDevice routines. Changing the style in force also affects the
  // picture, so this second check comes before it is set again.
  vexosc_(RoutineClass::Picture);
  setBrokenLine(style);
}

void answer(int32_t style, int* kind, float* repeat, float* dash, float* dot) {
  const BrokenLineStyle definition = enqbrokenstyle_(style);
  *kind = definition.kind;
  *repeat = definition.repeat;
  *dash = definition.dash;
  *dot = definition.dot;
}

}  // namespace

void broken_(const int* style) {
  vexosc_(RoutineClass::Picture, "vSetBrokenLine");
  linestyles_.setByProgram.brokenStyle = true;
  setBrokenLine(absOrWarn(*style, Message::NegativeBrokenLineStyle));
}

void dashed_(const int* kind, const float* repeat, const float* dash, const float* dot) {
  vexosc_(RoutineClass::Picture, "vDefineDashedLine");
  linestyles_.setByProgram.brokenStyle = true;
  // One fixed style number holds the definition, so a call replaces that of the last one, and
  // dasenq_ reads it back from there.
  definebrokenline_(kDashedLineStyle, {*kind, *repeat, *dash, *dot});
  brokenlineout_(kDashedLineStyle);
}

void brkdef_(const int* style, const int* kind, const float* repeat, const float* dash, const float* dot) {
  vexosc_(RoutineClass::NominatedDevice, "vDefineBrokenLineStyle");
  if (!isProgramStyle(*style)) return vexoer_(Message::BadBrokenLineStyle);
  redefine(*style, {*kind, *repeat, *dash, *dot});
}

void brkswi_(const int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vSetBrokenLineMode");
  // arcsMayGoToDevice reads this too: while it is on, a dashed arc is drawn as chords.
  brokenlines_.alwaysSoftware = *mode != 0;
  devicedelegation_.delegateIfCapable(kDelegateBrokenLines);
  // Must follow delegateIfCapable, which could otherwise leave the delegation bit set against the
  // program's wish.
  if (brokenlines_.alwaysSoftware) devicedelegation_.mask &= ~kDelegateBrokenLines;
}

void brkmod_(const int* sign) {
  vexosc_(RoutineClass::NominatedDevice, "vSwitchBrokenLineStyles");
  if (*sign == 0) return;
  for (int32_t style = 1; style <= kHighestStyle; ++style) {
    BrokenLineStyle definition = enqbrokenstyle_(style);
    // Only the sign of the argument counts, and repeating a call changes nothing: kind 3 becomes
    // -3, stays -3 on a second negative call and returns to 3 on a positive one. Kind 0 stays 0.
    definition.kind = *sign > 0 ? magnitude(definition.kind) : -magnitude(definition.kind);
    // Marks every style from 1 to the highest as defined by the program, even those that it never
    // defined itself.
    redefine(style, definition);
  }
}

void broenq_(int* style) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqBrokenLine");
  *style = linestyles_.current.brokenStyle;
}

void brkenq_(const int* style, int* kind, float* repeat, float* dash, float* dot) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqBrokenLineStyle");
  // Copied because a caller may pass the same variable for the style and a result, which `answer`
  // would overwrite before the check below.
  const int32_t number = *style;
  answer(number, kind, repeat, dash, dot);
  // Comes after the answer, so the results are set even for a bad number.
  if (!isProgramStyle(number)) vexoer_(Message::BadBrokenLineStyle);
}

void dasenq_(int* kind, float* repeat, float* dash, float* dot) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqDashedLine");
  answer(kDashedLineStyle, kind, repeat, dash, dot);
}
