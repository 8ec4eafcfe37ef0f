/// This process's environment, user and priority, and the starting of other processes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexo::platform {

/// Empty when the variable is not set.
std::string environmentValue(const std::string& name);

/// Empty when the system does not know the user.
std::string userName();

/// Splits at blanks and tabs outside double quotes. \" is a quote character, and backslashes are
/// special only in front of a quote, where each pair stands for one.
std::vector<std::string> splitCommand(std::string_view command);

struct StartedCommand {
  int process = 0;  ///< the process identifier; 0 once it has ended, or when it did not start
  int status = 0;   ///< the system's error number when it did not start
};

/// Runs a program found on the PATH, without a shell. It inherits only the standard streams.
StartedCommand runCommand(std::string_view command, bool wait);

/// The scheduling niceness, from -20 (most favoured) to 19. Lowering it may need a privilege.
int niceness();
void setNiceness(int value);

/// Bytes of memory in the machine; 0 when the system does not tell.
int64_t physicalMemory();

/// Rings the terminal's bell, if there is a terminal.
void beep();

}  // namespace vexo::platform
