/// PNG and JPEG files, to and from rows of pixel words: red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7,
/// from the top left. No failure stops the program or prints anything.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vexo::platform {

enum class CodecResult { Done = 0, CannotOpen = 1, Failed = 2, NoRoom = 3 };

/// Both write 8-bit RGB. The quality is cut to the range 1 to 100.
CodecResult ipngw_(const std::string& path, int32_t width, int32_t height, const int32_t* pixels);
CodecResult jpegw_(const std::string& path, int32_t quality, int32_t width, int32_t height, const int32_t* pixels);

inline constexpr int32_t kLongestJpegSide = 65500;

/// All 0 when the file's header cannot be read.
struct ImageShape {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;  ///< in the file
  int32_t rowsRead = 0;      ///< from the top, whole and with bit 24 set; also those read before a failure

  constexpr int64_t pixelCount() const { return int64_t{width} * height; }
};

/// Every word read has bit 24 set, and transparency is dropped. The shape is known even when there is no room, so an
/// empty span asks for the shape alone.
CodecResult ipngr_(const std::string& path, ImageShape& shape, std::span<int32_t> pixels);
CodecResult jpegr_(const std::string& path, ImageShape& shape, std::span<int32_t> pixels);

}  // namespace vexo::platform
