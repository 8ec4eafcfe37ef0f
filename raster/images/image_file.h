/// An image file that is read from front to back, and the headers that say what it holds. Nothing in it is trusted.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vexo {

/// A byte stream on a free unit, closed when this goes.
class ImageFile {
 public:
  explicit ImageFile(std::string_view name);
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;
  ~ImageFile();

  bool isOpen() const { return unit_.has_value(); }

  /// Returns the part that could be filled.
  std::span<const uint8_t> readUpTo(std::span<uint8_t> bytes);
  [[nodiscard]] bool read(std::span<uint8_t> bytes) { return readUpTo(bytes).size() == bytes.size(); }

  /// Does nothing when the offset is not ahead.
  [[nodiscard]] bool skipTo(int64_t offset);

  /// Reads on until the first `size` bytes of the file are known; only before anything else has been read.
  [[nodiscard]] bool readHeader(size_t size);

  // Fields of the header, by offset.
  uint8_t byteAt(size_t offset) const { return header_[offset]; }
  uint32_t bigEndianAt(size_t offset, size_t size) const;
  uint32_t littleEndianAt(size_t offset, size_t size) const;
  bool startsWith(std::string_view signature) const;

 private:
  std::optional<int> unit_;
  int64_t position_ = 0;
  std::array<uint8_t, 100> header_{};
};

/// What a header declares. The sides are the whole fields, which may be beyond any sense.
struct ImageHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  int32_t depth = 0;    ///< bits a pixel
  int32_t colours = 0;  ///< in the palette
};

/// The size of a palette for every pixel value, up to that of true colour.
constexpr int32_t coloursAtDepth(int32_t depth) { return 1 << (depth < 24 ? depth : 24); }

/// Enough to tell every kind of file, and the two kinds of BMP header, apart.
inline constexpr size_t kSignatureSize = 15;

enum class BmpVariant { Unknown, Core, Windows };
BmpVariant bmpVariantOf(const ImageFile& file);

/// These read on as far as their fields go, and give nothing when the file ends first.
std::optional<ImageHeader> readBmpHeader(ImageFile& file, BmpVariant variant);
std::optional<ImageHeader> readXwdHeader(ImageFile& file);

}  // namespace vexo
