/// Text and fonts in a Windows metafile.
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

/// The first is the default.
constexpr Face kFaces[] = {
    {100, "Courier", 49, nullptr},   {101, "Helvetica", 34, &kSansSerif},   {102, "Times", 18, &kSerif},
    {150, "Arial", 32, &kSansSerif}, {151, "Times New Roman", 18, &kSerif},
};

const Face& currentFace() { return wmfstate_.face != nullptr ? *wmfstate_.face : kFaces[0]; }

bool isItalic() { return hardchar_.hcslant >= 10 && hardchar_.hcslant <= 20; }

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
  constexpr float kFontSizeOverHeight = 1.6f;
  constexpr size_t kNameWords = 9;
  const int32_t width = toShort(nint(vexo10_.charwid * vexo10_.resolution));
  const int32_t height = toShort(nint(vexo10_.charhgt * vexo10_.resolution * kFontSizeOverHeight));
  const int32_t angle = nint(10 * hardchar_.hcangle);
  const Words style = {
      -height, width, angle, angle, wmfstate_.weight, isItalic(), 0, 0, currentFace().pitchAndFamily << 8};
  beginRecord(Function::CreateFontIndirect, style.size() + kNameWords);
  putWords(style);
  putText(currentFace().name, kNameWords);
}

void selectHardwareSize(int32_t size, bool turned) {
  if (size < 1 || size > kCharacterSizes) size = 1;
  vexo10_.charwid = vexo10_.charhgt = kCharacterSizeStep * static_cast<float>(size) / vexo10_.resolution;
  if (turned) hardchar_.hcangle = 90;
  replaceFont();
}

bool selectCharacterFrame() {
  if (isSlanted(hardchar_.hccase) && !isItalic()) return false;
  replaceFont();
  return true;
}

bool selectFace(int32_t identifier) {
  constexpr size_t kWeightOperand = 6;
  constexpr int32_t kLightest = -7, kWeightStep = 70;
  const Face* face = identifier == 0 ? kFaces : std::ranges::find(kFaces, identifier, &Face::identifier);
  if (face == std::end(kFaces)) return false;
  wmfstate_.face = face;
  if (face->widths == nullptr) {
    wmfstate_.weight = kNormalWeight;
    return true;
  }
  const int32_t weight = drivercall_.ivalues[kWeightOperand];
  if (weight >= kLightest) wmfstate_.weight = toShort(kNormalWeight + int64_t{kWeightStep} * weight);
  drivervalues_.ints[0] = 0;
  return true;
}

void answerFontWidths(int32_t metric) {
  constexpr int32_t kWidths = 1;
  constexpr size_t kCodes = 128;
  const Widths* widths = currentFace().widths;
  if (metric == kWidths && widths == nullptr) return;
  std::fill_n(drivervalues_.ints.begin(), kCodes, 0);
  if (metric != kWidths) return;
  const float tenth = vexo10_.charwid * vexo10_.resolution / 10;
  int32_t code = ' ';
  for (const uint8_t width : *widths) drivervalues_.metricOf(code++) = truncate(width * tenth);
}

void drawText(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return;
  const size_t textWords = (text.size() + 1) / 2;
  putRecord(Function::SetTextColor, {lowWord(wmfstate_.colour), highWord(wmfstate_.colour)});
  beginRecord(Function::TextOut, 1 + textWords + 2);
  putWords({static_cast<int32_t>(text.size())});
  putText(text, textWords);
  putWords({wmfstate_.current.y, wmfstate_.current.x});
}

}  // namespace vexo::wmf
