/// The saved-drawing format, as the writer and the reader share it: its records, its grid and its commands.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vexo::savedrawing {

/// A record is a line: two digits that count the columns in use, the data, and blanks.
inline constexpr int kRecordLength = 72;
inline constexpr int kLengthDigits = 2;
/// Stands before every segment and before the end.
inline constexpr std::string_view kMarkerRecord = "03*";

enum class FileType : int32_t { Drawing = 1, Picture = 2 };
/// A header's version digit is the file type, plus this when a level and a title follow.
inline constexpr int kTitledVersions = 2;
inline constexpr int32_t kNewestLevel = 6;

/// Steps over the larger side of the drawing area. A coordinate is stored as this less its steps from the origin.
inline constexpr int32_t kGridSteps = 500000;
/// Lengths are stored in hundredths of a step, and the drawing area in hundredths of a device unit.
inline constexpr double kLengthFactor = 100;
inline constexpr float kTextAngleFactor = 10;
/// How a string's anchor was placed: by the transformation, as the program gave it, or as the program gave the first
/// line of the text block whose later line the string is. Readers that know only the first two take any other value
/// as the second.
enum class AnchorPlacing : int32_t { Transformed, AsGiven, LaterBlockLine };
/// Broken-line and hatch styles up to this one carry their definitions.
inline constexpr int32_t kLastDefinedStyle = 16;
/// A fill in a hatch style that the program defined names the style up to 16 that it repeats, with the program's
/// definition, whose angle is written this many degrees further round: the same lines to any reader, and to this one
/// the sign that the definition belongs to the drawing, which a picture then replays too.
inline constexpr float kProgramsHatchTurns = 720;
constexpr int32_t hatchCarrying(int32_t style) { return (style - 1) % kLastDefinedStyle + 1; }

/// A point is stored as the coordinates that differ from the last point of its channel.
enum Channel : uint8_t { kPenChannel, kCentreChannel, kVertexChannel, kCellChannel, kChannelCount };

/// What a character cell says of the character that follows: none (what follows is the string's own, as its
/// underline), a cell, or a cell of the built-in font, whose end is tested short.
enum class CellKind : int32_t { None, Cell, BuiltinCell };

/// A command is a class letter and a digit.
constexpr uint16_t spelt(char letter, char digit) { return static_cast<uint16_t>(letter << 8 | digit); }

enum class Code : uint16_t {
  NewPicture = spelt('B', '1'),
  EndOfDrawing,
  BeginSegment,
  ExtendSegment,
  DrawingArea,
  EndSegment,
  EndHeader,
  NewDrawing,

  DefinePen = spelt('C', '1'),
  EndPen,
  SegmentVisibility,
  SegmentMark,
  SegmentSensitivity,
  SegmentReference = spelt('C', '9'),

  OldSolid = spelt('D', '1'),
  OldBrokenLine,
  OldRunningDashes,
  OldFittedDashes,
  OldPen,
  HardwareSize,
  HardwareFrame,
  MixedFrame,

  Line = spelt('E', '1'),
  Move,
  Dot,
  Marker,
  Text,
  Character,
  ArcCentre,
  ArcAnticlockwise,
  ArcClockwise,

  Fill = spelt('F', '1'),
  SolidLine,
  ImageHeader,
  ImageRows,
  StringAnchor,
  StringEnd,
  CharacterCell,
  StringFrame,

  Visibility = spelt('G', '1'),
  BrokenLine,
  DashedLine,
  Width,
  LineEnd,
  Colour,
  PenType,
  DefineColour,
  PenNumber,
};

constexpr char letterOf(Code code) { return static_cast<char>(static_cast<uint16_t>(code) >> 8); }
constexpr char digitOf(Code code) { return static_cast<char>(code); }

/// Where a command stands, as bits.
enum Place : uint8_t { kBetweenSegments = 1, kInHeader = 2, kInBody = 4 };

/// The format levels from `first` to `last`, as bits. Later levels count as the newest.
constexpr uint8_t levels(int first, int last = kNewestLevel) {
  return static_cast<uint8_t>((2 << last) - (1 << first));
}

struct CommandForm {
  Code code;
  /// i an integer, n one that is not negative, s a style (from -1), o an integer that may be absent, r a real,
  /// x a real of eight digits; X, Y, Z separators; p a pen point, c a centre; t a text item; d a dash pattern,
  /// b one if the style has it; f the hatch and polygons of a fill; k a character cell's kind and, for a cell, its
  /// three points and where its baseline lies between the first and the third.
  std::string_view fields;
  uint8_t places = 0;  ///< none for the commands that only follow a marker record
  uint8_t levels = savedrawing::levels(0);
};

inline constexpr uint8_t kInSegment = kInHeader | kInBody;
inline constexpr uint8_t kOutsideHeader = kBetweenSegments | kInBody;

inline constexpr auto kCommands = std::to_array<CommandForm>({
    {Code::NewPicture, "", kBetweenSegments},
    {Code::EndOfDrawing, ""},
    {Code::BeginSegment, "i"},
    {Code::ExtendSegment, "i"},
    {Code::DrawingArea, "rYrZix"},  // width, height, paper mode, resolution
    {Code::EndSegment, "n", kInBody},
    {Code::EndHeader, "", kInHeader},
    {Code::NewDrawing, "", kBetweenSegments},

    {Code::DefinePen, "iYrZi", kOutsideHeader},  // pen, width, type
    {Code::EndPen, "iYrZi", kOutsideHeader},
    {Code::SegmentVisibility, "oYi", kOutsideHeader},
    {Code::SegmentMark, "oYi", kOutsideHeader},
    {Code::SegmentSensitivity, "oYi", kOutsideHeader},
    {Code::SegmentReference, "i", kOutsideHeader, levels(1)},

    {Code::OldSolid, "", kInSegment, levels(0, 0)},
    {Code::OldBrokenLine, "s", kInSegment, levels(0, 0)},
    {Code::OldRunningDashes, "rYrZr", kInSegment, levels(0, 0)},  // repeat, dash, dot
    {Code::OldFittedDashes, "rYrZr", kInSegment, levels(0, 0)},
    {Code::OldPen, "nYrZi", kInSegment, levels(0, 0)},  // colour, width, type
    {Code::HardwareSize, "iYi", kInSegment, levels(0, 0) | levels(4)},
    {Code::HardwareFrame, "rYrYrYr", kInSegment},  // width, height, angle, italic angle
    {Code::MixedFrame, "rYrYrYr", kInSegment},

    {Code::Line, "p", kInBody},
    {Code::Move, "p", kInBody},
    {Code::Dot, "r", kInBody},
    {Code::Marker, "n", kInBody},
    {Code::Text, "t", kInBody},
    {Code::Character, "n", kInBody},
    {Code::ArcCentre, "c", kInBody},
    {Code::ArcAnticlockwise, "p", kInBody},
    {Code::ArcClockwise, "p", kInBody},

    {Code::Fill, "sf", kInBody, levels(1)},
    {Code::SolidLine, "p", kInBody, levels(3)},
    {Code::ImageHeader, "iXiXiXnXn", kInBody, levels(6)},  // form, x, y, width, height
    {Code::ImageRows, "", kInBody, levels(6)},             // the rows are read one by one
    {Code::StringAnchor, "iXp", kInBody, levels(6)},       // how it was placed, anchor
    {Code::StringEnd, "", kInBody, levels(6)},
    {Code::CharacterCell, "k", kInBody, levels(6)},  // kind; its bottom start and end, top start, baseline
    {Code::StringFrame, "rYr", kInBody, levels(6)},  // direction and slant on the paper, in tenths of a degree

    {Code::Visibility, "i", kInSegment, levels(1)},
    {Code::BrokenLine, "sb", kInSegment, levels(1)},
    {Code::DashedLine, "d", kInSegment, levels(1)},
    {Code::Width, "r", kInSegment, levels(1)},
    {Code::LineEnd, "i", kInSegment, levels(1)},
    {Code::Colour, "n", kInSegment, levels(1)},
    {Code::PenType, "i", kInSegment, levels(1)},
    {Code::DefineColour, "nXrYrZr", kInSegment, levels(1)},
    {Code::PenNumber, "i", kInSegment, levels(1)},
});

/// Whether a text item can hold the character, with small letters as capitals.
constexpr bool isItemCharacter(int c) {
  return c == ' ' || c == '$' || (c >= '(' && c <= '9') || c == '=' || (c >= 'A' && c <= 'Z');
}
inline constexpr int kSmallLetterOffset = 'a' - 'A';

}  // namespace vexo::savedrawing
