/*
 * Turns a record into lines to print, either its own text split at line feeds or a titled table of
 * its character codes as names or numbers.
 */
#include "kernel/io/listing.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace vexo {
namespace {

constexpr size_t kItemsPerLine = 10;
constexpr size_t kItemWidth = 7;

// `highest` is the largest code that fits the digits, such as 511, which is 777 in octal. With
// `digits` null, itemOf calls nameOf.
struct CodeFormat {
  const char* title;
  const char* digits;
  int32_t highest;
  const char* overflow;
};

/// From Listing::Names to Listing::Hex.
constexpr CodeFormat kFormats[] = {
    {"asc", nullptr, 127, "(***)"},
    {"oct", "%03o", 511, "***"},
    {"dec", "%d", 999, "***"},
    {"hex", "%02X", 255, "**"},
};

std::string nameOf(int32_t code) {
  constexpr std::string_view kControlNames =
      "NULSOHSTXETXEOTENQACKBELBS HT LF VT FF CR SO SI "
      "DLEDC1DC2DC3DC4NAKSYNETBCANEM SUBESCFS GS RS US SP ";
  constexpr int32_t kDelete = 127;
  if (code == kDelete) return "(DEL)";
  // The two blanks put the character under the middle letter of names such as (NUL).
  if (code > ' ') return {static_cast<char>(code), ' ', ' '};
  // Code 10 starts at place 30 and gives (LF ).
  return '(' + std::string(kControlNames.substr(static_cast<size_t>(code) * 3, 3)) + ')';
}

std::string itemOf(int32_t code, const CodeFormat& format) {
  if (code < 0 || code > format.highest) return format.overflow;
  if (!format.digits) return nameOf(code);
  char digits[kItemWidth];
  std::snprintf(digits, sizeof digits, format.digits, code);
  return digits;
}

}  // namespace

void outlst_(std::string_view record, void (*putLine)(std::string_view)) {
  while (!record.empty()) {
    const std::string_view line = record.substr(0, record.find('\n'));
    if (!line.empty()) putLine(line);
    // Without a line feed the line is the whole record, and the minimum keeps the removal from
    // passing its end.
    record.remove_prefix(std::min(line.size() + 1, record.size()));
  }
}

std::vector<std::string> outdmp_(std::span<const int32_t> codes, Listing kind) {
  const CodeFormat& format = kFormats[static_cast<int>(kind) - static_cast<int>(Listing::Names)];
  std::vector<std::string> lines{std::string("No. character codes (") + format.title +
                                 ") in output buffer = " + std::to_string(codes.size())};
  for (size_t i = 0; i < codes.size(); ++i) {
    // 23 codes give rows of 10, 10 and 3 after the title; no codes give the title alone.
    if (i % kItemsPerLine == 0) lines.emplace_back();
    const std::string item = itemOf(codes[i], format);
    lines.back().append(kItemWidth - item.size(), ' ').append(item);
  }
  return lines;
}

}  // namespace vexo
