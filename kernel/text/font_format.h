/// The layout of VEXO.FON, shared by the library and the tool that compiles the file.
///
/// The file is a sequence of records of 103 little-endian 32-bit words, numbered from 1. Records 1 and 2
/// hold the index: word k is the first record of font k, and word k + 1 the record after its last. Records
/// 3 and 4 hold each font's type, 0 if it is absent. A font is a record of glyph widths, one of bearings
/// (left and right packed), one of first points (numbered from 1), and then its points (x and y packed).
/// x is measured from the left edge of the glyph, y from the bottom of the cell.
#pragma once

#include <array>
#include <cstdint>

namespace vexo {

inline constexpr int kFontRecordWords = 103;

inline constexpr int kFontIndexRecord = 1;
inline constexpr int kFontTypesRecord = 3;
inline constexpr int kFirstFontRecord = 5;
using FontTable = std::array<int32_t, 2 * kFontRecordWords>;  ///< the index or the types; font k at k - 1

inline constexpr int kFontTypesMarkEntry = 200;   ///< of the index
inline constexpr int32_t kFontTypesMark = 50902;  ///< says that the records of types are there

inline constexpr int kFontHeaderRecords = 3;
inline constexpr int kMaxStrokeRecords = 99;

/// The two signed 16-bit values of a word.
struct Halves {
  int16_t high;
  int16_t low;

  bool operator==(const Halves&) const = default;
};

constexpr Halves unpackhalves_(int32_t word) { return {static_cast<int16_t>(word >> 16), static_cast<int16_t>(word)}; }

constexpr int32_t packHalves(Halves halves) { return halves.high * 65536 + static_cast<uint16_t>(halves.low); }

inline constexpr Halves kPenLift{9999, 9999};
inline constexpr Halves kGlyphEnd{1111, 1111};

/// The proportions of a font, in glyph units.
struct FontType {
  int16_t emsize;
  int16_t descent;
  int16_t ascent;
  bool outline;
};

inline constexpr FontType kBuiltinFontType{6, 2, 0, false};

/// An unknown type has the proportions of type 1.
constexpr FontType fontType(int32_t type) {
  constexpr std::array<FontType, 14> kTypes{{
      kBuiltinFontType,
      {21, 7, 6, false},
      {21, 12, 5, false},
      {15, 5, 4, true},
      {14, 5, 4, true},
      {21, 8, 6, false},
      {70, 26, 21, true},
      {400, 150, 120, true},
      {200, 75, 60, true},
      {15, 5, 4, false},
      {200, 50, 50, true},
      {200, 0, 0, true},
      {52, 16, 13, true},
      {47, 15, 12, true},
  }};
  return type >= 1 && type <= 14 ? kTypes[type - 1] : kTypes[0];
}

}  // namespace vexo
