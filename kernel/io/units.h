/// Opening and closing numbered units; their records are read and written by platform/units.h.
#pragma once

#include <optional>
#include <string_view>

#include "kernel/state/library_state.h"
#include "platform/units.h"

namespace vexo {

using platform::CloseMode;
using platform::FileAccess;
using platform::FileForm;
using platform::FileStatus;

/// Results of vfopnf_ besides 0 and the positive I/O statuses.
inline constexpr int kFileMissingOrPresent = -1;  ///< an old file is missing, or a new one exists
inline constexpr int kNoFreeUnit = -2;

/// The unit that PostScript writes to unless the configuration names another.
inline constexpr int32_t kPostScriptUnit = 1;

/// Whether some device writes through this unit when the program names no file: the saved-drawing and device units,
/// PostScript's, and those that VEXO.CON gives the families of devices.
bool isDeviceUnit(int unit);

/// The highest unit that is not connected, holds no byte stream and is no device's unit.
std::optional<int> findFreeUnit();

/// Opens a file on a unit; a negative unit (kAnyUnit) is replaced by a free one. Trailing blanks of the name
/// do not count. The record length, which only direct access uses, is in words for an unformatted
/// file and in characters for a formatted one. Returns 0 when the file is open.
int vfopnf_(int& unit, std::string_view name, FileStatus status, FileAccess access = FileAccess::Sequential,
            FileForm form = FileForm::Formatted, int recordLength = 80);

/// Returns the I/O status.
int vfclf_(int unit, CloseMode mode = CloseMode::Keep);

/// The file status for a code given by a program: 0 unknown, 1 old, 2 new, 3 scratch, 4 old and only read.
std::optional<FileStatus> fileStatusOfCode(int code);

}  // namespace vexo
