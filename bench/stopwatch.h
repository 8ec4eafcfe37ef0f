/// How a measured program gives its result: the processor time of its work, on standard output.
#pragma once

#include <cstdio>
#include <ctime>

namespace bench {

/// Runs the work, which returns whether it succeeded, and returns the program's exit status.
template <class Work>
int timed(Work work) {
  const std::clock_t start = std::clock();
  if (!work()) return 1;
  std::printf("%.6f\n", static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  return 0;
}

}  // namespace bench
