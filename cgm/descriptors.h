/// What the elements of a metafile have declared so far, and so how later ones are to be understood.
/// The writer and the interpreter each keep their own, so that one metafile can be replayed into another.
#pragma once

#include <vector>

#include "cgm/codes.h"
#include "cgm/values.h"
#include "kernel/state/cgm_encoding.h"

namespace vexo::cgm {

/// Two opposite corners, in any order.
struct VdcRectangle {
  VdcPoint first, second;
};

/// The member initialisers are the defaults of the binary encoding.
struct Descriptors {
  CgmEncoding encoding = CgmEncoding::None;
  State state = State::NoMetafile;

  int32_t version = 0;  ///< 0 until declared
  std::vector<Code> elementList;
  bool realVdc = false;
  int32_t integerPrecision = 16;  ///< bits, like the other precisions
  RealPrecision realPrecision{{1, 16, 16, 32}};
  int32_t indexPrecision = 16;
  int32_t colourPrecision = 8;
  int32_t colourIndexPrecision = 8;
  int32_t maxColourIndex = 63;
  Components colourMinimum{0, 0, 0};
  Components colourMaximum{255, 255, 255};
  int32_t characterCoding = 0;
  int32_t fontCount = 0;
  int32_t characterSetCount = 0;

  bool metric = false;
  float metricScale = 1;  ///< millimetres per VDC unit
  bool directColour = false;
  bool scaledLineWidth = true;
  bool scaledMarkerSize = true;
  bool scaledEdgeWidth = true;
  VdcRectangle extent{{}, {{1, 32767}, {1, 32767}}};
  Components background{};

  int32_t vdcIntegerPrecision = 16;
  RealPrecision vdcRealPrecision{{1, 16, 16, 32}};
  Colour auxiliaryColour;
  bool transparent = true;
  VdcRectangle clipRectangle = extent;
  bool clipping = true;

  int32_t highestPattern = 0;
  std::array<int32_t, 18> aspectSources{};

  bool binary() const { return encoding == CgmEncoding::Binary; }

  /// The form of a VDC that the VDC type selects.
  double valueOf(Vdc vdc) const { return realVdc ? static_cast<double>(vdc.real) : static_cast<double>(vdc.integer); }

  /// Whether LINEWIDTH, MARKERSIZE or EDGEWIDTH is given as a factor rather than in VDC.
  bool scaled(Code size) const {
    if (size == Code::LineWidth) return scaledLineWidth;
    return size == Code::MarkerSize ? scaledMarkerSize : scaledEdgeWidth;
  }
};

Descriptors defaultDescriptors(CgmEncoding encoding);

/// Records what an element declares and the state that it leads to. `values` follow the element's
/// signature as far as its first list; what a list declares is for the caller to record.
void declare(Descriptors& descriptors, Code code, Values values);

}  // namespace vexo::cgm
