#include "platform/screen/menu/operations.h"

#include "platform/screen/menu/application.h"

namespace vexo::screen::menu {
namespace {

using enum MenuOp;

/// These would change only the look of what is not shown, or of what the desktop draws.
constexpr MenuOp kWithoutEffect[] = {
    WindowPush,    WindowIcon,        GetResourceCursor, DrawTitle,      RemoveTitle,     SetDrawMode,    SetRemoveMode,
    CursorWait,    SetGraphicsCursor, AddWidgetHelp,     UpdateProgress, DestroyProgress, SetToggleAccel, SetGridAttr,
    SetCellSize,   SetCellType,       SelectCells,       GridActionMode, MoveSheetEntry,  RegAccel,       RegLink,
    RegValueAttr,  RegValueSize,      RegValueType,      RegRogueValue,  RegTextAttr,     RegTextSize,    RegTextType,
    RegToggleAttr, RegToggleSize,     RegToggleType,     RegRadioType,   RegButtonAttr,   RegButtonSize,  RegButtonType,
    RegIconSize,   RegIconType,       RegComboType,      RegListBoxType, RegBrowseType,   RegPanelImage,  RegPanelType,
    RegPanelAttr,  RegSliderAttr,     RegSliderSize,     RegSliderType};

std::array<Handler, kHighestMenuOrdinal + 1> handlers;

int32_t carryOut(MenuOp op, MenuArguments arguments) { return handlers[static_cast<size_t>(op)](arguments); }

MenuEntry connect(ConsoleWriter writer) {
  console = writer;
  for (const Operations part :
       {windowOperations(), actionOperations(), frameOperations(), imageOperations(), widgetOperations(),
        valueOperations(), gridOperations(), dialogOperations(), fileOperations()}) {
    for (const auto [op, handler] : part) handlers[static_cast<size_t>(op)] = handler;
  }
  for (const MenuOp op : kWithoutEffect) handlers[static_cast<size_t>(op)] = [](MenuArguments) { return 0; };
  return carryOut;
}

}  // namespace
}  // namespace vexo::screen::menu

extern "C" [[gnu::visibility("default")]] const vexo::MenuModule vmenudll = {vexo::screen::menu::connect};
