/// One scene for every device that draws pixels, so that each can be judged against the PNG device's picture of it.
#pragma once

#include <utility>
#include <vector>

#include "tests/support/image.h"

namespace vexo::test {

inline constexpr int kSceneWidth = 400;
inline constexpr int kSceneHeight = 300;

/// Fills the top left 400 by 300 pixels, with the pixel as its unit: colours that it defines, fills with holes,
/// hatching, an arc, dashes, a wide line, stroked text and a window.
void drawPixelScene();

/// The pixels of the scene in `a` whose colour `b` has nowhere within one pixel.
std::vector<std::pair<int, int>> strays(const Image& a, const Image& b);

}  // namespace vexo::test
