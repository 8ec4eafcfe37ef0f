// The routines that choose where segments are kept, and that archive and retrieve them.

#include <string>

#include "kernel/device/device_file.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/life_cycle.h"
#include "kernel/frame/scratch_file.h"
#include "kernel/io/streams.h"
#include "kernel/workspace/work_array.h"
#include "segments/selectors.h"
#include "segments/store/archive.h"
#include "segments/store/recorder.h"
#include "segments/store/replay.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Takes the preset unit unless something is already connected to it. The kind is set only on
// success, so after a failure there is still no store.
void openFileStore() {
  const int32_t wanted = platform::isUnitConnected(unitnumbers_.nfsdf) ? kAnyUnit : unitnumbers_.nfsdf;
  if (!openScratchFile(segpaging_.unit, wanted, kStorePageWords)) return vexoer_(Message::SegmentFileNotOpened);
  segstorestate_.kind = StoreKind::File;
}

void resetStore() {
  SegmentStoreState& store = segstorestate_;
  store.enabledEventType = -1;
  store.suspended = false;
  emptyStore();
  if (store.kind == StoreKind::None) setstorehook_(nullstorehook_);
  if (store.kind != StoreKind::File) return;
  // A new file gives the old one's room back.
  deleteScratchFile(segpaging_.unit);
  // Cleared before the new file is opened; if that fails, the state does not claim a file that has
  // been deleted.
  store.kind = StoreKind::None;
  openFileStore();
}

void useStore() {
  // With a numbered segment open the change has to wait for its end, and the program is warned.
  segstorestate_.modeChangeWaiting = vexo10_.cursegment > kImplicitSegment;
  if (segstorestate_.modeChangeWaiting) warn(Message::SegmentModeDeferred);
  activateStore();
  // A workspace set up earlier with sdfbuf_ is used as it is; the scratch file is only for a
  // program that has no store yet.
  if (segstorestate_.kind == StoreKind::None) openFileStore();
}

// The contents and the kind of store stay, so a later useStore finds the segments again.
void suspendStore() {
  segstorestate_.suspended = true;
  setstorehook_(nullstorehook_);
}

void discardStore() {
  // Emptied first, while the header and the kind still describe the store that is being given up.
  emptyStore();
  workspacefreeblock_(segpaging_.workBuffer);
  deleteScratchFile(segpaging_.unit);
  segstorestate_.header = {};
  segstorestate_.kind = StoreKind::None;
}

void resizeWorkspace(int32_t words) {
  StoreHeader& store = segstorestate_.header;
  // The new size has to reach at least one page beyond the high-water mark, or pages in use would
  // be cut off. The capacity changes only once the block has been resized, so a refusal leaves the
  // store as it was.
  if (words - kStorePageWords < store.highWater) return vexoer_(Message::WorkspaceBelowContents);
  if (workspaceresizeblock_(segpaging_.workBuffer, words) != words) return vexoer_(Message::WorkspaceNotResized);
  store.capacity = words;
}

void createWorkspace(int32_t words) {
  const WorkBlock block = allocateWorkBlock(words);
  if (!block) return vexoer_(Message::WorkspaceFull);
  runAt(LifeEvent::Reset, emptyStore);
  segpaging_.workBuffer = block.slot;
  SegmentStoreState& store = segstorestate_;
  // Only whole pages count: if a page had 128 words, a request for 1000 would give a capacity of
  // 896.
  store.header = {.base = block.start, .capacity = words - words % kStorePageWords};
  store.kind = StoreKind::Memory;
  // Under a mode that does not use the store the workspace is only set aside, and it waits for
  // sdfswi_ to activate it.
  store.suspended = store.mode < SegmentMode::DeviceAndStore;
}

/// Not one that the library is using itself. Of connected units, scratch files and the standard streams have no name.
/// The device's unit counts only while the device holds it: a finished picture gives it back.
bool isProgramsUnit(int32_t unit) {
  if (!isUnitNumber(unit) || holdsStream(unit)) return false;
  if (!platform::isUnitConnected(unit)) return true;
  return !platform::unitFileName(unit).empty() && unit != unitnumbers_.nffont && unit != unitnumbers_.nfertr &&
         !deviceHoldsUnit(unit);
}

/// Connects the unit's file again as an archive; a unit without a file has its default one.
bool openArchive(int32_t unit, FileStatus status) {
  // The name has to be read before the unit is closed, since a closed unit no longer has one. For
  // a new archive the close also deletes the file that was connected.
  const std::string name = platform::unitFileName(unit);
  vfclf_(unit, status == FileStatus::New ? CloseMode::Delete : CloseMode::Keep);
  return vfopnf_(unit, name, status, FileAccess::Direct, FileForm::Unformatted, kStorePageWords) == 0;
}

// Moves one page, counted from 0, between a memory store and the unit. The store's header and
// lists are not touched, and the unit is not opened here.
void transferPage(bool (*transfer)(int32_t unit, int32_t index), int32_t unit, int32_t page) {
  if (segstorestate_.kind != StoreKind::Memory) return vexoer_(Message::NoSegmentStore);
  if (page < 0 || page >= segstorestate_.header.capacity / kStorePageWords) return vexoer_(Message::ArchiveTooLarge);
  if (!isProgramsUnit(unit) || !transfer(unit, page)) vexoer_(Message::BadSegmentArchive);
}

}  // namespace

void sdfswi_(const int* mode) {
  using enum SegmentMode;
  vexosc_(RoutineClass::NominatedDevice, "vSetSegMode");
  const bool valid = *mode >= codeOf(Reset) && *mode <= codeOf(StoreOnly);
  // A bad mode is reported but not ignored: the library falls back to DeviceOnly.
  if (!valid) vexoer_(Message::BadSegmentMode);
  storeclose_();
  segstorestate_.mode = valid ? static_cast<SegmentMode>(*mode) : DeviceOnly;
  // Cleared before the switch, because useStore may set it again.
  segstorestate_.modeChangeWaiting = false;
  switch (segstorestate_.mode) {
    case Reset: return resetStore();
    case DeviceOnly: return suspendStore();
    default: return useStore();
  }
}

void sdfbuf_(const int* words) {
  vexosc_(RoutineClass::AnyState, "vDefineSegWorkspace");
  if (*words < 0) return vexoer_(Message::NegativeWorkspaceSize);
  if (workbuffers_.first == 0) return vexoer_(Message::NoWorkspace);
  if (*words == 0) return discardStore();
  switch (segstorestate_.kind) {
    case StoreKind::None: return createWorkspace(*words);
    case StoreKind::Memory: return resizeWorkspace(*words);
    case StoreKind::File: return warn(Message::SegmentsAreInFile);
  }
}

void sdfbfq_(int* size, int* unused) {
  vexosc_(RoutineClass::AnyState, "vEnqSegWorkspace");
  const StoreHeader& store = segstorestate_.header;
  const bool inMemory = segstorestate_.kind == StoreKind::Memory;
  *size = inMemory ? store.capacity : 0;
  *unused = inMemory ? std::max(store.capacity - store.highWater - kStorePageWords / 2 + 1, 0) : 0;
}

void sdfarc_(const int* unit) {
  vexosc_(RoutineClass::NoSegment, "vArchiveSegs");
  if (!isProgramsUnit(*unit)) return vexoer_(Message::BadArchiveUnit);
  if (segstorestate_.kind == StoreKind::None) return;
  const bool written = openArchive(*unit, FileStatus::New) && writeArchive(*unit);
  // The close stands first so that it happens even when writing failed; a failure of either is
  // reported once.
  if (vfclf_(*unit) != 0 || !written) vexoer_(Message::BadSegmentArchive);
}

void sdfres_(const int* unit) {
  vexosc_(RoutineClass::NoSegment, "vRetrieveSegs");
  if (!isProgramsUnit(*unit)) return vexoer_(Message::BadInputUnit);
  // A suspended store would take the archive but neither keep nor draw its segments.
  if (!segstorestate_.active()) return vexoer_(Message::NoSegmentStore);
  // Opened before anything is deleted, so a file that cannot be opened costs the program no
  // segments. A damaged one is found only later, when the old segments are gone, and readArchive
  // then leaves the store empty.
  if (!openArchive(*unit, FileStatus::Old)) return vexoer_(Message::BadSegmentArchive);

  const DeviceDid deleted = askDevice(DriverOp::SegmentDelete, -1);
  if (storeIsReady()) storedelete_(-1, deleted);
  if (const std::optional<Message> failure = readArchive(*unit)) return vexoer_(*failure);
  if (!storeIsReady()) return;
  // Creation order lets later segments cover earlier ones, as they did when they were first drawn.
  for (const int32_t segment : segmentsInCreationOrder()) segmentredraw_(segment, SegmentDrawMode::Retrieved);
}

void vfdfrr_(const int* unit, const int* page) { transferPage(writeArchivePage, *unit, *page); }
void vfdfsr_(const int* unit, const int* page) { transferPage(readArchivePage, *unit, *page); }
