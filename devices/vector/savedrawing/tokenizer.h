/// Takes a saved drawing apart into commands with checked fields, for the replay and the enquiries alike.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "devices/vector/savedrawing/input.h"
#include "kernel/geometry/point.h"

namespace vexo::savedrawing {

/// Steps from the origin.
struct GridPoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

/// The fields of one command. It is used again and again, so that reading does not allocate.
struct Fields {
  std::array<double, 8> numbers{};  ///< in the order of the file; those of a hatch or pattern that is absent are stale
  GridPoint point;
  std::string text;
  std::vector<GridPoint> vertices;
  std::vector<int32_t> vertexCounts;  ///< of each polygon that has any

  int32_t integer(size_t i) const { return static_cast<int32_t>(numbers[i]); }
  float real(size_t i) const { return static_cast<float>(numbers[i]); }
};

/// What follows a marker record.
struct SegmentStart {
  Code code = Code::EndOfDrawing;
  int32_t number = 0;
};

/// The paper that a segment was drawn on.
struct DrawingArea {
  double width = 0;  ///< in the writer's device units
  double height = 0;
  int32_t paperMode = 0;
  double resolution = 1;
};

struct ImageHeader {
  int32_t x = 0;  ///< the top left corner, in the writer's pixels
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool fallingCorners = false;  ///< it was drawn between its upper left and lower right corners, not the other two
};

/// Null for a letter and digit that name no command.
const CommandForm* formOf(Code code);

/// It reports nothing itself: what a fault means depends on the caller.
class Tokenizer {
 public:
  explicit Tokenizer(Input& input) : input_(input) {}

  /// Nothing unless a class letter and a digit come next.
  std::optional<Code> readCode();
  /// False when a field is malformed.
  bool readFields(const CommandForm& form);
  bool readFields(std::string_view layout);
  const Fields& fields() const { return fields_; }

  /// Passes what is left of a faulty command.
  void skipToCommand();

  std::optional<SegmentStart> readSegmentStart();
  std::optional<DrawingArea> readDrawingArea();

  /// Whether the EndSegment just read counts the records that there were.
  bool recordCountAgrees() const { return fields_.integer(0) == codeRecord_; }

  /// The image whose rows come next, if the last command was its header.
  std::optional<ImageHeader> imageOfRows() const { return imageOfRows_; }
  /// The units of the next row, which last until the next call.
  std::optional<std::string_view> readImageRow();

 private:
  bool readField(char kind);
  bool readLayout(std::string_view layout);
  bool readReal();
  bool readInteger(int32_t least);
  std::optional<int32_t> readCount();
  bool readcoordinates_(Channel channel);
  bool readText();
  bool readFill();
  bool readCell();
  bool carriesDefinition() const;
  double lastNumber() const { return fields_.numbers[count_ - 1]; }

  Input& input_;
  Fields fields_;
  size_t count_ = 0;   ///< numbers read
  bool open_ = false;  ///< the last of them ended with a digit
  std::array<GridPoint, kChannelCount> last_{};
  int64_t codeRecord_ = 0;
  std::optional<ImageHeader> imageJustRead_;
  std::optional<ImageHeader> imageOfRows_;
};

}  // namespace vexo::savedrawing
