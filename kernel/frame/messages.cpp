/*
 * Composes message lines from signed numbers and routes them to the console or to a unit. The
 * magnitude picks a band, whose prefix and base shape the text, and the sign decides between error
 * and warning. Delivery turns on consoleUnit, which is 0 until message 0 passes through vexoeh_;
 * that same call stores the banner that getbanner_ hands out.
 */
#include "kernel/frame/messages.h"

#include <algorithm>

#include "kernel/frame/errors.h"
#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "kernel/state/error_state.h"
#include "kernel/state/library_state.h"
#include "platform/console.h"
#include "platform/units.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

constexpr size_t kLineLength = 80;

/// A range of message numbers. All but the first and the last belong to companion libraries.
struct Band {
  int32_t first;
  int32_t base;  ///< messages are shown by their distance from this number
  std::string_view prefix;
  const int* version = nullptr;
};

// Must stay in ascending order of first, because bandOf searches it by halving. Number 1007 falls
// in the band from 1000 and shows as "VEXOMESH error 7".
constexpr Band kBands[] = {
    {0, 0, "VEXO-"},
    {500, 500, "VEXOPLOT", bandversion500_},
    {1000, 1000, "VEXOMESH", bandversion1000_},
    {1500, 1500, "STROKES+"},
    {1600, 1600, "VEXOPANE", bandversion1600_},
    {2000, 2000, "VEXOMET"},
    {3000, 0, ""},
};

/// Lines for this unit are shown on the console; it is the error unit in force when the library opened.
int32_t consoleUnit = 0;
std::string banner;

// Finds the first band that starts beyond the number and steps back one: 1600 finds 2000 and
// yields the band from 1600. A negative number would step before the table, so callers pass a
// magnitude.
const Band& bandOf(int32_t number) { return *(std::ranges::upper_bound(kBands, number, {}, &Band::first) - 1); }

// 1600 starts a band without being a multiple of 500, hence the second test.
bool isBannerNumber(int32_t number) { return number % 500 == 0 || number == bandOf(number).base; }

std::string versionText(const Version& version) {
  constexpr char kBeta = '\xDF';  // the sharp s stands in for it
  std::string text = " Version " + std::to_string(version.majorNumber) + '.' + std::to_string(version.minorNumber);
  // A suffix below 'A' means that the version has no letter.
  if (version.suffix >= 'A') text += static_cast<char>(version.suffix);
  if (version.patch > 0) text += kBeta + std::to_string(version.patch);
  return text;
}

std::string bannerTail(const Band& band) {
  if (band.first == 0) return versionText(libversion_) + " Device-independent graphics";
  if (const int* words = band.version) return versionText({words[0], words[1], words[2], words[3]});
  return {};
}

// The sign chooses the word, the offset is what is shown, and the text is looked up by the full
// magnitude. Offsets up to 998 appear as digits, larger ones as asterisks.
std::string reportTail(int32_t number, int32_t offset) {
  constexpr int32_t kFirstUnshownOffset = 999;
  std::string text = number > 0 ? " error " : " warning ";
  text += offset < kFirstUnshownOffset ? std::to_string(offset) : "***";
  return text.append(" - ").append(messagetext_(magnitude(number)));
}

}  // namespace

std::string composeMessage(int32_t number) {
  const Band& band = bandOf(magnitude(number));
  const int32_t offset = magnitude(number) - band.base;
  std::string line(band.prefix);
  if (band.first == 0) line += kEditionLetter;
  line += offset == 0 ? bannerTail(band) : reportTail(number, offset);
  // Cut before trimming, so that blanks left at the end by the cut go too.
  return std::string(trimmed(std::string_view(line).substr(0, kLineLength)));
}

void vexoem_(int32_t number) {
  std::string line = composeMessage(number);
  line.resize(kLineLength, ' ');
  vexoeh_(unitnumbers_.nfertr, magnitude(number), currentnames_.routine, currentnames_.outer, line);
}

void vexoeh_(int32_t unit, int32_t number, std::string_view routine, std::string_view caller, std::string_view text) {
  // Must come before the banner test, since 0 is itself a banner number and would return with
  // nothing stored.
  if (number == 0) {
    consoleUnit = unitnumbers_.nfertr;
    platform::registerconsole_(consoleUnit);
    banner = trimmed(text);
  }
  if (isBannerNumber(number)) return;
  if (unit == consoleUnit) {
    platform::errormessage_(caller.empty() ? routine : caller, trimmed(text), number);
  } else {
    writeunitline_(unit, text);
  }
}

// The view points into the stored string and holds only until message 0 is delivered again.
std::string_view getbanner_() { return banner; }

int32_t openingErrorUnit() { return consoleUnit; }

int32_t vfwrf_(int32_t unit, std::string_view text) {
  if (unit != consoleUnit) return writeunitline_(unit, text);
  platform::errormessage_("XXXXXX", trimmed(text), 0);
  return 0;
}

int32_t writeunitline_(int32_t unit, std::string_view text) {
  // The error unit is read afresh here, while consoleUnit keeps its value from message 0, so the
  // two can differ.
  if (unit != kStandardOutputUnit && unit != unitnumbers_.nfertr) return platform::writeLine(unit, text);
  return platform::writeLine(unit, std::string(1, ' ').append(text));
}

}  // namespace vexo
