/// Whole files, for tests that prepare an input or look at an output.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace vexo::test {

/// Empty when there is no such file.
inline std::string readFile(const std::string& name) {
  std::ostringstream contents;
  contents << std::ifstream(name, std::ios::binary).rdbuf();
  return contents.str();
}

inline void writeFile(const std::string& name, std::string_view contents) {
  std::ofstream(name, std::ios::binary) << contents;
}

}  // namespace vexo::test
