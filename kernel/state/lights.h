/// The light sources of a full 3D device. The library only keeps them; the device does the lighting.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

inline constexpr int kLightCount = 8;
inline constexpr int32_t kDefaultLightColour = 10;  ///< white

enum class LightType : int32_t { Undefined = 0, Ambient = 1, Directional = 2, Point = 3, Spot = 4 };

/// One light as the device last accepted it. Values that its type does not use are 0 once it has been defined.
struct Light {
  LightType type = LightType::Undefined;
  int32_t switchValue = 0;                     ///< 1 on, 0 off
  int32_t colour = 0;                          ///< as the program gave it
  int32_t secondColour = kDefaultLightColour;  ///< of highlights; never negative
  Point3 position{0, 0, 0};
  Point3 direction{0, 0, 1};
  float constantAttenuation = 0;  ///< point and spot lights
  float linearAttenuation = 0;    ///< point and spot lights
  float concentration = 0;        ///< spot lights
  float spread = 0;               ///< spot lights, degrees
};

struct LightTable {
  /// Light n is entry n - 1.
  std::array<Light, kLightCount> lights{{{.type = LightType::Ambient, .colour = kDefaultLightColour},
                                         {.type = LightType::Directional, .colour = kDefaultLightColour}}};
  bool lightingOn = false;  ///< the device's lighting as a whole; see lightingswitch_
};
inline LightTable lighttable_;

}  // namespace vexo
