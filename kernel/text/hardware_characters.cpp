// Text that the device draws.

#include <algorithm>

#include "kernel/device/driver.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/segment_state.h"
#include "kernel/store/store_pages.h"
#include "kernel/text/text_run.h"

namespace vexo {
namespace {

constexpr float kDescent = 0.4f;  // of the height; a device does not tell its own

// Needs run.length from the caller, as it runs before anything is drawn. Dividing the sine by
// geostretch turns the upright direction on the device back into user coordinates.
void textboxextent_(const TextRun& run) {
  const CharGeometry& frame = chargeometry_;
  const Point2 up = frame.geoheight * Point2{-frame.geosin / frame.geostretch, frame.geocos};
  const std::array corners = {run.at(0), run.at(run.length), run.at(run.length) + up, run.at(0) + up};
  widensegmentextent_(corners);
}

void moveDevice(const TextRun& run, float distance) {
  setDevicePoint(usertodevice_(run.at(distance)), run.start.z);
  send(DriverOp::MoveTo);
}

bool offerString(std::string_view text) {
  setStringOperand(text);
  vexo10_.ival = 0;
  return offer(DriverOp::StringCharacters);
}

bool offerCodes(std::string_view text) {
  // Going through unsigned char keeps codes above 127 positive where char is signed. The text must
  // fit in codes, which offerWhole ensures by cutting it up.
  std::ranges::transform(text, vexo10_.values.codes.begin(), [](unsigned char code) { return code; });
  vexo10_.ipar1 = 1;
  vexo10_.ipar2 = static_cast<int32_t>(text.size());
  return offer(DriverOp::Characters);
}

/// Returns the length covered.
float placeSingly(const TextRun& run) {
  const float height = chargeometry_.geoheight;
  float distance = 0;
  for (const char& character : run.text) {
    const float advance = advanceOf(character);
    if (!cellClipped(run.at(distance), advance, kDescent * height, height)) {
      moveDevice(run, distance);
      if (!offerString({&character, 1})) offerCodes({&character, 1});
    }
    // A character left out still advances, so those after it keep their places and the length
    // covers the full run.
    distance += advance;
  }
  return distance;
}

/// Whether a polygonal window or a mask hides some part of the run.
bool regionCutsRun(const TextRun& run) {
  if (vexo10_.windowmode != WindowMode::Polygon && !maskstate_.appliedByKernel()) return false;
  const float height = chargeometry_.geoheight;
  float distance = 0;
  for (const char character : run.text) {
    const float advance = advanceOf(character);
    // This is the same test at the same distances as in placeSingly, so a run is split up just
    // when some character would be left out there.
    if (cellClipped(run.at(distance), advance, kDescent * height, height)) return true;
    distance += advance;
  }
  return false;
}

// Sets run.length only when the text goes out as codes; if the device takes the string, the
// caller's length stands.
bool offerWhole(TextRun& run) {
  moveDevice(run, 0);
  if (offerString(run.text)) return true;

  const size_t capacity = vexo10_.values.codes.size();
  float distance = 0;
  // With room for 100 codes, 250 characters go out as 100, 100 and 50, each later piece starting
  // at the summed advances of those before it.
  for (size_t first = 0; first < run.text.size(); first += capacity) {
    const std::string_view piece = run.text.substr(first, capacity);
    if (first > 0) moveDevice(run, distance);
    if (!offerCodes(piece)) return false;
    for (const char character : piece) distance += advanceOf(character);
  }
  run.length = distance;
  return true;
}

}  // namespace

bool hardwarecharsout_(TextRun& run) {
  if (segstorestate_.active() && segdrawmode_.widensExtent()) textboxextent_(run);

  const CharState state = charupdate_.charstate;
  // The offset goes into a copy, so that the caller's run keeps its true baseline.
  TextRun centred = run;
  if (state == CharState::Unslanted || state == CharState::FixedSize) {
    centred.start = centred.start + withZ(charupdate_.hwoffset, 0);
  }
  // A string that the region leaves whole stays one string, which the device may keep as one text.
  if (state == CharState::FixedSize || regionCutsRun(centred)) {
    centred.length = placeSingly(centred);
  } else if (!offerWhole(centred)) {
    // On refusal run.length is still what the caller passed in.
    return false;
  }
  run.length = centred.length;
  // Leaves the device at the end of the run on the true baseline, without the centring offset.
  moveDevice(run, run.length);
  return true;
}

}  // namespace vexo
