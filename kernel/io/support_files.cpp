#include "kernel/io/support_files.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "kernel/io/strings.h"
#include "kernel/io/units.h"
#include "kernel/system/services.h"
#include "kernel/text/font_file.h"
#include "platform/files.h"

namespace vexo {
namespace {

constexpr int kNoUnit = -1;
constexpr size_t kRecordLength = 80;

/// Hands each record to `take` until that returns false or the file ends, and closes the unit.
template <class Take>
void readRecords(int unit, Take take) {
  if (unit < 0) return;
  std::string record(kRecordLength, ' ');
  while (platform::readLine(unit, record) == 0 && take(std::string_view(record))) {
  }
  vfclf_(unit);
}

// VEXO.CON

struct Setting {
  std::string key;
  std::string value;
};
std::vector<Setting> configtable_;

struct UnitKey {
  std::string_view key;
  int32_t UnitNumbers::*unit;
  bool namesChannel = false;  ///< may be a port as well, and is checked when the channel opens
};
constexpr UnitKey kUnitKeys[] = {
    {"NFMESS", &UnitNumbers::nfmess},       {"NFERTR", &UnitNumbers::nfertr},       {"NFSDF", &UnitNumbers::nfsdf},
    {"NDEVIC", &UnitNumbers::ndevic, true}, {"NSAVDF", &UnitNumbers::nsavdf, true}, {"NFFONT", &UnitNumbers::nffont},
    {"NFICON", &UnitNumbers::nficon},       {"NFSTAT", &UnitNumbers::nfstat},
};

void setUnit(const UnitKey& key, std::string_view value) {
  const std::optional<int32_t> unit = texttointeger_(value);
  if (!unit) return;
  const bool isDefault = *unit == UnitNumbers{}.*key.unit;
  if (key.namesChannel || isDefault || isUnitNumber(*unit)) unitnumbers_.*key.unit = *unit;
}

void takeSetting(std::string_view record) {
  constexpr size_t kMostSettings = 50;
  constexpr size_t kLongestKey = 12;
  const size_t equals = record.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view key = trimmed(record.substr(0, equals));
  const std::string_view value = trimmed(record.substr(equals + 1));
  if (const UnitKey* unitKey = std::ranges::find(kUnitKeys, key, &UnitKey::key); unitKey != std::end(kUnitKeys)) {
    setUnit(*unitKey, value);
  } else if (configtable_.size() < kMostSettings) {
    configtable_.push_back({std::string(trimmed(key.substr(0, kLongestKey))), std::string(value)});
  }
}

// VEXO.MES

struct MessageText {
  int number = 0;
  std::string text;
};
std::vector<MessageText> messageTable;

struct Section {
  char letter;
  int base;
};
constexpr Section kSections[] = {{'P', 500}, {'M', 1000}, {'S', 1500}, {'W', 1600}, {'C', 2000}};

/// An integer field as Fortran reads it: blanks do not count, so a blank field is 0.
std::optional<int32_t> integerField(std::string_view field) {
  std::string digits(field);
  std::erase(digits, ' ');
  if (digits.starts_with('+')) digits.erase(0, 1);
  return digits.empty() ? 0 : texttointeger_(digits);
}

/// A record has its section letter in column 1, a number in columns 2 to 4 and a text in columns 6 to 65.
struct MessageReader {
  static constexpr size_t kMostEntries = 599;
  static constexpr size_t kMostCharacters = 20000;
  static constexpr char kEndLetter = 'E';

  char letter = ' ';
  int base = 0;
  size_t characters = 0;

  bool operator()(std::string_view record) {
    const std::optional<int32_t> number = integerField(record.substr(1, 3));
    const std::string_view text = trimmed(record.substr(5, 60));
    if (!number || record[0] == kEndLetter) return false;
    if (record[0] != letter) startSection(record[0]);
    if (*number < 1 || text.empty()) return true;
    characters += text.size();
    if (characters > kMostCharacters || messageTable.size() >= kMostEntries) return false;
    messageTable.push_back({base + *number, std::string(text)});
    return true;
  }

  void startSection(char newLetter) {
    letter = newLetter;
    const Section* section = std::ranges::find(kSections, letter, &Section::letter);
    if (section != std::end(kSections)) base = section->base;
    messageTable.emplace_back();  // a change of section counts as an entry
  }
};

constexpr std::string_view kSupportFileNames[] = {"VEXO.CON", "VEXO.MES", "VEXO.FON"};

/// Where the support files are looked for, the first that has one giving it.
std::array<std::string, 3> searchPath() { return {".", getenvstring_("VEXO"), platform::dataDirectory()}; }

/// Opens the first file of that name on the search path, and gives its unit.
int openSupportFile(const std::string& name, int unit, FileAccess access = FileAccess::Sequential,
                    FileForm form = FileForm::Formatted, int recordLength = kRecordLength) {
  for (const std::string& directory : searchPath()) {
    if (directory.empty()) continue;
    const int result = vfopnf_(unit, directory + '/' + name, FileStatus::OldForReading, access, form, recordLength);
    if (result != kFileMissingOrPresent) return result == 0 ? unit : kNoUnit;
  }
  return kNoUnit;
}

}  // namespace

void readconfigfile_(int unit) {
  configtable_.clear();
  readRecords(unit, [](std::string_view record) {
    takeSetting(record);
    return true;
  });
}

void readmessagefile_(int unit) {
  messageTable.clear();
  readRecords(unit, MessageReader{});
}

void locatesupportfiles_() {
  readconfigfile_(openSupportFile("VEXO.CON", kAnyUnit));
  readmessagefile_(openSupportFile("VEXO.MES", unitnumbers_.nfmess));
  const int fontUnit =
      openSupportFile("VEXO.FON", unitnumbers_.nffont, FileAccess::Direct, FileForm::Unformatted, kFontRecordWords);
  if (fontUnit != kNoUnit) unitnumbers_.nffont = fontUnit;
  readfontindex_(fontUnit);
}

bool isSupportFile(std::string_view path) {
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (std::ranges::find(kSupportFileNames, name) == std::end(kSupportFileNames)) return false;
  // A new file of the name would be read in place of the one further on the path, so the directory is what counts.
  const std::string directory =
      platform::realPath(slash == std::string_view::npos ? std::string(".") : std::string(path.substr(0, slash + 1)));
  return !directory.empty() && std::ranges::any_of(searchPath(), [&](const std::string& searched) {
    return !searched.empty() && platform::realPath(searched) == directory;
  });
}

std::string_view configvalue_(std::string_view key) {
  const auto setting = std::ranges::find(configtable_, trimmed(key), &Setting::key);
  return setting == configtable_.end() ? std::string_view() : setting->value;
}

std::string_view messagetext_(int number) {
  const auto entry = std::ranges::find(messageTable, number, &MessageText::number);
  return entry == messageTable.end() ? std::string_view() : entry->text;
}

}  // namespace vexo
