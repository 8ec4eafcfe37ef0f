/*
 * Wraps platform calls for the rest of the library, trimming blanks and reducing file errors to
 * -1. Random numbers come from one shared generator, so each draw advances the sequence for all
 * callers.
 */
#include "kernel/system/services.h"

#include <random>

#include "kernel/io/strings.h"
#include "platform/files.h"
#include "platform/process.h"

namespace vexo {
namespace {

/// The standard fixes this engine's sequence, so a seed gives the same numbers everywhere.
std::mt19937 generator;

}  // namespace

std::string getusername_() {
  constexpr size_t kLongestName = 63;
  const std::string name = platform::userName();
  return name.empty() ? "unknown" : name.substr(0, kLongestName);
}

std::string getenvstring_(std::string_view name) {
  return std::string(trimmed(platform::environmentValue(std::string(trimmed(name)))));
}

// A negative seed wraps round: -1 seeds with 4294967295.
void seedrandom_(int32_t seed) { generator.seed(static_cast<uint32_t>(seed)); }

float randomreal_() {
  // Being 2^15 - 1, it serves as both mask and divisor: low bits of 0 give 0 and 32767 gives
  // exactly 1.
  constexpr uint32_t kLargest = 32767;
  return static_cast<float>(generator() & kLargest) / kLargest;
}

int renamefile_(std::string_view from, std::string_view to) {
  return platform::renameFile(std::string(trimmed(from)), std::string(trimmed(to))) == 0 ? 0 : -1;
}

int removefile_(std::string_view name) { return platform::removeFile(std::string(trimmed(name))) == 0 ? 0 : -1; }

}  // namespace vexo
