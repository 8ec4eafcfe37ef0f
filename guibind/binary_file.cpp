// The binary file.

#include <algorithm>

#include "guibind/arguments.h"
#include "vexo_fortran.h"

using namespace vexo;
using enum MenuOp;

void openbinaryfile_(const char* name, int* status, int nameLength) {
  callMenu(OpenBinaryFile, {Out(status), Text(name, nameLength)});
}

void createbinaryfile_(const char* name, int* status, int nameLength) {
  callMenu(CreateBinaryFile, {Out(status), Text(name, nameLength)});
}

void closebinaryfile_() { callMenu(CloseBinaryFile); }

void readvalue_(int* value, int* status) { callMenu(ReadValue, {Out(value), Out(status)}); }

void readstring_(char* text, const int* count, int* status, int textLength) {
  callMenu(ReadString, {*count, Out(status), TextOut(text, std::min(*count, textLength), kFileTextLimit)});
}

void writestring_(const char* text, const int* count, int* status, int textLength) {
  callMenu(WriteString, {*count, Out(status), Text(text, textLength, kFileTextLimit)});
}
