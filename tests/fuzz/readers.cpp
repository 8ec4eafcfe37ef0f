#include "tests/fuzz/readers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "vexo.h"

namespace vexo::fuzz {
namespace {

constexpr int kCharacterEncoding = 1, kBinaryEncoding = 2;
constexpr int kFitWindow = 2, kCheckEverything = 2;

/// Runs one stream reader on a file, as a program would.
template <typename Read>
void withStream(const char* file, Read read) {
  const VStream stream = vFopen(file, "r");
  if (stream == nullptr) return;
  read(stream);
  vFclose(stream);
}

void readCharacterMetafile(const char* file) {
  withStream(file, [](VStream s) { vCGMInterpreter(kCharacterEncoding, s, 0, kFitWindow, kCheckEverything); });
}

void readBinaryMetafile(const char* file) {
  withStream(file, [](VStream s) { vCGMInterpreter(kBinaryEncoding, s, 0, kFitWindow, kCheckEverything); });
}

void readSavedDrawing(const char* file) {
  withStream(file, [](VStream s) {
    int state = 0;
    VPoint2D size{};
    vEnqSavdraDimension(s, &state, &size);
    std::array<int, 16> segments{};
    int count = 0;
    vEnqSavdraSegList(s, segments.data(), static_cast<int>(segments.size()), &count);
    vGetDrawing(s, -1, kFitWindow, 0);
    vGetend();
  });
}

void readSegmentArchive(const char* file) {
  vSetSegMode(1);
  withStream(file, vRetrieveSegs);
  vDrawSeg(-1);
}

/// Small enough to keep each run quick, large enough for every fixture's image.
constexpr int kImageCapacity = 1 << 16;

void readImage(const char* file) {
  int kind = 0, width = 0, height = 0, bits = 0, colours = 0;
  vEnqImageFile(file, &kind, &width, &height, &bits, &colours);
  std::vector<int> pixels(kImageCapacity);
  for (const int option : {1, 2}) {
    vGetImageFile(kind, file, option, 16, 255, &width, &height, kImageCapacity, pixels.data());
  }
}

/// The support files are read as the library opens; text and a report then use what they gave.
void useSupportFiles(const char*) {
  vDummy();
  vSetCharSize(3, 3);
  for (int font = 0; font <= 13; ++font) {
    vSetCharFont(font);
    vMoveTo2D(10, 10 + 5 * font);
    vDisplayStr("Ag*E2*Ai*Ix*A\304\337\177");
  }
  vSetLineWidth(-1);
}

constexpr std::array kReaders = {
    Reader{"cgm-character", "input.cgm", readCharacterMetafile},
    Reader{"cgm-binary", "input.cgm", readBinaryMetafile},
    Reader{"saved-drawing", "input.sav", readSavedDrawing},
    Reader{"segment-archive", "input.arc", readSegmentArchive},
    Reader{"bmp", "input.bmp", readImage},
    Reader{"xwd", "input.xwd", readImage},
    Reader{"icon", "input.ico", readImage},
    Reader{"png", "input.png", readImage},
    Reader{"jpeg", "input.jpg", readImage},
    Reader{"settings", "VEXO.CON", useSupportFiles, true},
    Reader{"messages", "VEXO.MES", useSupportFiles, true},
    Reader{"fonts", "VEXO.FON", useSupportFiles, true},
};

/// As a program that fills areas gives the library.
constexpr int kWorkspaceWords = 1 << 18;

}  // namespace

std::span<const Reader> readers() { return kReaders; }

const Reader* findReader(std::string_view name) {
  const auto* found = std::ranges::find(kReaders, name, &Reader::name);
  return found == kReaders.end() ? nullptr : found;
}

void readInput(const Reader& reader, std::span<const uint8_t> input) {
  const std::string file(reader.file);
  if (FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fwrite(input.data(), 1, input.size(), out);
    std::fclose(out);
  }
  vOpenVexo();
  // Messages are composed and written, though to a file of their own rather than the console.
  const VStream messages = vFopen("messages.out", "w");
  vSetErrorFile(messages);
  vSetMaxErrorLimit(-1);
  vSetWorkspaceLimit(kWorkspaceWords);
  if (!reader.supportFile) vDummy();
  reader.read(file.c_str());
  vSetErrorFile(nullptr);
  vFclose(messages);
  vCloseVexo();
  // A support file left behind would change every later run of another reader.
  if (reader.supportFile) std::remove(file.c_str());
}

}  // namespace vexo::fuzz
