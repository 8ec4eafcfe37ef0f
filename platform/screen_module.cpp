#include "platform/screen_module.h"

#include <dlfcn.h>

#include "platform/files.h"

namespace vexo::platform {
namespace {

void* loadModule() {
  // The second place is where a program of the build tree finds it, when it has the library's code linked in.
  for (const char* place : {"/", "/../lib/"}) {
    const std::string path = libraryDirectory() + place + VEXO_SCREEN_MODULE;
    if (isRegularFile(path)) return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  return nullptr;
}

}  // namespace

const void* screenModuleTable(const char* name) {
  static void* const module = loadModule();
  return module != nullptr ? dlsym(module, name) : nullptr;
}

}  // namespace vexo::platform
