// The options that shape the next solid or surface.

#include <algorithm>

#include "kernel/state/solid_options.h"
#include "vexo_fortran.h"

using namespace vexo;

// Stored in degrees and applied later: LocalFrame::placeAt turns by all three, aimAlong only by
// the one about y.
void objang_(const float* aboutX, const float* aboutY, const float* aboutZ) {
  solidoptions_.angles = {*aboutX, *aboutY, *aboutZ};
}

// Zero and negative counts become 1, because the profiles and the bands divide by these values.
void objcom_(const int* around, const int* along) {
  solidoptions_.resolutionAround = std::max(*around, 1);
  solidoptions_.resolutionAlong = std::max(*along, 1);
}

void boxcom_(const int* first, const int* second, const int* third) {
  solidoptions_.subdivisions = {std::max(*first, 1), std::max(*second, 1), std::max(*third, 1)};
}
