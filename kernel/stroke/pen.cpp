/*
 * Compares wanted line attributes with linestyles_.current and sends the changed ones, with their
 * values in the shared operand fields of vexo10_, which must therefore be filled just before the
 * send. kernelflags_.separateAttributes decides whether colour, width and pen type go as single
 * operations or together in one PenSelect. Line styles are saved copies of the current state,
 * brought back through the same functions.
 */
#include "kernel/stroke/pen.h"

#include <array>
#include <cmath>
#include <limits>

#include "kernel/colour/colour_table.h"
#include "kernel/device/driver.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/store/store_request.h"

namespace vexo {
namespace {

/// A pen of this type keeps its colour while a segment is erased.
constexpr int32_t kSelfErasingPenType = 10;

bool isLineStyle(int32_t style) { return style >= 0 && style <= kHighestStyle; }
/// Widths are in user units, which may be of any scale, so they are compared by their share of each other.
bool isNewWidth(float width) { return notnearlyequal_(width, linestyles_.current.width); }
bool attributesForced() { return segdrawmode_.mode != SegmentDrawMode::Normal; }

/// Erasing or marking a segment overrides the colours it was drawn in.
int32_t drawingColour(int32_t colour) {
  // Colour 5 becomes 0 under Erase and markColour under Mark, and stays 5 in any other mode,
  // ForceAttributes included.
  switch (segdrawmode_.mode) {
    case SegmentDrawMode::Erase: return 0;
    case SegmentDrawMode::Mark: return segdrawmode_.markColour;
    default: return colour;
  }
}

/// Sends an operation that carries the line width, and notes the width that the device realised.
void sendWithWidth(DriverOp op, float width) {
  // The wanted width becomes current even if the device declines; realisedWidth then keeps its
  // earlier value.
  linestyles_.current.width = width;
  vexo10_.rval = lengthtodevice_(linestyles_.widthScaling * width);
  if (offer(op)) linestyles_.realisedWidth = lengthtouser_(vexo18_.width);
}

// Colour and type must be in their operands before sendWithWidth, which adds the width and makes
// the offer.
void sendPen(int32_t colour, float width, int32_t type) {
  vexo10_.ival = linestyles_.current.colour = colour;
  vexo10_.ipar1 = linestyles_.current.penType = type;
  sendWithWidth(DriverOp::PenSelect, width);
}

template <typename Value>
void sendIfChanged(DriverOp op, int32_t& operand, Value& current, Value wanted) {
  // A bool such as the visibility travels in the int32_t operand as 0 or 1.
  if (wanted == current) return;
  operand = wanted;
  send(op);
  current = wanted;
}

/// Makes a line style current; `sendItsPen` deals with colour, width and pen type.
void selectLineStyle(int32_t number, void (*sendItsPen)(const LineStyle&)) {
  if (!isLineStyle(number)) return;
  const LineStyle style = linestyles_.styles[number];
  pennumberout_(pennumbers_.ofStyle[number]);
  linevisout_(style.visible);
  brokenlineout_(style.brokenStyle);
  sendItsPen(style);
  lineendout_(style.lineEnd);
}

}  // namespace

void linecolourout_(int32_t colour) {
  // Returning here also leaves current.colour as it was, since nothing reached the device.
  if (vexo46_.colourCount <= 0 || vexo46_.colourMode == 0) return;
  const bool selfErasing = segdrawmode_.mode == SegmentDrawMode::Erase && vexo18_.type == kSelfErasingPenType;
  if (!selfErasing) colour = drawingColour(colour);
  if (colour == linestyles_.current.colour && !attributesForced()) return;
  // The colour kept is the one after the override, not the one asked for. If colour 5 was erased
  // as 0, asking for 5 again in Normal mode counts as a change and is sent.
  linestyles_.current.colour = colour;
  vexo10_.ival = devicecolour_(colour);
  send(DriverOp::LineColour);
}

void linewidthout_(float width) {
  if (isNewWidth(width)) sendWithWidth(DriverOp::LineWidth, width);
}

void pentypeout_(int32_t type) { sendIfChanged(DriverOp::PenType, vexo10_.ipar1, linestyles_.current.penType, type); }

void penselout_(int32_t colour, float width, int32_t type) {
  // The override comes before the comparison, because current.colour holds overridden colours too.
  colour = drawingColour(colour);
  const LineStyle& current = linestyles_.current;
  if (colour != current.colour || type != current.penType || isNewWidth(width) || attributesForced()) {
    sendPen(colour, width, type);
  }
}

// With a whole pen, the other two attributes are passed as they stand, so outside the forcing
// modes only a new colour causes a send.
void applyLineColour(int32_t colour) {
  if (kernelflags_.separateAttributes) return linecolourout_(colour);
  penselout_(colour, linestyles_.current.width, linestyles_.current.penType);
}

void applyLineWidth(float width) {
  if (kernelflags_.separateAttributes) return linewidthout_(width);
  penselout_(linestyles_.current.colour, width, linestyles_.current.penType);
}

void applyPenType(int32_t type) {
  if (kernelflags_.separateAttributes) return pentypeout_(type);
  penselout_(linestyles_.current.colour, linestyles_.current.width, type);
}

// Current holds the unscaled width, so repeated calls do not compound the scaling: width 2 at
// scaling 3 goes out as 6 user units, and current stays 2.
void resendLineWidth() {
  const LineStyle& current = linestyles_.current;
  if (kernelflags_.separateAttributes) return sendWithWidth(DriverOp::LineWidth, current.width);
  sendPen(drawingColour(current.colour), current.width, current.penType);
}

void resendLineColour() {
  const LineStyle& current = linestyles_.current;
  if (!kernelflags_.separateAttributes) return sendPen(current.colour, current.width, current.penType);
  if (vexo46_.colourCount <= 0 || vexo46_.colourMode == 0) return;
  vexo10_.ival = devicecolour_(current.colour);
  send(DriverOp::LineColour);
}

void lineendout_(int32_t lineEnd) {
  sendIfChanged(DriverOp::LineEnd, vexo10_.ival, linestyles_.current.lineEnd, lineEnd);
}

void linevisout_(bool visible) {
  sendIfChanged(DriverOp::LineVisibility, vexo10_.ival, linestyles_.current.visible, visible);
}

void pennumberout_(int32_t pen) { sendIfChanged(DriverOp::PenNumber, vexo10_.ival, pennumbers_.current, pen); }

void flushpen_() {
  if (kernelflags_.penUpdatePending) send(DriverOp::PenSet);
}

void linestyleout_(int32_t style) {
  selectLineStyle(style, [](const LineStyle& line) {
    if (!kernelflags_.separateAttributes) return penselout_(line.colour, line.width, line.penType);
    linecolourout_(line.colour);
    linewidthout_(line.width);
    pentypeout_(line.penType);
  });
}

void linestyleresend_(int32_t style) {
  selectLineStyle(style, [](const LineStyle& line) {
    if (!kernelflags_.separateAttributes) return sendPen(drawingColour(line.colour), line.width, line.penType);
    pentypeout_(line.penType);
    linecolourout_(line.colour);
    sendWithWidth(DriverOp::LineWidth, line.width);
  });
}

void savelinestyle_(int32_t style) {
  if (!isLineStyle(style)) return;
  linestyles_.styles[style] = linestyles_.current;
  // The pen number is not part of LineStyle, so it is saved beside it under the same index.
  pennumbers_.ofStyle[style] = pennumbers_.current;
}

void filllinestyle_(int32_t fillStyle, int32_t lineStyle) {
  // Saving comes first, since the calls below overwrite the current line. With lineStyle 0 the
  // fill starts from the line as it stands.
  savelinestyle_(0);
  if (lineStyle != 0) {
    // An Erase or Mark already in force is kept, so that its colour still wins; only Normal gives
    // way to ForceAttributes.
    const ScopedValue forced(segdrawmode_.mode,
                             attributesForced() ? segdrawmode_.mode : SegmentDrawMode::ForceAttributes);
    linestyleout_(lineStyle);
  }
  // This follows the style selection because it must override the style's own dashes and width.
  if (fillStyle == kSolidFill) {
    brokenlineout_(0);
    linewidthout_(0);
  }
  lineendout_(kButtEnd);
  flushpen_();
}

float nominalPenWidth() {
  constexpr float kMillimetres = 0.2f;
  // With both resolutions equal this is 0.2 mm; with setupresolution twice the other, 0.4 mm goes
  // into the conversion.
  return lengthtouser_(kMillimetres * vexo10_.setupresolution / vexo10_.resolution);
}

float storedWidth(float width) {
  // The match is approximate, so a width asked for that merely comes close to the device's pen is
  // also kept as NaN.
  const bool devicePen = nearlyequal_(width, linestyles_.penWidth);
  return devicePen ? std::numeric_limits<float>::quiet_NaN() : width;
}

// NaN equals nothing, itself included, hence the isnan test. A stored NaN gives 0.35 where
// penWidth is 0.35.
float widthOnDevice(float stored) { return std::isnan(stored) ? linestyles_.penWidth : stored; }

void recordlineattribute_(LineAttribute attribute, int32_t index, int32_t second, float value) {
  // This form carries the index alone; second and value are dropped.
  if (attribute == LineAttribute::BrokenLine) return record({.op = StoreOp::BrokenLine, .value = index});
  record({.op = StoreOp::LineAttributes,
          .value = codeOf(attribute),
          .ints = std::array{index, second},
          .reals = std::array{value}});
}

}  // namespace vexo
