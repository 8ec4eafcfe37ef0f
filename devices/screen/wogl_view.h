/// The library's transformations and clip limits, as the OpenGL window needs them.
#pragma once

#include "platform/screen/scene.h"

namespace vexo {

/// The composite transformation and the viewport, split where OpenGL lights and fogs: at the world and at the eye.
/// It is taken from the kernel's own state, which the matrices that the device is sent may lag behind.
screen::View currentView();

/// The same for what the library has transformed already, by a transformation that cannot be undone: the points go
/// straight to pixels, while the lights stand where currentView puts them.
screen::View viewOfTransformed();

}  // namespace vexo
