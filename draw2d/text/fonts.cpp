// The routines that select a font and its style.
#include <algorithm>

#include "draw2d/text/attribute_changes.h"
#include "draw2d/text/text_records.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/device_description.h"
#include "kernel/state/font_state.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

constexpr int32_t kNoFill = -1;

void setFontItem(FontItem item, int32_t& attribute, int32_t value) {
  changeAttribute(attribute, value);
  recordItem(item);
}

int32_t checkedFillStyle(int32_t style) { return style == kNoFill ? style : absOrWarn(style, Message::BadFillStyle); }

}  // namespace
}  // namespace vexo

using namespace vexo;

void chafnt_(const int* font) {
  vexosc_(RoutineClass::Picture, "vSetCharFont");
  setFontItem(FontItem::Number, fontstate_.fontnumber, inRangeOrWarn(*font, 0, kLargestInteger, Message::NegativeFont));
}

void fntrep_(const int* form) {
  vexosc_(RoutineClass::Picture, "vSetFontForm");
  setFontItem(FontItem::Form, fontstate_.fontform, inRangeOrWarn(*form, 0, kHighestFontForm, Message::BadFontForm));
}

void fntspa_(const int* spacing) {
  vexosc_(RoutineClass::Picture, "vSetFontSpacing");
  setFontItem(FontItem::Spacing, fontstate_.spacing, *spacing == 1 ? 1 : 0);
}

void fntwgt_(const int* weight) {
  vexosc_(RoutineClass::Picture, "vSetFontWeight");
  setFontItem(FontItem::Weight, fontstate_.weight, *weight);
}

void fntsty_(const int* fill, const int* fgfill, const int* fgline, const int* bgfill, const int* bgline) {
  vexosc_(RoutineClass::Picture, "vSetFontFillStyle");
  changeAttribute(fontstate_.fillstyle, absOrWarn(*fill, Message::NegativeFontFillStyle));
  changeAttribute(fontstate_.fgfill, checkedFillStyle(*fgfill));
  changeAttribute(fontstate_.bgfill, checkedFillStyle(*bgfill));
  changeAttribute(fontstate_.fgline, absOrWarn(*fgline, Message::NegativeFillLineStyle));
  changeAttribute(fontstate_.bgline, absOrWarn(*bgline, Message::NegativeFillLineStyle));
  recordItem(FontItem::FillStyle);
}

void fntenq_(int* font, int* fill, int* fgfill, int* fgline, int* bgfill, int* bgline, int* weight, int* spacing,
             int* form) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqFontStyle");
  *font = fontstate_.fontnumber == kStringFontMark ? fontstate_.stringfont : fontstate_.fontnumber;
  *fill = fontstate_.fillstyle;
  *fgfill = fontstate_.fgfill;
  *fgline = fontstate_.fgline;
  *bgfill = fontstate_.bgfill;
  *bgline = fontstate_.bgline;
  *weight = fontstate_.weight;
  *spacing = fontstate_.spacing;
  *form = fontstate_.fontform;
}

void fntlis_(int* list, const int* n, int* count) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqHardFontList");
  const int room = *n;
  *count = vexv40_.fontCount;
  if (room < 0) return vexoer_(Message::NegativeErrorCount);
  const int listed = std::clamp(vexv40_.fontCount, 0, std::min(room, static_cast<int>(vexv40_.fonts.size())));
  std::fill(std::copy_n(vexv40_.fonts.begin(), listed, list), list + room, -1);
}
