/// Bringing materials and facet attributes to the device. Nothing here is recorded.
#pragma once

#include <cstdint>

#include "kernel/state/materials.h"

namespace vexo {

/// Sends the current front and back materials, which are then no longer pending.
void materialout_();

inline void sendPendingMaterials() {
  if (materialtable_.changed) materialout_();
}

/// The value of a StoreOp::Material request. Its integers are for the front and the back.
enum class MaterialRecord : int32_t { Indexes = 1, Colours = 2 };

/// The value of a StoreOp::FacetAttributes request.
enum class FacetAttributeRecord : int32_t {
  FillStyle = 1,       ///< the one integer is the style
  FaceProperties = 2,  ///< the integers are the face and its four colours; the reals are shine and translucence
  TextureMode = 3,     ///< the integers are the texture mapping mode and its colour
};

/// Makes kSolidFill or kOutlineFill the facet fill style, and tells a 3D device.
void setFacetFillStyle(int32_t style);

/// Tells a 3D device the properties of face 1 or 2. They stand in for the materials, which are no longer pending.
void sendFaceProperties(int32_t face, const FaceProperties& properties);

}  // namespace vexo
