#include "kernel/workspace/work_array.h"

#include <algorithm>
#include <cstdlib>

#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"

namespace vexo {
namespace {

constexpr int32_t kFirstSlot = 2;

WorkBlock* entryOf(int32_t slot) {
  const bool exists = slot >= kFirstSlot && slot < kFirstSlot + std::ssize(workbuffers_.blocks);
  return exists ? &workbuffers_.blocks[static_cast<size_t>(slot - kFirstSlot)] : nullptr;
}

int64_t endOf(const WorkBlock& block) { return int64_t{block.start} + block.length; }

/// The words from `start` up to the next buffer, or to the end of the workspace, leaving one slot out of account.
int32_t roomAt(int64_t start, int32_t ignoredSlot = 0) {
  int64_t end = int64_t{workbuffers_.last} + 1;
  for (const WorkBlock& block : workbuffers_.blocks) {
    if (block && block.slot != ignoredSlot && endOf(block) > start) end = std::min<int64_t>(end, block.start);
  }
  return saturate(std::max<int64_t>(end - start, 0));
}

bool isInWorkArray(int32_t word) { return word >= 1 && word <= vexowork.size; }

}  // namespace

WorkBlock workspacefindblock_(int32_t length) {
  const auto& blocks = workbuffers_.blocks;
  const auto freeEntry = std::ranges::find(blocks, 0, &WorkBlock::slot);
  if (workbuffers_.first < 1 || freeEntry == blocks.end() || length < 0) return {};
  const auto slot = static_cast<int32_t>(kFirstSlot + (freeEntry - blocks.begin()));

  // A gap begins at the first word or behind a buffer.
  std::array<int64_t, std::tuple_size_v<decltype(workbuffers_.blocks)>> starts;
  std::ranges::transform(blocks, starts.begin(),
                         [](const WorkBlock& block) { return block ? endOf(block) : workbuffers_.first; });
  std::ranges::sort(starts);

  WorkBlock largest;
  for (const int64_t start : starts) {
    const int32_t room = roomAt(start);
    if (length > 0 && room >= length) return {slot, static_cast<int32_t>(start), length};
    if (room > largest.length) largest = {slot, static_cast<int32_t>(start), room};
  }
  return length == 0 ? largest : WorkBlock{};
}

void workspaceaddblock_(const WorkBlock& block) {
  if (WorkBlock* entry = entryOf(block.slot)) *entry = block;
}

WorkBlock allocateWorkBlock(int32_t length) {
  const WorkBlock block = workspacefindblock_(length);
  workspaceaddblock_(block);
  return block;
}

void workspacefreeblock_(int32_t& slot) {
  if (WorkBlock* entry = entryOf(slot)) {
    *entry = {};
    slot = 0;
  }
}

int32_t workspaceresizeblock_(int32_t slot, int32_t length) {
  if (!workBlockInSlot(slot)) return 0;
  WorkBlock& block = *entryOf(slot);
  const int32_t room = roomAt(block.start, slot);
  if (length >= 0 && length <= room) block.length = length == 0 ? room : length;
  return block.length;
}

WorkBlock workBlockInSlot(int32_t slot) { return entryOf(slot) ? *entryOf(slot) : WorkBlock{}; }

bool workBuffersExist() { return std::ranges::any_of(workbuffers_.blocks, &WorkBlock::slot); }

void workspacesetlimits_(int32_t first, int32_t last) {
  const auto isCutOff = [=](const WorkBlock& block) {
    return block && (block.start < first || endOf(block) - 1 > last);
  };
  if (std::ranges::any_of(workbuffers_.blocks, isCutOff)) return vexoer_(Message::WorkspaceInUse);
  workbuffers_.first = first;
  workbuffers_.last = last;
}

void resetWorkspace() { workbuffers_ = {.first = std::min(vexowork.size, 1), .last = vexowork.size}; }

bool growWorkArray(int32_t words) {
  // Word 0 is not used. A fresh block is zeroed, so that no result depends on what the heap held.
  auto* block = static_cast<float*>(std::calloc(static_cast<size_t>(words) + 1, sizeof(float)));
  if (!block) return false;
  if (vexowork.reals) std::copy_n(vexowork.reals + 1, vexowork.size, block + 1);
  std::free(vexowork.reals);
  vexowork = {block, reinterpret_cast<int*>(block), words};
  return true;
}

void freeWorkArray() {
  std::free(vexowork.reals);
  vexowork = {};
  resetWorkspace();
}

}  // namespace vexo

using namespace vexo;

VexoWork vexowork = {};

void buflim_(const int* first, const int* last) {
  vexosc_(RoutineClass::AnyState, "vSetWorkspaceLimit");
  // A program in FORTRAN 77 cannot make the array itself, so limits given while there is none make it.
  const bool makesArray = vexowork.size == 0 && *first >= 1 && *first <= *last;
  if (makesArray && !growWorkArray(*last)) return vexoer_(Message::WorkspaceFull);
  if (*first < 1 || *first > *last || *last > vexowork.size) return vexoer_(Message::BadWorkspaceLimits);
  workspacesetlimits_(*first, *last);
}

void buflnq_(int* first, int* last) {
  vexosc_(RoutineClass::AnyState, "vEnqWorkspaceLimit");
  *first = workbuffers_.first;
  *last = workbuffers_.last;
}

// No program code runs while the library opens, so there is no moment at which buflim_ would have to be held back.
int vexows_() { return 0; }

float vfwsgr_(const int* word) { return isInWorkArray(*word) ? workspacegetreal_(*word) : 0; }
int vfwsgi_(const int* word) { return isInWorkArray(*word) ? workspacegetint_(*word) : 0; }
