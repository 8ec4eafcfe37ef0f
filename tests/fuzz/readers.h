/// The library's file readers, each run on one untrusted input: shared by the fuzz target and by the test that
/// replays the inputs that once showed a fault.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vexo::fuzz {

struct Reader {
  std::string_view name;
  std::string_view file;  ///< what the input is written as, in the current directory
  void (*read)(const char* file);
  /// The library reads the file as it opens; the reader then warns of a negative line width, so that a message is
  /// composed from what it read.
  bool supportFile = false;
};

/// Every reader, by name.
std::span<const Reader> readers();

/// Null when there is no reader of that name.
const Reader* findReader(std::string_view name);

/// Writes the input to the reader's file in the current directory, then opens the library quietly, with no error
/// limit, lets the reader read it, and closes the library again.
void readInput(const Reader& reader, std::span<const uint8_t> input);

}  // namespace vexo::fuzz
