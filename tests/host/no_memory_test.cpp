// A program of its own, since its allocations must be allowed to fail rather than stop it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "vexo.h"

/// Under the address sanitizer a failed allocation would otherwise end the program.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace vexo::test {
namespace {

/// Bytes of address space in use now.
rlim_t addressSpace() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

/// Leaves room for some megabytes more, and no more.
void nearTheMemoryLimit(rlim_t megabytes) {
  const rlim_t limit = addressSpace() + megabytes * 1024 * 1024;
  const rlimit room = {limit, limit};
  setrlimit(RLIMIT_AS, &room);
}

/// Exits with 0 when the last report was `expected`, else with the number.
[[noreturn]] void exitWithLastReport(int expected) {
  int last[1] = {};
  int errors = 0;
  vEnqLastErrors(last, 1, &errors);
  std::exit(last[0] == expected && errors == 1 ? EXIT_SUCCESS : last[0] == 0 ? 1 : last[0]);
}

TEST(NoMemoryDeathTest, APointArrayWithoutRoomForItsCopyIsError151) {
  const std::vector<VPoint2D> points(10'000'000, VPoint2D{1, 1});
  const std::vector<VPolyline2D> lines = {{static_cast<int>(points.size()), const_cast<VPoint2D*>(points.data())}};
  const auto drawAll = [&](auto draw) {
    vDummy();
    nearTheMemoryLimit(48);
    draw();
    exitWithLastReport(151);
  };
  using testing::ExitedWithCode;
  const char* const named = "error 151 - .*\n.*vDrawPolylineTo2D";
  EXPECT_EXIT(drawAll([&] { vDrawPolylineTo2D(static_cast<int>(points.size()), points.data()); }),
              ExitedWithCode(EXIT_SUCCESS), named);
  EXPECT_EXIT(drawAll([&] { vDrawPolylineSet2D(1, lines.data()); }), ExitedWithCode(EXIT_SUCCESS),
              "error 151 - .*\n.*vDrawPolylineSet2D");
}

}  // namespace
}  // namespace vexo::test
