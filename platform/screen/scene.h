/// The plain values that describe a 3D scene to the window module. The codes are those of vexo.h.
#pragma once

#include <array>
#include <optional>

#include "platform/screen/types.h"

namespace vexo::screen {

using Vector = std::array<float, 3>;
using Rgba = std::array<float, 4>;
/// By columns.
using Matrix = std::array<float, 16>;
inline constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

constexpr Rgba rgbaOf(Colour colour, float opacity = 1) {
  const auto part = [colour](int shift) { return static_cast<float>(colour >> shift & 0xFF) / 255; };
  return {part(16), part(8), part(0), opacity};
}

struct DepthLimits {
  float nearest = -1;
  float farthest = 1;
  friend constexpr bool operator==(DepthLimits, DepthLimits) = default;
};

struct View {
  Matrix model = kIdentity;       ///< to the world, in which the lights stand
  Matrix eye = kIdentity;         ///< from there to the eye at the origin, looking along -z
  Matrix projection = kIdentity;  ///< from there to pixels, and to depths that grow with distance from -1 to 1
  Area clip = kEverywhere;
  std::optional<DepthLimits> depthClip;
  friend constexpr bool operator==(const View&, const View&) = default;
};

enum class Shading : int32_t { None, Flat, Smooth, Glossy };
enum class Culling : int32_t { None, Back, Front };
enum class Blending : int32_t { None, Translucent, Additive };

struct ShadingModes {
  Shading shading = Shading::None;  ///< without it there is neither lighting nor a depth test
  Culling culling = Culling::None;
  Blending blending = Blending::None;
  bool clockwiseFront = false;
};

/// The cases in which a pixel is drawn, as bits.
enum DepthTest : int32_t { kIfNearer = 1, kIfEqual = 2, kIfFarther = 4, kAlways = 7 };

struct DepthSettings {
  int32_t test = kIfNearer;
  float initial = 1;
  float nearEnd = 0;
  float farEnd = 1;
};

inline constexpr size_t kLightSources = 8;
enum class LightKind : int32_t { Ambient = 1, Directional, Point, Spot };

struct LightSource {
  LightKind kind = LightKind::Ambient;
  Colour colour = kWhite;
  Colour highlight = kWhite;
  Vector position{};
  Vector direction = {0, 0, 1};  ///< towards a directional light; the way that a spot shines
  float constantAttenuation = 1;
  float linearAttenuation = 0;
  float concentration = 0;
  float spread = 180;  ///< degrees, from edge to edge of a spot's cone
};

enum class TextureMode : int32_t { Off, Modulate, Replace, Blend };

struct TextureFilter {
  std::array<bool, 2> clamped{};  ///< along s and t; otherwise repeated
  int32_t magnify = 0;            ///< 0 to 5
  int32_t minify = 0;
  Colour border = kWhite;
};

enum class Generation : int32_t { Off, ModelPlane, WorldPlane, Sphere };
struct CoordinateGeneration {
  Generation mode = Generation::Off;
  std::array<float, 4> plane{};
};
using TextureGeneration = std::array<CoordinateGeneration, 4>;

enum class FogMode : int32_t { Off, Linear, Exponential, ExponentialSquared };

struct Fog {
  FogMode mode = FogMode::Off;
  Colour colour = kWhite;
  float density = 0;
  float start = 0;
  float end = 1;
};

/// How one side of a facet answers light.
struct Surface {
  Rgba unlit{};  ///< its colour while no light is on
  Rgba ambient{};
  Rgba diffuse{};  ///< this one's opacity is the surface's
  Rgba specular{};
  Rgba emission{};
  float shine = 0;
};

struct FacetVertex {
  Vector position{};
  Vector normal{};  ///< zero when none was given
  Vector texture{};
  Rgba colour{};
};

struct Facet {
  std::span<const FacetVertex> vertices;
  std::array<Surface, 2> sides;  ///< front, back
  bool textured = false;
  bool coloured = false;  ///< by its vertices
  bool polyline = false;
};

/// Why something is drawn. What is drawn again must win against its own earlier depth.
enum class Pass : int32_t { First, Again, Mark, Erase };

struct Brush {
  Pen pen;
  Pass pass = Pass::First;  ///< Mark and Erase draw plainly in the pen's colour
  bool outline = false;
};

}  // namespace vexo::screen
