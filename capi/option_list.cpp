#include "capi/option_list.h"

#include <algorithm>

namespace vexo {
namespace {

enum class Kind { Unknown, Integer, Real, Pointer, Point };
using enum Kind;

struct Key {
  int number;
  Kind kind;
};

// Keys that share a number, such as V_FOG_END and V_LIGHT_VALUE_4, also share a kind.
// clang-format off
constexpr Key kKeys[] = {
    {V_COMMAND_PROCESS, Pointer}, {V_COMMAND_WAIT, Integer}, {V_COMMAND_WINDOW, Integer},

    {V_STEPS_1, Integer}, {V_STEPS_2, Integer}, {V_STEPS_3, Integer}, {V_TO_POINTS, Integer},
    {V_VECTOR_1, Pointer}, {V_VECTOR_2, Pointer}, {V_VECTOR_3, Pointer},
    {V_WIDTH, Real}, {V_HEIGHT, Real}, {V_DEPTH, Real}, {V_SOLID_HEIGHT, Real},
    {V_ANGLE_X, Real}, {V_ANGLE_Y, Real}, {V_ANGLE_Z, Real},

    {V_TEXTURE_COORD_1, Pointer}, {V_TEXTURE_COORD_2, Pointer},
    {V_TEXTURE_COORD_3, Pointer}, {V_TEXTURE_COORD_4, Pointer},
    {V_TEXTURE_FILTER_1, Integer}, {V_TEXTURE_FILTER_2, Integer},
    {V_TEXTURE_FILTER_3, Integer}, {V_TEXTURE_FILTER_4, Integer},
    {V_TEXTURE_FILTER_COLOUR, Integer}, {V_TEXTURE_MODE_COLOUR, Integer},

    {V_FOG_START, Real}, {V_FOG_END, Real}, {V_FOG_DENSITY, Real},

    {V_LIGHT_POSITION, Point}, {V_LIGHT_DIRECTION, Point}, {V_LIGHT_SECOND_COLOUR, Integer},
    {V_LIGHT_VALUE_1, Real}, {V_LIGHT_VALUE_2, Real}, {V_LIGHT_VALUE_3, Real}, {V_LIGHT_VALUE_4, Real},

    {V_VERTEX_COLOURS, Pointer}, {V_VERTEX_NORMALS, Pointer}, {V_TEXTURE_COORDS, Pointer}, {V_NORMALS, Pointer},

    {V_SHADING_WORD_2, Integer}, {V_SHADING_WORD_3, Integer}, {V_SHADING_WORD_4, Integer},
};
// clang-format on

Kind kindOf(int key) {
  const Key* found = std::ranges::find(kKeys, key, &Key::number);
  return found == std::end(kKeys) ? Unknown : found->kind;
}

}  // namespace

OptionList::OptionList(va_list arguments, std::initializer_list<int> wanted) {
  while (const int key = va_arg(arguments, int)) {
    const Kind kind = kindOf(key);
    const bool kept = std::ranges::find(wanted, key) != wanted.end();
    // Reals and points travel apart from the keys, so one that was left would go to the next key of its kind.
    Value value;
    if (kind == Real) value = static_cast<float>(va_arg(arguments, double));
    if (kind == Point) value = va_arg(arguments, VPoint3D);
    if (!kept) continue;
    if (kind == Integer) value = va_arg(arguments, int);
    if (kind == Pointer) value = va_arg(arguments, void*);
    values_[key - kLowestKey] = value;
  }
}

}  // namespace vexo
