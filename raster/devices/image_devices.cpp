// The five image-file devices. Each has a writer of its own, so a nomination cannot disturb the device that it ends.

#include <string>

#include "kernel/frame/errors.h"
#include "kernel/io/channel.h"
#include "kernel/io/units.h"
#include "platform/image_codecs.h"
#include "raster/devices/image_writer.h"
#include "raster/devices/plain_formats.h"
#include "raster/scan/second_level.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

/// Closes the channel's unit and returns the name of its file; empty when it has none or could not be opened.
std::string takeOverChannelFile() {
  const std::string name = channelcharacteristics_.status == ChannelStatus::Ok ? channelfilename_ : "";
  closechannel_();
  if (!name.empty()) vfclf_(vexo10_.channel);
  return name;
}

void report(platform::CodecResult result) {
  // A channel that could not open its file has said so already.
  const bool channelReported = channelcharacteristics_.status == ChannelStatus::OpenFailed;
  if (result == platform::CodecResult::CannotOpen && !channelReported) vexoer_(Message::FileNotCreated);
  if (result == platform::CodecResult::Failed) vexoer_(Message::ImageNotWritten);
}

void writePng(const PixelSurface& image) {
  report(platform::ipngw_(takeOverChannelFile(), image.width, image.height, image.values));
}

void writeJpeg(const PixelSurface& image) {
  constexpr int32_t kDefaultQuality = 75;
  const int32_t quality = vexo10_.areatype != 0 ? vexo10_.areatype : kDefaultQuality;
  report(platform::jpegw_(takeOverChannelFile(), quality, image.width, image.height, image.values));
}

using WriteImage = decltype(WriterTraits::write);

constexpr WriterTraits plainWriter(WriteImage write, int64_t largestData) {
  return {.configKey = "IMAGE",
          .deviceNumber = 101,
          .typeCode = 9,
          .colours = kMostIndexedColours,
          .paper = {338.314f, 253.65f},
          .longestSide = kLargestInteger,
          .largestData = largestData,
          .write = write};
}

constexpr WriterTraits codecWriter(std::string_view key, int32_t typeCode, int32_t longestSide, WriteImage write) {
  return {.configKey = key,
          .deviceNumber = 102,
          .typeCode = typeCode,
          .colours = kMostIndexedColours + 1,
          .paper = {338, 254},
          .background = 0xFFFFFF,
          .longestSide = longestSide,
          .usesCodec = true,
          .write = write};
}

template <WriteImage write, int64_t largestData>
void rasfwr_() {
  static constexpr WriterTraits kTraits = plainWriter(write, largestData);
  runImageWriter(kTraits);
}

// BMP counts the bytes of the whole file in 32 bits, a Sun raster those of its rows; XWD counts only those of a row.
constexpr int64_t kBmpLargestRows = kLargestInteger - 54;
constexpr int64_t kSunRasterLargestRows = kLargestInteger;
constexpr int64_t kUncounted = 0;

void jpegfwr_() {
  static constexpr WriterTraits kTraits = codecWriter("JPEG", 4, platform::kLongestJpegSide, writeJpeg);
  runImageWriter(kTraits);
}

void pngfwr_() {
  static constexpr WriterTraits kTraits = codecWriter("PNG", 1, kLargestInteger, writePng);
  runImageWriter(kTraits);
}

}  // namespace

void xwd_() { nominateRasterDevice("XWD", rasfwr_<writeXwd, kUncounted>); }
void bmp_() { nominateRasterDevice("BMP", rasfwr_<writeBmp, kBmpLargestRows>); }
void sunras_() { nominateRasterDevice("SUNRAS", rasfwr_<writeSunRaster, kSunRasterLargestRows>); }
void jpeg_() { nominateRasterDevice("JPEG", jpegfwr_); }
void png_() { nominateRasterDevice("PNG", pngfwr_); }
