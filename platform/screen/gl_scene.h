/// Lighting, texturing and drawing a scene with OpenGL. The context must be current.
#pragma once

#include <bitset>

#include "platform/screen/scene.h"

namespace vexo::screen {

/// The settings that decide, for each thing drawn, what OpenGL has switched on. The others live in OpenGL alone.
struct SceneState {
  View view;
  Size size;              ///< of the picture that OpenGL's matrices were made for; empty when they are out of date
  bool placed = false;    ///< the lights and the texture planes are set for the present eye
  bool mirrored = false;  ///< the model matrix turns facets over
  ShadingModes modes;
  DepthSettings depth;
  std::array<LightSource, kLightSources> lights = {{{LightKind::Ambient}, {LightKind::Directional}}};
  std::bitset<kLightSources> lightsOn;
  TextureMode textureMode = TextureMode::Off;
  TextureGeneration generation;
  uint32_t texture = 0;
  bool hasTexels = false;
  bool foggy = false;
};
inline SceneState scene;

/// Between these two, OpenGL's state is the scene's.
void beginScene();
void endScene();

void woglsetviewentry_(const View& view);
void woglsetshadingmode_(const ShadingModes& modes);
void woglsetdepthsettings_(const DepthSettings& settings);
void woglsetpolyoffset_(int32_t offset);
void wogldefinelight_(size_t index, const LightSource& light);
void wogllightswitch_(size_t index, bool on);
void woglsettextmapmode_(TextureMode mode, Colour colour);
void woglsettextmapfilter_(const TextureFilter& filter);
void woglsettextgeneration_(const TextureGeneration& generation);
void woglsettextmap_(Size size, bool grey, std::span<const Colour> texels);
void woglsetfogattributes_(const Fog& fog);

/// Before drawing on a picture of this size.
void applyView(Size size);

void drawLine(Vector from, Vector to, const Brush& brush);
void drawPolygons(const Outlines<Vector>& outlines, const Brush& brush);
void drawFacet(const Facet& facet, const Brush& brush);

}  // namespace vexo::screen
