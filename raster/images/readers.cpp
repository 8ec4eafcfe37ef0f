/*
 * Turns image files into rows of colour values in the caller's array. The BMP, XWD and icon
 * readers share one path: check the file, let admit store the size and refuse what does not fit,
 * feed the palette to the colour matcher, then decode row by row. They take all this from one
 * forward-only stream, so the steps must keep the file's order. JPEG and PNG go through a platform
 * codec instead, and their pixels are matched afterwards.
 */
#include "raster/images/readers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/state/device_block.h"
#include "platform/image_codecs.h"
#include "raster/images/image_file.h"

namespace vexo {
namespace {

constexpr int32_t kDirectDepth = 24;

/// Where the red, green and blue bytes lie in a palette entry or a pixel.
struct ColourLayout {
  size_t size, red, green, blue;

  int32_t colourIn(const uint8_t* bytes) const { return trueColour(bytes[red], bytes[green], bytes[blue]); }
};
constexpr ColourLayout kBgr = {3, 2, 1, 0};
constexpr ColourLayout kBgrSpare = {4, 2, 1, 0};
constexpr ColourLayout kSpareRgb = {4, 1, 2, 3};
// The longest layout, which sizes the buffer in readPalette. Its colours are two bytes each with
// the high byte first, and just that one is used.
constexpr ColourLayout kXwdEntry = {12, 4, 6, 8};

struct RowFormat {
  int32_t depth = 0;
  ColourLayout direct = kBgr;  ///< of a pixel at kDirectDepth
  size_t alignment = 4;        ///< bytes
  bool bottomUp = true;

  // The bits a pixel fills in the file can exceed its depth: with kSpareRgb the depth is 24 but
  // the pixel takes 32.
  size_t pixelBits() const { return depth == kDirectDepth ? 8 * direct.size : depth; }
};

/// Takes the image's size, if this is an image that can be read and that fits.
ReadFailure admit(const ImageHeader& header, ImageTarget& target) {
  constexpr uint32_t kLongestSide = 65535;
  // Checked before the sides are narrowed to signed numbers, where a larger field could turn
  // negative.
  if (header.width > kLongestSide || header.height > kLongestSide) return Message::UnsupportedImage;
  // Stored ahead of the later refusals, so a caller whose array is too small learns the size it
  // needs.
  target.width = static_cast<int32_t>(header.width);
  target.height = static_cast<int32_t>(header.height);
  const bool indexed = header.depth == 1 || header.depth == 4 || header.depth == 8;
  if (!indexed && header.depth != kDirectDepth) return Message::BadImageColours;
  // The product is taken in size_t, as 65535 by 65535 overflows a signed 32-bit number. A side of
  // 0 passes and yields no pixels.
  if (size_t{header.width} * header.height > target.pixels.size()) return Message::ImageTooLarge;
  if (!indexed && !target.colours.takesDirectColour()) return Message::BadImageColours;
  vexo10_.ipar1 = 0;
  return std::nullopt;
}

// In an XWD file the rows are read straight after the last entry, so all `count` entries must be
// taken even where the image uses fewer.
bool readPalette(ImageFile& file, int32_t count, const ColourLayout& layout, ColourMatcher& colours) {
  std::array<uint8_t, kXwdEntry.size> bytes;
  for (int32_t entry = 0; entry < count; ++entry) {
    if (!file.read(std::span(bytes).first(layout.size))) return false;
    colours.imagepalettecolour_(entry, layout.colourIn(bytes.data()));
  }
  return true;
}

/// Field `place` of a row of packed fields, counted from the high end of each byte.
int32_t fieldOf(std::span<const uint8_t> bytes, size_t place, size_t bits) {
  // With 4 bits, place 3 is in byte 12 / 8 = 1 and shifts by 8 - 4 - 4 = 0, the low half. No field
  // may cross a byte, which holds for 1, 4 and 8 bits.
  return bytes[place * bits / 8] >> (8 - bits - place * bits % 8) & ((1 << bits) - 1);
}

/// Decodes as many pixels as the bytes hold.
void decodeRow(std::span<const uint8_t> bytes, const RowFormat& format, std::span<int32_t> row,
               ColourMatcher& colours) {
  // A row cut short keeps its whole pixels: 100 bytes at 24 bits give 33.
  row = row.first(std::min(row.size(), 8 * bytes.size() / format.pixelBits()));
  if (format.depth == kDirectDepth) {
    for (size_t x = 0; x < row.size(); ++x) row[x] = format.direct.colourIn(&bytes[x * format.direct.size]);
    colours.matchColours(row);
  } else {
    for (size_t x = 0; x < row.size(); ++x) row[x] = fieldOf(bytes, x, format.depth);
    colours.matchEntries(row);
  }
}

std::span<int32_t> rowOf(const ImageTarget& target, int32_t y) {
  return target.pixels.subspan(static_cast<size_t>(y) * target.width, target.width);
}

ReadFailure readRows(ImageFile& file, const RowFormat& format, ImageTarget& target) {
  const size_t alignmentBits = 8 * format.alignment;
  // Rounds a row up to whole alignment units: 10 pixels of 24 bits are 240 bits, so 8 units of 4
  // bytes, or 32 bytes. Without the padding, each later row would start too early.
  std::vector<uint8_t> bytes((target.width * format.pixelBits() + alignmentBits - 1) / alignmentBits *
                             format.alignment);
  for (int32_t i = 0; i < target.height; ++i) {
    const std::span<const uint8_t> found = file.readUpTo(bytes);
    decodeRow(found, format, rowOf(target, format.bottomUp ? target.height - 1 - i : i), target.colours);
    if (found.size() < bytes.size()) return Message::FileDataUnreadable;
  }
  return std::nullopt;
}

/// Where an icon is transparent, its pixel becomes the background colour.
ReadFailure applyIconMask(ImageFile& file, const ImageTarget& target) {
  // The mask follows the pixels in the file, so readRows must have run. It also goes from the
  // bottom row up, and its 4 bytes a row are one bit for each of 32 pixels.
  for (int32_t y = target.height - 1; y >= 0; --y) {
    std::array<uint8_t, 4> bits;
    if (!file.read(bits)) return Message::FileDataUnreadable;
    for (size_t x = 0; int32_t & pixel : rowOf(target, y)) {
      if (fieldOf(bits, x++, 1) != 0) pixel = 0;
    }
  }
  return std::nullopt;
}

ReadFailure readWithCodec(decltype(platform::ipngr_) decode, std::string_view name, ImageTarget& target) {
  if (!target.colours.takesDirectColour()) return Message::BadImageColours;
  platform::ImageShape shape;
  const platform::CodecResult result = decode(std::string(name), shape, target.pixels);
  // Done whatever the result, so ImageTooLarge can come with the size that was needed.
  if (shape.pixelCount() > 0) {
    target.width = shape.width;
    target.height = shape.height;
  }
  // Rows read before damage are the program's too, so they are converted like a whole image.
  const auto read =
      std::min(static_cast<size_t>(shape.rowsRead) * static_cast<size_t>(shape.width), target.pixels.size());
  if (!vexo46_.takesTrueColour()) target.colours.matchColours(target.pixels.first(read));
  switch (result) {
    case platform::CodecResult::CannotOpen: return Message::FileNotOpened;
    case platform::CodecResult::Failed: return Message::FileDataUnreadable;
    case platform::CodecResult::NoRoom: return Message::ImageTooLarge;
    case platform::CodecResult::Done: break;
  }
  return std::nullopt;
}

}  // namespace

ReadFailure readbmpimage_(std::string_view name, ImageTarget& target) {
  constexpr size_t kDataOffsetField = 10, kCompressionField = 30;
  ImageFile file(name);
  if (!file.isOpen()) return Message::FileNotOpened;
  if (!file.readHeader(kSignatureSize) || !file.startsWith("BM")) return Message::FileHeaderUnreadable;
  const BmpVariant variant = bmpVariantOf(file);
  if (variant == BmpVariant::Unknown) return Message::UnsupportedImage;
  const std::optional<ImageHeader> header = readBmpHeader(file, variant);
  if (!header) return Message::FileHeaderUnreadable;
  // A core header ends at byte 26, before this field, so only the Windows kind is tested.
  if (variant == BmpVariant::Windows && file.byteAt(kCompressionField) != 0) return Message::UnsupportedImage;
  if (const ReadFailure refusal = admit(*header, target)) return refusal;

  // No palette is wanted for direct colour; skipTo passes over one that is there.
  const int32_t entries = header->depth == kDirectDepth ? 0 : header->colours;
  if (!readPalette(file, entries, variant == BmpVariant::Core ? kBgr : kBgrSpare, target.colours) ||
      !file.skipTo(file.littleEndianAt(kDataOffsetField, 4))) {
    return Message::FileDataUnreadable;
  }
  return readRows(file, {.depth = header->depth}, target);
}

ReadFailure readxwdimage_(std::string_view name, ImageTarget& target) {
  constexpr size_t kHeaderSizeField = 0, kPadField = 43, kFixedHeaderSize = 100;
  ImageFile file(name);
  if (!file.isOpen()) return Message::FileNotOpened;
  const std::optional<ImageHeader> header = readXwdHeader(file);
  const uint32_t headerSize = file.bigEndianAt(kHeaderSizeField, 4);
  if (!header || headerSize < kFixedHeaderSize || !file.skipTo(headerSize)) return Message::FileHeaderUnreadable;
  // The pad is in bits. Direct pixels fill 32 bits each, so their rows end on such a unit anyway
  // and the field is not consulted.
  const size_t pad = header->depth == kDirectDepth ? 32 : file.byteAt(kPadField);
  if (pad != 8 && pad != 16 && pad != 32) return Message::FileHeaderUnreadable;
  if (const ReadFailure refusal = admit(*header, target)) return refusal;

  if (!readPalette(file, header->colours, kXwdEntry, target.colours)) return Message::FileDataUnreadable;
  return readRows(file, {.depth = header->depth, .direct = kSpareRgb, .alignment = pad / 8, .bottomUp = false}, target);
}

ReadFailure readiconimage_(std::string_view name, ImageTarget& target) {
  constexpr size_t kHeaderSize = 62;
  // Fixed values, not read from the file; applyIconMask relies on the width of 32.
  constexpr ImageHeader kIcon = {.width = 32, .height = 32, .depth = 4, .colours = 16};
  ImageFile file(name);
  if (!file.isOpen()) return Message::FileNotOpened;
  if (!file.skipTo(kHeaderSize)) return Message::FileHeaderUnreadable;
  if (const ReadFailure refusal = admit(kIcon, target)) return refusal;

  if (!readPalette(file, kIcon.colours, kBgrSpare, target.colours)) return Message::FileDataUnreadable;
  // The rows are 32 times 16 bytes, which leaves the stream at the start of the mask.
  if (const ReadFailure failure = readRows(file, {.depth = kIcon.depth}, target)) return failure;
  return applyIconMask(file, target);
}

ReadFailure readjpegimage_(std::string_view name, ImageTarget& target) {
  return readWithCodec(platform::jpegr_, name, target);
}

ReadFailure readpngimage_(std::string_view name, ImageTarget& target) {
  return readWithCodec(platform::ipngr_, name, target);
}

}  // namespace vexo
