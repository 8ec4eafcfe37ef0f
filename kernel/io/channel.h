/// The channel through which a file device writes: to the console, a file or a port, or into a
/// listing of what it would have written. Output passes through a buffer of one 80-code record.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

inline constexpr int kChannelRecordLength = 80;

enum class ChannelStatus {
  Ok = 0,
  UnitOutOfRange = 1,
  OpenFailed = 2,
  InputFromFile = 3,
  PortReadFailed = 4,
  ConsoleWriteFailed = 6,
  WriteFailed = 7,
};

/// System constants 10 to 19; all 0 until a channel has been opened.
struct ChannelCharacteristics {
  int32_t recordLength = 0;
  int32_t bufferLength = 0;
  bool interactive = false;  ///< the console; stands for constants 12 to 14
  int32_t inputTerminator = 0;
  int32_t outputTerminator = 0;
  ChannelStatus status = ChannelStatus::Ok;  ///< once set, output is dropped until the next open
};
inline ChannelCharacteristics channelcharacteristics_;

/// System constant 10 to 19.
int32_t channelConstant(int item);

/// The file of the last file channel; it outlasts the close. Empty for a nameless listing unit.
inline std::string channelfilename_;

/// 0 the console, 1 to 99 a unit, -1 to -8 a port.
bool isChannelNumber(int channel);

/// Opens the channel that `channel` and `chanlimit` of vexo10_ describe.
void openchannel_();

/// Whether the open channel writes or lists through this unit.
bool channelUsesUnit(int unit);

/// Sends what the buffer still holds, closes the channel and reports a failed last write.
void closechannel_();

/// Ends the record: a line of a listing or of the console. Cheap on a file, which stays buffered.
void outflu_();

/// Ends the record, then sends `line` as a record of its own however long it is, for a format that cannot continue a
/// value on the next line of a listing. A dump of codes still shows it in pieces of a record's length.
void outRecord(std::string_view line);

/// Ends the record and hands everything written so far to the system, for a device's FLUSHG.
void flushChannel();

/// The most that one channelSpace() gives.
inline constexpr int kChannelSpace = 256;

struct OutputBuffer {
  int count = 0;  ///< codes held, 0 to 80
  std::array<char, kChannelRecordLength + kChannelSpace> bytes{};
  /// Codes outside 0 to 255, of which `bytes` has the low byte: a listing shows them as such.
  std::array<int32_t, kChannelRecordLength> wideCodes{};
};
inline OutputBuffer outputbuffer_;

/// The places left in the record, for drivers that keep a token on one line.
inline int channelFreeSpace() { return kChannelRecordLength - outputbuffer_.count; }

inline void outbyt_(int code) {
  OutputBuffer& buffer = outputbuffer_;
  if (buffer.count == kChannelRecordLength) outflu_();
  const auto place = static_cast<size_t>(buffer.count++);
  buffer.bytes[place] = static_cast<char>(code);
  if (code < 0 || code > UINT8_MAX) buffer.wideCodes[place] = code;
}

/// The same as outbyt_ for each byte.
void outBytes(std::string_view bytes);
void outBytes(std::span<const uint8_t> bytes);

/// For formatting in place: write up to kChannelSpace bytes here, then pass their end to
/// commitChannelSpace. Until then the buffer must be left alone, and nothing counts as written.
inline char* channelSpace() { return outputbuffer_.bytes.data() + outputbuffer_.count; }

/// Sends the full records at the front of an overfull buffer; only for commitChannelSpace.
void sendFullRecords();

inline void commitChannelSpace(const char* end) {
  outputbuffer_.count = static_cast<int>(end - outputbuffer_.bytes.data());
  if (outputbuffer_.count > kChannelRecordLength) sendFullRecords();
}

/// The channel is the console, and not a listing of what would be sent there: it can read what is typed.
bool channelReadsConsole();

/// A byte from the console or a port; -1 when there is none.
int readchannelbyte_();

/// As readchannelbyte_, with each kind of line end typed at the console as one carriage return (13).
int readchannelkey_();

/// Reads a line into the data of the event record; its count is -1 when the input ends first.
void readchannelline_();

}  // namespace vexo
