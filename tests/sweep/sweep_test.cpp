/// Random call sequences over the whole C interface, on the file devices, with hostile values in valid buffers.
///
/// VEXO_SWEEP_SEEDS picks the seeds ("7", "1,5,9" or "100-199") and VEXO_SWEEP_CALLS the length of each sequence.
/// A sequence that crashes, hangs or trips a sanitizer prints its calls, and its seed replays it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "kernel/frame/errors.h"
#include "kernel/geometry/numeric.h"
#include "kernel/io/support_files.h"
#include "kernel/state/error_state.h"
#include "tests/support/files.h"
#include "tests/sweep/sweep.h"

#if defined(__has_include)
// The header comes with the compiler, but the runtime behind it only with a sanitized build.
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define VEXO_SWEEP_SANITIZER_CALLBACK 1
#endif
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define VEXO_SWEEP_LEAK_CHECK 1
#endif
#endif

namespace vexo::sweep {
namespace {

constexpr int kDefaultCalls = 400;
constexpr unsigned kSecondsPerSequence = 60;
// Nominations and stream openings are a few of several hundred routines; without a boost most sequences would draw
// on one device and read no file.
constexpr int kNominationsInHundred = 5;
constexpr int kStreamsInHundred = 2;

/// How a sequence's process ends.
enum Outcome : int {
  kPassed = 0,
  kFailedCheck = 2,
  kStoppedAsDocumented = 3,
  kHung = 4,
  kLeaked = 5,
};

/// What a dying process prints: the transcript of the sequence that killed it.
const std::string* transcriptShown = nullptr;
uint64_t seedShown = 0;

void showTranscript() {
  if (transcriptShown == nullptr) return;
  const std::string header = "\nSweep seed " + std::to_string(seedShown) +
                             " failed; replay with VEXO_SWEEP_SEEDS=" + std::to_string(seedShown) +
                             ". Its calls, the last one running:\n";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, header.data(), header.size());
  written = write(STDERR_FILENO, transcriptShown->data(), transcriptShown->size());
}

void onHang(int) {
  static constexpr char kHang[] = "\nThe sequence took too long.";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kHang, sizeof kHang - 1);
  showTranscript();
  _exit(kHung);
}

void onFatalSignal(int number) {
  showTranscript();
  std::signal(number, SIG_DFL);
  std::raise(number);
}

std::vector<uint64_t> seedsFromEnvironment() {
  const char* given = std::getenv("VEXO_SWEEP_SEEDS");
  if (given == nullptr || *given == '\0') {
    std::vector<uint64_t> seeds;
    for (uint64_t seed = 1; seed <= 12; ++seed) seeds.push_back(seed);
    return seeds;
  }
  std::vector<uint64_t> seeds;
  std::string list = given;
  for (size_t start = 0; start < list.size();) {
    const size_t end = std::min(list.find(',', start), list.size());
    const std::string item = list.substr(start, end - start);
    const size_t dash = item.find('-');
    const uint64_t first = std::stoull(item.substr(0, dash));
    const uint64_t last = dash == std::string::npos ? first : std::stoull(item.substr(dash + 1));
    for (uint64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
    start = end + 1;
  }
  return seeds;
}

int callsFromEnvironment() {
  const char* given = std::getenv("VEXO_SWEEP_CALLS");
  return given != nullptr && *given != '\0' ? std::stoi(given) : kDefaultCalls;
}

/// The numbers reported while the sweep runs. Reports never stop the program, even after a reopening.
std::vector<int32_t> reported;

void observe(int32_t number) {
  reported.push_back(number);
  errorcontrol_.limit = kNoErrorLimit;
  errorcontrol_.mode = ErrorMode::Silent;
}

/// Standard output takes what the devices send to the console for the length of a sequence, and standard input is
/// empty, since a null stream reads it.
class ConsoleAside {
 public:
  ConsoleAside() {
    std::fflush(stdout);
    const int file = open("console.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, STDOUT_FILENO);
    close(file);
  }
  ~ConsoleAside() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  ConsoleAside(const ConsoleAside&) = delete;
  ConsoleAside& operator=(const ConsoleAside&) = delete;

 private:
  int saved_ = dup(STDOUT_FILENO);
};

void runSequence(uint64_t seed, int calls) {
  Sweep sweep(seed);
  const std::vector<Routine>& table = routines();
  std::vector<const Routine*> nominations;
  std::vector<const Routine*> openings;
  for (const Routine& routine : table) {
    if (routine.boost == Boost::Nomination) nominations.push_back(&routine);
    if (routine.boost == Boost::Stream) openings.push_back(&routine);
  }
  const auto next = [&]() -> const Routine& {
    const int chance = static_cast<int>(sweep.pick(100));
    if (chance < kNominationsInHundred) return *nominations[sweep.pick(nominations.size())];
    if (chance < kNominationsInHundred + kStreamsInHundred) return *openings[sweep.pick(openings.size())];
    return table[sweep.pick(table.size())];
  };
  // A sequence sees only the files that it writes, so that its seed alone replays it.
  for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
  transcriptShown = &sweep.transcript();
  seedShown = seed;
  alarm(kSecondsPerSequence);
  {
    const ConsoleAside aside;
    vOpenVexo();
    vSetMaxErrorLimit(-1);
    vSetErrorMode(-1);
    for (int i = 0; i < calls; ++i) {
      const Routine& routine = next();
      routine.call(sweep);
      if (routine.boost == Boost::Nomination && sweep.pick(2) == 0) {
        const char* name = sweep.fileName();
        sweep.log("vSetDeviceFilename", name, 0);
        vSetDeviceFilename(name, 0);
      }
    }
    vCloseVexo();
  }
  alarm(0);
  transcriptShown = nullptr;
}

/// After any sequence the library reopens and draws a line to a complete PostScript file, without a report.
/// Returns what is wrong, if anything.
std::string problemsOfReopenedLibrary() {
  reported.clear();
  vOpenVexo();
  vSetMaxErrorLimit(-1);
  vSetErrorMode(-1);
  vEpsexp(100, 50, 0, 0, 0, nullptr);
  vSetDeviceFilename("check.eps", 0);
  vMoveTo2D(10, 10);
  vDrawLineTo2D(90, 40);
  vCloseVexo();
  std::string problems;
  for (const int32_t number : reported) problems += "the reopened library reported " + std::to_string(number) + '\n';
  std::string document = test::readFile("check.eps");
  while (!document.empty() && (document.back() == '\n' || document.back() == '\r')) document.pop_back();
  if (!document.starts_with("%!") || !document.ends_with("%%EOF")) {
    problems += "the PostScript file is not complete: " + document.substr(0, 40) + " ... " +
                document.substr(document.size() - std::min<size_t>(40, document.size())) + '\n';
  }
  return problems;
}

/// The library may end the program when a metafile cannot be written, and says so first.
void onExit() {
  if (transcriptShown == nullptr) return;
  const bool documented = !reported.empty() && (reported.back() == codeOf(Message::CgmCannotOpen) ||
                                                reported.back() == codeOf(Message::CgmCannotWrite));
  if (documented) _exit(kStoppedAsDocumented);
  static constexpr char kExit[] = "\nThe library ended the program.";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kExit, sizeof kExit - 1);
  showTranscript();
  _exit(EXIT_FAILURE);
}

/// Runs in a process of its own, so that a sequence starts from a fresh library and a stop ends only it.
[[noreturn]] void sequenceProcess(uint64_t seed, int calls, int numbersPipe) {
  reportObserver = observe;
  std::atexit(onExit);
  runSequence(seed, calls);
  std::string problems;
  for (const int32_t number : reported) {
    if (number != 0 && messagetext_(magnitude(number)).empty()) {
      problems += "number " + std::to_string(number) + " has no text\n";
    }
  }
  std::set<int32_t> numbers(reported.begin(), reported.end());
  for (const int32_t number : numbers) {
    [[maybe_unused]] const ssize_t written = write(numbersPipe, &number, sizeof number);
  }
  problems += problemsOfReopenedLibrary();
  if (!problems.empty()) {
    const std::string text = "Seed " + std::to_string(seed) + ":\n" + problems;
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
    _exit(kFailedCheck);
  }
#ifdef VEXO_SWEEP_LEAK_CHECK
  if (__lsan_do_recoverable_leak_check() != 0) _exit(kLeaked);
#endif
  _exit(kPassed);
}

TEST(Sweep, RandomCallSequencesLeaveTheLibraryUsable) {
  std::signal(SIGALRM, onHang);
  for (const int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(number, onFatalSignal);
#ifdef VEXO_SWEEP_SANITIZER_CALLBACK
  __sanitizer_set_death_callback(showTranscript);
#endif
  const int input = open("/dev/null", O_RDONLY);
  dup2(input, STDIN_FILENO);
  close(input);

  std::set<int32_t> distinct;
  int stopped = 0;
  const int calls = callsFromEnvironment();
  const std::vector<uint64_t> seeds = seedsFromEnvironment();
  for (const uint64_t seed : seeds) {
    int numbers[2];
    ASSERT_EQ(pipe(numbers), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(numbers[0]);
      sequenceProcess(seed, calls, numbers[1]);
    }
    close(numbers[1]);
    for (int32_t number = 0; read(numbers[0], &number, sizeof number) == sizeof number;) distinct.insert(number);
    close(numbers[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kStoppedAsDocumented) {
      ++stopped;
      continue;
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kPassed)
        << "replay with VEXO_SWEEP_SEEDS=" << seed << "; the process "
        << (WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                              : "was killed by signal " + std::to_string(WTERMSIG(status)));
  }
  std::printf(
      "%zu routines swept and %d left out; %zu sequences of %d calls, %d of them stopped by a metafile that "
      "could not be written; %zu different numbers reported\n",
      routines().size(), leftOutCount(), seeds.size(), calls, stopped, distinct.size());
}

}  // namespace
}  // namespace vexo::sweep
