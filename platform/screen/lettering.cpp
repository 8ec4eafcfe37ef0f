#include "platform/screen/lettering.h"

#include <array>
#include <cmath>

namespace vexo::screen {
namespace {

/// A face at a size large enough to be measured exactly.
struct Font {
  cairo_scaled_font_t* specimen = nullptr;
  double pitch = 1;  ///< of its M
  double capHeight = 1;
};
constexpr double kSpecimenSize = 512;

/// Hinting would round the advances, and strings would not come out as long as the library expects. Without
/// antialiasing a glyph covers whole pixels, so drawing it again, or over in another colour, leaves it as it was.
const cairo_font_options_t* exactOptions() {
  static cairo_font_options_t* const options = [] {
    cairo_font_options_t* made = cairo_font_options_create();
    cairo_font_options_set_antialias(made, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(made, CAIRO_HINT_METRICS_OFF);
    return made;
  }();
  return options;
}

Font loadFont(const char* family, bool bold) {
  cairo_font_face_t* face = cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL,
                                                       bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t size;
  cairo_matrix_t identity;
  cairo_matrix_init_scale(&size, kSpecimenSize, kSpecimenSize);
  cairo_matrix_init_identity(&identity);
  cairo_scaled_font_t* specimen = cairo_scaled_font_create(face, &size, &identity, exactOptions());
  cairo_font_face_destroy(face);

  cairo_text_extents_t m;
  cairo_scaled_font_text_extents(specimen, "M", &m);
  return {specimen, std::max(m.x_advance, 1.0), std::max(-m.y_bearing, 1.0)};
}

const Font& fontOf(const TextStyle& style) {
  constexpr std::array kFamilies = {"monospace", "sans-serif", "serif"};
  static std::array<std::array<Font, 2>, kFamilies.size()> fonts;
  const size_t family = std::min(static_cast<size_t>(style.face), kFamilies.size() - 1);
  Font& font = fonts[family][style.bold];
  if (font.specimen == nullptr) font = loadFont(kFamilies[family], style.bold);
  return font;
}

}  // namespace

bool isDrawable(const TextStyle& style) {
  constexpr float kLargest = 2048;
  constexpr float kSteepest = 12;
  const auto fits = [](float pixels) { return pixels >= 0.5f && pixels <= kLargest; };
  return fits(style.width) && fits(style.height) && std::abs(style.slant) <= kSteepest && std::isfinite(style.degrees);
}

float textWidth(std::string_view latin1, const TextStyle& style) {
  if (!isDrawable(style)) return 0;
  if (style.face == Typeface::Monospaced) return style.width * static_cast<float>(latin1.size());
  const Font& font = fontOf(style);
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font.specimen, utf8Of(latin1).c_str(), &extents);
  return static_cast<float>(extents.x_advance / font.pitch * style.width);
}

void showText(cairo_t* context, std::string_view latin1, const TextStyle& style) {
  const Font& font = fontOf(style);
  const double across = kSpecimenSize * style.width / font.pitch;
  const double up = kSpecimenSize * style.height / font.capHeight;
  const cairo_matrix_t shape = {across, 0, -style.slant * up, up, 0, 0};
  cairo_rotate(context, -radiansOf(style));
  cairo_set_font_face(context, cairo_scaled_font_get_font_face(font.specimen));
  cairo_set_font_matrix(context, &shape);
  cairo_set_font_options(context, exactOptions());
  // As a path, since cached glyph images would be placed only to the nearest pixel.
  cairo_move_to(context, 0, 0);
  cairo_text_path(context, utf8Of(latin1).c_str());
  cairo_fill(context);
}

std::string utf8Of(std::string_view latin1) {
  std::string text;
  for (const unsigned char code : latin1) {
    if (code >= 0xA0) {
      text += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
    } else {
      text += code >= ' ' && code <= '~' ? static_cast<char>(code) : ' ';
    }
  }
  return text;
}

}  // namespace vexo::screen
