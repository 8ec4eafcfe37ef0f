/*
 * Keeps windows, frames and widgets in one map keyed by identifier, where an item names its parent
 * and identifiers are handed out in rising order. Lookups go through findItem, which takes 0 for
 * the master window; item adds a complaint and a scratch item, so its callers need no null check.
 * The functions share the one Application that app() makes on first use. Messages pass through
 * sayOnce to the console writer, which must be set before the first of them.
 */
#include "platform/screen/menu/application.h"

#include <set>

namespace vexo::screen::menu {
namespace {

void sayOnce(std::string_view text) {
  static auto* const said = new std::set<std::string, std::less<>>;
  if (said->contains(text)) return;
  said->emplace(text);
  console(("Vexo GUI: " + std::string(text)).c_str());
}

int32_t resolved(int32_t identifier) { return identifier == 0 ? app().master : identifier; }

}  // namespace

Application& app() {
  // Never destroyed: a program may close its windows from one of its own exit handlers.
  static auto* const application = new Application;
  return *application;
}

bool hasDisplay() {
  static const bool connected = connectToDisplay();
  if (!connected) sayOnce("there is no display, so nothing is shown");
  return connected;
}

void complain(std::string_view text) {
  if (hasDisplay()) sayOnce(text);
}

Item* findItem(int32_t identifier) {
  const auto found = app().items.find(resolved(identifier));
  return found != app().items.end() ? &found->second : nullptr;
}

Item& item(int32_t identifier) {
  if (Item* found = findItem(identifier)) return *found;
  complain("a routine was given the identifier of no window, frame or widget");
  static auto* const blank = new Item;
  // Blanked on each failed lookup, so whatever was written to it before is lost.
  return *blank = {};
}

int32_t windowOf(int32_t identifier) {
  // A top-level window returns before its parent of 0 is looked up, which would resolve to the
  // master.
  for (const Item* at = findItem(identifier); at != nullptr; at = findItem(identifier)) {
    if (at->type == ItemType::Window) return resolved(identifier);
    identifier = at->parent;
  }
  return 0;
}

int32_t addItem(ItemType type, int32_t parent) {
  const bool unowned = type == ItemType::Window && parent == 0;
  if (!unowned && item(parent).type == ItemType::None) return 0;
  const int32_t identifier = app().nextIdentifier++;
  // The parent is stored resolved, so a later change of master does not move the item.
  app().items[identifier] = {.type = type, .parent = unowned ? 0 : resolved(parent)};
  return identifier;
}

void removeItem(int32_t identifier) {
  Application& state = app();
  if (item(identifier).type == ItemType::None) return;
  // An item is always younger than its parent, so one pass in order finds all descendants.
  std::set<int32_t> doomed = {resolved(identifier)};
  for (const auto& [other, candidate] : state.items) {
    if (doomed.contains(candidate.parent)) doomed.insert(other);
  }
  for (const int32_t gone : doomed) state.items.erase(gone);
  std::erase_if(state.actions, [&](const Action& action) { return doomed.contains(action.item); });
  if (doomed.contains(state.master)) state.master = 0;
}

Size sizeOf(const Item& sized) { return sized.frame ? sized.frame->canvas.size() : sized.desktop.size; }

Frame* selectedFrame() {
  Item* selected = findItem(app().selectedFrame);
  if (selected != nullptr && selected->frame) return &*selected->frame;
  complain("there is no graphics frame to draw in");
  return nullptr;
}

}  // namespace vexo::screen::menu
