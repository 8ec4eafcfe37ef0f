/// Loading the window module, the separate shared object that alone depends on SDL2, Cairo and OpenGL.
#pragma once

namespace vexo::platform {

/// The address of a table that the module exports: "vmwin", "vwogl" or "vmenudll". The first call loads the module from
/// beside the library, for the rest of the process. Null when it is not installed or cannot be loaded.
const void* screenModuleTable(const char* name);

}  // namespace vexo::platform
