/// The lists of colours in CELL ARRAY, PATTERN TABLE and COLOUR TABLE.
#include "cgm/reader/binary_input.h"
#include "cgm/reader/character_input.h"
#include "cgm/reader/decoders.h"
#include "cgm/reader/input.h"
#include "cgm/reader/parameters.h"

namespace vexo::cgm::reader {
namespace {

// Hands the condition back, so that a caller can report and stop in one step.
bool requireSize(bool holds) {
  if (!holds) cgmerror_(Message::CgmColourListSize);
  return holds;
}

/// Reads a list into cgmcells_, whether its entries are indexes or direct colours.
struct ListReader {
  // Chooses between the two forms of Colour; `bits` is then the width of an index or of each
  // component.
  bool direct;
  int32_t bits;
  Checker* checker;  ///< null when nothing is checked

  Colour get() const { return direct ? Colour{.direct = cgmgetdirectcolr_(bits)} : Colour{.index = getUnsigned(bits)}; }

  // False means that the list is full, and the callers stop reading at that. A colour that the
  // checker objects to is still stored, which keeps later entries in their places.
  bool add(const Colour& colour) const {
    if (!requireSize(std::ssize(cgmcells_.colours) < kMostColours)) return false;
    if (checker) checker->colour(colour, Message::CgmColourList);
    cgmcells_.colours.push_back(colour);
    return true;
  }

  int32_t runLength() const {
    const int32_t length = cgmgetint_();
    if (checker) checker->parameter({Kind::Integer, Check::Integer}, length);
    return length;
  }

  void plain() const {
    while (moreNumbers()) {
      if (!add(get())) return;
    }
  }

  /// Indexes stop at `cells`, because the bits that complete the last byte could pass for more of them.
  void bitStream(int64_t cells) const {
    BitReader stream;
    // Three indexes of 3 bits take two bytes, 12 bits, and the 3 left over would look like a
    // fourth. A direct colour needs all three components at once, 96 bits at the widest, which is
    // as much as has() can look ahead.
    while (direct ? stream.has(3 * bits) : std::ssize(cgmcells_.colours) < cells && stream.has(bits)) {
      if (!add(direct ? Colour{.direct = stream.colour(bits)} : Colour{.index = stream.number(bits)})) return;
    }
  }

  /// Each run is entered once, or as often as it is long.
  void characterRuns(bool expand) const {
    while (moreNumbers()) {
      const Colour colour = get();
      const int32_t length = runLength();
      // When runs are expanded, a length of zero or less enters nothing, and a huge one ends at
      // the limit in add().
      for (int32_t n = expand ? length : 1; n > 0; --n) {
        if (!add(colour)) return;
      }
    }
  }

  void binaryRows(int32_t columns, int32_t rows, bool runs) const {
    for (int32_t row = 0; row < rows && columns > 0 && moreNumbers(); ++row) {
      if (!runs || row > 0) cgmbinalign_();
      // A row ends once its runs cover the columns: with 5 columns, runs of 3 and 2 make two
      // entries and finish it. The sum is 64 bits wide, so a very long run cannot overflow it.
      for (int64_t filled = 0; filled < columns && moreNumbers();) {
        // Here the length precedes the colour, the reverse of characterRuns, so this line has to
        // come before get().
        filled += runs ? runLength() : 1;
        if (!add(get())) return;
      }
    }
  }

  /// These two return whether the list has one colour a cell.
  bool binaryCells(int32_t columns, int32_t rows) const {
    const int32_t mode = getUnsigned(bits);
    if (mode == kPlainCells || mode == kBinaryRuns) binaryRows(columns, rows, mode == kBinaryRuns);
    return mode == kPlainCells;
  }

  bool characterCells(int64_t cells, bool expandRuns) const {
    const int32_t mode = cgmgetint_();
    if (mode == kPlainCells) {
      plain();
    } else if (mode == kBitStreamCells) {
      bitStream(cells);
    } else if (mode == kCharacterRuns || (mode == kBitStreamRuns && direct)) {
      characterRuns(expandRuns);
    } else if (mode != kBitStreamRuns) {
      cgmerror_(Message::CgmColourList);
    }
    return mode == kPlainCells || mode == kBitStreamCells;
  }
};

void clearCells() {
  cgmcells_.colours.clear();
  // Zero dimensions tell that no full grid of cells is present, whatever `colours` holds.
  cgmcells_.columns = cgmcells_.rows = 0;
}

}  // namespace

void cgmgetcolrlist_(Code element, Values leading, Checker& checker) {
  const Descriptors& d = cgmdescriptors_;
  // The last three leading values are columns, rows and precision, whatever an element has before
  // them.
  const auto columns = std::get<int32_t>(leading.last(3)[0]), rows = std::get<int32_t>(leading.last(3)[1]);
  const auto precision = std::get<int32_t>(leading.back());
  clearCells();
  if (!requireSize(precision >= 0 && precision <= kWidestPrecision)) return;

  // A precision of 0 selects the one declared for colours in general.
  const ListReader list{d.directColour, precision != 0 ? precision : d.colourPrecision,
                        cgmcontrol_.checking ? &checker : nullptr};
  // Widened first, since 65536 columns by 65536 rows would already overflow 32 bits.
  const int64_t cells = int64_t{columns} * rows;
  const bool colourPerCell = d.binary() ? list.binaryCells(columns, rows) : list.characterCells(cells, false);
  if (element != Code::CellArray || !colourPerCell || cgmcontrol_.failed()) return;
  // Spare colours are tolerated but missing ones are not, so whoever finds nonzero dimensions can
  // index every cell.
  if (!requireSize(columns >= 1 && rows >= 1 && cells <= std::ssize(cgmcells_.colours))) return;
  cgmcells_.columns = columns;
  cgmcells_.rows = rows;
}

void getColourTable(Values leading) {
  clearCells();
  const ListReader list{true, cgmdescriptors_.colourPrecision, nullptr};
  if (cgmdescriptors_.binary()) {
    list.plain();
  } else {
    // Runs are expanded because each colour fills the next table index. The cell count of 0 has no
    // effect, as only indexes in a bit stream are limited by it.
    list.characterCells(0, true);
  }
  const int64_t first = std::get<int32_t>(leading[0]);
  // Tests the index of the last entry: 6 colours from index 250 end at 255. After a failure the
  // size is not reported again.
  if (!cgmcontrol_.failed()) requireSize(first >= 0 && first + std::ssize(cgmcells_.colours) - 1 <= kMostColours);
}

}  // namespace vexo::cgm::reader
