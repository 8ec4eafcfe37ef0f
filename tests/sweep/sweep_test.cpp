/// Random call sequences over the whole C interface, on the file devices, with hostile values in valid buffers.
///
/// VEXO_SWEEP_SEEDS picks the seeds ("7", "1,5,9" or "100-199") and VEXO_SWEEP_CALLS the length of each sequence.
/// A sequence that crashes, hangs or trips a sanitizer prints its calls, and its seed replays it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/frame/errors.h"
#include "kernel/geometry/numeric.h"
#include "kernel/io/support_files.h"
#include "kernel/state/error_state.h"
#include "tests/support/files.h"
#include "tests/sweep/sweep.h"

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define VEXO_SWEEP_SANITIZER_CALLBACK 1
#endif
#endif

namespace vexo::sweep {
namespace {

constexpr int kDefaultCalls = 400;
constexpr unsigned kSecondsPerSequence = 60;
// Nominations are a few of several hundred routines; without a boost most sequences would draw on one device.
constexpr int kNominationsInHundred = 5;

/// What a dying process prints: the transcript of the sequence that killed it.
const std::string* transcriptShown = nullptr;
uint64_t seedShown = 0;

void showTranscript() {
  if (transcriptShown == nullptr) return;
  const std::string header = "\nSweep seed " + std::to_string(seedShown) + " failed; replay with VEXO_SWEEP_SEEDS=" +
                             std::to_string(seedShown) + ". Its calls, the last one running:\n";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, header.data(), header.size());
  written = write(STDERR_FILENO, transcriptShown->data(), transcriptShown->size());
}

void onHang(int) {
  static constexpr char kHang[] = "\nThe sequence took too long.";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kHang, sizeof kHang - 1);
  showTranscript();
  _exit(EXIT_FAILURE);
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
  for (const Routine& routine : table) {
    if (routine.nominates) nominations.push_back(&routine);
  }
  transcriptShown = &sweep.transcript();
  seedShown = seed;
  alarm(kSecondsPerSequence);
  {
    const ConsoleAside aside;
    vOpenVexo();
    vSetMaxErrorLimit(-1);
    vSetErrorMode(-1);
    for (int i = 0; i < calls; ++i) {
      const bool nominate = static_cast<int>(sweep.pick(100)) < kNominationsInHundred;
      const Routine& routine = nominate ? *nominations[sweep.pick(nominations.size())] : table[sweep.pick(table.size())];
      routine.call(sweep);
      if (routine.nominates && sweep.pick(2) == 0) {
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
void expectUsableLibrary() {
  reported.clear();
  vOpenVexo();
  vSetMaxErrorLimit(-1);
  vSetErrorMode(-1);
  vEpsexp(100, 50, 0, 0, 0, nullptr);
  vSetDeviceFilename("check.eps", 0);
  vMoveTo2D(10, 10);
  vDrawLineTo2D(90, 40);
  vCloseVexo();
  EXPECT_EQ(reported, std::vector<int32_t>{});
  std::string document = test::readFile("check.eps");
  while (!document.empty() && (document.back() == '\n' || document.back() == '\r')) document.pop_back();
  EXPECT_TRUE(document.starts_with("%!")) << document.substr(0, 40);
  EXPECT_TRUE(document.ends_with("%%EOF")) << document.substr(document.size() - std::min<size_t>(40, document.size()));
  std::remove("check.eps");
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
  reportObserver = observe;

  const int calls = callsFromEnvironment();
  const std::vector<uint64_t> seeds = seedsFromEnvironment();
  for (const uint64_t seed : seeds) {
    reported.clear();
    runSequence(seed, calls);
    for (const int32_t number : reported) {
      if (number == 0) continue;
      EXPECT_FALSE(messagetext_(magnitude(number)).empty()) << "seed " << seed << " reported " << number;
    }
    expectUsableLibrary();
    if (testing::Test::HasFailure()) {
      ADD_FAILURE() << "replay with VEXO_SWEEP_SEEDS=" << seed;
      break;
    }
  }
  reportObserver = nullptr;
  std::printf("%zu routines swept and %d left out; %zu sequences of %d calls\n", routines().size(), leftOutCount(),
              seeds.size(), calls);
}

}  // namespace
}  // namespace vexo::sweep
