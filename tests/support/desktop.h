/// A display of the test's own, with a user who clicks, types and looks at it.
#pragma once

#include <string>

#include "tests/support/image.h"

namespace vexo::test {

/// Starts an X server that lasts as long as the process, and points DISPLAY at it; asking again is harmless. It has no
/// window manager, so windows lie exactly where they are put. Everything here throws when it cannot do its work.
void startDesktop();

/// Takes the display away from this process, which must not have opened a window.
void loseDesktop();

/// Runs xdotool, as in "mousemove 10 20 click 1" or "key a". The server has had the input when it returns.
void xdotool(const std::string& commands);

int windowCount();

// These concern the window that was opened last.
std::string windowName();
/// What is seen of it. With VEXO_KEEP_TEST_FILES the picture is also kept as screenshot-N.ppm.
Image screenshot();
/// Puts another window over it and takes that away, which loses its contents.
void coverAndUncover();
/// As its close button would.
void askWindowToClose();

}  // namespace vexo::test
