/*
 * Holds the conversions that need code of their own: blank-padded text, matrices, and the registry
 * that links C stream handles to unit numbers. The registry is a linked list whose node addresses
 * serve as the handles. Lookup, insertion and removal all work through findLink, and the list has
 * no lock, so calls must not overlap.
 */
#include "capi/convert.h"

#include <new>

#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/io/strings.h"

struct VStreamNode {
  int unit;
  VStreamNode* next;
};

namespace vexo {
namespace {

VStreamNode* firstHandle = nullptr;

/// The link to the first node that passes a test, or the null link at the end of the registry.
template <class Test>
VStreamNode*& findLink(Test test) {
  // Returning the link itself, not the node, lets a caller append at the end or unlink a node
  // without treating the head as a special case.
  VStreamNode** link = &firstHandle;
  while (*link && !test(*link)) link = &(*link)->next;
  return *link;
}

// Compares addresses only, so an unknown handle is not read.
VStreamNode*& linkTo(VStream handle) {
  return findLink([handle](const VStreamNode* node) { return node == handle; });
}

template <size_t Rows, size_t Columns>
std::array<float, Rows * Columns> byColumns(const float (*matrix)[Columns]) {
  std::array<float, Rows * Columns> columns{};
  // The index runs down each column in turn. For a matrix of 2 rows and 3 columns, i = 3 takes row
  // 1, column 1, and i = 4 takes row 0, column 2.
  for (size_t i = 0; i < columns.size(); ++i) columns[i] = matrix[i % Rows][i / Rows];
  return columns;
}

template <size_t Size, size_t Columns>
void byRows(const std::array<float, Size>& columns, float (*matrix)[Columns]) {
  constexpr size_t kRows = Size / Columns;
  for (size_t i = 0; i < Size; ++i) matrix[i % kRows][i / kRows] = columns[i];
}

}  // namespace

void copyTrimmed(const char* field, int length, char* buffer) {
  const std::string_view text = trimmed(fortranString(field, length));
  // copy returns the number of characters written, which is where the NUL goes. A field without
  // trailing blanks therefore needs length + 1 bytes.
  buffer[text.copy(buffer, text.size())] = '\0';
}

std::array<float, 6> matrixIn(const VMatrix2D matrix) { return byColumns<2>(matrix); }
std::array<float, 16> matrixIn(const VMatrix3D matrix) { return byColumns<4>(matrix); }
void matrixOut(const std::array<float, 6>& columns, VMatrix2D matrix) { byRows(columns, matrix); }
void matrixOut(const std::array<float, 16>& columns, VMatrix3D matrix) { byRows(columns, matrix); }

void reportNoRoomForCopy(std::string_view routine) {
  vexosc_(RoutineClass::AnyState, routine);
  vexoer_(Message::TooManyPoints);
}

int unitOf(VStream handle) {
  if (!handle) return 0;
  return linkTo(handle) ? handle->unit : kUnknownUnit;
}

int unitOrPortOf(VStream handle) {
  constexpr uintptr_t kHighestPort = 10;
  const auto port = reinterpret_cast<uintptr_t>(handle);
  // A small integer in the handle's place is a port: 3 becomes -3, and null becomes 0.
  return port <= kHighestPort ? -static_cast<int>(port) : unitOf(handle);
}

// The inverse of unitOrPortOf: -3 becomes the handle value 3. Widening before the minus sign keeps
// even the lowest int from overflowing.
VStream handleOf(int unit) { return unit > 0 ? registerhandle_(unit) : reinterpret_cast<VStream>(-intptr_t{unit}); }

VStream registerhandle_(int unit) {
  // A unit that is already registered gets its existing node, so its handle stays the same. A new
  // one is appended at the end.
  VStreamNode*& link = findLink([unit](const VStreamNode* node) { return node->unit == unit; });
  if (!link) link = new (std::nothrow) VStreamNode{unit, nullptr};
  return link;
}

void releasehandle_(VStream handle) {
  VStreamNode*& link = linkTo(handle);
  if (!link) return;
  // The list has to be relinked before the node is deleted, because next is read from it. A handle
  // that is not registered has already returned above.
  link = handle->next;
  delete handle;
}

}  // namespace vexo
