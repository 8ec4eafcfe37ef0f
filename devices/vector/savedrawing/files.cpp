/*
 * Keeps up to eight saved drawings in a table, found by unit number, so that a file can be read on
 * from where an earlier call left it. Selecting a unit that is not held takes over a slot and
 * reads the header, which sets the type and level and leaves the input before the first segment.
 * Forgetting a file rewinds its unit, so the next selection reads the header afresh.
 */
#include "devices/vector/savedrawing/files.h"

#include <utility>

#include "devices/vector/savedrawing/tokenizer.h"
#include "kernel/io/units.h"
#include "kernel/state/drawing_reader.h"

namespace vexo::savedrawing {
namespace {

struct FileTable {
  std::array<DrawingFile, 8> slots;
  int64_t uses = 0;
};

FileTable& fileTable() {
  static FileTable table;
  if (!std::exchange(drawingFilesKnown, true)) table = {};
  return table;
}

bool skipTitle(Input& input) {
  for (int c = input.take(); c >= 0; c = input.take()) {
    if (c == '*' && input.skip('.')) return true;
  }
  return false;
}

/// The unit has been rewound.
bool readHeader(DrawingFile& file, int unit) {
  file = {.input = Input(unit), .lastUse = file.lastUse};
  const int version = file.input.skip('A') ? file.input.take() - '0' : 0;
  if (version < 1 || version > 2 * kTitledVersions) return false;
  // Versions 1 and 2 are the type itself; 3 and 4 are the same types with a level and title, so 4
  // gives 4 - 2 = 2, a picture.
  file.type = static_cast<FileType>(version > kTitledVersions ? version - kTitledVersions : version);
  if (version <= kTitledVersions) return true;

  Tokenizer tokens(file.input);
  if (!tokens.readFields("iYiZi")) return false;
  file.level = std::clamp(tokens.fields().integer(0), 0, kNewestLevel);
  return skipTitle(file.input);
}

bool openFile(DrawingFile& file, int unit) {
  drawingfileforget_(file);
  platform::rewindUnit(unit);  // a pipe cannot, but can still be read once
  return readHeader(file, unit) || file.fault(Message::FileHeaderUnreadable);
}

}  // namespace

DrawingFile* selectdrawingfile_(int32_t channel, StartAt start, FileType expected) {
  if (channel != 0 && !isUnitNumber(channel)) {
    vexoer_(Message::BadInputUnit);
    return nullptr;
  }
  const int unit = channel == 0 ? kStandardInputUnit : channel;
  FileTable& table = fileTable();
  const auto held = std::ranges::find(table.slots, unit, [](const DrawingFile& file) { return file.input.unit(); });
  const bool known = held != table.slots.end();
  // A free slot has `lastUse` 0 and a selected one at least 1, so free slots go first, then the
  // file unused for longest.
  DrawingFile& file = known ? *held : *std::ranges::min_element(table.slots, {}, &DrawingFile::lastUse);

  const bool stays = start == StartAt::WhereItStands && !file.atEnd;
  if (!(known ? stays || rewinddrawingfile_(file) : openFile(file, unit))) {
    // Frees the slot, so that the next call opens the unit anew instead of finding a half-read
    // file.
    drawingfileforget_(file);
    return nullptr;
  }
  file.lastUse = ++table.uses;
  if (file.type == FileType::Picture && expected == FileType::Drawing) warn(Message::DrawingIsPicture);
  return &file;
}

bool rewinddrawingfile_(DrawingFile& file) {
  const int unit = file.input.unit();
  return (platform::rewindUnit(unit) == 0 && readHeader(file, unit)) || file.fault(Message::DrawingNotRewound);
}

void drawingfileforget_(DrawingFile& file) {
  if (file.input.unit() != 0) platform::rewindUnit(file.input.unit());
  file = DrawingFile();
}

void forgetDrawingFiles() {
  for (DrawingFile& file : fileTable().slots) drawingfileforget_(file);
}

}  // namespace vexo::savedrawing
