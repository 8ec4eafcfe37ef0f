/// The text area of a terminal-like device; the driver reads its operands from here.
#pragma once

#include <cstdint>

namespace vexo {

/// The area in character cells; -1 where the device has accepted none.
struct DialogueCells {
  int32_t column = -1;
  int32_t row = -1;
  int32_t columns = -1;
  int32_t rows = -1;
};

/// The area by position; 0 where the device has accepted none.
struct DialoguePosition {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

/// -1 where the device has accepted none.
struct DialogueAttributes {
  int32_t style = -1;       ///< the device gives it its meaning
  int32_t foreground = -1;  ///< device colour values
  int32_t background = -1;
};

struct DialogueArea {
  DialogueCells cells;
  DialoguePosition position;
  DialogueAttributes attributes;
  bool dialogueVisible = false;
  bool graphicsVisible = true;
};
inline DialogueArea dialoguearea_;

}  // namespace vexo
