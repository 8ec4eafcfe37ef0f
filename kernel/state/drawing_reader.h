/// What the kernel knows of the reader of saved drawings.
#pragma once

namespace vexo {

/// Cleared by a nomination, after which the reader starts every file afresh.
inline bool drawingFilesKnown = false;

}  // namespace vexo
