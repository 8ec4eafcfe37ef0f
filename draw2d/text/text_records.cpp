/*
 * Turns text output and changes of text attributes into requests for the segment store. A text is
 * posted in full, with its kind, operands and characters, and a string is preceded by the place of
 * its text block. An attribute change is posted only as a code.
 */
#include "draw2d/text/text_records.h"

#include <array>
#include <vector>

#include "draw2d/text/escapes.h"
#include "draw2d/text/string_pen.h"
#include "kernel/frame/errors.h"
#include "kernel/state/device_block.h"
#include "kernel/state/driver_call.h"
#include "kernel/store/store_request.h"
#include "kernel/text/text.h"

namespace vexo {
namespace {

constexpr int kCharacterItemBits = 3;

void recordValue(StoreOp op, int32_t value) { record({.op = op, .value = value}); }

}  // namespace

bool textstart_(TextKind kind, std::string_view text, int32_t second, std::span<const float> reals,
                std::span<const float> moreReals) {
  // Comes before the recording test, so the attributes are current for drawing even when nothing
  // is recorded.
  updatecharattributes_();
  if (!segstorestate_.recording()) return true;

  std::vector<float> operands = {vexo10_.ucur.x, vexo10_.ucur.y, vexo10_.ucur.z};
  // The current point takes three of the places, so a path of n points needs 3 + 2n. The test
  // comes before any request, so a refused string leaves no placement behind.
  if (operands.size() + reals.size() + moreReals.size() > kRealOperands) {
    vexoer_(Message::TooManyPoints);
    return false;
  }
  operands.insert(operands.end(), reals.begin(), reals.end());
  operands.insert(operands.end(), moreReals.begin(), moreReals.end());
  if (kind == TextKind::String) {
    // The block is global and moves on with every line; a replay needs it where it stood for this string.
    const TextBlockPlace place = textBlockPlace();
    record({.op = StoreOp::TextPlacement, .value = place.started, .reals = std::array{place.offset.x, place.offset.y}});
  }
  const std::array ints = {codeOf(kind), second};
  // A longer text is recorded only up to kMaxStringLength characters.
  record({.op = StoreOp::Text, .ints = ints, .reals = operands, .text = text.substr(0, kMaxStringLength)});
  return true;
}

void recordItem(CharacterItem item, int32_t mode) {
  // The item fills the low three bits, up to EscapeChar at 7. Item Mode (3) with mode 2 gives 2 *
  // 8 + 3 = 19.
  recordValue(StoreOp::CharacterAttributes, mode << kCharacterItemBits | codeOf(item));
}
void recordItem(TextBlockItem item) { recordValue(StoreOp::TextBlock, codeOf(item)); }
void recordItem(FontItem item) { recordValue(StoreOp::Font, codeOf(item)); }

}  // namespace vexo
