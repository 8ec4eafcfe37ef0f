/// Fortran's numbered I/O units, over libf2c. No routine here stops the program: each returns an
/// I/O status, which is 0 for success, kEndOfFile, or a positive system or libf2c error number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vexo::platform {

inline constexpr int kEndOfFile = -1;

/// OldForReading is an old file that the unit only reads: a write to it fails, and leaves the file as it was.
enum class FileStatus { Unknown = 0, Old = 1, New = 2, Scratch = 3, OldForReading = 4 };
enum class FileAccess { Sequential = 0, Direct = 1 };
enum class FileForm { Formatted = 0, Unformatted = 1 };
enum class CloseMode { Keep = 0, Delete = 1 };

/// "fort.<unit>", the file of a unit that is used without being given a name.
std::string defaultFileName(int unit);

/// Connects a unit, first closing what it was connected to. A scratch file needs no name, and only direct access uses
/// the record length.
int openUnit(int unit, std::string_view name, FileStatus status, FileAccess access, FileForm form, int recordBytes);

/// Opens /dev/null on each of descriptors 0 to 2 that is closed, so that no file of the library takes the place of a
/// standard stream and receives what is written to it.
void keepStandardStreams();

/// Closing a unit that is not connected succeeds. The standard streams themselves stay open.
int closeUnit(int unit, CloseMode mode);
int rewindUnit(int unit);

bool isUnitConnected(int unit);

/// Whether the unit was opened only to be read, so that every write to it fails.
bool isReadOnlyUnit(int unit);

/// Whether a unit other than `except` is connected to this file, under this name or another.
bool isFileConnected(const std::string& path, int except);

/// The whole name of the unit's file; empty for a scratch file, a standard stream or no file.
std::string unitFileName(int unit);

/// Writes one formatted record and hands it to the system, so that the status is final. A unit
/// that is not connected is connected to its default file.
int writeLine(int unit, std::string_view text);

/// As writeLine for one of many lines. It may wait in a buffer, and its failure show only later, until flushUnit.
int bufferLine(int unit, std::string_view text);
int flushUnit(int unit);

using FormatValue = std::variant<int32_t, float, std::string_view>;

/// As writeLine, for values under a Fortran format whose edit descriptors must suit their types.
int writeFormatted(int unit, const char* format, std::span<const FormatValue> values);

/// A record longer than this is no record of a text file; readLine gives up on it with kRecordTooLong.
inline constexpr size_t kLongestRecord = 1 << 16;
inline constexpr int kRecordTooLong = 7;  ///< E2BIG

/// Reads one formatted record, cut or blank-padded to the field. A CR at its end is dropped.
int readLine(int unit, std::span<char> field);

/// Transfer the start of a record (numbered from 1) of a direct-access unformatted file.
int readRecord(int unit, int record, std::span<std::byte> bytes);
int writeRecord(int unit, int record, std::span<const std::byte> bytes);

}  // namespace vexo::platform
