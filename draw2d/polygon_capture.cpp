// The polygon workspace: its size, capturing polygons, and the lists that select them.
#include "kernel/clip/polygon_workspace.h"
#include "kernel/clip/regions.h"
#include "kernel/clip/viewport.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/workspace/work_array.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

bool require(bool condition, Message error) {
  if (!condition) vexoer_(error);
  return condition;
}

bool requireWorkArray() { return require(workbuffers_.first > 0, Message::NoWorkspace); }
bool requirePolygonWorkspace() { return require(polyworkspace_.buffer != 0, Message::NoPolygonWorkspace); }

void releasePolygonWorkspace() {
  workspacefreeblock_(polyworkspace_.buffer);
  polyworkspace_.size = 0;
  emptyPolygonWorkspace();
}

void createPolygonWorkspace(int32_t words) {
  const WorkBlock block = allocateWorkBlock(words);
  if (!require(bool(block), Message::WorkspaceFull)) return;
  polyworkspace_.buffer = block.slot;
  polyworkspace_.start = block.start;
  polyworkspace_.size = words;
  emptyPolygonWorkspace();
}

void resizePolygonWorkspace(int32_t words) {
  if (!require(words >= polyworkspace_.nextFree, Message::WorkspaceBelowContents)) return;
  polyworkspace_.size = workspaceresizeblock_(polyworkspace_.buffer, words);
  require(polyworkspace_.size == words, Message::WorkspaceNotResized);
}

/// Replaces a list by a copy of the identifiers. False when that gave an error or a warning.
bool replaceList(IdentifierList& list, const int32_t* idents, int32_t length) {
  if (!require(length >= 0, Message::NegativeListLength) || !requireWorkArray()) return false;
  workspacefreeblock_(list.buffer);
  list = {};
  if (length == 0) return true;

  const WorkBlock block = allocateWorkBlock(length);
  if (!require(bool(block), Message::WorkspaceFull)) return false;
  list = {block.slot, block.start, length};
  for (int32_t i = 0; i < length; ++i) workspaceputint_(idents[i], block.start + i);
  const bool anyNegative = std::any_of(idents, idents + length, [](int32_t ident) { return ident < 0; });
  if (anyNegative) warn(Message::NegativePolygonIdent);
  return !anyNegative;
}

/// Copies at most `room` identifiers, and returns the length of the list.
int32_t copyList(const IdentifierList& list, int32_t* idents, int32_t room) {
  if (!requireWorkArray() || list.buffer == 0) return 0;
  if (room < 0) warn(Message::NegativeErrorCount);
  for (int32_t i = 0; i < std::min(room, list.length); ++i) idents[i] = listedIdent(list, i);
  return list.length;
}

}  // namespace

void polbuf_(const int* words) {
  vexosc_(RoutineClass::AnyState, "vDefinePolygonWorkspace");
  if (!require(*words >= 0, Message::NegativeWorkspaceSize) || !requireWorkArray()) return;
  if (*words == 0) {
    releasePolygonWorkspace();
  } else if (polyworkspace_.buffer == 0) {
    createPolygonWorkspace(*words);
  } else {
    resizePolygonWorkspace(*words);
  }
}

void polbeg_() {
  vexosc_(RoutineClass::OpenDevice, "vStartPolygon");
  if (requirePolygonWorkspace()) polygoncapture_(true);
}

void polend_() {
  vexosc_(RoutineClass::OpenDevice, "vEndPolygon");
  polygoncapture_(false);
}

void polcle_() {
  vexosc_(RoutineClass::OpenDevice, "vClearPolygonWorkspace");
  if (!polyworkspace_.suspended) emptyPolygonWorkspace();
}

void polidn_(const int* ident) {
  vexosc_(RoutineClass::NominatedDevice, "vSetPolygonIdent");
  polylists_.ident = absOrWarn(*ident, Message::NegativePolygonIdent);
}

void polswi_(const int* mode) {
  vexosc_(RoutineClass::AnyState, "vSetPolygonMode");
  if (!requirePolygonWorkspace()) return;
  (polyworkspace_.captureOn ? polyworkspace_.suspendedInPolygon : polyworkspace_.suspended) = *mode == 0;
}

void polsel_(const int* idents, const int* n) {
  vexosc_(RoutineClass::NominatedDevice, "vSelectPolygons");
  replaceList(polylists_.selection, idents, *n);
}

void polwin_(const int* idents, const int* n) {
  vexosc_(RoutineClass::Picture, "vSetPolygonWindow");
  if (*n == 0) {
    vexo10_.windowmode = WindowMode::Off;
    resetcliplimits_();
    windowregion_();
  } else if (replaceList(polylists_.window, idents, *n) && polyworkspace_.polygonCount > 0) {
    buildpolygonwindow_();
  } else {
    useClipLimitsAsWindow();
  }
}

void polmas_(const int* idents, const int* n) {
  vexosc_(RoutineClass::Picture, "vSetPolygonMask");
  if (*n != 0 && replaceList(polylists_.mask, idents, *n) && polyworkspace_.polygonCount > 0) {
    buildpolygonmask_();
  } else {
    maskstate_.mode = MaskMode::BeingDefined;
    maskregion_(false);
  }
}

void pollis_(int* idents, const int* max, int* count) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqPolygonList");
  *count = copyList(polylists_.selection, idents, *max);
}

void powlis_(int* idents, const int* max, int* count) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqPolygonWindowList");
  *count = copyList(polylists_.window, idents, *max);
}

void pomlis_(int* idents, const int* max, int* count) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqPolygonMaskList");
  *count = copyList(polylists_.mask, idents, *max);
}
