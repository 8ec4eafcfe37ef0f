/// What belongs to the library as a whole: its version, its I/O units and the words of its companion libraries.
#pragma once

#include <array>
#include <cstdint>

namespace vexo {

struct Version {
  int32_t majorNumber = 0;  ///< one digit, as is the minor number
  int32_t minorNumber = 0;
  int32_t suffix = 0;  ///< a character code, shown only when it is a letter
  int32_t patch = 0;   ///< 0 to 99
};
inline constexpr char kEditionLetter = 'C';
inline constexpr Version libversion_ = {6, 0, 'e', 0};

inline constexpr int32_t kLowestUnit = 1;
inline constexpr int32_t kHighestUnit = 99;
inline constexpr int32_t kStandardInputUnit = 5;
inline constexpr int32_t kStandardOutputUnit = 6;
/// In place of a unit: take a free one when the file is opened.
inline constexpr int32_t kAnyUnit = -1;

constexpr bool isUnitNumber(int32_t unit) { return unit >= kLowestUnit && unit <= kHighestUnit; }

/// The units that VEXO.CON can set, named after their keys.
struct UnitNumbers {
  int32_t nfmess = kAnyUnit;  ///< message file
  int32_t nfertr = 0;         ///< errors and traces; 0 is the console
  int32_t nfsdf = kAnyUnit;   ///< segment archives
  int32_t ndevic = 0;         ///< device output; 0 is the default channel
  int32_t nsavdf = 7;         ///< saved drawings
  int32_t nffont = kAnyUnit;  ///< font file
  int32_t nficon = kAnyUnit;  ///< image files
  int32_t nfstat = kAnyUnit;  ///< saved states
};
inline UnitNumbers unitnumbers_;

/// Kept for the companion libraries; each nomination makes the words negative.
inline std::array<int32_t, 3> companionstate_{};

}  // namespace vexo
