#include "platform/process.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace vexo::platform {
namespace {

int spawn(std::vector<std::string>& words, pid_t& process) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  const int status = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

}  // namespace

std::string environmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

std::string userName() {
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> strings;
  getpwuid_r(geteuid(), &entry, strings.data(), strings.size(), &found);
  return found ? found->pw_name : "";
}

std::vector<std::string> splitCommand(std::string_view command) {
  std::vector<std::string> words;
  bool inWord = false;
  bool quoted = false;
  size_t backslashes = 0;
  for (const char c : command) {
    if (!quoted && (c == ' ' || c == '\t')) {
      inWord = false;
    } else {
      if (!inWord) words.emplace_back();
      inWord = true;
      std::string& word = words.back();
      if (c == '"') word.resize(word.size() - (backslashes + 1) / 2);
      if (c == '"' && backslashes % 2 == 0) {
        quoted = !quoted;
      } else {
        word += c;
      }
    }
    backslashes = c == '\\' ? backslashes + 1 : 0;
  }
  return words;
}

StartedCommand runCommand(std::string_view command, bool wait) {
  // Commands that were not waited for would otherwise pile up as zombies.
  static std::vector<pid_t> running;
  std::erase_if(running, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });

  std::vector<std::string> words = splitCommand(command);
  if (words.empty()) return {.status = ENOENT};
  std::fflush(stdout);  // what was printed before the command appears before its output
  pid_t process = 0;
  if (const int status = spawn(words, process)) return {.status = status};
  if (!wait) {
    running.push_back(process);
    return {.process = process};
  }
  while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
  }
  return {};
}

int niceness() { return getpriority(PRIO_PROCESS, 0); }
void setNiceness(int value) { setpriority(PRIO_PROCESS, 0, value); }

int64_t physicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? int64_t{pages} * pageSize : 0;
}

void beep() {
  if (isatty(STDERR_FILENO)) std::fputc('\a', stderr);
}

}  // namespace vexo::platform
