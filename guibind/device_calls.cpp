#include "guibind/device_calls.h"

#include "guibind/arguments.h"

namespace vexo {

using enum MenuOp;

float drawstringwidth_(int32_t width, int32_t height, int32_t angle, int32_t font, int32_t weight,
                       std::string_view text) {
  const std::string terminated(text.substr(0, kTextLimit));
  float length = 0;
  callMenu(DrawStringWidth, {width, height, angle, font, weight, RealOut(&length), terminated.c_str()});
  return length;
}

int32_t getkeystate_(int32_t key) {
  int32_t state = 0;
  callMenu(GetKeyState, {key, &state});
  return state;
}

void setmousepos_(int32_t area, int32_t x, int32_t y) { callMenu(SetMousePos, {area, x, y}); }

void getmousepos_(int32_t area, int32_t& x, int32_t& y) { callMenu(GetMousePos, {area, Out(&x), Out(&y)}); }

}  // namespace vexo
