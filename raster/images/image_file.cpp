/*
 * Opens an image by name on a stream unit and reads it strictly forwards, counting the bytes taken
 * so that header, palette and pixel rows can be fetched one after another. The first bytes stay in
 * a buffer, from which the field functions pick numbers at fixed offsets. A header may be read in
 * steps: enough to tell the kind of file first, then the rest of the fields.
 */
#include "raster/images/image_file.h"

#include <algorithm>

#include "kernel/io/streams.h"
#include "kernel/io/units.h"

namespace vexo {
namespace {

// The information header follows the file header, and starts with its own size.
constexpr size_t kBmpFileHeaderSize = 14;
constexpr size_t kBmpCoreInfoSize = 12;
constexpr size_t kBmpWindowsInfoSize = 40;

// The core header has no colour count, so this leaves it at 0 for readBmpHeader to fill in from
// the depth.
ImageHeader coreBmpFields(const ImageFile& file) {
  return {.width = file.littleEndianAt(18, 2), .height = file.littleEndianAt(20, 2), .depth = file.byteAt(24)};
}

ImageHeader windowsBmpFields(const ImageFile& file) {
  return {.width = file.littleEndianAt(18, 4),
          .height = file.littleEndianAt(22, 4),
          .depth = file.byteAt(28),
          .colours = static_cast<int32_t>(file.littleEndianAt(46, 2))};
}

}  // namespace

ImageFile::ImageFile(std::string_view name) : unit_(findFreeUnit()) {
  // A blank name would stand for the stream's default file.
  if (unit_ && (name.empty() || streamopen_(*unit_, name, StreamAccess::Read) != 0)) unit_.reset();
}

ImageFile::~ImageFile() {
  if (unit_) streamclose_(*unit_);
}

// A short count at the end of the file is not an error here. An empty request never touches the
// unit, but any other needs an open one.
std::span<const uint8_t> ImageFile::readUpTo(std::span<uint8_t> bytes) {
  const size_t count = bytes.empty() ? 0 : streamread_(*unit_, bytes).count;
  position_ += static_cast<int64_t>(count);
  return bytes.first(count);
}

bool ImageFile::skipTo(int64_t offset) {
  std::array<uint8_t, 4096> unwanted;
  while (position_ < offset) {
    if (!read(std::span(unwanted).first(std::min(offset - position_, std::ssize(unwanted))))) return false;
  }
  return true;
}

// Fetches just the bytes still lacking: after 15 for the signature, a 54-byte header takes 39
// more. The position must not be past `size`.
bool ImageFile::readHeader(size_t size) { return read(std::span(header_).first(size).subspan(position_)); }

uint32_t ImageFile::bigEndianAt(size_t offset, size_t size) const {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value = value << 8 | header_[offset + i];
  return value;
}

// Goes from the last byte down, so 02 01 gives 258. More than four bytes would push the high ones
// out.
uint32_t ImageFile::littleEndianAt(size_t offset, size_t size) const {
  uint32_t value = 0;
  for (size_t i = size; i-- > 0;) value = value << 8 | header_[offset + i];
  return value;
}

bool ImageFile::startsWith(std::string_view signature) const {
  return std::equal(signature.begin(), signature.end(), header_.begin(),
                    [](char wanted, uint8_t found) { return static_cast<uint8_t>(wanted) == found; });
}

BmpVariant bmpVariantOf(const ImageFile& file) {
  const uint8_t infoSize = file.byteAt(kBmpFileHeaderSize);
  if (infoSize == kBmpCoreInfoSize) return BmpVariant::Core;
  return infoSize == kBmpWindowsInfoSize ? BmpVariant::Windows : BmpVariant::Unknown;
}

std::optional<ImageHeader> readBmpHeader(ImageFile& file, BmpVariant variant) {
  const bool core = variant == BmpVariant::Core;
  if (!file.readHeader(kBmpFileHeaderSize + (core ? kBmpCoreInfoSize : kBmpWindowsInfoSize))) return std::nullopt;
  ImageHeader header = core ? coreBmpFields(file) : windowsBmpFields(file);
  // A stored count of 0 means the full palette, 256 at depth 8.
  if (header.colours == 0) header.colours = coloursAtDepth(header.depth);
  return header;
}

std::optional<ImageHeader> readXwdHeader(ImageFile& file) {
  constexpr size_t kEndOfColourCount = 80;
  if (!file.readHeader(kEndOfColourCount)) return std::nullopt;
  return ImageHeader{.width = file.bigEndianAt(16, 4),
                     .height = file.bigEndianAt(20, 4),
                     .depth = file.byteAt(47),
                     .colours = static_cast<int32_t>(file.bigEndianAt(78, 2))};
}

}  // namespace vexo
