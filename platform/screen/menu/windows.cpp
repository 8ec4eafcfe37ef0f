// Windows, and the attributes that they are made with.

#include <SDL.h>

#include "platform/screen/menu/application.h"
#include "platform/screen/menu/operations.h"

namespace vexo::screen::menu {
namespace {

constexpr Colour kWindowFace = 0xE0E0E0;
constexpr int32_t kVersion = 100;

Registered& registered() { return app().registered; }

Size sizeForNewWindow() {
  const auto side = [](int32_t least, int32_t most) {
    return std::clamp(least, 1, most > 0 ? std::min(most, kLargestSide) : kLargestSide);
  };
  const Registered& r = registered();
  return {side(r.minimum.width, r.maximum.width), side(r.minimum.height, r.maximum.height)};
}

void openWindow(int32_t owner, int32_t x, int32_t y, int32_t* identifier) {
  if (!hasDisplay()) return;
  const Size size = sizeForNewWindow();
  auto window = Window::open(registered().title.empty() ? registered().name : registered().title, {{x, y}, size});
  if (window == nullptr) return complain("a window could not be opened");
  *identifier = addItem(ItemType::Window, owner);
  if (*identifier == 0) return;
  SDL_SetWindowResizable(window->handle(), SDL_TRUE);
  item(*identifier).desktop = {.window = std::move(window), .size = size};
  showWindow(*identifier);
}

void openMaster(int32_t x, int32_t y) {
  if (app().master == 0) openWindow(0, x, y, &app().master);
}

void removeAndShow(int32_t identifier) {
  const int32_t window = windowOf(identifier);
  removeItem(identifier);
  if (window != 0 && findItem(window) != nullptr) showWindow(window);
}

void endApplication() {
  // Identifiers are not used again, so that a stale one cannot reach a new item.
  Application fresh;
  fresh.nextIdentifier = app().nextIdentifier;
  app() = std::move(fresh);
}

void raiseWindow(int32_t identifier) {
  if (const auto& window = item(identifier).desktop.window) SDL_RaiseWindow(window->handle());
}

void freeze(int32_t identifier, int32_t frozen) {
  item(identifier).desktop.frozen = frozen != 0;
  showWindow(identifier);
}

void getPlace(int32_t identifier, int32_t onScreen, int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
  const Item& placed = item(identifier);
  if (!placed.frame && !placed.desktop.window) return;
  const Pixel origin = onScreen != 0 ? item(windowOf(identifier)).desktop.window->origin() : Pixel{};
  const Pixel inWindow = placed.frame ? placed.frame->position : Pixel{};
  *x = origin.x + inWindow.x;
  *y = origin.y + inWindow.y;
  *width = sizeOf(placed).width;
  *height = sizeOf(placed).height;
}

void getLayoutGrid(int32_t* columns, int32_t* rows, int32_t* cellWidth, int32_t* cellHeight) {
  const Item* master = findItem(0);
  const Size size = master != nullptr ? sizeOf(*master) : sizeForNewWindow();
  *columns = registered().layoutGrid.width;
  *rows = registered().layoutGrid.height;
  *cellWidth = size.width / *columns;
  *cellHeight = size.height / *rows;
}

void setLayoutGrid(int32_t columns, int32_t rows) {
  registered().layoutGrid = {std::max(columns, 1), std::max(rows, 1)};
}

void setPosition(int32_t x, int32_t y) {
  registered().position = {std::clamp(x, -kLargestSide, kLargestSide), std::clamp(y, -kLargestSide, kLargestSide)};
}

void getMinimum(int32_t* width, int32_t* height) {
  *width = registered().minimum.width;
  *height = registered().minimum.height;
}

int32_t typeOf(int32_t identifier) {
  const Item* found = findItem(identifier);
  return static_cast<int32_t>(found != nullptr ? found->type : ItemType::None);
}

using enum MenuOp;
constexpr Operation kOperations[] = {
    {WinInit, run<[] { hasDisplay(); }>},
    {WinExit, run<endApplication>},
    {WinFlush, run<showAllWindows>},
    {GetWinVersion, run<[](int32_t* version) { *version = kVersion; }>},
    {GetNextIdentifier, run<[] { return hasDisplay() ? app().nextIdentifier : 0; }>},
    {GetWidgetType, run<typeOf>},

    {OpenMaster, run<openMaster>},
    {OpenMdiMaster, run<openMaster>},
    {OpenWindow, run<openWindow>},
    {OpenMdiWindow, run<openWindow>},
    {WindowDraw, run<[](int32_t, int32_t window) { showWindow(window); }>},
    {RedrawWidget, run<showWindow>},
    {WindowRemove, run<removeAndShow>},
    {RemoveWindow, run<removeAndShow>},
    {WindowPop, run<raiseWindow>},
    {WindowFreeze, run<freeze>},
    {GetGlobalSize, run<getPlace>},
    {GetWindowHeight, run<[](int32_t window, int32_t* height) { *height = sizeOf(item(window)).height; }>},

    {RegTitleString, run<[](const char* title) { registered().title = title; }>},
    {RegisterName, run<[](const char* name) { registered().name = name; }>},
    {RegTitleType, run<[](int32_t type) { registered().titleType = type; }>},
    {GetTitleType, run<[](int32_t* type) { *type = registered().titleType; }>},
    {RegPosition, run<setPosition>},
    {RegMinimum, run<[](int32_t width, int32_t height) {
       registered().minimum = {width, height};
     }>},
    {RegMaximum, run<[](int32_t width, int32_t height) {
       registered().maximum = {width, height};
     }>},
    {GetMinimum, run<getMinimum>},
    {SetGridArea, run<setLayoutGrid>},
    {GetGridArea, run<getLayoutGrid>},
    {SetGridMode, run<[](int32_t mode) { registered().gridMode = mode; }>},
    {GetGridMode, run<[](int32_t* mode) { *mode = registered().gridMode; }>},
};

}  // namespace

void showWindow(int32_t identifier) {
  if (item(identifier).type == ItemType::None) return;
  const int32_t window = windowOf(identifier);
  const DesktopWindow& desktop = item(window).desktop;
  if (desktop.frozen) return;
  Canvas picture(desktop.size, kWindowFace);
  for (const auto& [other, child] : app().items) {
    if (!child.frame || windowOf(other) != window) continue;
    const Canvas& canvas = child.frame->canvas;
    picture.drawImage(Area::at(child.frame->position, canvas.size()), canvas.size(), canvas.pixels());
  }
  desktop.window->show(picture);
}

void showAllWindows() {
  for (const auto& [identifier, candidate] : app().items) {
    if (candidate.type == ItemType::Window) showWindow(identifier);
  }
}

Operations windowOperations() { return kOperations; }

}  // namespace vexo::screen::menu
