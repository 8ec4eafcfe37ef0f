/// Defining colours, and converting between indexes and true colours.
#pragma once

#include <cstdint>

#include "kernel/state/colour_state.h"

namespace vexo {

/// Defines an index on the device and keeps the colour that it realised. Does nothing where colours are fixed.
void definecolour_(int32_t index, Rgb colour);

/// Takes over the colours that a newly opened device already has.
void readdevicecolours_();

/// An index or a true colour, in the form that the device takes.
int32_t devicecolour_(int32_t colour);

/// The true-colour value of these intensities; a grey unless the device shows colours.
int32_t packtruecolour_(Rgb colour);

}  // namespace vexo
