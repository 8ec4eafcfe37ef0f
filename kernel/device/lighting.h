/// Switching a full 3D device's lighting as a whole: on for facets, off for lines and flat fills.
#pragma once

namespace vexo {

/// Does nothing on other devices. lighttable_.lightingOn follows only when the device answers.
void lightingswitch_(bool on);

}  // namespace vexo
