/// Sorted lists of the files that match a pattern.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace vexo {

/// "*" stands for any run of characters and "?" for any one; "*.*" matches every name.
bool matchesWildcard(std::string_view name, std::string_view pattern);

struct DirectoryList {
  std::vector<platform::DirectoryEntry> entries;
  int status = 0;  ///< the system's error number when nothing matches
};

/// At most `room` matching entries in ascending order of name. The pattern may follow a directory,
/// as in "plots/*.eps"; an empty one matches everything.
DirectoryList listdirfull_(std::string_view specification, int room);

/// The sum of 1 read-only, 2 hidden, 16 directory and 32 archive (any other file).
int32_t attributesOf(const platform::DirectoryEntry& entry);

}  // namespace vexo
