/*
 * Turns the characters of a saved drawing into command codes and field values. A caller reads a
 * code, then its fields by the layout in the command's form; each letter of a layout goes to
 * readField, which may read a nested layout in turn. The results gather in one shared fields_, so
 * they have to be used before the next command is read. Two other things carry over from field to
 * field: open_, which says whether the last number still needs a separator after it, and last_,
 * which holds the latest point of each channel.
 */
#include "devices/vector/savedrawing/tokenizer.h"

#include <cmath>
#include <utility>

#include "kernel/geometry/numeric.h"

namespace vexo::savedrawing {
namespace {

constexpr int kRealDigits = 9;
constexpr int kIntegerDigits = 10;
constexpr int32_t kAbsentSegment = -2;

constexpr bool isClassLetter(int c) { return c >= 'A' && c <= 'L'; }

// A1 goes to slot 1, C6 to 26 and L9 to 119, the last slot of the table.
constexpr size_t slotOf(Code code) { return static_cast<size_t>((letterOf(code) - 'A') * 10 + digitOf(code) - '0'); }

// Built at compile time. Slots that no command claims stay null, which is how formOf reports an
// unknown code.
constexpr auto kFormsBySlot = [] {
  std::array<const CommandForm*, slotOf(Code{spelt('L', '9')}) + 1> forms{};
  for (const CommandForm& form : kCommands) forms[slotOf(form.code)] = &form;
  return forms;
}();

}  // namespace

// The index is not checked, so the code must have a letter from A to L and a digit, as readCode
// ensures.
const CommandForm* formOf(Code code) { return kFormsBySlot[slotOf(code)]; }

std::optional<Code> Tokenizer::readCode() {
  // Moves the image on by one command: the rows belong to the command right after the image
  // header, and the next code read clears it again.
  imageOfRows_ = std::exchange(imageJustRead_, std::nullopt);
  if (!isClassLetter(input_.peek())) return std::nullopt;
  const auto letter = static_cast<char>(input_.take());
  if (input_.peek() < '1' || input_.peek() > '9') return std::nullopt;
  codeRecord_ = input_.recordNumber();
  return Code{spelt(letter, static_cast<char>(input_.take()))};
}

void Tokenizer::skipToCommand() {
  while (input_.peek() >= 0 && !isClassLetter(input_.peek())) input_.take();
}

bool Tokenizer::readReal() {
  const std::optional<Number> number = input_.readdrawingnumber_(kRealDigits);
  if (!number) return false;
  open_ = number->open;
  fields_.numbers[count_++] = number->value;
  return true;
}

bool Tokenizer::readInteger(int32_t least) {
  const std::optional<Number> number = input_.readdrawingnumber_(kIntegerDigits);
  if (!number) return false;
  open_ = number->open;
  // Rounds halves away from zero, so 2.5 becomes 3. The number is stored even when the range test
  // then fails.
  const double value = fields_.numbers[count_++] = std::round(number->value);
  return value >= least && value <= kLargestInteger;
}

/// A count is not kept among the numbers.
std::optional<int32_t> Tokenizer::readCount() {
  if (!readInteger(0)) return std::nullopt;
  // Stepping back gives up the slot, but the value can still be read from it until the next number
  // overwrites it.
  return fields_.integer(--count_);
}

bool Tokenizer::readcoordinates_(Channel channel) {
  GridPoint& point = last_[channel];
  bool follows = true;  // this coordinate may come without its selector
  char selector = 'X';
  for (double* coordinate : {&point.x, &point.y, &point.z}) {
    // X is never taken as a selector here. Y and Z may drop theirs only straight after a
    // coordinate whose number closed itself; after a missing coordinate the next one needs its
    // selector.
    const bool present = (selector != 'X' && input_.skip(selector)) || (follows && input_.atNumber());
    ++selector;
    follows = false;
    // A missing coordinate keeps the value of the channel's point before.
    if (!present) continue;
    const std::optional<Number> k = input_.readdrawingnumber_(kRealDigits);
    if (!k) return false;
    *coordinate = kGridSteps - k->value;
    follows = !k->open;
  }
  fields_.point = point;
  return true;
}

bool Tokenizer::readText() {
  fields_.text.clear();
  bool lowerCase = false;
  for (int c = input_.take(); isItemCharacter(c); c = input_.take()) {
    // A star starts an escape: *L and *U switch the case, ** is a star and *. ends the text, while
    // other pairs fail. AB*LCD**E*. gives ABcd*e.
    if (c == '*') {
      c = input_.take();
      if (c == '.') return true;
      if (c == 'L' || c == 'U') {
        lowerCase = c == 'L';
        continue;
      }
      if (c != '*') break;
    }
    fields_.text += static_cast<char>(lowerCase && c >= 'A' ? c + kSmallLetterOffset : c);
  }
  return false;
}

// Looks at the number read last, so it has to be asked before another field is read.
bool Tokenizer::carriesDefinition() const { return lastNumber() >= 1 && lastNumber() <= kLastDefinedStyle; }

bool Tokenizer::readFill() {
  fields_.vertices.clear();
  fields_.vertexCounts.clear();
  last_[kVertexChannel] = {};
  if (carriesDefinition() && !readLayout("XrYrZrXrYrZi")) return false;
  const std::optional<int32_t> polygons = readField('X') ? readCount() : std::nullopt;
  if (!polygons) return false;
  for (int32_t polygon = 0; polygon < *polygons; ++polygon) {
    const std::optional<int32_t> vertices = readField('X') ? readCount() : std::nullopt;
    if (!vertices) return false;
    // Empty polygons are dropped: counts of 3, 0 and 4 leave 3 and 4, with seven vertices.
    if (*vertices > 0) fields_.vertexCounts.push_back(*vertices);
    for (int32_t vertex = 0; vertex < *vertices; ++vertex) {
      if (!readField('X') || !readcoordinates_(kVertexChannel)) return false;
      fields_.vertices.push_back(fields_.point);
      open_ = true;  // a vertex may be empty, so an X always follows it
    }
  }
  return true;
}

bool Tokenizer::readCell() {
  fields_.vertices.clear();
  if (!readInteger(0)) return false;
  if (lastNumber() == static_cast<double>(CellKind::None)) return true;
  for (int corner = 0; corner < 3; ++corner) {
    if (!readField('X') || !readcoordinates_(kCellChannel)) return false;
    fields_.vertices.push_back(fields_.point);
    open_ = true;  // a point may be empty, so an X always follows it
  }
  return readField('X') && readReal();
}

bool Tokenizer::readField(char kind) {
  switch (kind) {
    // After a closed number an X is not looked for and would stay in the input, whereas a Y or Z
    // is taken if it is there.
    case 'X': return !open_ || input_.skip('X');
    case 'Y':
    case 'Z': return input_.skip(kind) || !open_;
    case 'r': return readReal();
    case 'i': return readInteger(-kLargestInteger);
    case 'n': return readInteger(0);
    case 's': return readInteger(-1);
    case 'o':
      if (input_.atNumber()) return readField('i');
      // Fills the slot all the same, so that the fields after it keep their indices.
      fields_.numbers[count_++] = kAbsentSegment;
      return true;
    case 'x': return (fields_.numbers[count_++] = input_.readxnumber_().value_or(-1)) >= 0;
    case 'p': return readcoordinates_(kPenChannel);
    case 'c': return readcoordinates_(kCentreChannel);
    case 't': return readText();
    case 'd': return readField('i') && (lastNumber() == 0 || readLayout("XrYrZr"));
    case 'b': return !carriesDefinition() || readLayout("Xd");
    case 'f': return readFill();
    case 'k': return readCell();
    default: return false;
  }
}

bool Tokenizer::readLayout(std::string_view layout) {
  // Stops at the first field that fails and leaves the input there, for skipToCommand to go on
  // from.
  return std::ranges::all_of(layout, [this](char kind) { return readField(kind); });
}

bool Tokenizer::readFields(std::string_view layout) {
  // Only a command's outermost layout starts here. Nested ones go through readLayout, which keeps
  // the count running.
  count_ = 0;
  open_ = false;
  return readLayout(layout);
}

bool Tokenizer::readFields(const CommandForm& form) {
  if (!readFields(form.fields)) return false;
  // Forgets the points of every channel, so that the body does not continue from those of the
  // header.
  if (form.code == Code::EndHeader) last_ = {};
  if (form.code == Code::StringAnchor) last_[kCellChannel] = {};
  if (form.code == Code::ImageHeader) {
    constexpr int32_t kFallingCornersForm = 2;
    imageJustRead_ = {fields_.integer(1), fields_.integer(2), fields_.integer(3), fields_.integer(4),
                      fields_.integer(0) == kFallingCornersForm};
  }
  return true;
}

std::optional<SegmentStart> Tokenizer::readSegmentStart() {
  const std::optional<Code> code = readCode();
  if (code == Code::EndOfDrawing) return SegmentStart{};
  if ((code != Code::BeginSegment && code != Code::ExtendSegment) || !readFields(*formOf(*code))) return std::nullopt;
  return SegmentStart{*code, fields_.integer(0)};
}

std::optional<DrawingArea> Tokenizer::readDrawingArea() {
  if (readCode() != Code::DrawingArea || !readFields(*formOf(Code::DrawingArea))) return std::nullopt;
  const auto& numbers = fields_.numbers;
  const DrawingArea area = {numbers[0] / kLengthFactor, numbers[1] / kLengthFactor, fields_.integer(2), numbers[3]};
  // An area that is returned therefore has a positive width, height and resolution.
  if (std::min({area.width, area.height, area.resolution}) < kSmallestPositiveReal) return std::nullopt;
  return area;
}

std::optional<std::string_view> Tokenizer::readImageRow() {
  if (!readFields("nX")) return std::nullopt;
  fields_.text.clear();
  // Takes exactly as many units as the count says, with no escapes. The view returned points into
  // fields_.text, so it lasts only until the next row or text is read.
  for (int32_t left = fields_.integer(0); left > 0; --left) {
    const int unit = input_.take();
    if (unit < 0) return std::nullopt;
    fields_.text += static_cast<char>(unit);
  }
  return fields_.text;
}

}  // namespace vexo::savedrawing
