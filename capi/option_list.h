/// The keyed option lists that end the arguments of some C routines.
///
///     va_list arguments;
///     va_start(arguments, radius);
///     const OptionList options(arguments, {V_STEPS_1, V_ANGLE_X});
///     va_end(arguments);
///     const int steps = options.integer(V_STEPS_1, 10);
#pragma once

#include <array>
#include <cstdarg>
#include <initializer_list>
#include <optional>
#include <variant>

#include "vexo.h"

namespace vexo {

class OptionList {
 public:
  /// Reads up to the closing 0 and keeps the last value of each of the `wanted` keys. Any other key is passed over.
  OptionList(va_list arguments, std::initializer_list<int> wanted);

  int integer(int key, int fallback) const { return find<int>(key).value_or(fallback); }
  float real(int key, float fallback) const { return find<float>(key).value_or(fallback); }
  std::optional<VPoint3D> point(int key) const { return find<VPoint3D>(key); }

  /// Null when the key was not given.
  template <class T>
  T* pointer(int key) const {
    return static_cast<T*>(find<void*>(key).value_or(nullptr));
  }

  bool has(int key) const { return !std::holds_alternative<std::monostate>(values_[key - kLowestKey]); }

 private:
  static constexpr int kLowestKey = V_COMMAND_PROCESS;
  static constexpr int kHighestKey = V_SHADING_WORD_2;
  using Value = std::variant<std::monostate, int, float, void*, VPoint3D>;

  template <class T>
  std::optional<T> find(int key) const {
    const T* value = std::get_if<T>(&values_[key - kLowestKey]);
    return value ? std::optional(*value) : std::nullopt;
  }

  std::array<Value, kHighestKey - kLowestKey + 1> values_;
};

}  // namespace vexo
