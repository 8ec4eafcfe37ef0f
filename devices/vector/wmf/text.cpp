/// Text and fonts in a Windows metafile.
#include <algorithm>
#include <string>

#include "devices/vector/wmf/driver.h"
#include "kernel/io/strings.h"
#include "kernel/state/character_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/driver_call.h"

namespace vexo::wmf {

/// Advances of the characters from the blank to the tilde, in tenths of the character width.
using Widths = std::array<uint8_t, '~' - ' ' + 1>;

struct Face {
  int32_t identifier;
  std::string_view name;
  int32_t pitchAndFamily;
  const Widths* widths;  ///< none at fixed pitch
  float emOverCapital;   ///< the font size over the height of a capital
  float averageWidth;    ///< of a character, over the font size
};

namespace {

constexpr Widths kSansSerif = {6,  6,  8,  13, 13, 20, 15, 4,  8,  8,  9,  13, 6,  8,  6,  6,  13, 13, 13,
                               13, 13, 13, 13, 13, 13, 13, 6,  6,  13, 13, 13, 13, 23, 15, 15, 16, 16, 15,
                               14, 18, 16, 6,  11, 15, 13, 19, 16, 18, 15, 18, 16, 15, 14, 16, 15, 21, 15,
                               15, 14, 6,  6,  6,  11, 13, 8,  13, 13, 11, 13, 13, 6,  13, 13, 5,  5,  11,
                               5,  19, 13, 13, 13, 13, 8,  11, 6,  13, 11, 16, 11, 11, 11, 8,  6,  8,  13};
constexpr Widths kSerif = {6,  8,  10, 12, 12, 21, 19, 4,  8,  8,  12, 14, 6,  8,  6,  7,  12, 12, 12,
                           12, 12, 12, 12, 12, 12, 12, 7,  7,  14, 14, 14, 11, 23, 18, 17, 17, 18, 15,
                           14, 18, 18, 8,  10, 18, 15, 22, 18, 18, 14, 18, 17, 14, 15, 18, 18, 24, 18,
                           18, 15, 8,  7,  8,  12, 12, 8,  11, 12, 11, 12, 11, 8,  12, 12, 7,  7,  12,
                           7,  19, 12, 12, 12, 12, 8,  10, 7,  12, 12, 18, 12, 12, 11, 12, 5,  12, 13};

/// The first is the default. The width tables are in tenths of the average width.
constexpr Face kFaces[] = {
    {100, "Courier", 49, nullptr, 1.786f, 0.6f},          {101, "Helvetica", 34, &kSansSerif, 1.38f, 0.441f},
    {102, "Times", 18, &kSerif, 1.52f, 0.401f},           {150, "Arial", 32, &kSansSerif, 1.38f, 0.441f},
    {151, "Times New Roman", 18, &kSerif, 1.52f, 0.401f},
};

const Face& currentFace() { return wmfstate_.face != nullptr ? *wmfstate_.face : kFaces[0]; }

/// The font size for a character cell of this size, in metafile units: a capital fills the same share of the cell as
/// on the other devices.
Point2 emSize(Point2 cell) {
  constexpr float kCapitalShareOfCell = 0.93f;
  return cell * (currentFace().emOverCapital * kCapitalShareOfCell);
}

Point2 cellInUnits() { return {vexo10_.charwid * vexo10_.resolution, vexo10_.charhgt * vexo10_.resolution}; }

bool isItalicSlant(float degrees) { return degrees >= 10 && degrees <= 20; }
bool isItalic() { return isItalicSlant(hardchar_.hcslant); }

/// The program asks for a slant that the faces have no italic for.
bool slantUnavailable() { return isSlanted(chargeometry_.geocase) && !isItalicSlant(chargeometry_.geoslant); }

void replaceFont() {
  vacate(kFont);
  createFont();
  selectObject(kFont);
}

}  // namespace

void listFonts() {
  vexv40_.fontCount = std::size(kFaces);
  std::ranges::transform(kFaces, vexv40_.fonts.begin(), &Face::identifier);
}

void createFont() {
  constexpr size_t kNameWords = 9;
  const Point2 em = emSize(cellInUnits());
  const int32_t height = toShort(nint(em.y));
  // A reader holds a width against the average of the font that it has, and the fonts that stand in for a proportional
  // face differ in that; only no width at all gives every reader the face's own shape, which the widths here measure.
  const bool ownShape = currentFace().widths != nullptr && nint(em.x) == nint(em.y);
  const int32_t width = ownShape ? 0 : toShort(nint(em.x * currentFace().averageWidth));
  const int32_t angle = nint(10 * hardchar_.hcangle);
  const Words style = {
      -height, width, angle, angle, wmfstate_.weight, isItalic(), 0, 0, currentFace().pitchAndFamily << 8};
  beginRecord(Function::CreateFontIndirect, style.size() + kNameWords);
  putWords(style);
  putText(currentFace().name, kNameWords);
}

bool selectHardwareSize(int32_t size, bool turned) {
  // Upright characters must not stand in for a slant that the fonts lack, so that the kernel strokes such text.
  if (slantUnavailable()) return false;
  useSizeNumber(size, turned);
  return true;
}

void useSizeNumber(int32_t size, bool turned) {
  if (size < 1 || size > kCharacterSizes) size = 1;
  vexo10_.charwid = vexo10_.charhgt = kCharacterSizeStep * static_cast<float>(size) / vexo10_.resolution;
  if (turned) hardchar_.hcangle = 90;
  replaceFont();
}

bool selectCharacterFrame() {
  if (slantUnavailable()) return false;
  replaceFont();
  return true;
}

bool selectFace(int32_t identifier) {
  constexpr size_t kWeightOperand = 6;
  constexpr int32_t kLightest = -7, kWeightStep = 70;
  const Face* face = identifier == 0 ? kFaces : std::ranges::find(kFaces, identifier, &Face::identifier);
  if (face == std::end(kFaces)) return false;
  wmfstate_.face = face;
  const bool fixedPitch = face->widths == nullptr;
  if (fixedPitch) wmfstate_.weight = kNormalWeight;
  // Courier has its weights as the others do, so that bold text stays text.
  const int32_t weight = drivercall_.ivalues[kWeightOperand];
  if (weight >= kLightest) wmfstate_.weight = toShort(kNormalWeight + int64_t{kWeightStep} * weight);
  if (!fixedPitch) drivervalues_.ints[0] = 0;
  return true;
}

void answerFontWidths(int32_t metric) {
  constexpr int32_t kWidths = 1;
  constexpr size_t kCodes = 128;
  const Widths* widths = currentFace().widths;
  if (metric == kWidths && widths == nullptr) return;
  std::fill_n(drivervalues_.ints.begin(), kCodes, 0);
  if (metric != kWidths) return;
  const float tenth = emSize(cellInUnits()).x * currentFace().averageWidth / 10;
  int32_t code = ' ';
  for (const uint8_t width : *widths) drivervalues_.metricOf(code++) = truncate(width * tenth);
}

void drawText(std::string_view text) {
  constexpr char kEuro = '\xA4', kAnsiEuro = '\x80';  // the fonts are in the Windows code page, not Latin-1
  text = trimmed(text);
  if (text.empty()) return;
  std::string ansi(text);
  std::ranges::replace(ansi, kEuro, kAnsiEuro);
  const size_t textWords = (text.size() + 1) / 2;
  putRecord(Function::SetTextColor, {lowWord(wmfstate_.colour), highWord(wmfstate_.colour)});
  beginRecord(Function::TextOut, 1 + textWords + 2);
  putWords({static_cast<int32_t>(text.size())});
  putText(ansi, textWords);
  putWords({wmfstate_.current.y, wmfstate_.current.x});
}

}  // namespace vexo::wmf
