/// The marks and numbers of the two encodings that the writer and the interpreter must agree on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexo::cgm {

// The bits of a number's bytes in the character encoding.
inline constexpr uint32_t kDataByte = 0x40;
inline constexpr uint32_t kMoreBytes = 0x20;
inline constexpr uint32_t kNegative = 0x10;
inline constexpr uint32_t kExponentFollows = 0x08;
inline constexpr int kBitsPerByte = 5;
inline constexpr int kIntegerLeadBits = 4;
inline constexpr int kMantissaLeadBits = 3;  ///< one bit is kept to say that an exponent follows

/// A lower byte is an opcode by itself.
inline constexpr int32_t kFirstTwoByteOpcode = 0x30;

/// The delimiters of a string in the character encoding.
inline constexpr std::string_view kStartOfString = "\x1BX";
inline constexpr std::string_view kEndOfString = "\x1B\\";

// The binary encoding.
inline constexpr int32_t kEnumerationBits = 16;
inline constexpr uint32_t kLongForm = 31;   ///< as an element's length it announces partitions
inline constexpr size_t kLongString = 255;  ///< likewise as a string's
inline constexpr uint32_t kLongestPartition = 0x7FFF;
inline constexpr uint32_t kMorePartitions = 0x8000;
inline constexpr int32_t kSetClass = -1;  ///< in an element list, the class of an entry that names a set

/// Representation modes of colour lists. Binary mode 0 is a colour a cell and 1 is runs, the reverse of the standard:
/// stored files rely on that.
inline constexpr int32_t kPlainCells = 0;
inline constexpr int32_t kBinaryRuns = 1;
inline constexpr int32_t kBitStreamCells = 1;  ///< this and the next two belong to the character encoding
inline constexpr int32_t kCharacterRuns = 2;
inline constexpr int32_t kBitStreamRuns = 3;

/// What follows each point of a POLYGON SET: it describes the edge that leaves the point.
enum class EdgeFlag : int32_t { Invisible, Visible, CloseInvisible, CloseVisible };

}  // namespace vexo::cgm
