/// The character encoding: parameters are read from the file as they are wanted. An element ends where the next
/// opcode begins, and a parameter that it lacks reads as 0 or as empty.
#pragma once

#include <string>

#include "cgm/codes.h"
#include "cgm/values.h"

namespace vexo::cgm::reader {

void resetCharacterInput();

Code readOpcode();

/// Discards what is left of the element.
void skipCharacterParameters();

bool numberFollows();
bool stringFollows();

/// Reads the substitutions that precede the name in BEGIN METAFILE, and applies them from then on.
void readIgnoreList();

/// Saturates.
int32_t cgmcharint_();
double cgmcharreal_(const RealPrecision& precision);
Components cgmcharcolr_(int32_t bits);

/// Appends the next string to `text`.
void cgmcharstring_(std::string& text);

/// Takes numbers of any width from bytes that carry six bits each.
class BitReader {
 public:
  /// Whether the element has bytes for `bits` more bits (at most 96).
  bool has(int32_t bits);
  int32_t number(int32_t bits);
  /// The bits of red, green and blue come in turn, the most significant first.
  Components colour(int32_t bits);

 private:
  int32_t bit();

  std::array<uint8_t, 32> groups_{};  ///< a ring of the bytes that have been read ahead
  size_t groupsRead_ = 0;
  size_t bitsTaken_ = 0;
};

}  // namespace vexo::cgm::reader
