/// The exported routines for commands, the environment, the clock, priority and random numbers.
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/io/strings.h"
#include "kernel/system/services.h"
#include "platform/process.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

struct Priority {
  int code;
  int niceness;
};
constexpr Priority kNormalPriority = {0, 0};
// A lower niceness means a higher priority, so the codes rise as the niceness falls. setpri_
// searches this table by code and syspri_ by niceness, so both columns must stay free of
// duplicates.
constexpr Priority kPriorities[] = {{-2, 19}, kNormalPriority, {1, -10}, {2, -20}};

}  // namespace

void sysexe_(const char* command, const int* /*windowMode*/, const int* wait, int* process, int* status,
             int commandLength) {
  vexosc_(RoutineClass::AnyState, "SYSEXE");
  // Only a wait of exactly 1 asks for waiting; 0, 2 or a negative value does not.
  const platform::StartedCommand started = platform::runCommand(fortranString(command, commandLength), *wait == 1);
  *process = started.process;
  *status = started.status;
}

void syscom_(const char* command, int* status, int commandLength) {
  // Starts the command as sysexe_ does with a wait of 0, but drops the process number.
  vexosc_(RoutineClass::AnyState, "vExecuteSysCommand");
  *status = platform::runCommand(fortranString(command, commandLength), false).status;
}

void sysenv_(const char* name, char* value, int nameLength, int valueLength) {
  vexosc_(RoutineClass::AnyState, "vEnqSysEnviron");
  storeString(getenvstring_(fortranString(name, nameLength)), value, valueLength);
}

void sysnam_(char* name, int nameLength) {
  vexosc_(RoutineClass::AnyState, "vEnqSysUsername");
  storeString(getusername_(), name, nameLength);
}

void sysdat_(int* day, int* month, int* year) {
  vexosc_(RoutineClass::AnyState, "vEnqSysDate");
  // Day, month and year come from a single reading, so midnight cannot fall between them and mix
  // two dates.
  const platform::LocalTime now = timeofday_();
  *day = now.day;
  *month = now.month;
  *year = now.year;
}

void sysdas_(char* text, int textLength) {
  vexosc_(RoutineClass::AnyState, "vEnqSysDateStr");
  storeString(platform::currentTimeText(), text, textLength);
}

void systtm_(int* hours, int* minutes, int* seconds, int* milliseconds) {
  vexosc_(RoutineClass::AnyState, "vEnqSysTime");
  const platform::LocalTime now = timeofday_();
  *hours = now.hours;
  *minutes = now.minutes;
  *seconds = now.seconds;
  *milliseconds = now.milliseconds;
}

// Makes no entry check of its own, because systtm_ makes it, and drops the milliseconds.
void systim_(int* hours, int* minutes, int* seconds) {
  int milliseconds = 0;
  systtm_(hours, minutes, seconds, &milliseconds);
}

void setpri_(const int* code) {
  vexosc_(RoutineClass::AnyState, "vSetSysPriority");
  // The warning does not end the call: a code of 3 warns, is not found in the table and sets the
  // normal niceness of 0. The end of the table has to be tested before the entry is read.
  if (magnitude(*code) > 2) warn(Message::BadPriority);
  const Priority* priority = std::ranges::find(kPriorities, *code, &Priority::code);
  platform::setNiceness((priority == std::end(kPriorities) ? kNormalPriority : *priority).niceness);
}

void syspri_(int* code) {
  vexosc_(RoutineClass::AnyState, "vEnqSysPriority");
  const Priority* priority = std::ranges::find(kPriorities, platform::niceness(), &Priority::niceness);
  // A niceness outside the table, such as 5, leaves the caller's variable as it was.
  if (priority != std::end(kPriorities)) *code = priority->code;
}

void vdelay_(const int* milliseconds) {
  vexosc_(RoutineClass::AnyState, "vTimeDelay");
  platform::sleepMilliseconds(*milliseconds);
}

void vsound_(const int* /*type*/) {
  vexosc_(RoutineClass::AnyState, "vPlaySound");
  platform::beep();
}

void setran_(const int* seed) {
  vexosc_(RoutineClass::AnyState, "vSetRandSeed");
  // Seeds the generator that getran_ draws from, so repeating a seed repeats the values that
  // follow.
  seedrandom_(*seed);
}

void getran_(float* value) {
  vexosc_(RoutineClass::AnyState, "vGetRand");
  *value = randomreal_();
}
