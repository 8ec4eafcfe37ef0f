/*
 * Runs a private X server for the tests and acts on it as a user would. The first use of the
 * connection forks Xvfb, waits for its display number, points the environment at it and keeps one
 * connection for the rest of the process. The other functions go through that connection to find
 * the topmost visible window, read its name or pixels, cover it or ask it to close. Functions that
 * change something end with a round trip to the server, so that their requests have been handled
 * before the test goes on.
 */
#include "tests/support/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

/// These libraries keep memory for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libSDL2\nleak:libdbus\nleak:_dri.so\nleak:libGLX_mesa\nleak:libgallium\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace vexo::test {
namespace {

[[noreturn]] void becomeServer(int readiness) {
  // Ends the server when the thread that forked it ends, even if the tests crash; the setting
  // survives the exec.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);
  execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(readiness).c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
         "tcp", "-noreset", nullptr);
  // If the exec fails, leave without running the exit handlers and buffers copied from the test
  // process.
  _exit(EXIT_FAILURE);
}

/// The server finds a free display number, and writes it once it is ready.
Display* startServer() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  if (fork() == 0) becomeServer(ends[1]);
  // With its own copy of the writing end open, the parent would never see the end of the pipe and
  // would wait forever if the server died early.
  close(ends[1]);
  std::string name = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);

  // Clients started later read these: they find this server, do not turn to Wayland, and use no
  // input method that could swallow keys.
  setenv("DISPLAY", name.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("XMODIFIERS", "@im=none", 1);
  // Has to come before any other Xlib call in the process.
  XInitThreads();
  // A name that is still a bare colon means that the server ended without writing a number.
  Display* connection = name.size() > 1 ? XOpenDisplay(name.c_str()) : nullptr;
  if (connection == nullptr) throw std::runtime_error("Xvfb did not start");
  return connection;
}

Display* display() {
  // Started by the first call and then shared; if starting throws, the next call tries again.
  static Display* const connection = startServer();
  return connection;
}

XWindowAttributes attributesOf(Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display(), window, &attributes);
  return attributes;
}

/// From the bottom of the stack to the top.
std::vector<Window> shownWindows() {
  Window root, parent;
  Window* children = nullptr;
  unsigned count = 0;
  XGrabServer(display());  // or a window could vanish between being listed and being asked about
  XGrabServer(display());  // or a window that is being destroyed could vanish from the list
  XQueryTree(display(), DefaultRootWindow(display()), &root, &parent, &children, &count);
  std::vector<Window> windows(children, children + count);
  XFree(children);
  std::erase_if(windows, [](Window window) { return attributesOf(window).map_state != IsViewable; });
  XUngrabServer(display());
  XSync(display(), False);
  XUngrabServer(display());
  XFlush(display());
  return windows;
}

Window topWindow() {
  const std::vector<Window> windows = shownWindows();
  if (windows.empty()) throw std::runtime_error("there is no window");
  return windows.back();
}

}  // namespace

void startDesktop() { display(); }

// Affects only connections opened afterwards; the one kept here stays usable.
void loseDesktop() {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
}

void xdotool(const std::string& commands) {
  if (std::system(("xdotool " + commands).c_str()) != 0) throw std::runtime_error("xdotool failed: " + commands);
  XSync(display(), False);
}

int windowCount() { return static_cast<int>(shownWindows().size()); }

std::string windowName() {
  XTextProperty property{};
  XGetTextProperty(display(), topWindow(), &property, XInternAtom(display(), "_NET_WM_NAME", False));
  // The length comes from nitems; a window without this property gives an empty name.
  const std::string name(property.value, property.value + property.nitems);
  XFree(property.value);
  return name;
}

Image screenshot() {
  const Window window = topWindow();
  const XWindowAttributes size = attributesOf(window);
  XImage* seen = XGetImage(display(), window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
  Image image = {size.width, size.height};
  for (int y = 0; y < size.height; ++y) {
    // Row by row from the top, keeping only the bits that white has set.
    for (int x = 0; x < size.width; ++x)
      image.pixels.push_back(static_cast<int32_t>(XGetPixel(seen, x, y) & kWhitePixel));
  }
  XDestroyImage(seen);
  static int taken = 0;
  if (std::getenv("VEXO_KEEP_TEST_FILES") != nullptr) savePpm("screenshot-" + std::to_string(++taken) + ".ppm", image);
  return image;
}

void coverAndUncover() {
  // As large as the server's screen, so it hides every window, and destroying it makes them redraw
  // what was covered.
  const Window cover = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, 1280, 1024, 0, 0, 0x123456);
  XMapRaised(display(), cover);
  XDestroyWindow(display(), cover);
  XSync(display(), False);
  // By its next reply the server has also sent the other clients their events.
  XSync(display(), False);
}

void askWindowToClose() {
  XEvent event{};
  event.xclient = {.type = ClientMessage,
                   .window = topWindow(),
                   .message_type = XInternAtom(display(), "WM_PROTOCOLS", False),
                   .format = 32};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display(), "WM_DELETE_WINDOW", False));
  // With an empty event mask the event goes to the client that created the window, which decides
  // itself whether to close.
  XSendEvent(display(), event.xclient.window, False, NoEventMask, &event);
  XSync(display(), False);
}

}  // namespace vexo::test
