/* A specimen sheet of the fonts, the font forms and the fill styles, written to each kind of file. */

#include <stdio.h>

#include "file_devices.h"
#include "vexo.h"

/* "*:a" is the escape for an umlaut, and code 127 is the euro sign. */
static const char kSample[] = "The quick brown fox jumps over the lazy dog. 0123456789 *:A*:o*:u*:s \177";

static void label(float x, float y, const char* text) {
  vSetCharFont(0);
  vSetCharSize(3, 3);
  vMoveTo2D(x, y);
  vDisplayStr(text);
}

static void sample(float x, float y, int font, float size, const char* text) {
  vSetCharFont(font);
  vSetCharSize(size, size);
  vMoveTo2D(x, y);
  vDisplayStr(text);
}

static void showFonts(float top) {
  static const char* const names[] = {"built in", "simplex", "duplex", "roman",       "bold", "italic", "bold italic",
                                      "script",   "gothic",  "greek",  "greek serif", "sans", "serif",  "monospaced"};
  for (int font = 0; font < (int)(sizeof names / sizeof *names); ++font) {
    const float y = top - 11.0f * (float)font;
    char text[32];
    snprintf(text, sizeof text, "%2d %s", font, names[font]);
    label(8, y, text);
    sample(56, y, font, font == 0 ? 4.0f : 4.8f, kSample);
  }
}

static void showForms(float y) {
  for (int form = 0; form <= 7; ++form) {
    const float x = 8 + 41.0f * (float)form;
    char text[32];
    snprintf(text, sizeof text, "form %d", form);
    label(x, y + 16, text);
    vSetFontForm(form);
    sample(x, y, 3, 9, "Page");
  }
  vSetFontForm(0);
}

static void showFillStyles(float y) {
  /* Filling, the glyph's fill and line style, the background's. At first, line style n has colour n. */
  static const struct {
    const char* name;
    int values[5];
  } styles[] = {{"outlined", {0, 0, 0, -1, 0}},
                {"filled", {1, 0, 0, -1, 0}},
                {"both", {2, 0, 2, -1, 0}},
                {"hatched", {2, 3, 7, -1, 0}},
                {"background", {1, 0, 7, 0, 4}}};
  for (int i = 0; i < (int)(sizeof styles / sizeof *styles); ++i) {
    const float x = 8 + 65.0f * (float)i;
    label(x, y + 30, styles[i].name);
    vSetFontFillStyle(styles[i].values);
    sample(x, y, 11, 20, "Bag");
  }
}

static void draw(void) {
  vSetSoftChars();
  showFonts(242);
  showForms(68);
  showFillStyles(18);
}

int main(void) {
  const VPoint2D paper = {338, 254};
  vOpenVexo();
  drawOnFileDevices("font_sheet", paper, draw);
  vCloseVexo();
  return 0;
}
