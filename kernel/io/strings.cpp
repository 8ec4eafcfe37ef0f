#include "kernel/io/strings.h"

#include "kernel/frame/entry_check.h"
#include "vexo_fortran.h"

namespace vexo {

std::optional<int32_t> texttointeger_(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return std::nullopt;
  text.remove_prefix(text.find_first_not_of(' '));
  const bool negative = text.front() == '-';
  uint32_t value = 0;
  for (const char digit : text.substr(negative ? 1 : 0)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(digit - '0');
  }
  return static_cast<int32_t>(negative ? 0 - value : value);
}

}  // namespace vexo

using namespace vexo;

void trulen_(const char* string, int* length, int stringLength) {
  vexosc_(RoutineClass::AnyState, "vTrueLen");
  *length = vflen_(fortranString(string, stringLength));
}
