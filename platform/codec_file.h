/// What the PNG and the JPEG codec share.
#pragma once

#include <bit>
#include <cstdio>

#include "platform/image_codecs.h"

namespace vexo::platform {

static_assert(std::endian::native == std::endian::little, "the codecs take a pixel word as the bytes B, G, R, spare");

/// Runs `transfer` on the open file. A write that fails only as the file is closed counts too.
template <class Transfer>
CodecResult withFile(const std::string& path, const char* mode, Transfer transfer) {
  std::FILE* const file = std::fopen(path.c_str(), mode);
  if (file == nullptr) return CodecResult::CannotOpen;
  const CodecResult result = transfer(file);
  return std::fclose(file) == 0 ? result : CodecResult::Failed;
}

/// Replaces what a decoder left in the spare bytes.
inline void markAsTrueColour(std::span<int32_t> pixels) {
  for (int32_t& pixel : pixels) pixel = (pixel & 0xFFFFFF) | 0x1000000;
}

}  // namespace vexo::platform
