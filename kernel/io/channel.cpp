/*
 * Carries a device's output from an 80-code buffer to the console, a byte stream on a file or
 * port, or a listing, and reads bytes back from the console or a port. Records leave through
 * sendRecord, which picks the destination from channelstate_, filled in by openchannel_. The
 * status in channelcharacteristics_ acts as a switch: once a failure sets it, sending and reading
 * stop until another open.
 */
#include "kernel/io/channel.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "kernel/frame/errors.h"
#include "kernel/frame/messages.h"
#include "kernel/io/listing.h"
#include "kernel/io/streams.h"
#include "kernel/io/support_files.h"
#include "kernel/io/units.h"
#include "kernel/state/device_block.h"
#include "kernel/state/error_state.h"
#include "kernel/state/event_record.h"
#include "kernel/system/services.h"
#include "platform/console.h"
#include "platform/files.h"

namespace vexo {
namespace {

constexpr int kPortCount = 8;
constexpr int kConsoleStream = 0;
constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;

enum class ChannelKind { Closed, Console, File, Port };

struct ChannelState {
  ChannelKind kind = ChannelKind::Closed;
  Listing listing = Listing::None;
  int listingUnit = 0;
  int unit = 0;
  bool hasStream = false;   ///< `unit` holds a byte stream of ours
  bool closesUnit = false;  ///< `unit` is connected to a listing file that the library opened
  bool afterCarriageReturn = false;
};
ChannelState channelstate_;

bool isUsable() {
  return channelstate_.kind != ChannelKind::Closed && channelcharacteristics_.status == ChannelStatus::Ok;
}

/// A number as Fortran's I format shows it.
std::string field(int value, size_t width) {
  const std::string digits = std::to_string(value);
  return digits.size() > width ? std::string(width, '*') : std::string(width - digits.size(), ' ') + digits;
}

/// These messages have no number and do not count as errors.
void fail(ChannelStatus status, const std::string& message) {
  channelcharacteristics_.status = status;
  vfwrf_(unitnumbers_.nfertr, message);
}

/// The first failed write of a channel is an error the program can see; later output is dropped without another.
void checkWrite(int status) {
  if (status == 0 || !isUsable()) return;
  fail(ChannelStatus::WriteFailed, " VEXO System error - Error (" + field(status, 6) + ") writing to output file");
  vexoer_(Message::OutputNotWritten);
}

std::string defaultFileName(int unit) {
  const std::string name = getenvstring_("FORT" + std::to_string(unit));
  if (!name.empty()) return name;
  return (currentnames_.device.empty() ? "VEXO" : currentnames_.device) + ".OUT";
}

int openStream(int unit, std::string_view name, StreamAccess access) {
  const int status = streamopen_(unit, name, access);
  channelstate_.unit = unit;
  channelstate_.hasStream = status == 0;
  return status;
}

/// The file that the unit is connected to is taken over. A unit with no name is left alone.
int openByteFile(int unit) {
  channelfilename_ = platform::unitFileName(unit);
  if (channelfilename_.empty()) {
    channelfilename_ = defaultFileName(unit);
    return openStream(unit, channelfilename_, StreamAccess::Write);
  }
  if (platform::isRegularFile(channelfilename_)) {
    // The unit must let go of the file before the stream opens it by name, which is why the name
    // was fetched first. A failed close is returned as the open error.
    const int status = vfclf_(unit);
    return status != 0 ? status : openStream(unit, channelfilename_, StreamAccess::Write);
  }
  // The reader of a pipe would take a moment without a writer for the end.
  const int status = openStream(unit, channelfilename_, StreamAccess::Write);
  vfclf_(unit);
  return status;
}

int openListingFile(int unit) {
  channelstate_.unit = channelstate_.listingUnit = unit;
  if (platform::isUnitConnected(unit)) {
    channelfilename_ = platform::unitFileName(unit);
    channelstate_.closesUnit = vexo10_.channelOpenedByName;
    return 0;
  }
  channelfilename_ = defaultFileName(unit);
  const int status = vfopnf_(unit, channelfilename_, FileStatus::New);
  channelstate_.closesUnit = status == 0;
  return status;
}

int openFileOrPort(int channel) {
  // A port borrows kHighestUnit for its stream: channel -3 opens port 3 there. Update access lets
  // readchannelbyte_ read from it too.
  if (channel < 0) return openStream(kHighestUnit, platform::portDevice(-channel), StreamAccess::Update);
  // Taking over the font file's unit, or writing a support file by its name, would spoil every later run.
  const std::string connected = platform::unitFileName(channel);
  if (isSupportFile(connected.empty() ? defaultFileName(channel) : connected)) return EBUSY;
  return channelstate_.listing == Listing::None ? openByteFile(channel) : openListingFile(channel);
}

/// A listing in a file of its own is a device's output, and may be long. Any other is read as it comes.
bool listsToFile() {
  const int unit = channelstate_.listingUnit;
  return channelstate_.listing != Listing::None && unit != unitnumbers_.nfertr && unit != kStandardOutputUnit;
}

void listLine(std::string_view line) {
  const int unit = channelstate_.listingUnit;
  if (isUsable()) checkWrite(listsToFile() ? platform::bufferLine(unit, line) : vfwrf_(unit, line));
}

void flushListing() {
  if (isUsable() && listsToFile()) checkWrite(platform::flushUnit(channelstate_.listingUnit));
}

void listRecord(std::string_view record) {
  if (!isCodeListing(channelstate_.listing)) return outlst_(record, listLine);
  // The exchange empties wideCodes, or codes from this record would show up in the next. A 0 means
  // that the byte itself is the code. The record must not exceed kChannelRecordLength, the size of
  // the array; outflu_, outRecord and sendFullRecords see to that.
  std::array<int32_t, kChannelRecordLength> codes = std::exchange(outputbuffer_.wideCodes, {});
  for (size_t i = 0; i < record.size(); ++i) {
    // The cast keeps byte 200 as 200 where char is signed; otherwise it would become -56 and be
    // shown as overflow.
    if (codes[i] == 0) codes[i] = static_cast<uint8_t>(record[i]);
  }
  for (const std::string& line : outdmp_({codes.data(), record.size()}, channelstate_.listing)) listLine(line);
}

void showRecord(std::string_view record) {
  for (const std::string_view piece : {std::string_view(" "), record, std::string_view("\n")}) {
    streamwrite_(kConsoleStream, piece);
  }
  if (streamflush_(kConsoleStream) != 0) channelcharacteristics_.status = ChannelStatus::ConsoleWriteFailed;
}

void sendRecord(std::string_view record) {
  if (!isUsable()) return;
  // The listing test comes first, so a console or port channel with a listing sends nothing to its
  // destination. Empty records reach the listing too, where a code dump still prints its title.
  if (channelstate_.listing != Listing::None) return listRecord(record);
  if (record.empty()) return;
  if (channelstate_.kind == ChannelKind::Console) return showRecord(record);
  checkWrite(streamwrite_(channelstate_.unit, record));
  if (channelstate_.kind == ChannelKind::Port) checkWrite(streamflush_(channelstate_.unit));
}

}  // namespace

int32_t channelConstant(int item) {
  constexpr int kFirstItem = 10;
  const ChannelCharacteristics& c = channelcharacteristics_;
  // recordLength stays set after the close, so constants 15 and 16 tell that a channel has been
  // opened at some time. Item 17, for example, picks items[7], the input terminator; an item
  // outside 10 to 19 gives 0.
  const bool wasOpened = c.recordLength != 0;
  const int32_t items[] = {c.recordLength, c.bufferLength, c.interactive,     c.interactive,      c.interactive,
                           wasOpened,      wasOpened,      c.inputTerminator, c.outputTerminator, codeOf(c.status)};
  return item >= kFirstItem && item - kFirstItem < std::ssize(items) ? items[item - kFirstItem] : 0;
}

bool isChannelNumber(int channel) { return channel >= -kPortCount && channel <= kHighestUnit; }

// The previous channel must be closed before this runs, since the assignments replace
// channelstate_ and discard buffered codes. After a failed open the kind stays set, but the status
// blocks traffic.
void openchannel_() {
  const int channel = vexo10_.channel;
  const ChannelKind kind = channel == 0 ? ChannelKind::Console : channel > 0 ? ChannelKind::File : ChannelKind::Port;
  outputbuffer_ = {};
  channelfilename_.clear();
  // A negative chanlimit selects a listing by its magnitude, so -3 gives Listing value 3, while
  // zero or more gives value 0. This has to be in place before openFileOrPort, which reads the
  // listing and stores the units.
  channelstate_ = {.kind = kind,
                   .listing = static_cast<Listing>(magnitude(std::min(vexo10_.chanlimit, 0))),
                   .listingUnit = unitnumbers_.nfertr};
  channelcharacteristics_ = {.recordLength = kChannelRecordLength,
                             .bufferLength = kChannelRecordLength,
                             .interactive = kind == ChannelKind::Console,
                             .inputTerminator = kCarriageReturn,
                             .outputTerminator = kCarriageReturn};
  if (kind == ChannelKind::Console) return;
  if (!isChannelNumber(channel)) {
    fail(ChannelStatus::UnitOutOfRange,
         "VEXO System error - File Unit number out of range (NDEVIC =" + field(channel, 4) + ")");
  } else if (const int status = openFileOrPort(channel)) {
    fail(ChannelStatus::OpenFailed, "VEXO System error - Cannot open file (NDEVIC = " + field(channel, 4) +
                                        ", Error code = " + field(status, 6) + ")");
    vexoer_(Message::FileNotCreated);
  }
}

bool channelUsesUnit(int unit) {
  const ChannelState& channel = channelstate_;
  return channel.kind != ChannelKind::Closed && (channel.unit == unit || channel.listingUnit == unit);
}

// The order matters: buffered codes need the stream or listing still open, and channelstate_ is
// reset last because checkWrite ignores errors once the kind is Closed.
void closechannel_() {
  if (outputbuffer_.count > 0) outflu_();
  flushListing();
  if (channelstate_.hasStream) checkWrite(streamclose_(channelstate_.unit));
  if (channelstate_.closesUnit) checkWrite(vfclf_(channelstate_.unit));
  channelstate_ = {};
}

// The count drops to 0 before the record is sent, even if sendRecord discards it. outbyt_ and
// outBytes rely on this to get free space on a channel that has failed.
void outflu_() { sendRecord({outputbuffer_.bytes.data(), static_cast<size_t>(std::exchange(outputbuffer_.count, 0))}); }

void outRecord(std::string_view line) {
  if (outputbuffer_.count > 0) outflu_();
  // A code listing takes 200 characters as 80, 80 and 40, because listRecord has room for 80
  // codes. Otherwise the limit is the line's own length and the loop does not run.
  const size_t longest = isCodeListing(channelstate_.listing) ? kChannelRecordLength : std::max<size_t>(line.size(), 1);
  for (; line.size() > longest; line.remove_prefix(longest)) sendRecord(line.substr(0, longest));
  sendRecord(line);
}

void flushChannel() {
  if (outputbuffer_.count > 0) outflu_();
  flushListing();
  if (channelstate_.hasStream) checkWrite(streamflush_(channelstate_.unit));
}

void outBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    // A full record is sent when another byte arrives, not when it fills up, as in outbyt_. With
    // 75 codes held, 90 bytes go in as 5, 80 and 5, which leaves 5 in the buffer.
    if (channelFreeSpace() == 0) outflu_();
    const size_t copied = bytes.copy(channelSpace(), static_cast<size_t>(channelFreeSpace()));
    outputbuffer_.count += static_cast<int>(copied);
    bytes.remove_prefix(copied);
  }
}

void outBytes(std::span<const uint8_t> bytes) {
  outBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void sendFullRecords() {
  std::string_view held(outputbuffer_.bytes.data(), static_cast<size_t>(outputbuffer_.count));
  // Exactly 80 codes stay held, so that a following outflu_ does not send an empty record. A count
  // of 250 sends three records and leaves 10 to move to the front.
  for (; held.size() > kChannelRecordLength; held.remove_prefix(kChannelRecordLength)) {
    sendRecord(held.substr(0, kChannelRecordLength));
  }
  std::memmove(outputbuffer_.bytes.data(), held.data(), held.size());
  outputbuffer_.count = static_cast<int>(held.size());
}

bool channelReadsConsole() {
  return isUsable() && channelstate_.kind == ChannelKind::Console && channelstate_.listing == Listing::None;
}

int readchannelbyte_() {
  if (!isUsable() || channelstate_.listing != Listing::None) return kEndOfStream;
  if (channelstate_.kind == ChannelKind::Console) return platform::readConsoleByte();
  if (channelstate_.kind == ChannelKind::File) {
    fail(ChannelStatus::InputFromFile, " VEXO System error - Cannot input from output only file");
    return kEndOfStream;
  }
  const auto [value, status] = streamreadbyte_(channelstate_.unit);
  if (status != 0) {
    fail(ChannelStatus::PortReadFailed, " VEXO System error - Error (" + field(status, 6) + ") reading from device");
  }
  return value;
}

// A typed CR LF must count once. The line feed is skipped on the read after the carriage return,
// not at once, so that a lone return is delivered without waiting for another byte. CR LF LF thus
// gives two returns. Port bytes pass through unchanged.
int readchannelkey_() {
  int code = readchannelbyte_();
  if (channelstate_.kind != ChannelKind::Console) return code;
  if (code == kLineFeed && channelstate_.afterCarriageReturn) code = readchannelbyte_();
  channelstate_.afterCarriageReturn = code == kCarriageReturn;
  return code == kLineFeed ? kCarriageReturn : code;
}

void readchannelline_() {
  if (channelstate_.listing != Listing::None) return;
  vfeven_.count = 0;
  for (int code = readchannelkey_(); code != kCarriageReturn; code = readchannelkey_()) {
    if (code == kEndOfStream) {
      // A last line with no line end is still a line.
      if (vfeven_.count == 0) vfeven_.count = -1;
      return;
    }
    // Codes beyond the capacity of the data are read and dropped up to the line end, so the rest
    // of a long line is not taken for the next one.
    if (vfeven_.count < std::ssize(vfeven_.data)) vfeven_.data[static_cast<size_t>(vfeven_.count++)] = code;
  }
}

}  // namespace vexo
