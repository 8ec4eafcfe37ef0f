/// Drawing for a while under the viewport, window and mask that a segment was last drawn with.
#pragma once

#include "kernel/clip/regions.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/line_state.h"
#include "kernel/state/scoped.h"
#include "segments/store/snapshots.h"

namespace vexo {

/// Whether a snapshot describes a frame that can be drawn in; one from an archive need not.
bool isUsable(const FrameSnapshot& frame);

/// What was in force is put back from copies, since scaling lengths there and back would not return them exactly.
class [[nodiscard]] StoredFrame {
 public:
  explicit StoredFrame(const FrameSnapshot& frame);
  StoredFrame(const StoredFrame&) = delete;
  StoredFrame& operator=(const StoredFrame&) = delete;
  ~StoredFrame();

 private:
  void establish(bool wasMasked) const;

  DeviceBlock device_ = vexo10_;
  Viewport mapping_ = viewport_;
  ClipState clip_ = clipstate_;
  MaskState mask_ = maskstate_;
  RegionLists regions_ = regionlists_;
  int32_t delegated_ = devicedelegation_.mask;
  LineStyles lines_ = linestyles_;
  LineSnapshot line_ = liveLine();
  BrokenLines brokenLines_ = brokenlines_;
  CharAttributes characters_ = charattribs_;
  CharacterSnapshot characterSnapshot_ = liveCharacters();
  ScopedValue<HatchStyles> hatches_{hatchstyles_};
  ScopedValue<float> resolution_{devresolution_};
};

}  // namespace vexo
