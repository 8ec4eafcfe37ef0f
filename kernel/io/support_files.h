/// The files that the library reads when it opens: settings, message texts and the font index.
#pragma once

#include <string_view>

namespace vexo {

/// Finds and reads VEXO.CON, VEXO.MES and the index of VEXO.FON. None of them has to exist.
void locatesupportfiles_();

/// These read an open unit and close it; a negative unit only empties the table.
void readconfigfile_(int unit);
void readmessagefile_(int unit);

/// Whether a file of this name would be, or would stand in for, one of those files: a device must never write it.
bool isSupportFile(std::string_view path);

/// The value of a key in VEXO.CON, with its leading but not its trailing blanks; empty when absent.
std::string_view configvalue_(std::string_view key);

/// Empty for a number that VEXO.MES does not list.
std::string_view messagetext_(int number);

}  // namespace vexo
