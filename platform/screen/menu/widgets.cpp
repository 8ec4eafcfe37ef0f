// Making widgets and menus. They are kept, but not shown.

#include "platform/screen/menu/application.h"
#include "platform/screen/menu/operations.h"

namespace vexo::screen::menu {
namespace {

using enum MenuOp;

/// The operations that make a widget differ mostly in sizes and styles, which do not count. In all of them the parent
/// comes first; then, at the end, the action code if there is one, the identifier and the text if there is one.
template <ItemType kType, bool kHasCode = false>
int32_t make(MenuArguments arguments) {
  const auto* text = std::get_if<const char*>(&arguments.back());
  const size_t result = arguments.size() - (text != nullptr ? 2 : 1);
  const int32_t code = kHasCode ? std::get<int32_t>(arguments[result - 1]) : 0;
  const int32_t identifier = addWidget(kType, std::get<int32_t>(arguments[0]), code, text != nullptr ? *text : "");
  *std::get<int32_t*>(arguments[result]) = identifier;
  return 0;
}
constexpr bool kWithCode = true;

void addToggle(int32_t parent, int32_t, int32_t, int32_t state, int32_t code, int32_t* identifier, const char* label) {
  *identifier = addWidget(ItemType::Toggle, parent, code, label);
  if (*identifier != 0) setToggle(*identifier, state);
}

void addRadio(int32_t box, int32_t, int32_t state, int32_t code, int32_t* identifier, const char* label) {
  *identifier = addWidget(ItemType::Radio, box, code, label);
  if (*identifier != 0) setToggle(*identifier, state);
}

void addNumberField(int32_t parent, double value, int32_t, int32_t, int32_t, int32_t, int32_t code,
                    int32_t* identifier) {
  *identifier = addWidget(ItemType::NumberField, parent, code);
  if (*identifier != 0) setNumber(*identifier, value);
}

void addTreeEntry(int32_t tree, int32_t above, int32_t* identifier, const char* text) {
  *identifier = addWidget(ItemType::TreeEntry, above != 0 ? above : tree, 0, text);
}

void actOnTree(int32_t entry, int32_t action) {
  if (item(entry).type == ItemType::TreeEntry && action == 0) removeItem(entry);
}

void sayNotShown() { complain("widgets, menus and grids keep their values, but are not shown"); }

constexpr Operation kOperations[] = {
    {AddButton, make<ItemType::Button, kWithCode>},
    {AddToggle, run<addToggle>},
    {AddRadio, run<addRadio>},
    {AddRadioBox, make<ItemType::Panel>},
    {AddPanelBox, make<ItemType::Panel>},
    {AddPanelMaster, make<ItemType::Panel>},
    {AddSlider, make<ItemType::Slider, kWithCode>},
    {AddString, make<ItemType::TextField, kWithCode>},
    {AddEditor, make<ItemType::TextField, kWithCode>},
    {AddFloat, run<addNumberField>},
    {AddIcon, make<ItemType::Icon, kWithCode>},
    {AddComboBox, make<ItemType::List, kWithCode>},
    {AddListBox, make<ItemType::List, kWithCode>},
    {AddTreeBox, make<ItemType::Tree, kWithCode>},
    {AddTreeEntry, run<addTreeEntry>},
    {TreeAction, run<actOnTree>},
    {AddMenuBar, make<ItemType::Menu>},
    {AddMenuFloat, make<ItemType::Menu>},
    {AddMenuPop, make<ItemType::Menu>},
    {AddSysMenu, make<ItemType::Menu>},
    {AddMenuPull, make<ItemType::Menu>},
    {AddMenuCascade, make<ItemType::Menu>},
    {AddMenuEntry, make<ItemType::MenuEntry, kWithCode>},
    {AddMenuString, make<ItemType::MenuEntry>},
    {AddMenuSeparator, make<ItemType::Separator>},
    {AddToolBar, make<ItemType::ToolBar>},
    {AddToolButton, make<ItemType::Button, kWithCode>},
    {AddToolSeparator, make<ItemType::Separator>},
    {AddStatusBar, make<ItemType::StatusBar>},
    {AddProgress, run<sayNotShown>},
};

}  // namespace

int32_t addWidget(ItemType type, int32_t parent, int32_t code, const char* text) {
  const int32_t identifier = addItem(type, parent);
  if (identifier == 0) return 0;
  sayNotShown();
  item(identifier).codes[VEXO_GUI_CHOSEN] = code;
  item(identifier).text = text;
  return identifier;
}

Operations widgetOperations() { return kOperations; }

}  // namespace vexo::screen::menu
