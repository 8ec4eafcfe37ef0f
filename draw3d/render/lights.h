/// Switching the lights of a 3D device together.
#pragma once

namespace vexo {

/// Switches every light that the program has on; the light table stays as it is.
void lightswitchout_(bool on);

}  // namespace vexo
