/// How the parts of the GUI enter their operations in its table.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/screen/menu_operations.h"

namespace vexo::screen::menu {

using Handler = int32_t (*)(MenuArguments);

struct Operation {
  MenuOp op;
  Handler handler;
};
using Operations = std::span<const Operation>;

template <typename Result, typename... Parameters>
int32_t callWith(Result (*function)(Parameters...), MenuArguments arguments) {
  return [&]<size_t... N>(std::index_sequence<N...>) {
    if constexpr (std::is_void_v<Result>) {
      function(std::get<Parameters>(arguments[N])...);
      return 0;
    } else {
      return function(std::get<Parameters>(arguments[N])...);
    }
  }
  (std::index_sequence_for<Parameters...>{});
}

/// The handler for a plain function, which may leave out arguments at the end that it has no use for.
template <auto kFunction>
int32_t run(MenuArguments arguments) {
  return callWith(+kFunction, arguments);
}

/// Stores as much of a text as fits.
inline void giveText(std::string_view text, TextBuffer buffer) {
  buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
}

Operations windowOperations();
Operations actionOperations();
Operations frameOperations();
Operations imageOperations();
Operations widgetOperations();
Operations valueOperations();
Operations gridOperations();
Operations dialogOperations();
Operations fileOperations();

}  // namespace vexo::screen::menu
