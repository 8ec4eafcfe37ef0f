/// Calling the GUI from a binding. Each class here is made as a temporary inside the call, converts one argument on
/// the way in, and stores the answer when the call is over.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "kernel/io/strings.h"
#include "platform/screen/menu_operations.h"

namespace vexo {

/// Where the operations go; the window module's entry from the first call on.
inline MenuEntry menuEntry = nullptr;

/// Without the window module this says so once, and does nothing.
int32_t callMenu(MenuOp op, std::initializer_list<MenuArgument> arguments = {});

/// An answer, which is 0 unless the module gives one.
template <typename Value, typename Passed = Value>
class Out {
 public:
  explicit Out(Value* result, Passed initial = 0) : result_(result), value_(initial) {}
  Out(const Out&) = delete;
  ~Out() { *result_ = static_cast<Value>(value_); }

  operator MenuArgument() { return &value_; }

 private:
  Value* result_;
  Passed value_;
};

using RealOut = Out<float, double>;

inline Out<int32_t> InOut(int32_t* value) { return Out(value, *value); }

// How many characters of a text are passed.
inline constexpr int kTextLimit = 255;
inline constexpr int kResourceNameLimit = 127;
inline constexpr int kHelpTextLimit = 256;
inline constexpr int kUnlimited = std::numeric_limits<int>::max();

/// A text for the module: cut to the limit, then trimmed.
class Text {
 public:
  Text(const char* text, int length, int limit = kTextLimit)
      : text_(trimmed(fortranString(text, std::min(length, limit)))) {}

  operator MenuArgument() const { return text_.c_str(); }

 private:
  std::string text_;
};

/// A text from the module, which gets room for `limit` characters, or for the whole field when there is no limit.
class TextOut {
 public:
  TextOut(char* field, int length, int limit = kTextLimit, std::string_view initial = {});
  TextOut(const TextOut&) = delete;
  ~TextOut();

  operator MenuArgument() { return TextBuffer(buffer_); }

 private:
  std::string buffer_;
  char* field_;
  int length_;
};

/// A text that the module may change.
inline TextOut TextInOut(char* field, int length) {
  return {field, length, kUnlimited, trimmed(fortranString(field, length))};
}

}  // namespace vexo
