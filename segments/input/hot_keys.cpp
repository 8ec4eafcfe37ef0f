/*
 * Fills a table of hot keys from a text and looks up the key of an event in it. Both entry points
 * replace the same table, so the last one called decides its contents: keystr_ runs a small state
 * machine that can tie keys to event sources, while curstr_ takes plain characters. hotkeylookup_
 * then answers in the event record itself. The table is valid only up to vexo10_.hotkeycount, as
 * entries past it may be left from earlier definitions.
 */
#include "segments/input/hot_keys.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "draw2d/text/escapes.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/io/strings.h"
#include "kernel/state/device_block.h"
#include "kernel/state/event_record.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

constexpr int32_t kMaxHotKeys = 40;
constexpr int32_t kAnyImplement = 9999;
constexpr int32_t kImplementFamily = 100;
constexpr int32_t kEventCodeLimit = 999;
constexpr int kMaxDigits = 3;

struct HotKey {
  int32_t key = 0;
  int32_t implement = kAnyImplement;

  // A multiple of 100 stands for its whole hundred: 200 accepts the sources 200 to 299, while 215
  // accepts 215 alone.
  bool countsOn(int32_t source) const {
    if (implement == kAnyImplement || implement == source) return true;
    return implement % kImplementFamily == 0 && implement / kImplementFamily == source / kImplementFamily;
  }
};

/// The first vexo10_.hotkeycount are in use.
std::array<HotKey, kMaxHotKeys> hotkeys_;

bool isDigit(int32_t code) { return code >= '0' && code <= '9'; }

/// The digit keys are kept as their values, so that "5" means the same as a character and as a number.
int32_t tableKey(int32_t code) { return isDigit(code) ? code - '0' : code; }

/// Reads groups of the form key,key.code,code that are separated by slashes, straight into the table.
class HotKeyParser {
 public:
  explicit HotKeyParser(std::string_view text) : rest_(text) {}

  // A slash at the start, or right after a comma or another slash, is itself a key; elsewhere it
  // ends the group. So 5// defines the key 5 and then the slash.
  void parse() {
    char previous = '/';
    while (!rest_.empty() && !full_) {
      const char c = rest_.front();
      rest_.remove_prefix(1);
      if (c != '/') {
        take(c);
      } else if (previous == ',' || previous == '/') {
        addKey(c);
      } else {
        startGroup();
      }
      previous = c;
    }
    if (previous == ',' && !full_) vexoer_(Message::HotKeysEndInComma);
  }

 private:
  enum class State { BeforeKey, AfterKey, BeforeCode, AfterCode };

  void take(char c) {
    switch (state_) {
      case State::BeforeKey: return addKey(isDigit(c) ? hotkeynumber_(c) : static_cast<unsigned char>(c));
      case State::AfterKey:
        if (c != ',' && c != '.') return vexoer_(Message::HotKeyCommaMissing);
        state_ = c == ',' ? State::BeforeKey : State::BeforeCode;
        return;
      case State::BeforeCode:
        if (isDigit(c)) return addCode(hotkeynumber_(c));
        if (c == ',') return vexoer_(Message::CommaForEventCode);
        return vexoer_(c == '.' ? Message::MisplacedHotKeyStop : Message::EventCodeNotNumber);
      case State::AfterCode:
        if (c != ',') return vexoer_(c == '.' ? Message::MisplacedHotKeyStop : Message::BadTextAfterEventCode);
        state_ = State::BeforeCode;
    }
  }

  // Takes at most three digits: of 1234 it returns 123 and leaves the 4, which the next state
  // rejects.
  int32_t hotkeynumber_(char firstDigit) {
    int32_t value = firstDigit - '0';
    for (int digits = 1; digits < kMaxDigits && !rest_.empty() && isDigit(rest_.front()); ++digits) {
      value = 10 * value + (rest_.front() - '0');
      rest_.remove_prefix(1);
    }
    return value;
  }

  void startGroup() {
    groupSize_ = 0;
    groupHasCode_ = false;
    state_ = State::BeforeKey;
  }

  void append(HotKey entry) {
    // Raised by the entry that does not fit, so exactly 40 are accepted without an error. It also
    // ends parse, so the group size, which addKey still increases, is not used again.
    full_ = vexo10_.hotkeycount == kMaxHotKeys;
    if (full_) return vexoer_(Message::TooManyHotKeys);
    hotkeys_[vexo10_.hotkeycount++] = entry;
  }

  void addKey(int32_t key) {
    append({key});
    ++groupSize_;
    state_ = State::AfterKey;
  }

  /// The group's keys are the newest entries. Its first code goes into them, and each further one into a copy.
  void addCode(int32_t code) {
    state_ = State::AfterCode;
    if (code >= kEventCodeLimit) return vexoer_(Message::EventCodeTooLarge);
    // The span is fixed before the loop, so appended copies are not visited. For 5,A.1,2 both keys
    // first get code 1, then 5 and A are appended again with 2; a third code would copy those
    // copies, whose keys are the same.
    for (HotKey& entry : std::span(hotkeys_).first(vexo10_.hotkeycount).last(groupSize_)) {
      if (!groupHasCode_) {
        entry.implement = code;
      } else if (!full_) {
        append({entry.key, code});
      }
    }
    groupHasCode_ = true;
  }

  std::string_view rest_;
  State state_ = State::BeforeKey;
  size_t groupSize_ = 0;
  bool groupHasCode_ = false;
  bool full_ = false;
};

void hotkeyparse_(std::string_view keys) {
  std::string decoded;
  for (StringScan scan(keys); !scan.endflag;) decoded += stringescapes_(scan).characters.view();
  vexo10_.hotkeycount = 0;
  HotKeyParser(decoded.c_str()).parse();  // a NUL ends the text
}

void defineCursorHotKeys(std::string_view keys) {
  StringScan scan(keys);
  const TextPiece piece = stringescapes_(scan);
  vexo10_.hotkeycount = 0;
  // Characters after the fortieth are dropped without an error.
  for (const char c : piece.characters.view().substr(0, kMaxHotKeys)) {
    hotkeys_[vexo10_.hotkeycount++] = {tableKey(static_cast<unsigned char>(c))};
  }
}

}  // namespace

void hotkeylookup_() {
  const int32_t key = tableKey(vfeven_.key);
  vfeven_.key = kNoHotKey;
  // For the table of 5,A.1,2/B the digit 5 from source 2 gives 3, the place of its copy, and B
  // gives 5 from any source.
  for (int32_t i = 0; i < vexo10_.hotkeycount; ++i) {  // a later definition wins
    if (hotkeys_[i].key == key && hotkeys_[i].countsOn(vfeven_.keyImplement)) vfeven_.key = i + 1;
  }
}

}  // namespace vexo

using namespace vexo;

void keystr_(const char* keys, int keysLength) {
  vexosc_(RoutineClass::NominatedDevice, "vDefineEventHotkeys");
  hotkeyparse_(fortranString(keys, keysLength));
}

void curstr_(const char* keys, int keysLength) {
  vexosc_(RoutineClass::NominatedDevice, "vDefineCursorHotkeys");
  defineCursorHotKeys(fortranString(keys, keysLength));
}
