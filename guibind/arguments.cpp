#include "guibind/arguments.h"

#include "platform/console.h"
#include "platform/screen_module.h"

namespace vexo {
namespace {

void showOnConsole(const char* line) { platform::errormessage_({}, line, 0); }

MenuEntry connect() {
  const auto* module = static_cast<const MenuModule*>(platform::screenModuleTable("vmenudll"));
  if (module != nullptr) return module->connect(showOnConsole);
  showOnConsole("Vexo GUI: the window module cannot be loaded, so nothing is shown");
  return [](MenuOp, MenuArguments) { return 0; };
}

}  // namespace

int32_t callMenu(MenuOp op, std::initializer_list<MenuArgument> arguments) {
  if (menuEntry == nullptr) menuEntry = connect();
  return menuEntry(op, arguments);
}

TextOut::TextOut(char* field, int length, int limit, std::string_view initial)
    : buffer_(initial), field_(field), length_(length) {
  const size_t room = limit == kUnlimited ? std::max(length, 0) : limit;
  buffer_.resize(room + 1);
}

TextOut::~TextOut() { storeString(buffer_.c_str(), field_, length_); }

}  // namespace vexo
