// The work that is measured for Vexo alone: reading drawings back, keeping segments, and starting up.

#include <cstdlib>
#include <string_view>

#include "bench/stopwatch.h"
#include "bench/vexo_run.h"

namespace bench {
namespace {

/// Replays a file on the null device, so that the time is the reader's and the kernel's.
bool replay(std::string_view format, const char* path) {
  constexpr int kBinary = 2, kToFitWindow = 2, kAllSegments = -1, kWordsForFills = 10000;
  openVexo();
  vDummy();
  const VStream stream = vFopen(path, "r");
  if (stream == nullptr) return false;
  // Every format name other than cgm is read as a saved drawing.
  if (format == "cgm") {
    vCGMInterpreter(kBinary, stream, 0, kToFitWindow, 0);
  } else {
    vSetWorkspaceLimit(kWordsForFills);
    vGetDrawing(stream, kAllSegments, kToFitWindow, 0);
  }
  return closeVexo();
}

// Creates, redraws and deletes the segments in three separate passes, so that each redraw finds
// the full number in the store and deletion starts from a full one.
bool openRedrawAndDelete(std::string_view store, int count) {
  constexpr int kWordsInSegment = 256, kStoreAlone = 2;
  openVexo();
  vDummy();
  if (store == "memory") {
    // Allows two blocks of 256 words for each segment, and twice that for the whole workspace.
    // With 1000 segments that is 512000 and 1024000 words; the larger figure stays within an int
    // up to about two million segments.
    const int words = 2 * kWordsInSegment * count;
    vSetWorkspaceLimit(2 * words);
    vDefineSegWorkspace(words);
  }
  vSetSegMode(kStoreAlone);
  for (int segment = 1; segment <= count; ++segment) {
    vOpenSeg(segment);
    // The remainder keeps x between 0 and 99 however many segments there are. The ten steps of (1,
    // 2) then end 10 to the right and 20 above the start.
    vMoveTo2D(static_cast<float>(segment % 100), 10);
    for (int step = 0; step < 10; ++step) vDrawLineBy2D(1, 2);
    vCloseSeg();
  }
  for (int segment = 1; segment <= count; ++segment) vDrawSeg(segment);
  for (int segment = 1; segment <= count; ++segment) vDeleteSeg(segment);
  return closeVexo();
}

// A single line makes the drawing itself negligible, so what remains is the cost of opening the
// library, the device and its file, and closing them.
bool drawOneLine(const char* path) {
  openVexo();
  vEpsexp(100, 100, 0, 0, 0, nullptr);
  vSetDeviceFilename(path, 0);
  vDrawLineTo2D(50, 50);
  return closeVexo();
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  // The empty default matches no task, so a call without arguments falls through to the usage
  // line, as does a wrong number of arguments.
  const std::string_view task = argc > 1 ? argv[1] : "";
  // Only the work inside the lambda is timed. The time that timed prints is what the benchmark
  // reads back.
  if (task == "replay" && argc == 4) return timed([&] { return replay(argv[2], argv[3]); });
  if (task == "segments" && argc == 4) return timed([&] { return openRedrawAndDelete(argv[2], std::atoi(argv[3])); });
  if (task == "line" && argc == 3) return timed([&] { return drawOneLine(argv[2]); });
  std::fprintf(stderr, "usage: %s replay cgm|saved FILE, or segments file|memory COUNT, or line FILE\n", argv[0]);
  return 2;
}
