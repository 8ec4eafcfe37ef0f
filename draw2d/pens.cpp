// The exported routines for line attributes, line styles and device pens.

#include <cmath>

#include "draw2d/line_attributes.h"
#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/stroke/pen.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

/// Only the line styles up to this one can be linked with a pen.
constexpr int32_t kHighestLinkedStyle = 16;

// Style 0 stands for the current line and passes, so callers must deal with it before they use the
// number as an index into the table.
bool isStyle(int32_t style, int32_t highest = kHighestStyle) { return style >= 0 && style <= highest; }

/// The style that an enquiry answers for: 0, the current line, in place of a bad one.
int32_t enquiredStyle(int32_t style, int32_t highest) {
  if (isStyle(style, highest)) return style;
  warn(Message::BadLineStyle);
  return 0;
}

/// Warns of a negative width and leaves its sign. One that is not finite gets a warning of its own and becomes 0.
float checkedWidth(float width) {
  // Tested before the sign, because a NaN is not below 0 and would pass through without a warning.
  if (!std::isfinite(width)) {
    warn(Message::NonFiniteLineWidth);
    return 0;
  }
  if (width < 0) warn(Message::NegativeLineWidth);
  return width;
}

// The values are checked and converted before the shared slots are filled, so neither a warning
// nor the conversion comes between filling them and sending.
void sendPenDefinition(DriverOp op, int32_t pen, float width, int32_t type) {
  const int32_t number = absOrWarn(pen, Message::NegativeColour);
  const float deviceWidth = lengthtodevice_(magnitude(checkedWidth(width)));
  const int32_t kind = absOrWarn(type, Message::NegativePenType);
  vexo10_.ival = number;
  vexo10_.rval = deviceWidth;
  vexo10_.ipar1 = kind;
  send(op);
}

/// A saved picture keeps what the program set, even where it is what the device starts with.
void noteSetting(std::initializer_list<bool LineSettings::*> parts) {
  // The flags are only ever raised here, one for each part named.
  for (bool LineSettings::*part : parts) linestyles_.setByProgram.*part = true;
}

// The pen number is not among these, so choosing or defining a whole line does not mark it as set
// by the program.
constexpr auto kWholeLine = {&LineSettings::visible, &LineSettings::brokenStyle, &LineSettings::colour,
                             &LineSettings::width,   &LineSettings::penType,     &LineSettings::lineEnd};

// Uses the recording setters, so an open segment gets the parts of the line and not a style
// number.
void setWholeLine(const LineStyle& line) {
  setLineVisibility(line.visible);
  setBrokenLine(line.brokenStyle);
  selectPen(line.colour, line.width, line.penType);
  setLineEnd(line.lineEnd);
}

}  // namespace

void lincol_(const int* colour) {
  vexosc_(RoutineClass::Picture, "vSetLineColour");
  // Noted whatever the value turns out to be, even one that brings a warning.
  noteSetting({&LineSettings::colour});
  setLineColour(absOrWarn(*colour, Message::NegativeColour));
}

void linwid_(const float* width) {
  vexosc_(RoutineClass::Picture, "vSetLineWidth");
  noteSetting({&LineSettings::width});
  // A width of -0.5 brings a warning and is set as 0.5; one that is not finite is set as 0.
  setLineWidth(magnitude(checkedWidth(*width)));
}

void pentyp_(const int* type) {
  vexosc_(RoutineClass::Picture, "vSetPenType");
  noteSetting({&LineSettings::penType});
  setPenType(absOrWarn(*type, Message::NegativePenType));
}

// Unlike the routines for a single attribute, this one warns of negative values but passes them on
// with their sign. Only a width that is not finite is replaced, by 0.
void pensel_(const int* colour, const float* width, const int* type) {
  vexosc_(RoutineClass::Picture, "vSelectPen");
  noteSetting({&LineSettings::colour, &LineSettings::width, &LineSettings::penType});
  if (*colour < 0) warn(Message::NegativeColour);
  const float finiteWidth = checkedWidth(*width);
  if (*type < 0) warn(Message::NegativePenType);
  selectPen(*colour, finiteWidth, *type);
}

void linend_(const int* lineEnd) {
  vexosc_(RoutineClass::Picture, "vSetLineEnd");
  noteSetting({&LineSettings::lineEnd});
  setLineEnd(absOrWarn(*lineEnd, Message::NegativeLineEnd));
}

void linvis_(const int* visible) {
  vexosc_(RoutineClass::Picture, "vSetLineVis");
  noteSetting({&LineSettings::visible});
  setLineVisibility(*visible != 0);
}

void pennum_(const int* pen) {
  vexosc_(RoutineClass::Picture, "vSetPenNumber");
  noteSetting({&LineSettings::penNumber});
  setPenNumber(absOrWarn(*pen, Message::NegativePenNumber));
}

void linsel_(const int* style) {
  vexosc_(RoutineClass::Picture, "vSetLineStyle");
  if (!isStyle(*style)) return warn(Message::BadLineStyle);
  // Style 0 is the line already in force, so there is nothing to select, record or mark.
  if (*style == 0) return;
  noteSetting(kWholeLine);
  // Recorded as a style number, not as the attributes the style holds at this moment.
  recordlineattribute_(LineAttribute::Style, *style);
  linestyleout_(*style);
}

void linsav_(const int* style) {
  vexosc_(RoutineClass::NominatedDevice, "vSaveLineStyle");
  if (!isStyle(*style)) return vexoer_(Message::BadLineStyle);
  // Saving the current line as style 0, which is itself, would change nothing.
  if (*style != 0) savelinestyle_(*style);
}

void lindef_(const int* style, const int* visible, const int* brokenStyle, const int* colour, const float* width,
             const int* penType, const int* lineEnd) {
  vexosc_(RoutineClass::OpenDevice, "vDefineLineStyle");
  if (!isStyle(*style)) return vexoer_(Message::BadLineStyle);
  // The values are checked here for a stored style as well as for the current line, so the table
  // holds checked values. The warnings come in the order of the fields.
  const LineStyle line = {.visible = *visible != 0,
                          .brokenStyle = absOrWarn(*brokenStyle, Message::NegativeBrokenLineStyle),
                          .colour = absOrWarn(*colour, Message::NegativeColour),
                          .width = magnitude(checkedWidth(*width)),
                          .penType = absOrWarn(*penType, Message::NegativePenType),
                          .lineEnd = absOrWarn(*lineEnd, Message::NegativeLineEnd)};
  if (*style == 0) {
    // Style 0 changes the line in force and not just the table, so it passes the same class of
    // check as the other routines that set line attributes.
    vexosc_(RoutineClass::Picture);
    noteSetting(kWholeLine);
    setWholeLine(line);
  } else {
    // Only the table changes; the current line keeps its attributes.
    linestyles_.styles[*style] = line;
  }
}

void linpen_(const int* style, const int* pen) {
  vexosc_(RoutineClass::NominatedDevice, "vLinkLineStyleWithPen");
  // The limit is the lower one for linked styles, so 17 is an error here.
  if (!isStyle(*style, kHighestLinkedStyle)) return vexoer_(Message::BadLineStyle);
  const int32_t number = absOrWarn(*pen, Message::NegativePenNumber);
  if (*style == 0) {
    vexosc_(RoutineClass::Picture);
    noteSetting({&LineSettings::penNumber});
    pennumberout_(number);
  } else {
    // Only the link is stored; the current pen number stays as it is.
    pennumbers_.ofStyle[*style] = number;
  }
}

void pendef_(const int* pen, const float* width, const int* type) {
  vexosc_(RoutineClass::OpenDevice, "vDefinePen");
  sendPenDefinition(DriverOp::PenDefine, *pen, *width, *type);
  // A width that is not finite went to the driver as 0, but the one remembered here stays as it
  // was.
  if (std::isfinite(*width)) linestyles_.penWidth = *width;
}

void penend_(const int* pen, const float* width, const int* type) {
  vexosc_(RoutineClass::OpenDevice, "vEndDefinePen");
  sendPenDefinition(DriverOp::PenEnd, *pen, *width, *type);
}

void widsca_(const float* factor) {
  vexosc_(RoutineClass::NominatedDevice, "vSetLineWidthScaling");
  // The comparison is false for 0, negative factors and NaN, and the second test rules out
  // infinity. A bad factor brings a warning and sets the scaling to 1, so the previous factor does
  // not survive.
  const bool valid = *factor > 0 && std::isfinite(*factor);
  if (!valid) warn(Message::BadWidthScaling);
  linestyles_.widthScaling = valid ? *factor : 1;
  recordlineattribute_(LineAttribute::WidthScaling, 0, 0, linestyles_.widthScaling);
  // The current width was sent under the old factor, so it is sent again to let the new one take
  // effect.
  resendLineWidth();
}

void widswi_(const int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vSetLineWidthMode");
  linestyles_.widthMode = modeOrWarn(*mode, LineWidthMode::Never, LineWidthMode::Always,
                                     LineWidthMode::UnlessDeviceDoes, Message::BadLineWidthMode);
}

void colenq_(int* colour) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqLineColour");
  *colour = linestyles_.current.colour;
}

void widenq_(float* width) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqLineWidth");
  *width = linestyles_.current.width;
}

void typenq_(int* type) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqPenType");
  *type = linestyles_.current.penType;
}

void visenq_(int* visible) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqLineVis");
  *visible = linestyles_.current.visible;
}

void endenq_(int* lineEnd) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqLineEnd");
  *lineEnd = linestyles_.current.lineEnd;
}

void widscq_(float* factor) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqLineWidthScaling");
  *factor = linestyles_.widthScaling;
}

void widswq_(int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqLineWidthMode");
  *mode = codeOf(linestyles_.widthMode);
}

void numenq_(int* current, int* taken) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqPenNumber");
  *current = pennumbers_.current;
  *taken = devicepennumber_;
}

void penenq_(int* colour, float* width, int* type) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqSelectedPen");
  // Comes before the reads, so that they answer for the pen once anything still pending has been
  // settled.
  flushpen_();
  *colour = vexo18_.colour;
  *width = linestyles_.realisedWidth;
  *type = vexo18_.type;
}

void linenq_(const int* style, int* visible, int* brokenStyle, int* colour, float* width, int* penType, int* lineEnd) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqLineStyle");
  // A bad style number brings a warning and the answer for the current line, so the outputs are
  // written in either case.
  const int32_t number = enquiredStyle(*style, kHighestStyle);
  // Style 0 is read from the current line and not from entry 0 of the table.
  const LineStyle& line = number == 0 ? linestyles_.current : linestyles_.styles[number];
  *visible = line.visible;
  *brokenStyle = line.brokenStyle;
  *colour = line.colour;
  *width = line.width;
  *penType = line.penType;
  *lineEnd = line.lineEnd;
}

void linpnq_(const int* style, int* pen) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqPenLineStyleLink");
  // Takes the same limit as linpen_: a style above 16 brings a warning and the current pen number.
  const int32_t number = enquiredStyle(*style, kHighestLinkedStyle);
  *pen = number == 0 ? pennumbers_.current : pennumbers_.ofStyle[number];
}
