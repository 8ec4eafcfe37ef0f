// The exported routines for texture mapping. The settings are kept here; the images go straight to the device.

#include <algorithm>
#include <array>

#include "draw3d/render/materials.h"
#include "draw3d/render/ranges.h"
#include "draw3d/render/textures.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/operands.h"
#include "kernel/frame/entry_check.h"
#include "kernel/state/rendering.h"
#include "kernel/store/store_request.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

constexpr int32_t kLastWrap = 1;
constexpr int32_t kLastFilter = 5;
constexpr int32_t kLastGenerationMode = 3;
// The limit is on the product, not on a side: 2048 by 512 texels is exactly the most that txmmap_
// takes.
constexpr int64_t kMostTexels = 1024 * 1024;
// The level, width, height, border and component count, which stand before the texels in a
// TextureMap request.
constexpr int32_t kTextureHeaderWords = 5;
constexpr int32_t kRgbComponents = 3;
constexpr int32_t kMostComponents = 4;
constexpr size_t kCoordinates = 4;
constexpr size_t kPlaneValues = 4;

// txmmap_ writes the header and texels into the driver call with no further bounds check, so the
// array must hold 5 + 1048576 integers. Raising either constant needs a larger array.
static_assert(kTextureHeaderWords + kMostTexels <= std::tuple_size_v<decltype(DriverCall::ivalues)>);

void sendFilter() {
  const TextureFilter& filter = texturemapping_.filter;
  offerToRenderer(DriverOp::TextureFilter,
                  std::array{filter.wrapS, filter.wrapT, filter.magnify, filter.minify, devicecolour_(filter.colour)});
}

}  // namespace

namespace vexo {

// The state is set before anything is sent. A mode above 0 is followed by the filter, so a filter
// set earlier goes along with the texture; mode 0 sends just the mode.
void settexturemode_(int32_t mode, int32_t colour) {
  texturemapping_.mode = mode;
  texturemapping_.colour = colour;
  offerToRenderer(DriverOp::TextureMode, std::array{mode, devicecolour_(colour)});
  if (mode > 0) sendFilter();
}

void recordtexturemode_() {
  // The colour is recorded as the program gave it, not as devicecolour_ turned it for the present
  // device.
  record({.op = StoreOp::FacetAttributes,
          .value = codeOf(FacetAttributeRecord::TextureMode),
          .ints = std::array{texturemapping_.mode, texturemapping_.colour}});
}

// Copies only the mode and its colour; changes to the filter or to the coordinate generation
// outlast this object.
KeptTextureMode::KeptTextureMode() : mode_(texturemapping_.mode), colour_(texturemapping_.colour) {}

KeptTextureMode::~KeptTextureMode() {
  // Restoring through settexturemode_ rather than by assignment keeps the device in step with
  // texturemapping_, and sends the filter again if the restored mode is above 0.
  if (texturemapping_.mode != mode_ || texturemapping_.colour != colour_) settexturemode_(mode_, colour_);
}

}  // namespace vexo

void txmmod_(const int* mode, const int* colour) {
  vexosc_(RoutineClass::OpenDevice, "vSetTextureMappingMode");
  settexturemode_(inRangeOrWarn(*mode, 0, kLargestInteger, Message::NegativeTextureMode), *colour);
}

void txmenq_(int* mode, int* colour) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqTextureMappingMode");
  *mode = texturemapping_.mode;
  *colour = texturemapping_.colour;
}

void txmatt_(const int* wrapS, const int* wrapT, const int* magnify, const int* minify, const int* colour) {
  vexosc_(RoutineClass::OpenDevice, "vSetTextureMappingMode");
  // The assignment yields the stored filter itself, so the checks below correct the kept values in
  // place, and both sendFilter and txmatq_ see the corrected ones.
  TextureFilter& filter = texturemapping_.filter = {*wrapS, *wrapT, *magnify, *minify, *colour};
  // The wraps share one warning and the two filters another: wraps of 2 and 3 both become 0 with a
  // single BadTextureWrap.
  zeroOrWarn(Message::BadTextureWrap, 0, kLastWrap, filter.wrapS, filter.wrapT);
  zeroOrWarn(Message::BadTextureFilter, 0, kLastFilter, filter.magnify, filter.minify);
  sendFilter();
}

void txmatq_(int* wrapS, int* wrapT, int* magnify, int* minify, int* colour) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqTextureMappingMode");
  const TextureFilter& filter = texturemapping_.filter;
  *wrapS = filter.wrapS;
  *wrapT = filter.wrapT;
  *magnify = filter.magnify;
  *minify = filter.minify;
  *colour = filter.colour;
}

void txmgen_(const int* modes, const float* planes) {
  vexosc_(RoutineClass::OpenDevice, "vSetTextureCoordGeneration");
  // A copy, because zeroOrWarn writes into the codes it checks and the program's modes must not
  // change.
  std::array checked = {modes[0], modes[1], modes[2], modes[3]};
  zeroOrWarn(Message::BadTextureGeneration, 0, kLastGenerationMode, checked[0], checked[1], checked[2], checked[3]);
  for (size_t i = 0; i < kCoordinates; ++i) {
    TextureGeneration& generation = texturemapping_.generation[i];
    generation.mode = checked[i];
    // The planes lie one after another, so coordinate 2 takes planes[8] to planes[11]. They are
    // kept even when the mode of the coordinate is 0.
    std::copy_n(planes + i * kPlaneValues, kPlaneValues, generation.plane.begin());
  }
  offerToRenderer(DriverOp::TextureGeneration, checked, {planes, kCoordinates * kPlaneValues});
}

void txmgeq_(int* modes, float* planes) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqTextureCoordGeneration");
  for (const TextureGeneration& generation : texturemapping_.generation) {
    *modes++ = generation.mode;
    // The copy returns the place after the last value written, where the next plane starts.
    planes = std::ranges::copy(generation.plane, planes).out;
  }
}

void txmmap_(const int* level, const int* width, const int* height, const int* border, const int* components,
             const int* texels) {
  vexosc_(RoutineClass::OpenDevice, "vDefineTexture");
  // Widened before multiplying: 65536 by 65536 would overflow 32 bits and could slip past the
  // limit.
  const int64_t count = int64_t{*width} * *height;
  // The signs need tests of their own, since -4 by -4 has the acceptable product 16. A side of 0
  // passes and sends the header without texels.
  if (*width < 0 || *height < 0 || count > kMostTexels) return vexoer_(Message::BadTextureSize);
  if (!vexv41_.renders3D()) return;

  // A component count outside 1 to 4 is sent as 3, without a warning.
  const std::array<int32_t, kTextureHeaderWords> header = {
      *level, *width, *height, *border,
      *components >= 1 && *components <= kMostComponents ? *components : kRgbComponents};
  // The header is copied first, and the end of that copy is where the converted texels begin.
  std::transform(texels, texels + count, std::ranges::copy(header, drivercall_.ivalues.begin()).out, devicecolour_);
  drivercall_.nints = kTextureHeaderWords + static_cast<int32_t>(count);
  drivercall_.nreals = 0;
  send(DriverOp::TextureMap);
}
