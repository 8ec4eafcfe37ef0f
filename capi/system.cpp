/// The C routines for files, directories, commands and the other system services.
#include "capi/convert.h"
#include "capi/option_list.h"
#include "kernel/io/strings.h"

using namespace vexo;

namespace {

int withName(void (*routine)(const char*, int*, int), const char* name) {
  const StringArgument argument(name);
  int status = 0;
  routine(argument.text, &status, argument.length);
  return status;
}

int withNames(void (*routine)(const char*, const char*, int*, int, int), const char* from, const char* to) {
  const StringArgument first(from);
  const StringArgument second(to);
  int status = 0;
  routine(first.text, second.text, &status, first.length, second.length);
  return status;
}

/// A list of names and its status: `list(char* fields, int length, int* status)` makes the call and updates *n.
template <class List>
int namesResult(const int* n, char** names, int size, List list) {
  const int length = std::max(size, 1) - 1;
  const Temporary<char> fields(int64_t{*n} * length);
  if (!fields) return -1;
  int status = 0;
  list(fields.data(), length, &status);
  for (int i = 0; i < *n && size > 0; ++i) copyTrimmed(&fields[int64_t{i} * length], length, names[i]);
  return status;
}

}  // namespace

int vCopyFile(const char* from, const char* to) { return withNames(filcop_, from, to); }
int vRenameFile(const char* from, const char* to) { return withNames(filren_, from, to); }
int vRemoveFile(const char* name) { return withName(fildel_, name); }
int vMakeDir(const char* name) { return withName(dirmk_, name); }
int vRemoveDir(const char* name) { return withName(dirdel_, name); }
int vSetWorkingDir(const char* name) { return withName(dirset_, name); }

char* vEnqWorkingDir(char* buffer, int size) {
  // direnq_ gives nothing when the name does not fit, whereas a C caller gets as much as does.
  return textResult(buffer, size, [](char* field, int length) {
    constexpr int kLongestPath = 4096;
    char whole[kLongestPath];
    direnq_(whole, kLongestPath);
    storeString({whole, kLongestPath}, field, length);
  });
}

int vGetDirList(int* n, char** names, int size) {
  return namesResult(n, names, size,
                     [=](char* fields, int length, int* status) { dirlis_(fields, n, status, length); });
}

int vGetFullDirList(const char* pattern, int* n, char** names, int* attributes, int* times, int* sizes, int size) {
  const StringArgument wanted(pattern);
  return namesResult(n, names, size, [&](char* fields, int length, int* status) {
    dirful_(wanted.text, fields, attributes, times, sizes, n, status, wanted.length, length);
  });
}

void vReturnDirDate(int time, int date[3], int clock[3]) {
  dirdat_(&time, &date[0], &date[1], &date[2], &clock[0], &clock[1], &clock[2]);
}

int vExecuteSysCommand(const char* command, ...) {
  va_list arguments;
  va_start(arguments, command);
  const OptionList options(arguments, {V_COMMAND_WINDOW, V_COMMAND_WAIT, V_COMMAND_PROCESS});
  va_end(arguments);
  const int windowMode = options.integer(V_COMMAND_WINDOW, 0);
  const int wait = options.integer(V_COMMAND_WAIT, 0);

  const StringArgument line(command);
  int process = 0;
  int status = 0;
  sysexe_(line.text, &windowMode, &wait, &process, &status, line.length);
  if (int* const result = options.pointer<int>(V_COMMAND_PROCESS)) *result = process;
  return status;
}

char* vEnqSysEnviron(const char* name, char* buffer, int size) {
  const StringArgument variable(name);
  return textResult(buffer, size,
                    [&](char* field, int length) { sysenv_(variable.text, field, variable.length, length); });
}

char* vEnqSysUsername(char* buffer, int size) { return textResult(buffer, size, sysnam_); }
char* vEnqSysDateStr(char* buffer, int size) { return textResult(buffer, size, sysdas_); }
void vEnqSysDate(int date[3]) { sysdat_(&date[0], &date[1], &date[2]); }
void vEnqSysTime(int time[4]) { systtm_(&time[0], &time[1], &time[2], &time[3]); }
void vSetSysPriority(int code) { setpri_(&code); }
void vEnqSysPriority(int* code) { syspri_(code); }
void vTimeDelay(int milliseconds) { vdelay_(&milliseconds); }
void vPlaySound(int type) { vsound_(&type); }
void vSetRandSeed(int seed) { setran_(&seed); }
void vGetRand(float* value) { getran_(value); }
