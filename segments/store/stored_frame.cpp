/*
 * Puts a stored viewport, window and mask in force for the life of one object, then returns to
 * those of the program. The member initialisers copy the shared state blocks before the
 * constructor overwrites them, and the destructor writes the copies back. Both then call
 * establish, which sends the result to the device and rebuilds the regions. Nested objects must
 * end in the reverse order of their making, and isUsable should be asked before a frame is built
 * from an archive.
 */
#include "segments/store/stored_frame.h"

#include <cmath>

#include "draw2d/text/attribute_changes.h"
#include "kernel/clip/viewport.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/segment_state.h"
#include "kernel/stroke/pen.h"
#include "kernel/transform/view.h"

namespace vexo {
namespace {

Box3 boxOf(const StoredBox& box) { return {box.plane, box.zmin, box.zmax}; }

bool isFiniteBox(const Box2& box) { return isFinite(box.low()) && isFinite(box.high()); }

void useViewport(const FrameSnapshot& frame) {
  // Needs the old scale as well as the new one, so it comes before the assignment.
  rescaleStoredLengths(viewport_.scale, frame.scale);
  viewport_.scale = frame.scale;
  viewport_.offset = frame.offset;
  viewport_.userBox = boxOf(frame.userBox);
}

/// A snapshot has only the box of a polygonal window or mask. The present polygons serve if their box is the same.
void useWindowAndMask(const FrameSnapshot& frame) {
  // Both comparisons are made before the blocks are overwritten below; afterwards they would
  // compare the frame with itself.
  const bool sameWindow = vexo10_.windowmode == WindowMode::Polygon && clipstate_.limits == boxOf(frame.clipLimits);
  const bool sameMask = maskstate_.mode == MaskMode::Polygon && maskstate_.box == frame.mask;
  vexo10_.windowmode = static_cast<WindowMode>(frame.windowMode);
  vexo10_.windowkind = static_cast<WindowKind>(frame.windowKind);
  vexo10_.windowdim = frame.windowDimension;
  if (vexo10_.windowmode == WindowMode::Polygon && !sameWindow) {
    vexo10_.windowmode = WindowMode::Rectangle;
    vexo10_.windowkind = WindowKind::Rectangle;
  }
  resetcliplimits_();
  // The stored window is cut to the limits just reset, while its depth range is taken as stored.
  clipstate_.limits = {intersection(frame.clipLimits.plane, Box2(clipstate_.limits)), frame.clipLimits.zmin,
                       frame.clipLimits.zmax};
  noteLimitsOnDevice();

  maskstate_.mode = static_cast<MaskMode>(frame.maskMode);
  maskstate_.box = frame.mask;
  if (maskstate_.mode == MaskMode::Polygon && !sameMask) maskstate_.mode = MaskMode::Rectangle;
}

}  // namespace

bool isUsable(const FrameSnapshot& frame) {
  // isnormal also refuses NaN, infinity and values so small that dividing by them could overflow.
  const auto isScale = [](float scale) { return scale > 0 && std::isnormal(scale); };
  const auto window = static_cast<WindowMode>(frame.windowMode);
  return isScale(frame.scale.x) && isScale(frame.scale.y) && isFinite(frame.offset) &&
         isFiniteBox(frame.userBox.plane) && isFiniteBox(frame.clipLimits.plane) && isFiniteBox(frame.mask) &&
         window >= WindowMode::Outside && window <= WindowMode::Polygon;
}

StoredFrame::StoredFrame(const FrameSnapshot& frame) {
  brokenlineout_(0);  // so that a pattern is sent again at the new scale
  useViewport(frame);
  useWindowAndMask(frame);
  establish(mask_.on());
}

StoredFrame::~StoredFrame() {
  // Read before the mask is put back, so that establish rebuilds the mask region even if the
  // program has no mask.
  const bool wasMasked = maskstate_.on();
  viewport_ = mapping_;
  clipstate_ = clip_;
  maskstate_ = mask_;
  // Field by field, so that other changes to the device block during the drawing are kept.
  vexo10_.windowmode = device_.windowmode;
  vexo10_.windowkind = device_.windowkind;
  vexo10_.windowdim = device_.windowdim;
  vexo10_.arctoldefault = device_.arctoldefault;
  vexo10_.circletol = device_.circletol;
  establish(wasMasked);
  // Copied again to undo any change that establishing the regions made to the limits.
  clipstate_ = clip_;
  noteLimitsOnDevice();
  devicedelegation_.mask = delegated_;

  const ScopedValue mode(segdrawmode_.mode, SegmentDrawMode::Normal);
  brokenlineout_(0);
  brokenlines_ = brokenLines_;
  // The line style is the device's present one, so that apply below starts from what is really set
  // there.
  lines_.current = linestyles_.current;  // as the device has it
  linestyles_ = lines_;
  apply(line_);
  requestAttribute(charattribs_, characters_);
  apply(characterSnapshot_);
}

/// Brings the regions and the device into line with the state blocks.
void StoredFrame::establish(bool wasMasked) const {
  devicedelegation_.viewportPending = true;
  sendviewingstate_(ViewingItems::Pending);
  // Forgets what was sent, so that the limits count as new.
  sentClipLimits = {};
  windowregion_();
  if (wasMasked || maskstate_.on()) maskregion_(maskstate_.mode == MaskMode::Rectangle);
  // A box cannot give back a polygon, so its region comes from the lists copied at construction.
  if (vexo10_.windowmode == WindowMode::Polygon) regionlists_.window = regions_.window;
  if (maskstate_.mode == MaskMode::Polygon) regionlists_.mask = regions_.mask;
}

}  // namespace vexo
