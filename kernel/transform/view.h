/// The viewing matrix, and keeping a device that transforms by itself up to date.
#pragma once

#include "kernel/geometry/matrix.h"

namespace vexo {

enum class TellDevice : bool { No, Yes };

/// Resets the view block, the viewing matrix and the centring shift. The composite is not rebuilt.
void defaultview_(TellDevice tell);

/// Brings viewstate_.centre up to date, and returns the matrix that puts the reference point at the origin, looks
/// down the z axis and adds the perspective.
Matrix4 resolveView();

/// Builds the viewing matrix from the view block and puts it in force.
void viewmatrix_(TellDevice tell);

enum class ViewingItems {
  AllToAnyDevice,
  All,      ///< only to a device that takes raw points
  Pending,  ///< likewise
};
void sendviewingstate_(ViewingItems which);

}  // namespace vexo
