/*
 * Writes a list of colours into the current element: its representation mode first, then its
 * entries as the encoding lays them out. Binary output counts cells to pad each row; the rest goes
 * entry by entry or as one bit stream, without regard to rows.
 */
#include "cgm/writer/colour_lists.h"

#include "cgm/writer/encoders.h"
#include "cgm/writer/output.h"

namespace vexo::cgm {
namespace {

/// Hides whether the entries of a list are indexes or direct colours.
struct Entries {
  const ColourList& list;
  bool direct;
  int32_t bits;

  size_t size() const { return direct ? list.colours.size() : list.indexes.size(); }
  void put(size_t i) const { direct ? cgmodircolr_(list.colours[i], bits) : putUnsigned(list.indexes[i], bits); }
  void put(size_t i, BitStream& stream) const {
    direct ? stream.putColour(list.colours[i], bits) : stream.putNumber(list.indexes[i], bits);
  }
};

/// Every row ends on an even byte, and a plain one starts on one.
void putBinaryRows(const Entries& entries) {
  const ColourList& list = entries.list;
  const bool runs = list.mode != kPlainCells;
  if (!runs) cgmopad_();
  int64_t filled = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (runs) cgmoint_(list.runLengths[i]);
    entries.put(i);
    filled += runs ? list.runLengths[i] : 1;
    // With 5 columns, runs of 3 and 2 reach 5 and pad after the second. An excess is dropped, not
    // carried over, so a run must end with its row.
    if (filled >= list.columns) {
      cgmopad_();
      filled = 0;
    }
  }
}

void putBitStream(const Entries& entries) {
  BitStream stream;
  for (size_t i = 0; i < entries.size(); ++i) entries.put(i, stream);
  stream.finish();
}

void putRunLength(const Entries& entries, int32_t length) {
  if (entries.direct || entries.list.mode == kCharacterRuns) return cgmoint_(length);
  // The length is packed at the width of an index, in a stream of its own.
  BitStream stream;
  stream.putNumber(length, entries.bits);
  stream.finish();
}

}  // namespace

int32_t precisionOf(const ColourList& list) {
  return list.precision != 0 ? list.precision : cgmostate_.colourPrecision;
}

void putColourList(const ColourList& list, bool direct) {
  const Entries entries{list, direct, precisionOf(list)};
  putUnsigned(list.mode, entries.bits);
  if (cgmostate_.binary()) return putBinaryRows(entries);
  if (list.mode == kBitStreamCells) return putBitStream(entries);
  for (size_t i = 0; i < entries.size(); ++i) {
    entries.put(i);
    // The length follows its colour here, whereas the binary form puts it first.
    if (list.mode != kPlainCells) putRunLength(entries, list.runLengths[i]);
  }
}

}  // namespace vexo::cgm
