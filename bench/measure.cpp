/*
 * Runs each command as a child process and collects three figures for it: the time it prints, the
 * elapsed time and its peak memory. start launches the program with its standard output sent to a
 * file, runOnce waits for it and reads that file, and measure keeps the best over the rounds. The
 * report file has one fixed name in the current directory, so runs must follow one another.
 */
#include "bench/measure.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

constexpr const char* kReportFile = "seconds.txt";

/// Returns the process, or -1.
pid_t start(Command command) {
  // The program is looked up beside the running executable, whatever the current directory is. The
  // command comes by value because argv needs writable strings, which have to live until the spawn
  // returns.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kReportFile, O_WRONLY | O_CREAT, 0644);
  pid_t process = -1;
  const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? process : -1;
}

Measurement runOnce(const Command& command) {
  using Clock = std::chrono::steady_clock;
  // The file is opened without truncation, so an old report must go first. Otherwise a program
  // that prints nothing, such as bench_empty, would seem to report the previous time.
  std::filesystem::remove(kReportFile);
  const Clock::time_point began = Clock::now();
  const pid_t process = start(command);
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this child alone. A status other than 0 covers both a failing exit
  // and death by a signal.
  if (process < 0 || wait4(process, &status, 0, &usage) < 0 || status != 0) {
    std::string text = "failed:";
    for (const std::string& word : command) text += " " + word;
    throw std::runtime_error(text);
  }
  // Linux gives ru_maxrss in KiB, hence the division by 1024.
  Measurement result = {.elapsed = std::chrono::duration<double>(Clock::now() - began).count(),
                        .peakMiB = static_cast<double>(usage.ru_maxrss) / 1024};
  std::ifstream(kReportFile) >> result.seconds;
  return result;
}

}  // namespace

std::vector<Measurement> measure(const std::vector<Command>& commands, int rounds) {
  // Infinite times let the first run replace them; the peak starts from 0 for the same reason.
  std::vector<Measurement> best(commands.size(), {.seconds = HUGE_VAL, .elapsed = HUGE_VAL});
  for (int round = 0; round < rounds; ++round) {
    // Commands alternate within a round, so a slow spell of the machine falls on all of them and
    // not on one command's whole series.
    for (size_t i = 0; i < commands.size(); ++i) {
      const Measurement run = runOnce(commands[i]);
      // Each figure is chosen separately, so the best seconds and the best elapsed time may stem
      // from different rounds.
      best[i] = {std::min(best[i].seconds, run.seconds), std::min(best[i].elapsed, run.elapsed),
                 std::max(best[i].peakMiB, run.peakMiB)};
    }
  }
  return best;
}

}  // namespace bench
