/// Colours, line width, line ends and dashes in PostScript.
#include "devices/vector/postscript/driver.h"
#include "devices/vector/postscript/output.h"
#include "kernel/colour/colour_table.h"
#include "kernel/state/device_description.h"
#include "kernel/state/line_state.h"

namespace vexo::postscript {
namespace {

constexpr Rgb kWhite = {1, 1, 1};

ColourMode colourMode() { return psstate_.settings.colourMode; }
// Both ends count. After resetColours in BlackAndWhite mode colourCount is 1, so only 0 and 1
// pass.
bool isTableIndex(int32_t index) { return index >= 0 && index <= std::min(vexo46_.colourCount, kHighestColour); }

void putColour(Rgb colour) {
  psroom_(36);
  putReals({colour.red, colour.green, colour.blue});
  psstrg_(" sc ");
}

enum class ThinLines { OwnColour, Black };

/// The colour writer of the black-and-white modes, in which a thin grey line would break up.
void pscolr_(int32_t colour, ThinLines thinLines) {
  // Codes of magnitude above 1 leave here, which takes in Greys (-2) as well as Indexed,
  // IndexedDynamic and TrueColour. FixedGreys, BlackLines and BlackAndWhite go on.
  if (magnitude(codeOf(colourMode())) > codeOf(ColourMode::BlackAndWhite)) return;
  PenState& pen = psstate_.pen;
  const Rgb rgb = rgbOf(colour);
  // Only pure white sums to 3 and stays as it is on a thin line. A grey of 0.9 sums to 2.7 and
  // turns black.
  const bool black = pen.thin && thinLines == ThinLines::Black && rgb.red + rgb.green + rgb.blue < 3;
  // Black already in effect is not written again, while another colour is written at each call.
  if (!black || !pen.blackWritten) putColour(black ? Rgb{} : rgb);
  pen.blackWritten = black;
}

bool mayBeForcedBlack() { return psstate_.pen.thin && vexo18_.colour != 1; }

/// The built-in styles, with their lengths taken as device units.
DashPattern numberedPattern(int32_t number) {
  // Styles are numbered from 1. A number past the table gives an empty pattern, which is a solid
  // line.
  if (number > std::ssize(kBuiltInBrokenLines)) return {};
  const BrokenLineStyle& style = kBuiltInBrokenLines[number - 1];
  // What the dash and dot leave of the repeat is shared equally among the gaps, with the kind as
  // their count: a repeat of 10, dash 5, dot 1 and kind 2 give gaps of 2.
  const float gap = (style.repeat - style.dash - style.dot) / static_cast<float>(style.kind);
  if (style.kind == kLineModeDashed) return {2, {style.dash, gap}};
  return {4, {style.dash, gap, style.dot, gap}};
}

DashPattern patternOfOperand(int32_t mode) {
  constexpr float kFinestRepeat = 0.1f;  // finer dashes look solid, and dashes of no length are an error
  if (mode > kLineModeChained) return numberedPattern(mode - kLineModeChained);
  const float repeat = vexo10_.resolution * vexo10_.dashlen.repeat;
  // The negated comparison also sends a repeat that is not a number to the solid line.
  if (mode <= kLineModeSolid || !(repeat >= kFinestRepeat)) return {};
  DashPattern pattern{2 * static_cast<size_t>(mode)};
  for (size_t i = 0; i < pattern.count; ++i) pattern.lengths[i] = vexo10_.dashlen.fractions[i] * repeat;
  return pattern;
}

/// Three decimals in at least eight columns.
std::string dashField(float length) {
  constexpr size_t kColumns = 8;
  const int64_t scaled = thousandths(length);
  // Adding 1000 and dropping the leading 1 keeps the zeros after the point: 2.05 gives 2050,
  // remainder 50, then 1050, and so "2.050".
  const std::string digits = std::to_string(scaled / 1000) + '.' + std::to_string(1000 + scaled % 1000).substr(1);
  // The inner minimum keeps the unsigned subtraction from wrapping when the digits need more than
  // eight columns.
  return std::string(kColumns - std::min(kColumns, digits.size()), ' ') + digits;
}

}  // namespace

void resetColours() {
  constexpr std::array kGreys = {0.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
  constexpr ColourTable kStandard;
  const ColourMode mode = colourMode();
  auto& colours = psstate_.pen.colours;
  colours[0] = kWhite;
  // Entry 1 takes the first grey, black, and entry 10 the last, white. Modes from FixedGreys to
  // BlackAndWhite leave these entries as they stand.
  for (size_t index = 1; index <= kGreys.size(); ++index) {
    const float grey = kGreys[index - 1];
    if (mode >= ColourMode::Indexed) colours[index] = kStandard.entries[index];
    if (mode == ColourMode::Greys) colours[index] = {grey, grey, grey};
  }
  // The whole block is replaced, so members not named here return to their defaults. The device
  // colour mode for Indexed must therefore be set afterwards.
  vexo46_ = {.colourCount = mode == ColourMode::BlackAndWhite ? 1 : kHighestColour, .colourMode = codeOf(mode)};
  if (mode == ColourMode::Indexed) vexo46_.deviceColourMode = codeOf(ColourMode::TrueColour);
}

// Values from kTrueColourFlag up carry their own components. Other numbers outside the table read
// entry 1, so the array is never indexed out of range.
Rgb rgbOf(int32_t colour) {
  if (colour >= kTrueColourFlag) return unpackTrueColour(colour);
  return psstate_.pen.colours[colour >= 0 && colour <= kHighestColour ? colour : 1];
}

bool defineColour(int32_t index) {
  // FixedGreys (-1) and BlackAndWhite (1) share the magnitude 1, and both refuse new colours.
  if (!isTableIndex(index) || magnitude(codeOf(colourMode())) == codeOf(ColourMode::BlackAndWhite)) return false;
  psstate_.pen.colours[index] = vexo46_.rgb;
  return true;
}

bool enquireColour(int32_t index) {
  if (!isTableIndex(index)) return false;
  vexo46_.rgb = psstate_.pen.colours[index];
  return true;
}

void selectColour(int32_t colour) {
  PenState& pen = psstate_.pen;
  pen.wanted.colour = vexo46_.takesTrueColour() || isTableIndex(colour) ? colour : 1;
  // The flag is raised here but not withdrawn. If the program returns to the written colour,
  // writePen finds no difference and writes no colour.
  if (pen.wanted.colour != pen.written.colour) kernelflags_.penUpdatePending = true;
}

void selectWidth(float width) {
  PenState& pen = psstate_.pen;
  // Zero, negative and not-a-number widths all count as thin.
  pen.thin = !(width > 0);
  const float units = vexo10_.resolution * width;
  // The default width comes back after every fill, and must not pass for a wide line by a rounding error.
  pen.wanted.width = pen.thin || nearlyequal_(units, kThinnestLine) ? kThinnestLine : units;
  // The kernel reads the realised width at once, and spaces the strokes of its own fills by it.
  vexo18_.width = pen.wanted.width / vexo10_.resolution;
  kernelflags_.penUpdatePending = true;
}

void selectLineEnd(int32_t lineEnd) {
  constexpr int32_t kButtCap = 0, kRoundCap = 1, kSquareCap = 2;
  psstate_.pen.wanted.cap = lineEnd == kSquareEnd ? kSquareCap : lineEnd == kRoundEnd ? kRoundCap : kButtCap;
  kernelflags_.penUpdatePending = true;
}

// Brings the file up to the wanted pen by writing only what differs from the last written one, so
// the select functions may be called repeatedly before a drawing at no cost in output.
void writePen() {
  const PenSettings wanted = psstate_.pen.wanted;
  PenSettings& written = psstate_.pen.written;
  if (wanted.colour != written.colour) {
    if (colourMode() == ColourMode::BlackLines) {
      pscolr_(wanted.colour, ThinLines::Black);
    } else {
      putColour(rgbOf(wanted.colour));
    }
  }
  if (notnearlyequal_(wanted.width, written.width)) {
    psroom_(22);
    psreal_(wanted.width);
    psstrg_(" sw ");
  }
  if (wanted.cap != written.cap) {
    psroom_(13);
    psintg_(wanted.cap);
    psstrg_(" setlinecap ");
  }
  written = wanted;
  kernelflags_.penUpdatePending = false;
  vexo18_.colour = wanted.colour;
  vexo18_.width = wanted.width / vexo10_.resolution;
}

bool selectBrokenLine() {
  // A broken mode without a positive dash style is declined before any pen state changes.
  if (vexo10_.linemode != kLineModeSolid && vexo10_.dashstyle <= 0) return false;
  PenState& pen = psstate_.pen;
  pen.wantedDash = patternOfOperand(vexo10_.linemode);
  pen.fittedDash = pen.wantedDash.count > 0 && vexo10_.dashstyle > 0;
  // Unlike colour, width and cap, a dash does not wait for writePen.
  if (pen.wantedDash != pen.writtenDash) writeDash(pen.wantedDash);
  return true;
}

// An empty pattern comes out as an empty array, which PostScript takes as a solid line. The limit
// applies to the text alone: writtenDash keeps the lengths as given, so that selectBrokenLine can
// compare them with the next request.
void writeDash(const DashPattern& dash) {
  constexpr float kLongestDash = 1e9f;  // four of them still fit a line
  std::string text = "[";
  for (size_t i = 0; i < dash.count; ++i) {
    text.append(i > 0 ? " " : "").append(dashField(std::min(dash.lengths[i], kLongestDash)));
  }
  psstrg_(text + "] 0 setdash ");
  psstate_.pen.writtenDash = dash;
}

OwnColour::OwnColour() {
  if (mayBeForcedBlack()) pscolr_(vexo18_.colour, ThinLines::OwnColour);
}

// Goes back to black for the lines that follow, unless the written colour is white. The
// constructor's call has cleared blackWritten, so the black is really written.
OwnColour::~OwnColour() {
  if (mayBeForcedBlack()) pscolr_(psstate_.pen.written.colour, ThinLines::Black);
}

}  // namespace vexo::postscript
