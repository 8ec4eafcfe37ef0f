// The routines that display and measure text, and those of the text block.
#include <array>

#include "draw2d/markers.h"
#include "draw2d/point_output.h"
#include "draw2d/text/string_extent.h"
#include "draw2d/text/string_pen.h"
#include "draw2d/text/text_output.h"
#include "draw2d/text/text_records.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/io/strings.h"
#include "kernel/state/character_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/font_state.h"
#include "kernel/stroke/current_point.h"
#include "kernel/text/text.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

bool isAscii(int code) { return code >= 0 && code <= 127; }
char asciiOrSlash(int code) { return isAscii(code) ? static_cast<char>(code) : '/'; }

void displayCharacters(std::string_view characters) {
  textstart_(TextKind::Characters, characters);
  charsout_(characters);
}

void displayOnPath(TextKind kind, std::string_view text, const float* xs, const float* ys, int count) {
  updatecharattributes_();
  if (text.empty()) return;
  if (count < 0) return vexoer_(Message::NegativePointCount);
  const bool absolute = kind == TextKind::PolylineTo;
  if (count < (absolute ? 2 : 1)) return;
  const std::span x(xs, static_cast<size_t>(count));
  const std::span y(ys, static_cast<size_t>(count));
  if (!textstart_(kind, text, count, x, y)) return;
  absolute ? stringpolylineto_(text, x, y) : stringpolylineby_(text, x, y);
}

/// A recorded move to the start of a line, which is transformed only if the characters are.
void moveToBlockLine(Point2 start, bool transformed) {
  const bool wasOn = vexo10_.transon;
  if (wasOn && !transformed) {
    vexo10_.transon = false;
    recordtransformswitch_(0);
  }
  pointout_(withZ(start, vexo10_.ucur.z), Pen::Up);
  if (!wasOn) return;
  vexo10_.transon = true;
  recordtransformswitch_(1);
  if (!transformed) resynccurrentpoint_();
}

}  // namespace
}  // namespace vexo

using namespace vexo;

void chastr_(const char* string, int length) {
  vexosc_(RoutineClass::Output, "vDisplayStr");
  const std::string_view text = fortranString(string, length);
  if (text.empty()) return;
  textstart_(TextKind::String, text);
  stringout_(text);
}

void ascii_(const int* codes, const int* n) {
  vexosc_(RoutineClass::Output, "vDisplayAsciiStr");
  if (*n < 0) return vexoer_(Message::NegativeCharCount);
  if (*n == 0) return;
  ShortString characters;
  bool allAscii = true;
  for (const int code : std::span(codes, std::min(static_cast<size_t>(*n), kMaxStringLength))) {
    characters.append(asciiOrSlash(code));
    allAscii &= isAscii(code);
  }
  displayCharacters(characters.view());
  if (!allAscii) warn(Message::CodeNotAscii);
}

void chaasc_(const int* code) {
  vexosc_(RoutineClass::Output, "vDisplayAsciiChar");
  if (!isAscii(*code)) warn(Message::CodeNotAscii);
  const char character = asciiOrSlash(*code);
  displayCharacters({&character, 1});
}

void strcen_(const char* character, int length) {
  vexosc_(RoutineClass::Output, "vDisplayCentredChar");
  if (length < 1) return;
  textstart_(TextKind::CentredChar, {character, 1});
  centredcharout_(*character);
}

void symbol_(const int* marker) {
  vexosc_(RoutineClass::Output, "vDrawMarker");
  drawMarker(absOrWarn(*marker, Message::NegativeMarker));
}

void dot_(const float* radius) {
  vexosc_(RoutineClass::Output, "vDrawDot");
  drawDot(absOrWarn(*radius, Message::NegativeDotRadius));
}

void chafit_(const char* string, const float* x1, const float* y1, const float* x2, const float* y2, const int* mode,
             int length) {
  vexosc_(RoutineClass::Output, "vFitCharStr");
  const int32_t fitMode = inRangeOrWarn(*mode, 0, kFitScaled, Message::BadFitMode);
  const std::string_view text = fortranString(string, length);
  if (text.empty()) return;
  textstart_(TextKind::Fitted, text, fitMode, std::array{*x1, *y1, *x2, *y2});
  fitstringout_(text, {*x1, *y1}, {*x2, *y2}, fitMode);
}

void chato2_(const float* x, const float* y, const int* n, const char* string, int length) {
  vexosc_(RoutineClass::Output, "vDisplayStrPolylineTo2D");
  displayOnPath(TextKind::PolylineTo, fortranString(string, length), x, y, *n);
}

void chaby2_(const float* dx, const float* dy, const int* n, const char* string, int length) {
  vexosc_(RoutineClass::Output, "vDisplayStrPolylineBy2D");
  displayOnPath(TextKind::PolylineBy, fortranString(string, length), dx, dy, *n);
}

void strinf_(const char* string, float* width, int* lines, float* height, float* top, int* count, int length) {
  vexosc_(RoutineClass::Picture, "vReturnStrInfo");
  const StringExtent extent = stringextent_(fortranString(string, length));
  *width = extent.widest;
  *lines = extent.lineCount;
  *height = extent.height;
  *top = extent.top;
  *count = extent.characterCount;
}

void chabeg_(const float* x, const float* y) {
  vexosc_(RoutineClass::Move, "vStartTextBlock");
  startTextBlock({*x, *y});
  moveToBlockLine({*x, *y}, charattribs_.chatransform);
  recordItem(TextBlockItem::Origin);
}

void chanxt_() {
  vexosc_(RoutineClass::Move, "vMoveToNextLine");
  const Point2 start = stepTextBlock();
  moveToBlockLine(start, textIsTransformed());
  recordItem(TextBlockItem::Origin);
}

void chails_(const float* factor) {
  vexosc_(RoutineClass::Move, "vSetInterlineSpace");
  fontstate_.interline = *factor;
  recordItem(TextBlockItem::Interline);
}

void tbkenq_(float* x, float* y, float* interline) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqTextBlockAttribs");
  *x = fontstate_.blockx;
  *y = fontstate_.blocky;
  *interline = fontstate_.interline;
}
