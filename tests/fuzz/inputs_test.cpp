// Runs each reader of the fuzz target on its seeds, which are sound files and so must read without a report of their
// own. This keeps the readers' table honest, and the seeds a corpus worth starting from.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/readers.h"
#include "tests/support/files.h"
#include "tests/support/message_catcher.h"

namespace vexo::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& folder) {
  std::vector<fs::path> inputs;
  if (fs::is_directory(folder)) {
    for (const auto& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
  }
  return inputs;
}

void read(const fuzz::Reader& reader, const fs::path& input) {
  const std::string bytes = readFile(input);
  fuzz::readInput(reader, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

/// The seeds of a support file are the library's own.
std::vector<fs::path> seedsOf(const fuzz::Reader& reader) {
  std::vector<fs::path> seeds = inputsIn(fs::path(VEXO_FUZZ_SEEDS) / reader.name);
  if (const fs::path own = fs::path(VEXO_DATA_DIR) / reader.file; fs::exists(own)) seeds.push_back(own);
  return seeds;
}

TEST(FuzzInputs, SeedsAreReadWithoutAReport) {
  int seeds = 0;
  for (const fuzz::Reader& reader : fuzz::readers()) {
    for (const fs::path& seed : seedsOf(reader)) {
      MessageCatcher messages;
      read(reader, seed);
      const Reports expected = reader.supportFile ? Reports{warning(Message::NegativeLineWidth)} : Reports{};
      EXPECT_EQ(messages.take(), expected) << reader.name << ": " << seed.filename();
      ++seeds;
    }
  }
  EXPECT_GE(seeds, 10);
}

}  // namespace
}  // namespace vexo::test
