/// The saved drawings being read. Each stays where it stands, so that segments asked for in order cost one pass.
#pragma once

#include <cstdint>

#include "devices/vector/savedrawing/input.h"
#include "kernel/frame/errors.h"

namespace vexo::savedrawing {

struct DrawingFile {
  Input input;  ///< its unit is 0 in a free slot
  FileType type = FileType::Drawing;
  int32_t level = 0;
  int64_t position = 0;  ///< the marker records passed
  bool atEnd = false;
  int64_t lastUse = 0;

  /// Reports a fault in the data, unless it only follows from a failure to read them. Always false.
  bool fault(Message error) const {
    if (!input.failed()) vexoer_(error);
    return false;
  }
};

enum class StartAt : bool { Top, WhereItStands };

/// The file on a channel, or null after an error. A picture gets a warning when a drawing is `expected`.
DrawingFile* selectdrawingfile_(int32_t channel, StartAt start, FileType expected);

/// Goes back to just behind the header; false after an error.
bool rewinddrawingfile_(DrawingFile& file);

/// Rewinds the unit and frees the slot.
void drawingfileforget_(DrawingFile& file);
void forgetDrawingFiles();

}  // namespace vexo::savedrawing
