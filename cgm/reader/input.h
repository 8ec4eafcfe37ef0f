/// The metafile being read: its bytes, what it has declared, and how findings about it are reported.
#pragma once

#include <cstdint>
#include <span>

#include "cgm/checks.h"
#include "cgm/descriptors.h"

namespace vexo::cgm::reader {

/// How virtual device coordinates become user coordinates.
enum class MapOption : int32_t { TrueSize = 1, FitWindow = 2, KeepTransform = 3 };

struct Control {
  MapOption mapOption = MapOption::TrueSize;
  bool checking = false;               ///< parameters are checked as they are decoded
  bool stopAtError = false;            ///< an element's first error ends its decoding
  Severity severity = Severity::None;  ///< the worst finding about the current element
  bool malformed = false;              ///< the current element could not be decoded

  bool failed() const { return severity >= Severity::Error; }
  bool givenUp() const { return severity == Severity::Fatal || (stopAtError && failed()); }
};
inline Control cgmcontrol_;

inline Descriptors cgmdescriptors_;

/// The most bytes in a binary element with its header, or in one parameter of the character encoding.
inline constexpr size_t kLongestPiece = 4096;

/// Reports a finding and raises the element's severity. A fatal one closes the metafile and is the element's last.
Severity cgmerror_(Message finding);

/// Reports that the element cannot be decoded, unless it has failed already.
void reportMalformed();

/// Takes over the file connected to a unit, first closing any earlier metafile. Failure is fatal.
bool cgmopenstream_(int32_t unit);

/// Closes the stream and marks no metafile open.
void cgmabandon_();

inline constexpr int32_t kNoByte = -1;

/// The next byte, or kNoByte when there is none, which is left for the caller to report.
int32_t nextByte();

/// Up to `count` of the bytes still to be read, which are left to be read.
std::span<const uint8_t> upcomingBytes(size_t count);

/// Fills `bytes`; false when the file has too few.
bool nextBytes(std::span<uint8_t> bytes);

/// Reports why a byte that was needed is missing. That is fatal.
void reportMissingByte();

}  // namespace vexo::cgm::reader
