// Nominating the graphics window and the OpenGL window, each in its several variants.

#include "devices/screen/window_device.h"
#include "devices/screen/window_drivers.h"
#include "vexo.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

constexpr WindowModule kGraphics = WindowModule::Graphics;
constexpr WindowModule kOpenGl = WindowModule::OpenGl;

// Asks for no obstacle beforehand. The result is 0 so that callers can hand it on as their status.
int nominateAlways(std::string_view name, const WindowChoice& choice) {
  nominateWindow(name, choice.module == kOpenGl ? wogldv_ : mwindrv_, choice);
  return 0;
}

// 0 when nothing stands in the way, otherwise the code of the message that names the obstacle.
int statusOf(WindowModule module) {
  const std::optional<Message> obstacle = windowObstacle(module);
  return obstacle ? codeOf(*obstacle) : 0;
}

// With an obstacle nothing is nominated, and the caller gets its code.
int nominateIfPossible(std::string_view name, WindowModule module) {
  const int status = statusOf(module);
  return status != 0 ? status : nominateAlways(name, {module});
}

/// The module has no use for the texts, and hands back as much of each as it can take.
void handBack(char* text, int length) {
  constexpr int kLongest = 256;
  // A text of 300 characters keeps its first 256 and has the other 44 blanked; one of 256 or fewer
  // is left as it is.
  if (text != nullptr && length > kLongest) std::fill(text + kLongest, text + length, ' ');
}

// A request below 1 only asks whether the window is possible and nominates nothing. The texts are
// handed back in either case.
int nominateOnRequest(std::string_view name, WindowModule module, int request, char* first, int firstLength,
                      char* second, int secondLength) {
  handBack(first, firstLength);
  handBack(second, secondLength);
  return request >= 1 ? nominateIfPossible(name, module) : statusOf(module);
}

}  // namespace

int vMwin(int, int) { return nominateAlways("MWIN", {kGraphics}); }
// Only the position and size reach the window; the first two arguments are ignored.
int vMwinw(int, int, int x, int y, int width, int height) {
  return nominateAlways("MWINW", {kGraphics, {{x, y}, {width, height}}});
}
int vMwinao(int x, int y, int width, int height) {
  return nominateAlways("MWINAO", {kGraphics, {{x, y}, {width, height}}});
}
int vMwinp(int, int) { return nominateIfPossible("MWINP", kGraphics); }
// Differs from vMwinp only in the name under which the window is nominated.
int vMwindp(int, int) { return nominateIfPossible("MWINDP", kGraphics); }
int vMwinpp(int, int, int request, char* text1, int length1, char* text2, int length2, int, int*) {
  return nominateOnRequest("MWINPP", kGraphics, request, text1, length1, text2, length2);
}
// Gives the same status as vMwinp would, but leaves the nomination alone.
int vMwinst() { return statusOf(kGraphics); }

int vWogl(int, int) { return nominateAlways("WOGL", {kOpenGl}); }
int vWoglw(int, int, int x, int y, int width, int height) {
  return nominateAlways("WOGLW", {kOpenGl, {{x, y}, {width, height}}});
}
int vWoglao(int x, int y, int width, int height) {
  return nominateAlways("WOGLAO", {kOpenGl, {{x, y}, {width, height}}});
}
int vWoglp(int, int) { return nominateIfPossible("WOGLP", kOpenGl); }
int vWogldp(int, int) { return nominateIfPossible("WOGLDP", kOpenGl); }
int vWoglpp(int, int, int request, char* text1, int length1, char* text2, int length2, int, int*) {
  return nominateOnRequest("WOGLPP", kOpenGl, request, text1, length1, text2, length2);
}
int vWoglst() { return statusOf(kOpenGl); }

// The framed mark makes the OpenGL driver pass each colour definition on to setbmpcolour_ while
// the window is open. The status can be dropped, as nominateAlways returns only 0.
void oglwin_() { nominateAlways("OGLWIN", {.module = kOpenGl, .framed = true}); }
void vOglwin() { oglwin_(); }

// The Fortran form: arguments come by reference, and the lengths of the two texts follow by value
// at the end.
void woglpp_(const int* request, char* text1, char* text2, const int*, int*, int* status, int length1, int length2) {
  *status = nominateOnRequest("WOGLPP", kOpenGl, *request, text1, length1, text2, length2);
}
