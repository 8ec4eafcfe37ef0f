/// Reading image files into an array of colour values, in rows from the top.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kernel/frame/message_numbers.h"
#include "raster/images/colour_matching.h"

namespace vexo {

/// Where an image goes. The size is stored as soon as it is known; pixels read before a failure stay.
struct ImageTarget {
  int32_t& width;
  int32_t& height;
  std::span<int32_t> pixels;
  ColourMatcher colours;
};

/// The error to report, if any.
using ReadFailure = std::optional<Message>;

ReadFailure readbmpimage_(std::string_view name, ImageTarget& target);
ReadFailure readxwdimage_(std::string_view name, ImageTarget& target);
ReadFailure readiconimage_(std::string_view name, ImageTarget& target);
ReadFailure readjpegimage_(std::string_view name, ImageTarget& target);
ReadFailure readpngimage_(std::string_view name, ImageTarget& target);

}  // namespace vexo
