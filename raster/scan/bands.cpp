/*
 * Keeps the lines of a page in a scratch file and later draws them one band at a time.
 * storeForBands numbers each line, chains it to the earlier lines that start in its band, and
 * fills the one page held in memory. rasterrender_ follows those chains from the top band down and
 * merges in the lines still unfinished from the band above. Everything works on lineStore, so
 * startBands must come first, and no line may be stored once rendering has begun to load other
 * pages.
 */
#include "raster/scan/bands.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "kernel/frame/life_cycle.h"
#include "kernel/frame/messages.h"
#include "kernel/frame/scratch_file.h"
#include "raster/scan/drawing.h"
#include "raster/scan/second_level.h"

namespace vexo {
namespace {

constexpr int32_t kNoLine = -1;

struct StoredLine {
  int32_t older = kNoLine;  ///< the one before it that starts in the same band
  LineWalk walk;
  int32_t colour = 0;
  int32_t number = 0;  ///< its place in the store, and so in the order of drawing
};
constexpr int32_t kLineWords = sizeof(StoredLine) / sizeof(int32_t);
constexpr int32_t kPageWords = 128;
// Rounding down keeps a line from straddling two pages, so a line's number divided by this gives
// its page and the remainder its place there.
constexpr int32_t kLinesInPage = kPageWords / kLineWords;

struct LineStore {
  int32_t unit = kAnyUnit;
  int32_t count = 0;
  // The head of each band's chain, or kNoLine while no line starts there.
  std::vector<int32_t> newestInBand;
  int32_t pageHeld = 0;  ///< from 0
  std::array<StoredLine, kLinesInPage> page;
};
LineStore lineStore;

void complain(std::string_view trouble) {
  vfwrf_(unitnumbers_.nfertr, " RASTER PRE-PROCESSOR ERROR" + std::string(trouble));
}

[[noreturn]] void giveUp(std::string_view trouble) {
  complain(trouble);
  stopProgram();
}

void checkTransfer(int status) {
  if (status != 0) giveUp(" Premature end of Scratch File ");
}

void pageflush_() {
  // Pages count from 0 but records from 1, hence the 1 added here and in pageload_.
  checkTransfer(
      platform::writeRecord(lineStore.unit, lineStore.pageHeld + 1, std::as_bytes(std::span(lineStore.page))));
}

// Loading overwrites the held page without saving it, so a page with new lines must be flushed
// beforehand.
void pageload_(int32_t page) {
  LineStore& store = lineStore;
  if (page == store.pageHeld) return;
  checkTransfer(platform::readRecord(store.unit, page + 1, std::as_writable_bytes(std::span(store.page))));
  store.pageHeld = page;
}

// The line is returned as a copy because the next call may load another page over it.
std::optional<StoredLine> storedLine(int32_t number) {
  if (number == kNoLine) return std::nullopt;
  pageload_(number / kLinesInPage);
  return lineStore.page[number % kLinesInPage];
}

/// The lines that run on out of a band, in the order in which that band drew them.
class CarryFile {
 public:
  CarryFile() {
    if (!openScratchFile(unit_, kAnyUnit, kLineWords)) giveUp(" Unable to open Scratch File ");
  }
  // The destructor deletes the file, so a copy would delete it under the other owner.
  CarryFile(const CarryFile&) = delete;
  CarryFile& operator=(const CarryFile&) = delete;
  ~CarryFile() { deleteScratchFile(unit_); }

  // Only the counts go back to 0; later lines overwrite the old records from the first.
  void clear() { written_ = read_ = 0; }
  void append(const StoredLine& line) {
    checkTransfer(platform::writeRecord(unit_, ++written_, std::as_bytes(std::span(&line, 1))));
  }
  std::optional<StoredLine> next() {
    if (read_ == written_) return std::nullopt;
    StoredLine line;
    checkTransfer(platform::readRecord(unit_, ++read_, std::as_writable_bytes(std::span(&line, 1))));
    return line;
  }

 private:
  int32_t unit_ = kAnyUnit;
  int32_t written_ = 0;
  int32_t read_ = 0;
};

/// Merges the lines that start in the band with those carried into it; both come newest first.
void drawBand(int32_t band, CarryFile& carriedIn, CarryFile& carriedOut) {
  // This file was the previous band's input and has been read to its end, so it can be reused.
  carriedOut.clear();
  std::optional<StoredLine> own = storedLine(lineStore.newestInBand[band]);
  std::optional<StoredLine> carried = carriedIn.next();
  while (own || carried) {
    const bool takeOwn = own && (!carried || own->number > carried->number);
    StoredLine line = takeOwn ? *std::exchange(own, storedLine(own->older)) : *std::exchange(carried, carriedIn.next());
    // Drawing advances the walk in this copy, and false means rows remain below the band. The copy
    // carried on therefore resumes where this band stopped.
    if (!rastersegment_(line.walk, line.colour, band * rasterstate_.bandHeight)) carriedOut.append(line);
  }
}

}  // namespace

bool startBands() {
  LineStore& store = lineStore;
  runAt(LifeEvent::Reset, closePageFile);
  store.count = store.pageHeld = 0;
  store.newestInBand.assign(rasterstate_.bandCount, kNoLine);
  if (openScratchFile(store.unit, kAnyUnit, kPageWords)) return true;
  complain(": Can't open scratch file.");
  return false;
}

void storeForBands(const LineWalk& line, int32_t colour) {
  LineStore& store = lineStore;
  // The upper end decides the band: row 250 with bands of 100 rows is band 2. A line that starts
  // below the last band is dropped before it takes a number.
  const int32_t band = line.upper.y / rasterstate_.bandHeight;
  if (band >= rasterstate_.bandCount) return;
  const int32_t number = store.count++;
  // Numbers rise by one, so a line that is not on the held page belongs to the next.
  if (number / kLinesInPage != store.pageHeld) {
    pageflush_();
    ++store.pageHeld;
  }
  store.page[number % kLinesInPage] = {std::exchange(store.newestInBand[band], number), line, colour, number};
}

void rasterrender_() {
  const RasterState& raster = rasterstate_;
  // The last page exists only in memory until now, and the first load of another would lose it.
  pageflush_();
  sendControl(RasterControl::RenderingStarts);
  std::array<CarryFile, 2> carries;
  for (int32_t band = 0; band < raster.bandCount && band * raster.bandHeight <= raster.lowestRow; ++band) {
    // The two files swap roles with each band: even bands read the first and write the second, odd
    // bands the reverse.
    drawBand(band, carries[band % 2], carries[1 - band % 2]);
    sendControl(RasterControl::RenderingDone);
  }
}

void closePageFile() { deleteScratchFile(lineStore.unit); }

}  // namespace vexo
