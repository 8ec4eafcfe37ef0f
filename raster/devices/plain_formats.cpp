/*
 * Sends a finished image to the device channel as one of three uncompressed formats. Each writer
 * works out a RowLayout, sends its header and then its palette, and leaves the pixels to outRows.
 * Whether palette is empty settles the depth, the header's counts, the palette loop and the row
 * layout together. It reads the shared colour mode afresh at each call, so that mode must not
 * change while a file is being written.
 */
#include "raster/devices/plain_formats.h"

#include <algorithm>
#include <span>
#include <vector>

#include "kernel/geometry/numeric.h"
#include "kernel/io/channel.h"
#include "kernel/state/colour_state.h"

namespace vexo {
namespace {

enum class RowOrder { TopDown, BottomUp };

// The highest byte goes first: 108 in 4 bytes becomes 0, 0, 0, 108. Bits above the given width are
// dropped.
void outBigEndian(int bytes, std::initializer_list<int32_t> fields) {
  for (const int32_t field : fields) {
    for (int i = bytes - 1; i >= 0; --i) outbyt_((field >> 8 * i) & 0xFF);
  }
}

void outLittleEndian(int bytes, std::initializer_list<int32_t> fields) {
  for (const int32_t field : fields) {
    for (int i = 0; i < bytes; ++i) outbyt_((field >> 8 * i) & 0xFF);
  }
}

/// Empty in true colour.
std::span<const Rgb> palette() {
  return std::span(colourtable_.entries).first(vexo46_.takesTrueColour() ? 0 : kMostIndexedColours);
}

// The clamp matters because the byte writers keep only low bits: 1.2 of 255 is 306, which would go
// out as 50.
int32_t scaled(float intensity, int32_t full) {
  return std::clamp(truncate(intensity * static_cast<float>(full)), 0, full);
}

/// How a format lays out one row.
struct RowLayout {
  // The row is rounded up to the alignment: 3 pixels of 3 bytes make 9, which becomes 12 at
  // alignment 4.
  RowLayout(const PixelSurface& image, std::initializer_list<int> trueColourShifts, int32_t alignment)
      : shifts(palette().empty() ? std::vector(trueColourShifts) : std::vector{0}),
        length((image.width * static_cast<int32_t>(shifts.size()) + alignment - 1) / alignment * alignment) {}

  // Must stay declared before length, whose initialiser reads its size.
  std::vector<int> shifts;  ///< for each byte of a pixel, where it lies in the value
  int32_t length;           ///< bytes, with the padding
};
// kZero marks a byte that outRows skips, since an int32_t cannot be shifted by 32.
constexpr int kRed = 16, kGreen = 8, kBlue = 0, kZero = 32;

void outRows(const PixelSurface& image, const RowLayout& layout, RowOrder order) {
  outflu_();
  // Zeroed once and reused for each row; padding and kZero places are never assigned, so they stay
  // zero.
  std::vector<uint8_t> bytes(layout.length);
  const size_t stride = layout.shifts.size();
  for (int32_t i = 0; i < image.height; ++i) {
    const int32_t* const row = image.row(order == RowOrder::TopDown ? i : image.height - 1 - i);
    for (size_t place = 0; place < stride; ++place) {
      const int shift = layout.shifts[place];
      if (shift == kZero) continue;
      for (int32_t x = 0; x < image.width; ++x) bytes[x * stride + place] = static_cast<uint8_t>(row[x] >> shift);
    }
    outBytes(bytes);
    outflu_();
  }
  flushChannel();
}

int32_t paletteSize() { return static_cast<int32_t>(palette().size()); }
int32_t depth() { return palette().empty() ? 24 : 8; }

}  // namespace

void writeXwd(const PixelSurface& image) {
  constexpr int32_t kHeaderSize = 108, kVersion = 7, kZPixmap = 2, kHighFirst = 1, kPseudoColour = 3, kTrueColour = 4;
  const RowLayout rows(image, {kZero, kRed, kGreen, kBlue}, 1);
  const bool direct = palette().empty();
  const int32_t unit = direct ? 32 : 8;
  const int32_t mask = direct ? 0xFF : 0;
  outBigEndian(4, {kHeaderSize, kVersion, kZPixmap, depth(), image.width, image.height, 0});
  // A true colour takes four bytes but is declared as 24 bits; stored files and our reader rely on that.
  outBigEndian(4, {kHighFirst, unit, kHighFirst, unit, depth(), rows.length});
  outBigEndian(4, {direct ? kTrueColour : kPseudoColour, mask << kRed, mask << kGreen, mask << kBlue, depth()});
  outBigEndian(4, {paletteSize(), paletteSize(), image.width, image.height, 0, 0, 0});
  // The 25 fields above take 100 bytes, and these 8 complete the 108 of kHeaderSize. The explicit
  // length keeps the trailing zeros, at the first of which a plain literal would end.
  outBytes(std::string_view("VEXO\0\0\0\0", 8));
  outflu_();

  for (int32_t index = 0; const Rgb colour : palette()) {
    outBigEndian(4, {index++});
    outBigEndian(2, {scaled(colour.red, 0xFFFF), scaled(colour.green, 0xFFFF), scaled(colour.blue, 0xFFFF), 0});
  }
  outRows(image, rows, RowOrder::TopDown);
}

void writeBmp(const PixelSurface& image) {
  constexpr int32_t kFileHeaderSize = 14, kInfoHeaderSize = 40, kPlanes = 1, kUncompressed = 0;
  const RowLayout rows(image, {kBlue, kGreen, kRed}, 4);
  const int32_t dataOffset = kFileHeaderSize + kInfoHeaderSize + 4 * paletteSize();
  // sizeStoreToPaper refuses a store whose height * (3 * width + 3) exceeds the BMP limit, so
  // neither this product nor the file size below overflows.
  const int32_t dataSize = image.height * rows.length;
  outBytes("BM");
  outLittleEndian(4, {dataOffset + dataSize, 0, dataOffset, kInfoHeaderSize, image.width, image.height});
  outLittleEndian(2, {kPlanes, depth()});
  outLittleEndian(4, {kUncompressed, dataSize, 0, 0, paletteSize(), paletteSize()});
  outflu_();

  for (const Rgb colour : palette()) {
    outLittleEndian(1, {scaled(colour.blue, 0xFF), scaled(colour.green, 0xFF), scaled(colour.red, 0xFF), 0});
  }
  // A positive height in the header means that the bottom row is stored first.
  outRows(image, rows, RowOrder::BottomUp);
}

void writeSunRaster(const PixelSurface& image) {
  constexpr int32_t kMagic = 0x59A66A95, kStandard = 1, kNoMap = 0, kRgbMap = 1;
  const RowLayout rows(image, {kBlue, kGreen, kRed}, 2);
  outBigEndian(4, {kMagic, image.width, image.height, depth(), image.height * rows.length, kStandard});
  outBigEndian(4, {palette().empty() ? kNoMap : kRgbMap, 3 * paletteSize()});
  outflu_();

  // The map is stored as planes, all reds before all greens and blues, unlike the interleaved
  // entries of BMP.
  for (const auto channel : {&Rgb::red, &Rgb::green, &Rgb::blue}) {
    for (const Rgb colour : palette()) outbyt_(scaled(colour.*channel, 0xFF));
  }
  outRows(image, rows, RowOrder::TopDown);
}

}  // namespace vexo
