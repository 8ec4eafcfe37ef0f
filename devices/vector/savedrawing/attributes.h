/// The character attributes that a replay sets, and all those that the replay of a picture puts back.
#pragma once

#include <map>

#include "kernel/state/character_state.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/font_state.h"
#include "kernel/state/line_state.h"

namespace vexo::savedrawing {

/// Sets and records the attributes together. The angles are in degrees.
void setCharacterFrame(RequestedCharMode mode, Point2 size, float angle, float italicAngle);

/// Selects the default font while it lives, and afterwards restores the line, dashes, colours, characters and font.
class [[nodiscard]] KeptAttributes {
 public:
  KeptAttributes();
  ~KeptAttributes();
  KeptAttributes(const KeptAttributes&) = delete;
  KeptAttributes& operator=(const KeptAttributes&) = delete;

  /// Call it before the index is redefined.
  void keepColour(int32_t index);

 private:
  void restoreLine() const;

  // Not line style 0, which every fill overwrites.
  LineStyle line_ = linestyles_.current;
  int32_t pen_ = pennumbers_.current;
  BrokenLines dashes_ = brokenlines_;
  std::map<int32_t, Rgb> colours_;
  CharAttributes characters_ = charattribs_;
  CharUpdate update_ = charupdate_;
  CharGeometry frame_ = chargeometry_;
  FontState font_ = fontstate_;
};

}  // namespace vexo::savedrawing
