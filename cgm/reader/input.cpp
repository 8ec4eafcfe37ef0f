/*
 * Feeds the metafile's bytes to the decoders through one shared block and turns findings into the
 * current element's severity. The byte readers go through haveBytes, which refills the block only
 * when nothing unread is left, so cgmopenstream_ has to succeed before they yield anything. A
 * fatal finding closes the stream, after which they find no bytes.
 */
#include "cgm/reader/input.h"

#include <algorithm>
#include <array>
#include <string>

#include "kernel/frame/errors.h"
#include "kernel/io/streams.h"
#include "kernel/io/units.h"

namespace vexo::cgm::reader {
namespace {

std::array<uint8_t, 16384> block;
std::span<const uint8_t> unread;  ///< the end of `block`
bool readFailed = false;

bool haveBytes() {
  if (unread.empty() && cgmInterpreterUnit != 0) {
    const StreamRead read = streamread_(cgmInterpreterUnit, block);
    // A read that brings no bytes and no positive status leaves this false, which
    // reportMissingByte takes as the end of the file.
    readFailed = read.status > 0;
    unread = std::span(block).first(read.count);
  }
  return !unread.empty();
}

void cgmclosestream_() {
  if (cgmInterpreterUnit != 0) streamclose_(cgmInterpreterUnit);
  cgmInterpreterUnit = 0;
  unread = {};
  readFailed = false;
}

bool openStream(int32_t unit) {
  // A stream that is there already is some device's output.
  if (!isUnitNumber(unit) || holdsStream(unit)) return false;
  const std::string name = platform::unitFileName(unit);
  if (!name.empty()) vfclf_(unit);
  return streamopen_(unit, name, StreamAccess::Read) == 0;
}

}  // namespace

Severity cgmerror_(Message finding) {
  // The stream is closed by now, so findings that merely follow from the fatal one are dropped.
  if (cgmcontrol_.severity == Severity::Fatal) return Severity::Fatal;
  // The writer refuses an element that was not announced, but one that has been written may as well be drawn.
  const Severity severity = finding == Message::CgmElementNotListed ? Severity::Warning : severityOf(finding);
  cgmcontrol_.severity = std::max(cgmcontrol_.severity, severity);
  if (severity == Severity::Fatal) cgmabandon_();
  (severity == Severity::Warning ? warn : vexoer_)(finding);
  return severity;
}

void reportMalformed() {
  cgmcontrol_.malformed = true;
  if (!cgmcontrol_.failed()) cgmerror_(Message::CgmMalformedElement);
}

bool cgmopenstream_(int32_t unit) {
  // Comes first because openStream refuses a unit that still holds a stream, as the earlier
  // metafile's would.
  cgmclosestream_();
  if (openStream(unit)) {
    cgmInterpreterUnit = unit;
  } else {
    cgmerror_(Message::CgmCannotOpen);
  }
  return cgmInterpreterUnit != 0;
}

void cgmabandon_() {
  cgmencoding_.interpreter = CgmEncoding::None;
  cgmclosestream_();
}

int32_t nextByte() {
  if (!haveBytes()) return kNoByte;
  const uint8_t byte = unread.front();
  unread = unread.subspan(1);
  return byte;
}

// The span points into the shared block, so it holds only until the next refill. It may be short
// before the file ends: with 3 bytes unread and a count of 10 it gives 3.
std::span<const uint8_t> upcomingBytes(size_t count) {
  haveBytes();
  return unread.first(std::min(count, unread.size()));
}

bool nextBytes(std::span<uint8_t> bytes) {
  // Asked for 20 bytes with 5 unread, this copies 5, refills and copies 15. On failure the bytes
  // that were there have been consumed.
  while (!bytes.empty() && haveBytes()) {
    const size_t count = std::min(bytes.size(), unread.size());
    std::ranges::copy(unread.first(count), bytes.begin());
    unread = unread.subspan(count);
    bytes = bytes.subspan(count);
  }
  return bytes.empty();
}

void reportMissingByte() { cgmerror_(readFailed ? Message::CgmCannotRead : Message::CgmEndOfFile); }

}  // namespace vexo::cgm::reader
