/// The material table and the facet attributes that travel to a full 3D device.
#pragma once

#include <array>
#include <cstdint>

namespace vexo {

inline constexpr int kMaterialCount = 256;

/// How a surface answers light; each value lies in 0 to 1 unless stated.
struct Material {
  float ambient = 0;
  float diffuse = 0;
  float specular = 0;
  float shine = 0;         ///< 0 to 100
  float translucence = 0;  ///< 1 is opaque
};

/// The material of one face given outright; the colours are as the program gave them.
struct FaceProperties {
  int32_t ambientColour = 0;
  int32_t diffuseColour = 0;
  int32_t specularColour = 0;
  int32_t emissionColour = 0;
  float shine = 0;
  float translucence = 0;
};

/// The material selected for one side of a facet.
struct MaterialChoice {
  int32_t index = 0;  ///< -1 to 256; 0 none
  int32_t colour = 1;
};

struct MaterialTable {
  /// Material m is entry m - 1.
  std::array<Material, kMaterialCount> materials{
      {{0.3f, 0.6f, 0, 30, 1}, {0.3f, 0.6f, 1, 30, 1}, {0.3f, 0.6f, 1, 100, 1}}};
  std::array<FaceProperties, 2> faces{};  ///< face 1 (front), face 2 (back)
  int32_t facetFillStyle = 0;             ///< 0 solid, -1 outline
  int32_t facetOffsetMode = 0;            ///< -2 to 2; outlives a nomination
  int32_t facetOption = 1;                ///< the FACOPT setting, sent with every facet
  MaterialChoice front;
  MaterialChoice back;
  bool changed = true;  ///< the device must be sent the materials before the next facet
};
inline MaterialTable materialtable_;

}  // namespace vexo
