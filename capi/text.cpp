// The C routines for text, numbers and fonts.
#include "capi/convert.h"

using namespace vexo;

void vDisplayStr(const char* string) {
  const StringArgument s(string);
  chastr_(s.text, s.length);
}

void vAscii(const int* codes, int n) {
  if (codes || n < 1) ascii_(codes, &n);
}

void vDisplayAsciiChar(int code) { chaasc_(&code); }
void vStrcen(char c) { strcen_(&c, 1); }

void vFitCharStr(const char* string, float x1, float y1, float x2, float y2, int mode) {
  const StringArgument s(string);
  chafit_(s.text, &x1, &y1, &x2, &y2, &mode, s.length);
}

void vDisplayStrPolylineTo2D(int n, const VPoint2D* points, const char* string) {
  const StringArgument s(string);
  if (const Coordinates2D at(points, n); at) chato2_(at.x(), at.y(), &n, s.text, s.length);
}

void vDisplayStrPolylineBy2D(int n, const VPoint2D* points, const char* string) {
  const StringArgument s(string);
  if (const Coordinates2D by(points, n); by) chaby2_(by.x(), by.y(), &n, s.text, s.length);
}

void vReturnStrInfo(const char* string, float* width, int* lines, float* height, float* top, int* count) {
  const StringArgument s(string);
  strinf_(s.text, width, lines, height, top, count, s.length);
}

int vTrueLen(const char* string) {
  const StringArgument s(string);
  int length = 0;
  trulen_(s.text, &length, s.length);
  return length;
}

void vStartTextBlock(float x, float y) { chabeg_(&x, &y); }
void vMoveToNextLine() { chanxt_(); }
void vSetInterlineSpace(float factor) { chails_(&factor); }
void vEnqTextBlockAttribs(float* x, float* y, float* interline) { tbkenq_(x, y, interline); }

void vSetCharSize(float width, float height) { chasiz_(&width, &height); }
void vSetCharSizePoint(float points) { chapnt_(&points); }
void vSetStrAngle(float angle) { chaang_(&angle); }
void vSetItalicAngle(float angle) { italic_(&angle); }
void vSetHardChars() { harcha_(); }
void vSetMixedChars() { mixcha_(); }
void vSetSoftChars() { sofcha_(); }
void vSetHardCharSize(int size, int turned) { chahar_(&size, &turned); }
void vSetCharTransformMode(int mode) { chaswi_(&mode); }

void vEnqCharAttribs(VCharAttribs* attribs) {
  chaenq_(&attribs->mode, &attribs->width, &attribs->height, &attribs->hardSize, &attribs->italicAngle,
          &attribs->stringAngle);
}

void vEnqCharTransform(float x, float y, VPoint2D* result) { chatra_(&x, &y, &result->x, &result->y); }
void vSetStrJustify(int justification) { chajus_(&justification); }
void vEnqStrJustify(int* justification) { jusenq_(justification); }
void vSetStrUnderscore(int underscore) { chaund_(&underscore); }
void vEnqStrUnderscore(int* underscore) { undenq_(underscore); }
void vSetStrExponent(float width, float height, float raise, float drop) { chaexi_(&width, &height, &raise, &drop); }
void vEnqStrExponent(float* width, float* height, float* raise, float* drop) { exienq_(width, height, raise, drop); }
void vDefineNullChar(int style) { chanul_(&style); }
void vSetEscapeChar(char c) { stresc_(&c, 1); }

char vEnqEscapeChar(char* c) {
  stresq_(c, 1);
  if (*c == ' ') *c = '\0';
  return *c;
}

void vSetCharFont(int font) { chafnt_(&font); }
void vSetFontForm(int form) { fntrep_(&form); }
void vSetFontSpacing(int spacing) { fntspa_(&spacing); }
void vSetFontWeight(int weight) { fntwgt_(&weight); }

void vSetFontFillStyle(const int fillStyle[5]) {
  fntsty_(&fillStyle[0], &fillStyle[1], &fillStyle[2], &fillStyle[3], &fillStyle[4]);
}

void vEnqFontStyle(int* font, int fillStyle[5], int* weight, int* spacing, int* form) {
  fntenq_(font, &fillStyle[0], &fillStyle[1], &fillStyle[2], &fillStyle[3], &fillStyle[4], weight, spacing, form);
}

// The routine writes the whole list, -1 past the fonts that there are.
void vEnqHardFontList(int* fonts, int max, int* count) { fntlis_(fonts, &max, count); }

void vDisplayInteger(int value, int width) { chaint_(&value, &width); }
void vDisplayRealFixed(float value, int width, int decimals) { chafix_(&value, &width, &decimals); }
void vDisplayRealExponent(float value, int width, int decimals) { chaexp_(&value, &width, &decimals); }
void vDisplayRealFloat(float value, int width) { chaflo_(&value, &width); }

void vConvertInteger(int value, int width, char* buffer) {
  fieldResult(width, buffer, [&](char* field, int length) { strint_(&value, &width, field, length); });
}

void vConvertRealFixed(float value, int width, int decimals, char* buffer) {
  fieldResult(width, buffer, [&](char* field, int length) { strfix_(&value, &width, &decimals, field, length); });
}

void vConvertRealExponent(float value, int width, int decimals, char* buffer) {
  fieldResult(width, buffer, [&](char* field, int length) { strexp_(&value, &width, &decimals, field, length); });
}

void vConvertRealFloat(float value, int width, char* buffer) {
  fieldResult(width, buffer, [&](char* field, int length) { strflo_(&value, &width, field, length); });
}
