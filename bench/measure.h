/// Running the measured programs, each in a process of its own.
#pragma once

#include <string>
#include <vector>

namespace bench {

/// The name of a program that lies beside this one, and its arguments.
using Command = std::vector<std::string>;

struct Measurement {
  double seconds = 0;  ///< of processor time for the work, as the program reports it
  double elapsed = 0;  ///< seconds on the clock for the whole process
  double peakMiB = 0;  ///< resident
};

/// Runs the commands in turn, `rounds` times over, and gives the shortest times and the largest memory of each.
/// Throws when one fails.
std::vector<Measurement> measure(const std::vector<Command>& commands, int rounds);

}  // namespace bench
