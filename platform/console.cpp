/*
 * Sends messages to the registered unit, or to standard error when there is none or the unit
 * refuses the line, and reads single bytes from standard input.
 */
#include "platform/console.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/units.h"

namespace vexo::platform {
namespace {

int consoleUnit = 0;

void show(std::string_view line) {
  // For a blank line the search gives npos, and adding 1 wraps to 0, so an empty line is shown.
  line = line.substr(0, line.find_last_not_of(' ') + 1);
  // A message that its unit will not take is still worth seeing.
  if (consoleUnit != 0 && writeLine(consoleUnit, line) == 0) return;
  std::fprintf(stderr, "%s\n", std::string(line).c_str());
}

}  // namespace

void registerconsole_(int errorUnit) { consoleUnit = errorUnit; }

void errormessage_(std::string_view routine, std::string_view text, int number) {
  show(text);
  // Number 0 or a blank routine name leaves out the second line.
  if (number != 0 && routine.find_first_not_of(' ') != std::string_view::npos) {
    show("    Detected in call to " + std::string(routine));
  }
}

void destroyconsole_() { consoleUnit = 0; }

int readConsoleByte() {
  unsigned char byte = 0;
  return TEMP_FAILURE_RETRY(read(STDIN_FILENO, &byte, 1)) == 1 ? byte : -1;
}

}  // namespace vexo::platform
