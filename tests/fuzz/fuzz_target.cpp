// A libFuzzer target for one of the library's file readers, chosen by VEXO_FUZZ_READER (scripts/fuzz sets it).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/fuzz/readers.h"

namespace {

const vexo::fuzz::Reader* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("VEXO_FUZZ_READER");
  chosen = vexo::fuzz::findReader(name == nullptr ? "" : name);
  if (chosen == nullptr) {
    std::fputs("Set VEXO_FUZZ_READER to one of:", stderr);
    for (const vexo::fuzz::Reader& reader : vexo::fuzz::readers())
      std::fprintf(stderr, " %.*s", int(reader.name.size()), reader.name.data());
    std::fputs("\n", stderr);
    std::exit(2);
  }
  // Each input is written as a file, so the run gets a directory of its own.
  std::string directory = std::filesystem::temp_directory_path() / "vexo-fuzz-XXXXXX";
  if (mkdtemp(directory.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  std::filesystem::current_path(directory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo::fuzz::readInput(*chosen, {data, size});
  return 0;
}
