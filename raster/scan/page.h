/// Fitting the paper to the writer's raster.
#pragma once

namespace vexo {

/// The default width and height of a character, in millimetres.
inline constexpr float kRasterCharacterSize = 3;

/// Tells the writer that output begins, and sets up the first page.
void openRaster();

/// Derives the raster and its bands from the current paper, which is cut down if the writer cannot take it.
void setUpPage();

}  // namespace vexo
