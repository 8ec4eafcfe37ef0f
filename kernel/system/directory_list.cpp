/*
 * Splits a specification into a directory and a pattern, reads the directory through the platform
 * layer and keeps the matching entries, sorted by name. The matcher works on one name without
 * recursion. Filtering and sorting come before the cut to the caller's room, so a short list holds
 * the first names in order.
 */
#include "kernel/system/directory_list.h"

#include <algorithm>
#include <cerrno>
#include <string>

namespace vexo {

using platform::DirectoryEntry;

bool matchesWildcard(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") return true;
  // On a mismatch only the latest "*" needs to take one more character.
  size_t afterStar = std::string_view::npos;
  size_t starTookUpTo = 0;
  size_t p = 0;
  for (size_t n = 0; n < name.size();) {
    if (p < pattern.size() && pattern[p] == '*') {
      afterStar = ++p;
      starTookUpTo = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (afterStar != std::string_view::npos) {
      // With "*ab" against "aab", the second "a" fails against "b", so the star takes the first
      // "a" and matching resumes behind it.
      p = afterStar;
      n = ++starTookUpTo;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

DirectoryList listdirfull_(std::string_view specification, int room) {
  // Without a slash, rfind gives npos, which wraps to 0 here, so the whole specification is the
  // pattern.
  const size_t patternStart = specification.rfind('/') + 1;
  const std::string directory(patternStart > 0 ? specification.substr(0, patternStart) : ".");
  const std::string_view pattern = specification.substr(patternStart);

  DirectoryList list;
  list.status = platform::listDirectory(directory, list.entries);
  std::erase_if(list.entries,
                [&](const DirectoryEntry& entry) { return !pattern.empty() && !matchesWildcard(entry.name, pattern); });
  // Tested before the cut, so a room of 0 does not turn existing matches into ENOENT.
  if (list.status == 0 && list.entries.empty()) list.status = ENOENT;
  std::ranges::sort(list.entries, {}, &DirectoryEntry::name);
  list.entries.resize(std::min(list.entries.size(), static_cast<size_t>(std::max(room, 0))));
  return list;
}

int32_t attributesOf(const DirectoryEntry& entry) {
  constexpr int32_t kReadOnly = 1;
  constexpr int32_t kHidden = 2;
  constexpr int32_t kDirectory = 16;
  constexpr int32_t kArchive = 32;
  const bool hidden = entry.name.starts_with('.') && entry.name != "." && entry.name != "..";
  return (entry.readOnly ? kReadOnly : 0) | (hidden ? kHidden : 0) | (entry.directory ? kDirectory : kArchive);
}

}  // namespace vexo
