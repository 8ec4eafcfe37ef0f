/// Replaying the pixel rows of a saved image on the current device's raster.
#pragma once

#include "devices/vector/savedrawing/mapping.h"

namespace vexo::savedrawing {

/// Reads the rows that come next and draws them, or their outline on a device without pixels. False when they are
/// malformed; what was drawn of them is then completed with the background.
bool readimagerows_(Tokenizer& tokens, const Mapping& mapping);

/// The same without decoding or drawing.
bool skipImageRows(Tokenizer& tokens);

}  // namespace vexo::savedrawing
