// The values that widgets keep for the program.

#include <cmath>

#include "platform/screen/menu/application.h"
#include "platform/screen/menu/operations.h"

namespace vexo::screen::menu {
namespace {

constexpr int32_t kMostInfoInts = 256;
constexpr int32_t kMostPanes = 256;

void setText(int32_t identifier, const char* text) { item(identifier).text = text; }
void getText(int32_t identifier, TextBuffer text) { giveText(item(identifier).text, text); }

void setLimits(int32_t identifier, double lowest, double highest) {
  if (std::isnan(lowest) || std::isnan(highest)) return complain("the limit of a value is not a number");
  Item& field = item(identifier);
  std::tie(field.lowest, field.highest) = std::minmax(lowest, highest);
  setNumber(identifier, field.number);
}

void setSlider(int32_t identifier, int32_t steps, double lowest, double highest, double value) {
  item(identifier).steps = steps;
  setLimits(identifier, lowest, highest);
  setNumber(identifier, value);
}

void getSlider(int32_t identifier, int32_t* steps, double* lowest, double* highest, double* value) {
  const Item& slider = item(identifier);
  *steps = slider.steps;
  *lowest = std::isfinite(slider.lowest) ? slider.lowest : 0;
  *highest = std::isfinite(slider.highest) ? slider.highest : 0;
  *value = slider.number;
}

bool hasEntry(const Item& list, int32_t entry) { return entry >= 1 && entry <= std::ssize(list.entries); }

enum ListChange : int32_t { kAppend, kInsert, kReplace, kDelete, kSelect, kEmpty };

void changeList(int32_t identifier, int32_t change, int32_t entry, const char* text) {
  Item& list = item(identifier);
  std::vector<std::string>& entries = list.entries;
  if (change == kAppend || (change == kInsert && entry == std::ssize(entries) + 1)) {
    entries.emplace_back(text);
  } else if (change == kEmpty) {
    entries.clear();
    list.selected = 0;
  } else if (change == kSelect && (entry == 0 || hasEntry(list, entry))) {
    list.selected = entry;
  } else if (change == kInsert && hasEntry(list, entry)) {
    entries.emplace(entries.begin() + entry - 1, text);
    if (list.selected >= entry) ++list.selected;
  } else if (change == kReplace && hasEntry(list, entry)) {
    entries[entry - 1] = text;
  } else if (change == kDelete && hasEntry(list, entry)) {
    entries.erase(entries.begin() + entry - 1);
    if (list.selected >= entry) list.selected = list.selected == entry ? 0 : list.selected - 1;
  } else {
    complain("a list or status bar has no such entry, or no such operation");
  }
}

void getEntry(int32_t identifier, int32_t entry, int32_t* state, TextBuffer text) {
  const Item& list = item(identifier);
  *state = hasEntry(list, entry) ? list.selected == entry : -1;
  if (*state >= 0) giveText(list.entries[entry - 1], text);
}

void getListStatus(int32_t identifier, int32_t* entries, int32_t* selectedCount, int32_t* selected) {
  const Item& list = item(identifier);
  *entries = static_cast<int32_t>(list.entries.size());
  *selectedCount = list.selected != 0;
  *selected = list.selected;
}

void setInfo(int32_t identifier, const int32_t* ints, int32_t intCount, double* reals, int32_t realCount,
             const char* text) {
  Item& widget = item(identifier);
  widget.infoInts.assign(ints, ints + std::clamp(intCount, 0, kMostInfoInts));
  widget.infoReals.assign(reals, reals + std::max(realCount, 0));
  widget.text = text;
}

void getInfo(int32_t identifier, int32_t* ints, int32_t intCount, double* reals, int32_t realCount, TextBuffer text) {
  const Item& widget = item(identifier);
  const auto give = [](const auto& kept, auto* values, int32_t count) {
    for (int32_t n = 0; n < count; ++n) values[n] = n < std::ssize(kept) ? kept[n] : 0;
  };
  give(widget.infoInts, ints, std::min(intCount, kMostInfoInts));
  give(widget.infoReals, reals, realCount);
  giveText(widget.text, text);
}

void setProperty(int32_t identifier, int32_t number, int32_t integer, double value, const char* text) {
  item(identifier).properties[number] = {integer, value, text};
}

void getProperty(int32_t identifier, int32_t number, int32_t* integer, double* value, TextBuffer text) {
  const Property& property = item(identifier).properties[number];
  *integer = property.integer;
  *value = property.value;
  giveText(property.text, text);
}

void setScrollBars(int32_t identifier, int32_t across, int32_t down) { item(identifier).scrolled = {across, down}; }

void getScrollBars(int32_t identifier, int32_t* across, int32_t* down) {
  *across = item(identifier).scrolled.x;
  *down = item(identifier).scrolled.y;
}

void getHandle(int32_t identifier, int32_t* handle) {
  if (findItem(identifier) != nullptr) *handle = identifier != 0 ? identifier : app().master;
}

using enum MenuOp;
constexpr Operation kOperations[] = {
    {SetToggle, run<setToggle>},
    {GetToggle, run<[](int32_t toggle, int32_t* state) { *state = item(toggle).on; }>},
    {SetString, run<setText>},
    {GetString, run<getText>},
    {SetTreeEntry, run<setText>},
    {GetTreeEntry, run<getText>},
    {SetNumber, run<setNumber>},
    {GetNumber, run<[](int32_t field, double* value) { *value = item(field).number; }>},
    {SetValueLimits, run<setLimits>},
    {SetSlider, run<setSlider>},
    {GetSlider, run<getSlider>},
    {ListBoxSet, run<changeList>},
    {ListBoxEnquire, run<getEntry>},
    {ListBoxStatus, run<getListStatus>},
    {AddStatusPanes,
     run<[](int32_t bar, int32_t count) { item(bar).entries.resize(std::clamp(count, 1, kMostPanes)); }>},
    {SetStatusText, run<[](int32_t bar, int32_t pane, const char* text) { changeList(bar, kReplace, pane, text); }>},
    {SetWidgetInfo, run<setInfo>},
    {GetWidgetInfo, run<getInfo>},
    {SetWidgetProp, run<setProperty>},
    {EnqWidgetProp, run<getProperty>},
    {SetScrollBars, run<setScrollBars>},
    {GetScrollBars, run<getScrollBars>},
    {SetGridScrollBars, run<setScrollBars>},
    {GetGridScrollBars, run<getScrollBars>},
    {GetHandle, run<getHandle>},
};

}  // namespace

void setToggle(int32_t identifier, int32_t state) {
  Item& toggle = item(identifier);
  if (toggle.type == ItemType::Radio && state != 0) {
    for (auto& [other, sibling] : app().items) {
      if (sibling.type == ItemType::Radio && sibling.parent == toggle.parent) sibling.on = false;
    }
  }
  toggle.on = state != 0;
}

void setNumber(int32_t identifier, double value) {
  Item& field = item(identifier);
  field.number = std::clamp(value, field.lowest, field.highest);
}

Operations valueOperations() { return kOperations; }

}  // namespace vexo::screen::menu
