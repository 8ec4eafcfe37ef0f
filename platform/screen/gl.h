/// OpenGL, with the declarations of the routines that came after its first version.
#pragma once

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace vexo::screen {

inline void switchGl(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace vexo::screen
