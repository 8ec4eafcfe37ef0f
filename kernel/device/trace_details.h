/// The parts of the driver-call trace that take more than one fixed format. Each lists from the call in progress.
#pragma once

#include <vector>

#include "platform/units.h"

namespace vexo::trace {

using Values = std::vector<platform::FormatValue>;

/// Writes to the trace unit under a Fortran format.
void list(const char* format, const Values& values = {});

template <typename Range>
Values valuesOf(const Range& range) {
  return {std::begin(range), std::end(range)};
}

/// Operands of the call, from `first` (counted from 0) on, as far as the block has them.
Values intOperands(int32_t count, int32_t first = 0);
Values realOperands(int32_t count, int32_t first = 0);

// The device.
void listOpenedDevice();
void listScreenClear();
void listSegmentOpening();
void listFlush();
void listClipRectangle();
void listClipBox();
void listAuxiliaryArea();
void listDialogueArea();
void listEscape();
void listEscapeAnswer();

// Lines, fills and text.
void listBrokenLine();
void listPen();
void listPenChange();
void listHatchStyle();
void listPolygons();
void listPolygons3D();
void listCharacterCodes();
void listFontWeight();
void listFontPitch();
void listMetricsRequest();
void listMetrics();

// Input.
void listCursorAnswer();
void listDragAnswer();
void listEvent();
void listAnchors();

// Pixels.
void listPixelArea();
void listPixelRow();
void listPixelTransfer();
void listPixelValue();

// Devices that transform and light.
void listViewport();
void listMatrix();
void listFacet();
void listLight();
void listMaterials();
void listMaterialProperties();
void listTextureGeneration();

}  // namespace vexo::trace
