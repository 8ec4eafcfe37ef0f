// The routines that identify and load image files.

#include <algorithm>
#include <string>

#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/io/strings.h"
#include "kernel/state/device_description.h"
#include "platform/image_codecs.h"
#include "raster/images/image_file.h"
#include "raster/images/readers.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// The numbers are what imgenq_ hands out and getimg_ takes back, so they must not change.
enum class ImageKind : int32_t { Unknown = 0, Bmp = 1, Xwd = 2, Icon = 3, Jpeg = 4, Png = 5 };

struct Identity {
  ImageKind kind = ImageKind::Unknown;
  ImageHeader header;
  ReadFailure failure;
};

/// Of a side, callers are told only the low 16 bits.
Identity fromHeader(ImageKind kind, const std::optional<ImageHeader>& header) {
  if (!header) return {.failure = Message::FileHeaderUnreadable};
  // A side of 70000 is told as 4464.
  return {kind, {header->width & 0xFFFF, header->height & 0xFFFF, header->depth, header->colours}};
}

// Passes no room for pixels, since just the shape is wanted. When the codec finds no pixels the
// header is all zeros, which identify does not count as a failure.
ImageHeader askCodec(decltype(platform::ipngr_) decode, std::string_view name) {
  platform::ImageShape shape;
  decode(std::string(name), shape, {});
  if (shape.pixelCount() == 0) return {};
  return {static_cast<uint32_t>(shape.width), static_cast<uint32_t>(shape.height), shape.bitsPerPixel,
          coloursAtDepth(shape.bitsPerPixel)};
}

/// File version 7, and one of the three pixmap formats.
bool isXwd(const ImageFile& file) { return file.byteAt(7) == 7 && file.byteAt(11) <= 2; }

/// 32 pixels wide, with the 744 bytes that 16 colours make of that.
bool isIcon(const ImageFile& file) { return file.byteAt(6) == 32 && file.byteAt(14) == 744 % 256; }

// The first test that matches decides. A file that matches none, or a BMP with an unknown header
// size, comes back as Unknown without a failure, so imgenq_ gives kind 0 and raises no error.
Identity identify(std::string_view name) {
  ImageFile file(name);
  if (!file.isOpen()) return {.failure = Message::FileNotOpened};
  if (!file.readHeader(kSignatureSize)) return {.failure = Message::FileHeaderUnreadable};
  if (file.startsWith("BM")) {
    const BmpVariant variant = bmpVariantOf(file);
    return variant == BmpVariant::Unknown ? Identity{} : fromHeader(ImageKind::Bmp, readBmpHeader(file, variant));
  }
  // This test and the next look at single bytes. A PNG passes neither, having 26 at byte 6 and 10
  // at byte 7.
  if (isXwd(file)) return fromHeader(ImageKind::Xwd, readXwdHeader(file));
  if (isIcon(file)) return {ImageKind::Icon, {file.byteAt(6), file.byteAt(7), 4, file.byteAt(8)}};
  if (file.startsWith("\xFF\xD8\xFF\xE0")) {
    const ImageHeader jpeg = askCodec(platform::jpegr_, name);
    // The depth is 24 whatever the codec says, and a JPEG without a readable shape keeps its kind,
    // with sides of 0.
    return {ImageKind::Jpeg, {jpeg.width, jpeg.height, 24, coloursAtDepth(24)}};
  }
  if (file.startsWith("\x89PNG")) return {ImageKind::Png, askCodec(platform::ipngr_, name)};
  return {};
}

ReadFailure readImage(ImageKind kind, std::string_view name, ImageTarget& target) {
  switch (kind) {
    case ImageKind::Bmp: return readbmpimage_(name, target);
    case ImageKind::Xwd: return readxwdimage_(name, target);
    case ImageKind::Icon: return readiconimage_(name, target);
    case ImageKind::Jpeg: return readjpegimage_(name, target);
    case ImageKind::Png: return readpngimage_(name, target);
    // The kind is the caller's own number, so 0 or 9 ends here before a file is opened.
    default: return Message::UnsupportedImage;
  }
}

}  // namespace

void imgenq_(const char* name, int* kind, int* width, int* height, int* bits, int* colours, int nameLength) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqImageFile");
  const Identity image = identify(trimmed(fortranString(name, nameLength)));
  *kind = codeOf(image.kind);
  *width = static_cast<int>(image.header.width);
  *height = static_cast<int>(image.header.height);
  *bits = image.header.depth;
  *colours = image.header.colours;
  // Reported last, when all five results have been stored; after a failure they are zeros.
  if (image.failure) vexoer_(*image.failure);
}

void getimg_(const int* kind, const char* name, const int* option, const int* base, const int* colourCount, int* width,
             int* height, const int* capacity, int* pixels, int nameLength) {
  using enum ColourOption;
  vexosc_(RoutineClass::OpenDevice, "vGetImageFile");
  // By default the image takes no index that the device's pixels lack.
  const int32_t devicesHighest =
      vexv40_.pixelColours > 0 ? std::min(vexo46_.colourCount, vexv40_.pixelColours) : vexo46_.colourCount;
  // A count below 1 selects the default: with 256 colours in the table and 16 on the device, that
  // is 16. Either way the limit stays inside the table.
  const ImageOptions options = {modeOrWarn(*option, Offset, Nearest, Nearest, Message::BadImageColours), *base,
                                std::min(*colourCount < 1 ? devicesHighest : *colourCount, kColourTableSize - 1)};
  // No array or a negative capacity counts as no room, which makes admit refuse any image with a
  // pixel.
  const auto room = static_cast<size_t>(pixels != nullptr ? std::max(*capacity, 0) : 0);
  // The target refers to the caller's width and height, so a reader sets them directly, even if it
  // fails later.
  ImageTarget target = {*width, *height, {pixels, room}, ColourMatcher(options)};
  const ReadFailure failure =
      readImage(static_cast<ImageKind>(*kind), trimmed(fortranString(name, nameLength)), target);
  if (failure) vexoer_(*failure);
}
