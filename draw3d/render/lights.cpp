/*
 * Keeps the table of lights and tells a device that renders in 3D about changes to it. The
 * definition routines pack their arguments into a Light for defineLight, which offers it to the
 * device before storing it. Switches follow the same order, so on such a device the table holds
 * what the device accepted. A light has to be defined before it can be switched. The enquiry reads
 * the table alone and never asks the device.
 */
#include "draw3d/render/lights.h"

#include <array>

#include "draw3d/vectors.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/operands.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/lights.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

bool isLightNumber(int32_t number) { return number >= 1 && number <= kLightCount; }

/// Null, after an error, when there is no such light.
Light* lightNumbered(int32_t number) {
  // Programs number lights from 1, so light 1 is lights[0].
  if (isLightNumber(number)) return &lighttable_.lights[number - 1];
  vexoer_(Message::BadLightNumber);
  return nullptr;
}

// Sends only the values that the type uses, as a leading part of one fixed list.
bool offerDefinition(int32_t number, const Light& light) {
  // Indexed by the code of the type, so a new type needs an entry here. A length of 6 stops after
  // the direction, 8 adds the two attenuations, and 10 adds concentration and spread.
  constexpr size_t kRealsOfType[] = {0, 0, 6, 8, 10};
  // Colours are converted only on the way out; the table keeps the numbers that the program gave.
  const int32_t ints[] = {number, codeOf(light.type), devicecolour_(light.colour), devicecolour_(light.secondColour)};
  // The order matters, because the lengths above cut this list short from the end.
  const float reals[] = {light.position.x,    light.position.y,  light.position.z,          light.direction.x,
                         light.direction.y,   light.direction.z, light.constantAttenuation, light.linearAttenuation,
                         light.concentration, light.spread};
  // An ambient light is sent without its second colour, the last of the integers.
  return offerToRenderer(DriverOp::LightDefinition, std::span(ints, light.type == LightType::Ambient ? 3 : 4),
                         std::span(reals, kRealsOfType[codeOf(light.type)]));
}

/// The light keeps its switch and its second colour. A device that lights changes it only if it takes the definition;
/// any other ignores lights, and so keeps what the program gives.
void defineLight(int32_t number, Light wanted) {
  Light* const light = lightNumbered(number);
  if (!light) return;
  // Both values are copied before the offer, so the device receives the second colour that litspc_
  // stored earlier.
  wanted.switchValue = light->switchValue;
  wanted.secondColour = light->secondColour;
  // The offer must come first. If a 3D device refuses it, the old entry stays whole.
  if (offerDefinition(number, wanted) || !vexv41_.renders3D()) *light = wanted;
}

// True means that the table may take the value: either the device accepted it or there is no 3D
// device to disagree.
bool offerSwitch(int32_t number, int32_t value) {
  return offerToRenderer(DriverOp::LightSwitch, std::array{number, value}) || !vexv41_.renders3D();
}

}  // namespace

void lightswitchout_(bool on) {
  for (int32_t number = 1; number <= kLightCount; ++number) {
    const Light& light = lighttable_.lights[number - 1];
    // The answer is ignored and switchValue is left alone, so after all lights go off a later call
    // with true finds the same ones to switch on again.
    if (light.type != LightType::Undefined && light.switchValue == 1) offerSwitch(number, on);
  }
}

}  // namespace vexo

using namespace vexo;

void litamb_(const int* light, const int* colour) {
  vexosc_(RoutineClass::OpenDevice, "vDefineLightSource");
  // The direction is given explicitly so that the default of the Light member does not apply.
  defineLight(*light, {.type = LightType::Ambient, .colour = *colour, .direction = {}});
}

void litdir_(const int* light, const int* colour, const float* dx, const float* dy, const float* dz) {
  vexosc_(RoutineClass::OpenDevice, "vDefineLightSource");
  defineLight(*light, {.type = LightType::Directional, .colour = *colour, .direction = {*dx, *dy, *dz}});
}

void litpnt_(const int* light, const int* colour, const float* x, const float* y, const float* z, const float* constant,
             const float* linear) {
  vexosc_(RoutineClass::OpenDevice, "vDefineLightSource");
  // Concentration and spread keep their defaults, and offerDefinition does not send them for this
  // type.
  defineLight(*light, {.type = LightType::Point,
                       .colour = *colour,
                       .position = {*x, *y, *z},
                       .direction = {},
                       .constantAttenuation = *constant,
                       .linearAttenuation = *linear});
}

void litspt_(const int* light, const int* colour, const float* x, const float* y, const float* z, const float* dx,
             const float* dy, const float* dz, const float* constant, const float* linear, const float* concentration,
             const float* spread) {
  vexosc_(RoutineClass::OpenDevice, "vDefineLightSource");
  defineLight(*light, {.type = LightType::Spot,
                       .colour = *colour,
                       .position = {*x, *y, *z},
                       .direction = {*dx, *dy, *dz},
                       .constantAttenuation = *constant,
                       .linearAttenuation = *linear,
                       .concentration = *concentration,
                       .spread = *spread});
}

void litspc_(const int* light, const int* colour) {
  vexosc_(RoutineClass::NoSegment, "vDefineLightSource");
  // Sends nothing itself. After a second colour of 5 is set for light 2, the device is given it
  // when light 2 is next defined.
  if (Light* const entry = lightNumbered(*light)) entry->secondColour = magnitude(*colour);
}

void litswi_(const int* light, const int* on) {
  vexosc_(RoutineClass::NoSegment, "vSetLightSwitch");
  Light* const entry = lightNumbered(*light);
  if (!entry) return;
  // An undefined light is neither offered nor stored, so its switch stays as it was.
  if (entry->type == LightType::Undefined) return warn(Message::LightNotDefined);
  // The value is stored as given, and lightswitchout_ later picks out only those equal to 1.
  if (offerSwitch(*light, *on)) entry->switchValue = *on;
  // A device turns its lighting on with any light.
  if (vexv41_.renders3D() && *on == 1) lighttable_.lightingOn = true;
}

void litenq_(const int* light, int* on, int* type, int* colour, int* secondColour, float* x, float* y, float* z,
             float* dx, float* dy, float* dz, float* constant, float* linear, float* concentration, float* spread) {
  vexosc_(RoutineClass::OpenDevice, "vEnqLightAttribs");
  // Stands in for a light that does not exist. Members not named here take the defaults of Light.
  constexpr Light kNoLight = {.secondColour = 0, .direction = {}, .linearAttenuation = 1};
  // A bad number does not end the routine: every result is still set, from kNoLight.
  if (!isLightNumber(*light)) warn(Message::BadLightNumber);
  const Light entry = isLightNumber(*light) ? lighttable_.lights[*light - 1] : kNoLight;
  *on = entry.switchValue;
  *type = codeOf(entry.type);
  *colour = entry.colour;
  *secondColour = entry.secondColour;
  storePoint(entry.position, x, y, z);
  storePoint(entry.direction, dx, dy, dz);
  *constant = entry.constantAttenuation;
  *linear = entry.linearAttenuation;
  *concentration = entry.concentration;
  *spread = entry.spread;
}
