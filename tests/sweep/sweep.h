/// Random call sequences over the C interface: the values that callers draw, and the transcript of what was called.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "vexo.h"

namespace vexo::sweep {

/// What an input array holds before a call.
enum class Fill { Reals, Counts, Words };

/// What follows an option key.
enum class Option { Integer, Real, Point, PointArray, IntArray, Plane };

struct OptionKey {
  int key;
  Option kind;
};

class Sweep;

/// Routines that the sweep calls more often than the rest, since most others need what they give.
enum class Boost { None, Nomination, Stream };

struct Routine {
  const char* name;
  Boost boost;
  void (*call)(Sweep&);
};

/// Every routine of the header that the sweep calls; generated.
const std::vector<Routine>& routines();
/// How many routines of the header the sweep leaves out.
int leftOutCount();

/// One sequence's source of arguments. Every pointer that it hands out has room for any count that it also hands out:
/// counts are at most kMaxCount, and an array has room for kMaxCount squared elements of kElementWords words each,
/// which covers grids of points and pixel areas. A structure passed alone may be larger.
class Sweep {
 public:
  static constexpr int kMaxCount = 64;
  static constexpr size_t kElementWords = 16;
  static constexpr size_t kSlotBytes = size_t{kMaxCount} * kMaxCount * kElementWords * sizeof(int32_t);
  static constexpr int kSlots = 10;
  static constexpr int kMostOptions = 2;

  explicit Sweep(uint64_t seed);

  /// Any int, hostile ones included.
  int integer();
  /// An int that goes with an array: at most kMaxCount, but it may be 0, negative or INT_MIN.
  int count();
  float real();
  char character();
  const char* text();
  const char* fileName();
  const char* fileMode();
  /// A printf format that converts nothing.
  const char* format();

  /// Null, a stream that the sequence opened, or one that it has closed since.
  VStream stream();
  void keep(VStream stream);

  template <class T>
  T* buffer(int slot, Fill fill) {
    refill(slot, fill);
    return reinterpret_cast<T*>(slots_[slot].data());
  }

  /// kMaxCount polylines of up to kMaxCount points each.
  template <class Line, class Point>
  Line* polylines(int slot) {
    std::byte* base = slots_[slot].data();
    auto* points = reinterpret_cast<Point*>(base + kMaxCount * sizeof(Line));
    refill(slot, Fill::Reals);
    for (int i = 0; i < kMaxCount; ++i) {
      Line line{count(), points + i * kMaxCount};
      std::memcpy(base + i * sizeof(Line), &line, sizeof line);
    }
    return reinterpret_cast<Line*>(base);
  }

  /// kMaxCount buffers of 256 characters.
  char** names(int slot);

  /// Calls `call` with up to two of the keys and their values, in any order, as the leading part of an option list.
  template <class Call>
  void options(std::initializer_list<OptionKey> keys, Call call) {
    std::vector<OptionKey> chosen;
    const int wanted = static_cast<int>(pick(kMostOptions + 1));
    for (int i = 0; i < wanted; ++i) chosen.push_back(keys.begin()[pick(keys.size())]);
    withOptions(chosen, 0, call);
  }

  template <class... Arguments>
  void log(const char* name, const Arguments&... arguments) {
    std::string line = name;
    line += '(';
    [[maybe_unused]] const char* separator = "";
    ((line += separator, put(line, arguments), separator = ", "), ...);
    line += ')';
    record(line);
  }

  /// Adds to the last line of the transcript.
  void note(const std::string& text);

  /// The transcript so far, a call to a line.
  const std::string& transcript() const { return transcript_; }

  uint64_t pick(uint64_t bound) { return std::uniform_int_distribution<uint64_t>(0, bound - 1)(random_); }

 private:
  template <class Call, class... Sofar>
  void withOptions(const std::vector<OptionKey>& chosen, size_t next, Call& call, Sofar... sofar) {
    if constexpr (sizeof...(Sofar) >= 2 * kMostOptions) {
      return call(sofar...);
    } else {
      if (next == chosen.size()) return call(sofar...);
      passOption(chosen, next, call, sofar...);
    }
  }

  template <class Call, class... Sofar>
  void passOption(const std::vector<OptionKey>& chosen, size_t next, Call& call, Sofar... sofar) {
    const OptionKey option = chosen[next];
    const auto then = [&](auto value) { withOptions(chosen, next + 1, call, sofar..., option.key, value); };
    // Every array travels as void*, which keeps the kinds of list, and so the instances of this, few.
    switch (optionValue(option, static_cast<int>(next))) {
      case Passed::Integer: return then(integerValue_);
      case Passed::Real: return then(realValue_);
      case Passed::Point: return then(pointValue_);
      case Passed::Pointer: return then(pointerValue_);
    }
  }

  enum class Passed { Integer, Real, Point, Pointer };
  /// Draws the value of an option into one of the fields below and notes it in the transcript.
  Passed optionValue(OptionKey option, int position);

  void refill(int slot, Fill fill);
  void record(const std::string& line);

  static void put(std::string& line, int value) { line += std::to_string(value); }
  static void put(std::string& line, float value);
  static void put(std::string& line, char value) {
    line += "char " + std::to_string(static_cast<unsigned char>(value));
  }
  static void put(std::string& line, const char* text);
  void put(std::string& line, VStream stream) const;
  template <class T>
  static void put(std::string& line, const T&) {
    line += "[array]";
  }

  std::mt19937_64 random_;
  std::vector<std::vector<std::byte>> slots_;
  std::vector<std::vector<char>> names_;
  std::vector<char*> nameList_;
  std::vector<VStream> streams_{nullptr};
  std::string transcript_;
  int calls_ = 0;
  int integerValue_ = 0;
  double realValue_ = 0;
  VPoint3D pointValue_{};
  void* pointerValue_ = nullptr;
};

}  // namespace vexo::sweep
