/// Files of plain bytes, held by unit number: 1 to 104 and -1 to -4, apart from the numbered units
/// themselves. Unit 0 is standard input and output. A status of 0 is success.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vexo {

enum class StreamAccess { Write = 1, Read = 2, Update = 3, Append = 4 };

/// A transfer that failed, now or earlier, gives the system's error number of the first failure, which is positive.
inline constexpr int kNoStream = -1;     ///< status: the unit holds no stream, or is no unit
inline constexpr int kEndOfStream = -1;  ///< status, and the value of a byte that was not read

/// A blank name means "vexo_out.<unit>". A failed open gives the system's error number.
int streamopen_(int unit, std::string_view name, StreamAccess access);

int streamwrite_(int unit, std::span<const uint8_t> bytes);
int streamwrite_(int unit, std::string_view bytes);

struct StreamRead {
  size_t count = 0;  ///< bytes read; all that were asked for when the status is 0
  int status = 0;
};
StreamRead streamread_(int unit, std::span<uint8_t> bytes);

struct StreamByte {
  int value = kEndOfStream;  ///< 0 to 255 when a byte was read
  int status = 0;
};
StreamByte streamreadbyte_(int unit);

int streamflush_(int unit);

/// Says whether everything written reached the file. A unit with no stream is ignored.
int streamclose_(int unit);

/// Moves to a byte offset from the start of the file.
int seekStream(int unit, int64_t offset);

/// The length of the file in bytes; nothing for a pipe or a unit with no stream.
std::optional<int64_t> streamSize(int unit);

bool holdsStream(int unit);
void closeAllStreams();

}  // namespace vexo
