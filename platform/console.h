/// The console on which the library shows its messages.
#pragma once

#include <string_view>

namespace vexo::platform {

/// From now on messages go to this unit; 0 is standard error.
void registerconsole_(int errorUnit);

/// Shows one line. A numbered message is followed by the name of the routine that detected it.
void errormessage_(std::string_view routine, std::string_view text, int number);

void destroyconsole_();

/// The next byte of standard input, or -1 when there is none. It is read unbuffered, so that a program that reads
/// standard input itself finds the rest there, and each call tries again after the input ended.
int readConsoleByte();

}  // namespace vexo::platform
