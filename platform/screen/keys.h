/// Between SDL's keys and the library's key codes.
#pragma once

#include <cstdint>

union SDL_Event;

namespace vexo::screen {

/// The code of the key or button that an event presses; 0 when it presses none that has one.
int32_t keyOf(const SDL_Event& event);

/// Whether a key or a mouse button is held now. There must be a display.
bool isKeyDown(int32_t key);

}  // namespace vexo::screen
