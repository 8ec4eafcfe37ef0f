/*
 * Answers a program's questions about the nominated device from the shared state blocks, without a
 * driver call of its own. devinf_ looks up a numbered item, first among the integers and then
 * among the reals, and the other entries return fixed groups of values. Lengths are in the picture
 * units now in force, because units_ rescales the stored values.
 */
#include <optional>

#include "kernel/frame/entry_check.h"
#include "kernel/io/strings.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/error_state.h"
#include "kernel/text/text.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Millimetres in one picture unit. With 40 device units to the millimetre, units_ called with 10
// sets resolution to 400, and 400 / 40 gives back 10. Before any such call the ratio is 1.
float pictureUnitSize() { return vexo10_.resolution / vexo10_.setupresolution; }

int32_t characterSizes() {
  // The count is read after this update, so item 61, unlike its neighbours, can change state when
  // it is asked for.
  updatecharattributes_();
  return vexv40_.characterSizes;
}

// An empty result means that the number is no integer item, which a plain 0 could not say, since 0
// is a valid answer. A number listed here hides the same number in realItem, so the two lists must
// stay disjoint.
std::optional<int32_t> integerItem(int32_t item) {
  const DeviceDescription& description = vexv40_;
  switch (item) {
    case 1: return description.typeCode;
    case 2: return vexv41_.auxiliaryAreas;
    case 3: return vexv41_.level3D;
    case 4: return vexv41_.viewTransformLevel;
    case 20: return vexo10_.devnumber;
    case 21: return vexo10_.channel;
    case 22: return vexo10_.chanlimit;
    case 30: return vexo10_.hardarcs;
    case 40: return kernelflags_.separateAttributes;
    case 41: return description.brokenLineStyles;
    case 42: return description.lineEndStyles;
    case 43: return codeOf(description.widelines);
    case 60: return codeOf(vexo10_.hardchars);
    case 61: return characterSizes();
    case 62: return description.characterAngles;
    case 70: return description.fillLevel;
    case 71: return description.polygonLimit;
    case 72: return description.vertexLimit;
    case 80: return vexo46_.deviceColourCount;
    case 81: return vexo46_.deviceColourMode;
    case 90: return codeOf(description.clipLevel);
    case 150: return vexo08_.highestSegment;
    case 160: return description.markerCount;
    case 170: return description.cursorTypes;
    case 171: return description.cursorActions;
    case 190: return description.dialogueLevel;
    case 202: return description.pixelColours;
    case 203: return description.rasterWidth;
    case 204: return description.rasterHeight;
    default: return std::nullopt;
  }
}

std::optional<float> realItem(int32_t item) {
  switch (item) {
    case 23: return pictureUnitSize();
    case 24: return vexo10_.resolution;
    case 25: return 1 / vexo10_.setupresolution;
    case 26: return vexo08_.maxWidth;
    case 27: return vexo08_.maxHeight;
    // Set as an integer by devatt_ but handed out as a real, which holds whole numbers exactly
    // only up to 16777216.
    case 28: return static_cast<float>(vexo10_.attribs);
    case 31: return vexo10_.arctoldefault;
    case 200: return vexv40_.pixelWidth;
    case 201: return vexv40_.pixelHeight;
    default: return std::nullopt;
  }
}

}  // namespace

void devenq_(int* number, int* unit, int* speed, int* mode, float* pictureUnit, float* resolution) {
  // The mode returned is chanlimit, so a program that passed mode 0 to device_ or devfil_ reads
  // the form already in force, not its 0.
  vexosc_(RoutineClass::NominatedDevice, "vEnqDeviceSetting");
  *number = vexo10_.devnumber;
  *unit = vexo10_.channel;
  *speed = vexo10_.speed;
  *mode = vexo10_.chanlimit;
  *pictureUnit = pictureUnitSize();
  *resolution = vexo10_.resolution;
}

void devinf_(char* name, const int* item, int* integer, float* real, int nameLength) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqDeviceState");
  // The name is stored for every item, even an unknown one. Of integer and real only the one that
  // fits the item is written, and an unknown item writes neither.
  storeString(currentnames_.device, name, nameLength);
  if (const auto value = integerItem(*item)) {
    *integer = *value;
  } else if (const auto realValue = realItem(*item)) {
    *real = *realValue;
  }
}

void papenq_(float* width, float* height, int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqDrawingLimits");
  *width = vexo10_.paperwid;
  *height = vexo10_.paperhgt;
  *mode = vexo10_.areatype;
}

void papmax_(float* width, float* height) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqMaxDrawingLimits");
  *width = vexo08_.maxWidth;
  *height = vexo08_.maxHeight;
}
