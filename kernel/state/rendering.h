/// Shading, depth, texture and fog settings: kept for enquiry here, carried out by a full 3D device.
#pragma once

#include <array>
#include <cstdint>

namespace vexo {

struct ShadingDepth {
  int32_t shading = 0;     ///< 0 to 3
  int32_t culling = 0;     ///< 0 to 2
  int32_t blending = 0;    ///< 0 to 2
  int32_t winding = 0;     ///< of a front face: 0 anticlockwise, 1 clockwise
  int32_t depthMode = 1;   ///< the depth test, 0 to 7
  float initialDepth = 1;  ///< 0 to 1, as are the two ends of the range
  float nearDepth = 0;
  float farDepth = 1;
};
inline ShadingDepth shadingdepth_;

/// How the device makes up one texture coordinate.
struct TextureGeneration {
  int32_t mode = 0;  ///< 0 (off) to 3
  std::array<float, 4> plane{};
};

struct TextureFilter {
  int32_t wrapS = 0;    ///< 0 or 1
  int32_t wrapT = 0;    ///< 0 or 1
  int32_t magnify = 0;  ///< 0 to 5
  int32_t minify = 0;   ///< 0 to 5
  int32_t colour = 0;   ///< as the program gave it
};

struct TextureMapping {
  int32_t mode = 0;    ///< 0 off; never negative
  int32_t colour = 0;  ///< as the program gave it
  std::array<TextureGeneration, 4> generation{};
  TextureFilter filter;
};
inline TextureMapping texturemapping_;

struct Fog {
  int32_t mode = 0;    ///< 0 (off) to 3
  int32_t colour = 0;  ///< as the program gave it
  float density = 0.0025f;
  float start = 0;  ///< never beyond `end`
  float end = 1;
};
inline Fog fog_;

}  // namespace vexo
