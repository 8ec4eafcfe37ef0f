/// What a program chooses when it nominates a PostScript device.
#pragma once

#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo::postscript {

/// Millimetres.
struct Sheet {
  Point2 offset;  ///< of the drawing's origin, along the paper as it was declared
  Point2 paper;
  Point2 plot;
};

/// The codes of vexo46_.colourMode; the library can also ask for -3 and -4.
enum class ColourMode : int32_t {
  Greys = -2,
  FixedGreys = -1,
  BlackLines = 0,  ///< thin lines are black, and images are grey
  BlackAndWhite = 1,
  Indexed = 2,
  IndexedDynamic = 3,
  TrueColour = 4,
};

enum class BoxMode : int32_t { PageInHeader = 0, DrawnInTrailer = 1, DrawnInHeader = 2 };

/// As an orientation: upright or three quarter turns, whichever lays the long side of the plot along the sheet.
inline constexpr int32_t kAutomaticOrientation = -1;

struct Settings {
  Sheet sheet;
  ColourMode colourMode = ColourMode::Indexed;
  int32_t orientation = kAutomaticOrientation;  ///< quarter turns anticlockwise
  BoxMode boxMode = BoxMode::DrawnInTrailer;
  Point2 margin;  ///< around the bounding box, millimetres
};

/// Sets up the device of the nomination in progress for a sheet of paper.
void postgn_(int32_t mode, const Sheet& sheet);

}  // namespace vexo::postscript
