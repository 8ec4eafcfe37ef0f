/// Changes to the character attributes, which the next text output acts on.
#pragma once

#include "kernel/geometry/point.h"
#include "kernel/state/character_state.h"

namespace vexo {

/// Sets an attribute; the character frame is derived again even if the value is the same.
template <typename T>
void requestAttribute(T& attribute, T value) {
  attribute = value;
  charupdate_.charstate = CharState::Changed;
}

/// Sets an attribute; the character frame stands if the value is the same.
template <typename T>
void changeAttribute(T& attribute, T value) {
  if (attribute != value) requestAttribute(attribute, value);
}

inline void requestCharSize(Point2 size) {
  requestAttribute(charattribs_.charwidth, size.x);
  requestAttribute(charattribs_.charheight, size.y);
}

}  // namespace vexo
