#include <memory>
#include <span>
#include <type_traits>

#include "kernel/clip/regions.h"
#include "kernel/clip/viewport.h"
#include "kernel/colour/colour_table.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/life_cycle.h"
#include "kernel/frame/scratch_file.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/cursor_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/font_state.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/library_state.h"
#include "kernel/state/pixel_state.h"
#include "kernel/state/polygon_workspace.h"
#include "kernel/state/scoped.h"
#include "kernel/state/segment_groups.h"
#include "kernel/state/segment_state.h"
#include "kernel/state/string_style.h"
#include "kernel/stroke/pen.h"
#include "kernel/text/text.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

/// Copies of some state blocks, taken when it is made.
template <auto&... blocks>
struct Copies;

template <>
struct Copies<> {
  void restore() const {}
};

template <auto& block, auto&... others>
struct Copies<block, others...> {
  std::remove_reference_t<decltype(block)> copy = block;
  Copies<others...> rest;

  void restore() const {
    block = copy;
    rest.restore();
  }
};

/// One record of the state file. Making one takes the present state.
struct SavedState {
  /// The blocks that come back whole.
  Copies<colourtable_, brokenlines_, dashstate_, hatchstyles_, charattribs_, charupdate_, chargeometry_, fontstate_,
         stringstyle_, escapechar, savedtransform_, clipstate_, maskstate_, devresolution_, positionpending_,
         seggroups_, cursorstate_, pixelstate_, companionstate_>
      whole;

  // These also hold what belongs to the device or to live bookkeeping.
  DeviceBlock device = vexo10_;
  Viewport viewport = viewport_;
  Transforms transforms = transforms_;
  LineStyles lines = linestyles_;
  PenNumbers pens = pennumbers_;
  ColourState colours = vexo46_;
  PolygonWorkspace polygons = polyworkspace_;
  int32_t polygonIdentifier = polylists_.ident;
  SegmentMode segmentMode = segstorestate_.mode;
  int32_t enabledEventType = segstorestate_.enabledEventType;
  int32_t markColour = segdrawmode_.markColour;
};
static_assert(std::is_trivially_copyable_v<SavedState>);

/// State n of the stack is record n of the file.
struct StateStack {
  int32_t unit = -1;
  int32_t depth = 0;
};
StateStack stack;

void discardStack() {
  deleteScratchFile(stack.unit);
  stack.depth = 0;
}

bool push(const SavedState& state) {
  runAt(LifeEvent::Reset, discardStack);
  if (!openScratchFile(stack.unit, unitnumbers_.nfstat, sizeof state / sizeof(int32_t))) return false;
  if (platform::writeRecord(stack.unit, stack.depth + 1, std::as_bytes(std::span(&state, 1))) != 0) return false;
  ++stack.depth;
  return true;
}

bool pop(SavedState& state) {
  return platform::readRecord(stack.unit, stack.depth--, std::as_writable_bytes(std::span(&state, 1))) == 0;
}

template <typename Block, typename... Fields>
void restoreExcept(Block& live, Block saved, Fields Block::*... kept) {
  ((saved.*kept = live.*kept), ...);
  live = saved;
}

void restoreDeviceBlock(const DeviceBlock& saved) {
  using D = DeviceBlock;
  restoreExcept(vexo10_, saved,
                // The device and its settings.
                &D::devnumber, &D::resolution, &D::setupresolution, &D::devicestep, &D::paperwid, &D::paperhgt,
                &D::devicewindow, &D::areatype, &D::turned, &D::channel, &D::chanlimit, &D::channelOpenedByName,
                &D::speed, &D::attribs, &D::hardchars, &D::deviceCharacterMode, &D::charwid, &D::charhgt, &D::hardarcs,
                &D::circletol, &D::arctoldefault,
                // What is open now.
                &D::libstate, &D::devended, &D::batchOpen, &D::cursegment, &D::segopen);
  vexo10_.movepending = MovePending::Yes;  // the device's pen has not gone back with the current point
}

/// The device's own lengths are kept, but they are held in the units of the viewport that is being replaced.
void restoreViewport(const Viewport& saved) {
  rescaleDeviceLengths(viewport_.scale, saved.scale);
  restoreExcept(viewport_, saved, &Viewport::mode, &Viewport::clips);
}

void restorePolygonWorkspace(const PolygonWorkspace& saved) {
  PolygonWorkspace& live = polyworkspace_;
  if (live.buffer == saved.buffer && live.start == saved.start && live.size == saved.size) live = saved;
}

void restoreBlocks(const SavedState& saved) {
  saved.whole.restore();
  restoreDeviceBlock(saved.device);
  restoreViewport(saved.viewport);
  restoreExcept(transforms_, saved.transforms, &Transforms::extraView);
  // The current line stays as the device has it, so that selecting the saved one sends the differences.
  restoreExcept(linestyles_, saved.lines, &LineStyles::realisedWidth, &LineStyles::penWidth, &LineStyles::current);
  restoreExcept(pennumbers_, saved.pens, &PenNumbers::current);
  restorePolygonWorkspace(saved.polygons);
  polylists_.ident = saved.polygonIdentifier;
  segstorestate_.mode = saved.segmentMode;
  segstorestate_.enabledEventType = saved.enabledEventType;
  segdrawmode_.markColour = saved.markColour;
  vexo46_.rgb = saved.colours.rgb;
}

void resendColours(int32_t savedCount) {
  const int32_t last = std::min({savedCount, vexo46_.colourCount, kColourTableSize - 1});
  vexo10_.ipar1 = 0;
  for (int32_t index = 0; index <= last; ++index) definecolour_(index, colourtable_.entries[index]);
}

void resendLine() {
  // The device may hold another pattern under the same number.
  const int32_t broken = linestyles_.styles[0].brokenStyle;
  if (broken != 0 && broken <= kHighestStyle) brokenlines_.style(broken).changed = true;
  const ScopedValue forced(segdrawmode_.mode, SegmentDrawMode::ForceAttributes);
  linestyleresend_(0);
}

void resendCharacters() {
  const bool explicitSize = charupdate_.charstate == CharState::ExplicitSize;
  charupdate_.charstate = CharState::Changed;
  if (explicitSize) setuphardwarechars_(chargeometry_.geohwsize, isRotated(chargeometry_.geocase), false);
}

void resendView(Point2 stretch) {
  devicedelegation_.viewPending = devicedelegation_.globalMatrixPending = true;
  const Box2 picture = viewport_.picture;
  setviewport_(viewport_.userBox, {picture.xmin * stretch.x, picture.xmax * stretch.x, picture.ymin * stretch.y,
                                   picture.ymax * stretch.y});
}

/// A mask is clipped against as a region, which is not part of the saved state.
void rebuildMask(bool wasOn) {
  if (maskstate_.mode == MaskMode::Polygon) {
    buildpolygonmask_();
  } else if (wasOn || maskstate_.on()) {
    maskregion_(maskstate_.on());
  }
}

}  // namespace
}  // namespace vexo

using namespace vexo;

void vexsav_() {
  vexosc_(RoutineClass::Picture, "vSaveVexoState");
  savelinestyle_(0);
  if (!push(*std::make_unique<SavedState>())) vexoer_(Message::StateFileFailed);
}

void vexres_(const int* mode) {
  constexpr int kKeepPicture = 1;
  vexosc_(RoutineClass::Move, "vRestoreVexoState");
  if (stack.depth == 0) return vexoer_(Message::NoSavedState);
  const auto saved = std::make_unique<SavedState>();
  if (!pop(*saved)) return vexoer_(Message::StateFileFailed);

  const bool wasMasking = maskstate_.on();
  const Point2 paperRatio = {vexo10_.paperwid / saved->device.paperwid, vexo10_.paperhgt / saved->device.paperhgt};
  restoreBlocks(*saved);
  resendColours(saved->colours.colourCount);
  resendLine();
  resendCharacters();
  resendView(*mode == kKeepPicture ? Point2{1, 1} : paperRatio);
  rebuildMask(wasMasking);
}
