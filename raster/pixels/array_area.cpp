/*
 * Finds the pixels of a rectangle in a program's array and reads or writes them one at a time. The
 * kind in pixelstate_ selects which axis is contiguous and which are reversed, and the runs built
 * from it give offsets that add up to an element number. For packed arrays that number is split
 * into a word and a field within the word, using the packing in the same state.
 */
#include "raster/pixels/array_area.h"

#include <algorithm>
#include <array>

#include "kernel/frame/errors.h"

namespace vexo {
namespace {

struct PixelKind {
  bool xFastest, xReversed, yReversed;
};
constexpr std::array<PixelKind, kPixelKinds> kKinds = {{
    {true, false, false},
    {false, false, false},
    {true, true, false},
    {false, false, true},
    {true, false, true},
    {false, true, false},
    {true, true, true},
    {false, true, true},
}};

const PixelKind& currentKind() { return kKinds[pixelstate_.kind - 1]; }

// A reversed run starts from the far end and steps down: first 2 in a dimension of 10 becomes 9,
// then 8, 7 and so on.
IndexRun runOf(int32_t first, int32_t count, int32_t dimension, bool reversed, int64_t stride) {
  return reversed ? IndexRun{dimension - first + 1, count, -1, stride} : IndexRun{first, count, 1, stride};
}

// The shift is done in 64 bits so that a count of 32 gives all ones; shifting a 32-bit value by 32
// is undefined.
uint32_t lowBits(int32_t count) { return static_cast<uint32_t>((uint64_t{1} << count) - 1); }

// With 4 fields of 8 bits, element 5 is field 1 of its word: a shift of 16 when the high field
// comes first, otherwise 8.
int32_t shiftOf(int64_t element) {
  const PixelState& packing = pixelstate_;
  const auto field = static_cast<int32_t>(element % packing.fieldsPerWord);
  const bool highFirst = packing.packingOrder == PackingOrder::HighFirst;
  return (highFirst ? packing.fieldsPerWord - 1 - field : field) * packing.fieldWidth;
}

}  // namespace

bool ArrayArea::check(const int32_t* array) const {
  if (std::min({nx, ny, firstX, firstY, width, height}) < 1) {
    vexoer_(Message::BadPixelArea);
    return false;
  }
  // The first test has made every number at least 1, so these differences cannot overflow.
  // Dimension 10 and first index 8 leave room for 3.
  if (array == nullptr || width > nx - firstX + 1 || height > ny - firstY + 1) {
    vexoer_(Message::AreaOutsideArray);
    return false;
  }
  return true;
}

IndexRun ArrayArea::xRun() const {
  return runOf(firstX, width, nx, currentKind().xReversed, currentKind().xFastest ? 1 : ny);
}

IndexRun ArrayArea::yRun() const {
  return runOf(firstY, height, ny, currentKind().yReversed, currentKind().xFastest ? nx : 1);
}

int32_t packedPixel(const int32_t* array, int64_t element) {
  const auto word = static_cast<uint32_t>(array[element / pixelstate_.fieldsPerWord]);
  return static_cast<int32_t>(word >> shiftOf(element) & lowBits(pixelstate_.bitsUsed));
}

void storePixel(int32_t* array, int64_t element, int32_t value) {
  if (pixelstate_.fieldWidth == 0) {
    array[element] = value;
    return;
  }
  int32_t& word = array[element / pixelstate_.fieldsPerWord];
  // The mask spans the whole field, not just the bits used, so the field's spare bits are replaced
  // too while its neighbours keep theirs.
  const uint32_t field = lowBits(pixelstate_.fieldWidth) << shiftOf(element);
  const uint32_t bits = static_cast<uint32_t>(value) << shiftOf(element);
  word = static_cast<int32_t>((static_cast<uint32_t>(word) & ~field) | (bits & field));
}

}  // namespace vexo
