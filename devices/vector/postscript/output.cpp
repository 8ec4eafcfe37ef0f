/*
 * Ends the channel's lines and writes numbers into them, moving a number that overran its line to
 * the next one whole.
 */
#include "devices/vector/postscript/output.h"

#include "kernel/state/device_block.h"

namespace vexo::postscript {

void terminateLine() {
  if (vexo10_.chanlimit >= 0) outbyt_('\r');
}

void endLine() {
  terminateLine();
  outflu_();
}

void putLine(std::string_view text) {
  psstrg_(text);
  endLine();
}

void moveToNextLine(const char* end) {
  // The text still lies in the channel's uncommitted space, so it is copied aside before endLine()
  // sends the record off.
  std::array<char, kChannelRecordLength> text;
  const char* textEnd = std::copy<const char*>(channelSpace(), end, text.data());
  endLine();
  outBytes(std::string_view(text.data(), textEnd));
}

void putReals(std::initializer_list<float> values) {
  for (const float& value : values) {
    if (&value != values.begin()) outbyt_(' ');
    psreal_(value);
  }
}

void psnumo_(float value, std::string_view op) {
  psroom_(op.size() + kRoomForOperands);
  commitWhole(formatRounded(channelSpace(), value));
  if (!op.empty()) psstrg_(op);
}

}  // namespace vexo::postscript
