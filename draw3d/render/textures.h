/// The texture mapping mode, as segments keep it with their textured facets.
#pragma once

#include <cstdint>

namespace vexo {

/// Puts the mode and its colour in force, and tells a 3D device. Nothing is recorded.
void settexturemode_(int32_t mode, int32_t colour);

/// Records the mode in force in the open segment, so that a redraw shows the next textured facet as it is now.
void recordtexturemode_();

/// Held while a segment is redrawn: the program's mode comes back, and the device hears of it if that changed it.
class [[nodiscard]] KeptTextureMode {
 public:
  KeptTextureMode();
  KeptTextureMode(const KeptTextureMode&) = delete;
  KeptTextureMode& operator=(const KeptTextureMode&) = delete;
  ~KeptTextureMode();

 private:
  int32_t mode_;
  int32_t colour_;
};

}  // namespace vexo
