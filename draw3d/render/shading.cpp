// The exported routines for the shading mode, the depth test and fog.

#include <algorithm>
#include <array>
#include <optional>

#include "draw3d/render/ranges.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/operands.h"
#include "kernel/frame/entry_check.h"
#include "kernel/state/rendering.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

constexpr int32_t kLastShadingMode = 3;
constexpr int32_t kLastCullingMode = 2;
constexpr int32_t kLastBlendingMode = 2;
constexpr int32_t kLastWinding = 1;
constexpr int32_t kLastDepthMode = 7;
constexpr int32_t kLastFogMode = 3;

// Both setters come through here, so the renderer gets the whole fog state even if just one half
// of it changed. The colour is converted only for sending; fog_ keeps the program's own number,
// which fogenq_ gives back.
void sendFog() {
  offerToRenderer(DriverOp::FogAttributes, std::array{fog_.mode, devicecolour_(fog_.colour)},
                  std::array{fog_.density, fog_.start, fog_.end});
}

}  // namespace

// A value out of range becomes 0 and the other three still take effect. Only the last fault is
// warned of: shading 5 with winding 2 stores 0 for both and gives the one warning BadWinding.
void shamod_(const int* shading, const int* culling, const int* blending, const int* winding) {
  vexosc_(RoutineClass::OpenDevice, "vSetShadingMode");
  std::optional<Message> lastFault;
  // The word is taken by value, so zeroIfOutside corrects a copy and the caller's argument stays
  // as it was.
  const auto checked = [&lastFault](int32_t word, int32_t highest, Message fault) {
    if (zeroIfOutside(0, highest, word)) lastFault = fault;
    return word;
  };
  ShadingDepth& state = shadingdepth_;
  state.shading = checked(*shading, kLastShadingMode, Message::BadShadingMode);
  state.culling = checked(*culling, kLastCullingMode, Message::BadCullingMode);
  state.blending = checked(*blending, kLastBlendingMode, Message::BadBlendingMode);
  state.winding = checked(*winding, kLastWinding, Message::BadWinding);
  if (lastFault) warn(*lastFault);
  offerToRenderer(DriverOp::ShadingModes, std::array{state.shading, state.culling, state.blending, state.winding});
}

void shaenq_(int* shading, int* culling, int* blending, int* winding) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqShadingMode");
  *shading = shadingdepth_.shading;
  *culling = shadingdepth_.culling;
  *blending = shadingdepth_.blending;
  *winding = shadingdepth_.winding;
}

void depmod_(const int* mode, const float* initial, const float* nearDepth, const float* farDepth) {
  vexosc_(RoutineClass::OpenDevice, "vSetDepthMode");
  // Unlike shamod_, a bad mode ends the call here: mode 8 leaves the former mode and all three
  // depths in force, and nothing is sent.
  if (*mode < 0 || *mode > kLastDepthMode) return warn(Message::BadDepthMode);
  ShadingDepth& state = shadingdepth_;
  state.depthMode = *mode;
  // The three depths are held within 0 and 1 one by one, without a warning. They are not put in
  // order, so nearDepth may stay above farDepth.
  state.initialDepth = clampedTo(1, *initial);
  state.nearDepth = clampedTo(1, *nearDepth);
  state.farDepth = clampedTo(1, *farDepth);
  offerToRenderer(DriverOp::DepthTest, std::array{state.depthMode},
                  std::array{state.initialDepth, state.nearDepth, state.farDepth});
}

void depenq_(int* mode, float* initial, float* nearDepth, float* farDepth) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqDepthMode");
  *mode = shadingdepth_.depthMode;
  *initial = shadingdepth_.initialDepth;
  *nearDepth = shadingdepth_.nearDepth;
  *farDepth = shadingdepth_.farDepth;
}

// Sets the mode and colour alone; the density and distances last kept by fogatt_ go out with them.
void fogmod_(const int* mode, const int* colour) {
  vexosc_(RoutineClass::OpenDevice, "vDefineFog");
  fog_.mode = inRangeOrWarn(*mode, 0, kLastFogMode, Message::BadFogMode);
  fog_.colour = *colour;
  sendFog();
}

void fogatt_(const float* density, const float* distance1, const float* distance2) {
  vexosc_(RoutineClass::OpenDevice, "vDefineFog");
  // The comparison is false for NaN as well as for negative values, so both become a density of 0.
  fog_.density = *density > 0 ? *density : 0;
  // The distances may come in either order: 50 and 10 are kept as start 10 and end 50, and that is
  // how fogenq_ reports them.
  fog_.start = std::min(*distance1, *distance2);
  fog_.end = std::max(*distance1, *distance2);
  sendFog();
}

void fogenq_(int* mode, int* colour, float* density, float* start, float* end) {
  vexosc_(RoutineClass::OpenDevice, "vEnqFog");
  *mode = fog_.mode;
  *colour = fog_.colour;
  *density = fog_.density;
  *start = fog_.start;
  *end = fog_.end;
}
