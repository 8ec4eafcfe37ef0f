/*
 * Draws the arguments of a random call sequence from one seeded generator, mixing ordinary values
 * with extreme ones, and writes the calls down as numbered lines. Array arguments share a few
 * fixed slots that are filled anew for later calls, so a pointer handed out earlier sees its
 * contents change. Because all values come from the same generator, adding, dropping or reordering
 * a draw changes everything that a seed produces after it.
 */
#include "tests/sweep/sweep.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace vexo::sweep {
namespace {

// Refilling stops after 4096 of a slot's 262144 bytes; the rest holds what the constructor or a
// later write left there.
constexpr int kWordsRefilled = 1024;

// 560 characters, 14 in each of 40 rounds. It must stay above the tables that store its c_str(),
// because these objects are initialised in the order of their definition.
const std::string kLongText = [] {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "Long *text \xE9\xDF ";
  return text;
}();

const std::string kLongFormat(200, 'f');

// Escapes, Latin-1 bytes, control characters, blanks and a lone escape at the end.
const std::array kTexts = {
    "",
    "A",
    "Hello, world",
    "*",
    "a*",
    "**",
    "*U2*D*B*G*R*L*S*I*X",
    "\xE9\xFC\xDF\xA4\xFF",
    "  trailing   ",
    "\n\t\x01\x7F",
    "*1*2*9*0",
    "a,b,13/x.100,400",
    "1,2,",
    "/.",
    "*\xE9",
    kLongText.c_str(),
};

// Files that the devices write, and names that no file has.
const std::array kFileNames = {
    "sweep.out", "sweep.ps",   "SAVDRA.OUT", "SAVPIC.OUT", "PNG.OUT", "JPEG.OUT",  "BMP.OUT",         "XWD.OUT",
    "CGMBI.OUT", "CGMCHI.OUT", "CGMBR.OUT",  "CGMCHR.OUT", "DXF.OUT", "WMF.OUT",   "EPSEXP.OUT",      "missing",
    "",          "*",          "*.*",        "caf\xE9",    "  ",      "sweep??.*", kLongText.c_str(),
};

const std::array kFileModes = {"r", "w", "r+", "w+", "a", "rb", "", "x"};

const std::array kFormats = {"", "plain", "%%", "100%% *done*\n", "two\nlines", kLongFormat.c_str()};

constexpr std::array kHostileInts = {
    INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, -1, 0, 1, 65535, 65536, 1 << 30, -(1 << 30), 32767, -32768,
};

// The named values of the interface lie just below 32768.
constexpr int kLowestNamedValue = 32650, kHighestNamedValue = 32760;

// The last value is 2 to the power 31, one more than INT_MAX, so no int can hold it.
constexpr std::array kHostileReals = {
    std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(),
    1e30f,
    -1e30f,
    FLT_MAX,
    -FLT_MAX,
    FLT_MIN,
    1e-30f,
    -0.0f,
    0.0f,
    1e-7f,
    2147483648.0f,
};

}  // namespace

// The new bytes are zero; about half the words then get the bits of a random real, so what lies
// past the refilled part varies too.
Sweep::Sweep(uint64_t seed) : random_(seed), slots_(kSlots), names_(kMaxCount), nameList_(kMaxCount) {
  for (auto& slot : slots_) slot.resize(kSlotBytes);
  for (auto& name : names_) name.resize(256);
  for (int slot = 0; slot < kSlots; ++slot) {
    auto* words = reinterpret_cast<uint32_t*>(slots_[slot].data());
    for (size_t i = 0; i < kSlotBytes / 4; ++i) words[i] = std::bit_cast<uint32_t>(pick(2) ? real() : 0.0f);
  }
}

int Sweep::integer() {
  switch (pick(10)) {
    case 0:
    case 1: return kHostileInts[pick(kHostileInts.size())];
    case 2: return kLowestNamedValue + static_cast<int>(pick(kHighestNamedValue - kLowestNamedValue + 1));
    case 3: return static_cast<int>(pick(70000)) - 1000;
    default: return static_cast<int>(pick(40)) - 3;
  }
}

// The default case gives -2 to 64, as pick(67) returns 0 to 66. No result may exceed kMaxCount,
// since the arrays are sized by it.
int Sweep::count() {
  switch (pick(12)) {
    case 0: return INT_MIN;
    case 1: return -1;
    case 2: return 0;
    case 3: return kMaxCount;
    default: return static_cast<int>(pick(kMaxCount + 3)) - 2;
  }
}

float Sweep::real() {
  switch (pick(10)) {
    case 0:
    case 1: return kHostileReals[pick(kHostileReals.size())];
    case 2: return static_cast<float>(static_cast<int>(pick(9)) - 4);
    default: return std::uniform_real_distribution<float>(-300, 300)(random_);
  }
}

char Sweep::character() {
  constexpr std::array kCharacters = {'*', '\0', '\xFF', '\xE9', 'a', ' ', '\\', '/', '\n'};
  return kCharacters[pick(kCharacters.size())];
}

const char* Sweep::text() { return kTexts[pick(kTexts.size())]; }
const char* Sweep::fileName() { return kFileNames[pick(kFileNames.size())]; }
const char* Sweep::fileMode() { return kFileModes[pick(kFileModes.size())]; }
const char* Sweep::format() { return kFormats[pick(kFormats.size())]; }

VStream Sweep::stream() { return streams_[pick(streams_.size())]; }

// A stream whose address comes back after closing is not listed twice. The null that starts the
// list means there is always something to pick.
void Sweep::keep(VStream stream) {
  if (stream && std::ranges::find(streams_, stream) == streams_.end()) streams_.push_back(stream);
}

// The pointers are written again at each call, because the slot also serves other arrays. The
// characters in the buffers are left as they were.
char** Sweep::names(int slot) {
  for (int i = 0; i < kMaxCount; ++i) nameList_[i] = names_[i].data();
  std::memcpy(slots_[slot].data(), nameList_.data(), nameList_.size() * sizeof(char*));
  return reinterpret_cast<char**>(slots_[slot].data());
}

void Sweep::refill(int slot, Fill fill) {
  auto* words = reinterpret_cast<uint32_t*>(slots_[slot].data());
  for (int i = 0; i < kWordsRefilled; ++i) {
    const bool isReal = fill == Fill::Reals || (fill == Fill::Words && pick(2) == 0);
    words[i] = isReal ? std::bit_cast<uint32_t>(real()) : static_cast<uint32_t>(count());
  }
}

// Position 0 uses slot 9 and position 1 slot 8, so two arrays in one list do not overlap. The
// returned kind tells the caller which field to read.
Sweep::Passed Sweep::optionValue(OptionKey option, int position) {
  const std::string shown = "option " + std::to_string(option.key) + " = ";
  // The arrays of an option list take the last slots, which no routine's own arrays reach.
  const int slot = kSlots - 1 - position;
  switch (option.kind) {
    case Option::Integer:
      integerValue_ = count();
      note(shown + std::to_string(integerValue_));
      return Passed::Integer;
    case Option::Real:
      realValue_ = real();
      note(shown + std::to_string(realValue_));
      return Passed::Real;
    case Option::Point:
      // Braces fix the order of the three draws from left to right, which replaying a seed relies
      // on.
      pointValue_ = {real(), real(), real()};
      note(shown + "point");
      return Passed::Point;
    case Option::PointArray: pointerValue_ = buffer<VPoint3D>(slot, Fill::Reals); break;
    case Option::IntArray: pointerValue_ = buffer<int>(slot, Fill::Counts); break;
    case Option::Plane: pointerValue_ = buffer<VTexturePlane>(slot, Fill::Words); break;
  }
  note(shown + "[array]");
  return Passed::Pointer;
}

void Sweep::record(const std::string& line) { transcript_ += std::to_string(++calls_) + ": " + line + '\n'; }

// Takes off the newline that record added, so that the text joins the call's own line; the call
// must therefore be logged first.
void Sweep::note(const std::string& text) {
  if (!transcript_.empty()) transcript_.pop_back();
  transcript_ += " + " + text + '\n';
}

void Sweep::put(std::string& line, float value) {
  char text[32];
  // Nine significant digits are enough to read the same float back: 0.1f is shown as 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  line += text;
}

void Sweep::put(std::string& line, const char* text) {
  constexpr size_t kShown = 24;
  const std::string_view whole(text);
  line += '"';
  for (const unsigned char c : whole.substr(0, kShown)) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      line += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      line += escaped;
    }
  }
  line += '"';
  if (whole.size() > kShown) line += " (" + std::to_string(whole.size()) + " characters)";
}

// The number is the place in streams_, which never changes since the list only grows. A stream not
// in the list gets the list's size, the number it would have if kept next.
void Sweep::put(std::string& line, VStream stream) const {
  const auto found = std::ranges::find(streams_, stream);
  line += found == streams_.begin() ? std::string("null") : "stream " + std::to_string(found - streams_.begin());
}

}  // namespace vexo::sweep
