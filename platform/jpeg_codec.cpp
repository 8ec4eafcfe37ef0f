// A failure in libjpeg comes back by longjmp, so nothing with a destructor may be made between a setjmp and its calls.

#include <csetjmp>

#include "platform/codec_file.h"

// These need <cstdio> first, and the second needs the first.
#include <jpeglib.h>
//
#include <jerror.h>

namespace vexo::platform {
namespace {

struct Failures : jpeg_error_mgr {
  Failures() {
    jpeg_std_error(this);
    error_exit = fail;
    emit_message = judgeMessage;
  }

  [[noreturn]] static void fail(j_common_ptr codec) { std::longjmp(static_cast<Failures*>(codec->err)->exit, 1); }

  /// libjpeg only warns of missing or corrupt data, and makes up the pixels. A few warnings concern no pixels.
  static void judgeMessage(j_common_ptr codec, int level) {
    const int code = codec->err->msg_code;
    if (level < 0 && code != JWRN_EXTRANEOUS_DATA && code != JWRN_JFIF_MAJOR && code != JWRN_ADOBE_XFORM) fail(codec);
  }

  std::jmp_buf exit;
};

void writeRows(jpeg_compress_struct& jpeg, const int32_t* pixels) {
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    auto row = reinterpret_cast<JSAMPROW>(const_cast<int32_t*>(pixels) + size_t{jpeg.next_scanline} * jpeg.image_width);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
}

CodecResult readImage(jpeg_decompress_struct& jpeg, ImageShape& shape, std::span<int32_t> pixels) {
  jpeg_read_header(&jpeg, TRUE);
  shape = {static_cast<int32_t>(jpeg.image_width), static_cast<int32_t>(jpeg.image_height),
           jpeg.data_precision * jpeg.num_components};
  if (shape.pixelCount() > std::ssize(pixels)) return CodecResult::NoRoom;

  jpeg.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&jpeg);
  while (jpeg.output_scanline < jpeg.output_height) {
    const std::span<int32_t> row = pixels.subspan(size_t{jpeg.output_scanline} * jpeg.output_width, jpeg.output_width);
    auto bytes = reinterpret_cast<JSAMPROW>(row.data());
    jpeg_read_scanlines(&jpeg, &bytes, 1);
    markAsTrueColour(row);
    ++shape.rowsRead;
  }
  return CodecResult::Done;
}

/// Runs `work` on a compressor or a decompressor, which is destroyed however that ends.
template <class Codec, class Work>
CodecResult withCodec(Work work) {
  Failures failures;
  Codec jpeg = {};
  jpeg.err = &failures;
  const auto attempt = [&] {
    if (setjmp(failures.exit) != 0) return CodecResult::Failed;
    return work(jpeg);
  };
  const CodecResult result = attempt();
  jpeg_destroy(reinterpret_cast<j_common_ptr>(&jpeg));
  return result;
}

}  // namespace

CodecResult jpegw_(const std::string& path, int32_t quality, int32_t width, int32_t height, const int32_t* pixels) {
  return withFile(path, "wb", [&](std::FILE* file) {
    return withCodec<jpeg_compress_struct>([&](jpeg_compress_struct& jpeg) {
      jpeg_create_compress(&jpeg);
      jpeg_stdio_dest(&jpeg, file);
      jpeg.image_width = width;
      jpeg.image_height = height;
      jpeg.input_components = sizeof(int32_t);
      jpeg.in_color_space = JCS_EXT_BGRX;
      jpeg_set_defaults(&jpeg);
      jpeg_set_quality(&jpeg, quality, TRUE);
      writeRows(jpeg, pixels);
      return CodecResult::Done;
    });
  });
}

CodecResult jpegr_(const std::string& path, ImageShape& shape, std::span<int32_t> pixels) {
  shape = {};
  return withFile(path, "rb", [&](std::FILE* file) {
    return withCodec<jpeg_decompress_struct>([&](jpeg_decompress_struct& jpeg) {
      jpeg_create_decompress(&jpeg);
      jpeg_stdio_src(&jpeg, file);
      return readImage(jpeg, shape, pixels);
    });
  });
}

}  // namespace vexo::platform
