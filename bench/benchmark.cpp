// Runs the measurements in the current directory and prints them as Markdown tables.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>

#include "bench/measure.h"

namespace bench {
namespace {

// measure keeps the best figure of these rounds, so a round slowed by other activity on the
// machine does not show.
constexpr int kRounds = 5;
constexpr int kGrowth = 10;

struct Scene {
  std::string name;
  int items;
};
const std::array<Scene, 3> kScenes = {{{"lines", 10000}, {"fills", 50000}, {"text", 10000}}};
const std::array<std::string, 3> kFormats = {"png", "ps", "cgm"};

/// The last word is the file that is written.
Command drawing(const std::string& library, const Scene& scene, const std::string& format, int times = 1) {
  // The file name carries the item count, so runs of different size leave separate files: lines as
  // PNG with times = 10 gives vexo-lines-100000.png beside vexo-lines-10000.png.
  const std::string items = std::to_string(scene.items * times);
  return {"bench_" + library, scene.name, items, format, library + "-" + scene.name + "-" + items + "." + format};
}

/// Prints a row for each library, and returns Vexo's time as a share of the faster peer's.
double compareCase(const Scene& scene, const std::string& format) {
  std::vector<std::string> libraries = {"vexo", "libplot"};
  // Cairo's painter exits with 1 for a label and refuses cgm, and measure would throw at either,
  // so those cases go without it.
  if (scene.name != "text" && format != "cgm") libraries.emplace_back("cairo");
  std::vector<Command> commands;
  for (const std::string& library : libraries) commands.push_back(drawing(library, scene, format));

  const std::vector<Measurement> results = measure(commands, kRounds);
  // Index 0 is Vexo, so the search starts at index 1. libplot is in every case, which keeps the
  // span from being empty, as min requires.
  const double fasterPeer = std::ranges::min(std::span(results).subspan(1), {}, &Measurement::seconds).seconds;
  for (size_t i = 0; i < results.size(); ++i) {
    // Results come in the order of the commands. The file size can be read here because the last
    // round leaves its file in place, and the last word of a command is that file's name.
    std::printf("| %-5s | %-6s | %-7s | %7.3f | %5.2f | %8ju | %8.1f |\n", i == 0 ? scene.name.c_str() : "",
                i == 0 ? format.c_str() : "", libraries[i].c_str(), results[i].seconds, results[i].seconds / fasterPeer,
                std::filesystem::file_size(commands[i].back()) / 1024, results[i].peakMiB);
  }
  return results[0].seconds / fasterPeer;
}

void compareWithPeers() {
  std::puts("| scene | format | library | seconds | ratio | file KiB | peak MiB |");
  std::puts("|-------|--------|---------|--------:|------:|---------:|---------:|");
  double product = 1;
  for (const Scene& scene : kScenes) {
    for (const std::string& format : kFormats) product *= compareCase(scene, format);
  }
  // Ratios combine by multiplication: 2 and 0.5 cancel to 1, where a plain average would give
  // 1.25. Three scenes in three formats make nine factors, hence the ninth root.
  std::printf("\nGeometric mean of Vexo's ratios: %.2f\n", std::pow(product, 1.0 / (kScenes.size() * kFormats.size())));
}

// Growth is only printed for comparison with the ratio: with growth 10, a ratio near 10 means that
// time rises in proportion to the work, and a clearly larger one that it rises faster.
void compareSizes(const std::string& work, int growth, const Command& small, const Command& large) {
  const std::vector<Measurement> results = measure({small, large}, kRounds);
  std::printf("| %-23s | %6d | %7.3f | %7.3f | %5.1f | %8.1f | %7.1f |\n", work.c_str(), growth, results[0].seconds,
              results[1].seconds, results[1].seconds / results[0].seconds, results[0].peakMiB, results[1].peakMiB);
}

// Writing must come first, since the replay reads the files that the write runs leave behind. Only
// the formats that bench_tasks can replay get a second row.
void measureGrowth(const Scene& scene, const std::string& format) {
  const Command small = drawing("vexo", scene, format);
  const Command large = drawing("vexo", scene, format, kGrowth);
  compareSizes("write " + scene.name + ", " + format, kGrowth, small, large);
  if (format == "cgm" || format == "saved") {
    compareSizes("read " + scene.name + ", " + format, kGrowth, {"bench_tasks", "replay", format, small.back()},
                 {"bench_tasks", "replay", format, large.back()});
  }
  // Only the tenfold file goes; the small one stays in the directory.
  std::filesystem::remove(large.back());
}

void measureGrowth() {
  std::puts("| work                    | growth | seconds |   grown | ratio | peak MiB |   grown |");
  std::puts("|-------------------------|-------:|--------:|--------:|------:|---------:|--------:|");
  for (const Scene& scene : kScenes) {
    for (const std::string& format : kFormats) measureGrowth(scene, format);
    measureGrowth(scene, "saved");
  }
  for (const std::string store : {"file", "memory"}) {
    // The growth of 20 is stated by hand and must agree with the two counts, 1000 and 20000.
    compareSizes("1000 segments in " + store, 20, {"bench_tasks", "segments", store, "1000"},
                 {"bench_tasks", "segments", store, "20000"});
  }
}

void measureStart() {
  // bench_empty prints no time of its own, so the two are compared by elapsed time. The difference
  // of the shortest runs leaves out what any process costs to start.
  const std::vector<Measurement> results = measure({{"bench_empty"}, {"bench_tasks", "line", "line.ps"}}, 50);
  std::printf("Loading and opening the library, one line to PostScript and closing: %.1f ms beyond an empty process.\n",
              1000 * (results[1].elapsed - results[0].elapsed));
}

struct Section {
  const char* name;
  void (*run)();
};
// The names are the accepted arguments, and the order is that of a full run. measureGrowth is
// overloaded; the type of run picks the one without parameters.
constexpr Section kSections[] = {{"peers", compareWithPeers}, {"growth", measureGrowth}, {"start", measureStart}};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  // Line buffering lets each row appear as soon as it is measured, even when the output goes to a
  // file or pipe. It has to be set before the first output.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  bool ran = false;
  for (const auto& [name, run] : bench::kSections) {
    // Without an argument every section runs, with one only its namesake. Two or more arguments
    // skip them all, which leads to the usage line and status 2.
    if (argc > 2 || (argc == 2 && std::strcmp(argv[1], name) != 0)) continue;
    std::puts("");
    run();
    ran = true;
  }
  if (!ran) std::fputs("usage: benchmark [peers|growth|start]\n", stderr);
  return ran ? 0 : 2;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
