/// Choosing between the device's font, the font file's and the built-in one, and taking on its metrics.
#pragma once

#include "kernel/state/character_state.h"

namespace vexo {

/// Decides `effectivefont` and, unless the characters are to be stroked anyway, offers it to the device.
/// Returns the mode that this font calls for: a font that only one side has overrules the request.
RequestedCharMode selectfont_();

/// Sets the metrics of `fontstate_`: the device's while `hardchars` says that it draws, else the stroked font's.
void loadfont_();

}  // namespace vexo
