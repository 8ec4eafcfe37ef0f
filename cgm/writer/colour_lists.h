/// The lists of colours in CELL ARRAY, PATTERN TABLE and COLOUR TABLE.
#pragma once

#include "cgm/encoding.h"
#include "cgm/values.h"

namespace vexo::cgm {

/// One colour a cell, row after row, or one colour a run. Only the form in use need be given.
struct ColourList {
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t precision = 0;  ///< bits of an index or a component; 0 for the colour precision
  int32_t mode = kPlainCells;
  std::span<const int32_t> indexes;
  std::span<const Components> colours;
  std::span<const int32_t> runLengths;
};

/// The list's own precision, or the one that 0 stands for.
int32_t precisionOf(const ColourList& list);

/// Adds the representation mode and the colours, direct or indexed, to the element being written.
void putColourList(const ColourList& list, bool direct);

}  // namespace vexo::cgm
