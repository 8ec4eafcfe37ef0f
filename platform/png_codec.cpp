// libpng reports a failure by longjmp, so nothing with a destructor may be made between a setjmp and its calls.

#include <png.h>
#include <zlib.h>

#include <csetjmp>

#include "platform/codec_file.h"

namespace vexo::platform {
namespace {

[[noreturn]] void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

CodecResult encode(png_structp png, png_infop info, int32_t width, int32_t height, const int32_t* pixels) {
  if (setjmp(png_jmpbuf(png)) != 0) return CodecResult::Failed;
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Most of a drawing is like the row above. Coding only runs of no difference is several times faster than a search,
  // and the file is little larger.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_bgr(png);
  for (int64_t y = 0; y < height; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + y * width));
  png_write_end(png, nullptr);
  return CodecResult::Done;
}

void readRows(png_structp png, png_infop info, ImageShape& shape, std::span<int32_t> pixels) {
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_bgr(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != shape.width * sizeof(int32_t)) png_error(png, "unexpected layout");
  for (int pass = 0; pass < passes; ++pass) {
    for (int64_t y = 0; y < shape.height; ++y) {
      const std::span<int32_t> row = pixels.subspan(y * shape.width, shape.width);
      png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
      // A row is whole once the last pass has been through it.
      if (pass + 1 < passes) continue;
      markAsTrueColour(row);
      ++shape.rowsRead;
    }
  }
  png_read_end(png, nullptr);
}

CodecResult decode(png_structp png, png_infop info, ImageShape& shape, const std::span<int32_t>& pixels) {
  if (setjmp(png_jmpbuf(png)) != 0) return CodecResult::Failed;
  png_read_info(png, info);
  shape = {static_cast<int32_t>(png_get_image_width(png, info)), static_cast<int32_t>(png_get_image_height(png, info)),
           png_get_bit_depth(png, info) * png_get_channels(png, info)};
  if (shape.pixelCount() > std::ssize(pixels)) return CodecResult::NoRoom;
  readRows(png, info, shape, pixels);
  return CodecResult::Done;
}

}  // namespace

CodecResult ipngw_(const std::string& path, int32_t width, int32_t height, const int32_t* pixels) {
  return withFile(path, "wb", [&](std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    const CodecResult result = info != nullptr ? encode(png, info, width, height, pixels) : CodecResult::Failed;
    png_destroy_write_struct(&png, &info);
    return result;
  });
}

CodecResult ipngr_(const std::string& path, ImageShape& shape, std::span<int32_t> pixels) {
  shape = {};
  return withFile(path, "rb", [&](std::FILE* file) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    const CodecResult result = info != nullptr ? decode(png, info, shape, pixels) : CodecResult::Failed;
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
  });
}

}  // namespace vexo::platform
