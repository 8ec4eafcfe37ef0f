/// The state of the GUI: its items, which are windows, frames and widgets alike, and what they have in common.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "include/vexo_fortran.h"
#include "platform/screen/menu_operations.h"
#include "platform/screen/window.h"

namespace vexo::screen::menu {

/// In the numbering of igetwidgettype_.
enum class ItemType : int32_t {
  None,
  Window,
  Frame,
  Button,
  Toggle,
  Radio,
  Panel,
  Slider,
  TextField,
  NumberField,
  Icon,
  List,
  Tree,
  TreeEntry,
  Menu,
  MenuEntry,
  Separator,
  ToolBar,
  StatusBar,
  Grid,
};

struct DesktopWindow {
  std::unique_ptr<Window> window;
  bool frozen = false;

  // As the program was last told.
  Size size;
  bool focused = false;
  std::optional<Pixel> pointer;
};

struct Frame {
  Canvas canvas;
  Pixel position;                                    ///< in its window
  Size wanted;                                       ///< a side below 1 takes the rest of the window
  std::array<double, 4> scale = {0.25, 0.25, 0, 0};  ///< pixel size and origin, kept for the program

  Size sizeIn(Size window) const {
    return {wanted.width > 0 ? wanted.width : window.width - position.x,
            wanted.height > 0 ? wanted.height : window.height - position.y};
  }
};

/// An image that is being gathered.
struct Transfer {
  Pixel corner;
  Size size;
  int32_t colourMode = 0;
  std::vector<Colour> pixels;
};

struct Cell {
  double value = 0;
  std::string text;
  std::array<int32_t, 5> attributes{};
};

struct Grid {
  int32_t columns = 0;
  int32_t rows = 0;
  bool ofTexts = false;
  std::map<std::pair<int32_t, int32_t>, Cell> cells;  ///< by row and column; only those that have been set
};

struct Property {
  int32_t integer = 0;
  double value = 0;
  std::string text;
};

struct Item {
  ItemType type = ItemType::None;
  int32_t parent = 0;
  bool enabled = true;
  std::array<int32_t, VEXO_GUI_CHOSEN + 1> codes{};  ///< the program's action code for each event

  DesktopWindow desktop;
  std::optional<Frame> frame;
  Grid grid;

  // What the program has set, for it to read back.
  std::string text;
  bool on = false;
  double number = 0;
  double lowest = -std::numeric_limits<double>::infinity();
  double highest = std::numeric_limits<double>::infinity();
  int32_t steps = 0;
  std::vector<std::string> entries;  ///< of a list, or the panes of a status bar
  int32_t selected = 0;              ///< counted from 1
  Pixel scrolled;
  std::vector<int32_t> infoInts;
  std::vector<double> infoReals;
  std::map<int32_t, Property> properties;
};

struct Action {
  int32_t code = 0;
  int32_t item = 0;
  int32_t event = VEXO_GUI_NONE;
  Pixel position;
  int32_t detail = 0;
};

struct Timer {
  std::chrono::milliseconds interval;
  std::chrono::steady_clock::time_point due;
  int32_t code = 0;
};

/// The attributes for the items made next.
struct Registered {
  std::string title;
  std::string name = "Vexo";
  int32_t titleType = 0;
  Pixel position;
  Size minimum = kDefaultWindowSize;
  Size maximum;
  Size layoutGrid = {1, 1};
  int32_t gridMode = 0;
};

struct Application {
  std::map<int32_t, Item> items;
  int32_t nextIdentifier = 1;
  int32_t master = 0;
  Registered registered;

  std::deque<Action> actions;
  int32_t lastActionItem = 0;
  std::map<int32_t, int32_t> hotKeys;
  std::optional<Timer> timer;

  // Drawing.
  int32_t selectedFrame = 0;
  FramePalette palette = kPresetPalette;
  Pen pen = {.cap = LineCap::Round};
  Pixel penPosition;
  Transfer imageIn;
  Area areaOut;  ///< being read
};

Application& app();

inline ConsoleWriter console = nullptr;

/// Says on the console, the first time, that there is none.
bool hasDisplay();

/// Shows a line on the console, once. Without a display nothing can work, and only that is said.
void complain(std::string_view text);

/// Null when there is no such item; 0 is the master window.
Item* findItem(int32_t identifier);

/// When there is no such item this complains and gives a blank one, so that nothing is kept and answers are 0.
Item& item(int32_t identifier);

/// The identifier of the window that an item is, or lies in; 0 for none.
int32_t windowOf(int32_t identifier);

/// The identifier of the new item; 0 when the parent does not exist.
int32_t addItem(ItemType type, int32_t parent);

/// With everything in it, and its waiting actions.
void removeItem(int32_t identifier);

/// Makes a widget, which is not shown; `code` is the action for choosing it.
int32_t addWidget(ItemType type, int32_t parent, int32_t code = 0, const char* text = "");

void setToggle(int32_t identifier, int32_t state);
void setNumber(int32_t identifier, double value);

/// The size of a window or frame; 0 by 0 for a widget.
Size sizeOf(const Item& sized);

/// Puts a window's frames on the screen.
void showWindow(int32_t identifier);
void showAllWindows();

/// The frame that is drawn in; null, with a complaint, when none is selected.
Frame* selectedFrame();

}  // namespace vexo::screen::menu
