// GUIWIN: the device that draws in a graphics frame of the GUI, through the bindings.

#include <algorithm>
#include <array>
#include <cmath>

#include "devices/screen/screen_driver.h"
#include "guibind/device_calls.h"
#include "kernel/device/device_setup.h"
#include "kernel/device/driver.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/dialogue_area.h"
#include "kernel/state/line_state.h"
#include "kernel/text/text.h"
#include "platform/screen/menu_operations.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

using screen::Pixel;

/// As the program last described it.
struct FrameGeometry {
  // This size and a resolution of 1 hold until vwinfs_ describes the frame, and return with
  // SetDefaults.
  int32_t width = 10000;  ///< pixels
  int32_t height = 10000;
  Point2 resolution = {1, 1};  ///< pixels per device unit
  Point2 origin;               ///< device units
};

// The bindings are handed these numbers by address, so both the values and the 32-bit type matter.
enum FontKind : int32_t { kFixedPitch, kSansSerif, kSerif };

/// What a suspended device keeps.
struct Attributes {
  FramePalette palette = kPresetPalette;
  int32_t colourCount = std::tuple_size_v<FramePalette>;
  int32_t colourMode = kTrueColourMode;
  int32_t fontKind = kFixedPitch;
  int32_t fontWeight = 0;
};

/// As requested; it takes effect at PenSet.
struct FramePen {
  // An index into the palette, or a packed true colour when the colour mode takes one; penBytes
  // decides which.
  int32_t colour = 1;
  int32_t width = 1;  ///< pixels
  int32_t type = 0;
};

// vwinfs_ changes the frame between driver calls, and the next call carries it to the kernel
// through adoptFrame.
FrameGeometry frame;
Attributes attributes;
FramePen pen;
Pixel position;   ///< where the next text starts
int32_t row = 0;  ///< of the pixels in transfer, counting down to 0
// Set when the device ends and read by setDefaults, which then leaves `attributes` alone.
bool suspended = false;

// Derives the kernel's sizes from the frame: 800 pixels at 40 to the unit make paper 20 units wide
// with pixels of 0.025. It only copies, so repeating it at each driver call does no harm.
void adoptFrame() {
  const Point2 resolution = frame.resolution;
  DeviceBlock& device = vexo10_;
  device.paperwid = static_cast<float>(frame.width) / resolution.x;
  device.paperhgt = static_cast<float>(frame.height) / resolution.y;
  device.resolution = resolution.x;
  vexv40_.pixelWidth = 1 / resolution.x;
  vexv40_.pixelHeight = 1 / resolution.y;
  Box2& window = device.devicewindow;
  window = {frame.origin.x, frame.origin.x + device.paperwid, frame.origin.y, frame.origin.y + device.paperhgt};
  vexv40_.rasterOrigin = frame.origin;
}

// Device units count upwards and pixel rows downwards, so y is taken from the height: in a frame
// 600 high, at 40 pixels a unit and origin 0, y = 5 becomes row 400. The subtraction is in 64 bits
// and saturated, so a point far outside cannot overflow.
Pixel pixelOf(Point2 p) {
  return {nint((p.x - frame.origin.x) * frame.resolution.x),
          saturate(int64_t{frame.height} - nint((p.y - frame.origin.y) * frame.resolution.y))};
}

// ---- Colours and the pen ----

bool inPalette(int32_t index) { return index >= 0 && index < std::ssize(attributes.palette); }
// colourCount belongs to the kernel and need not match the palette's size, so an index has to pass
// both limits.
bool hasColour(int32_t index) { return inPalette(index) && index < vexo46_.colourCount; }

void sendPaletteEntry(int32_t index) {
  const auto [red, green, blue] = ColourBytes::of(attributes.palette[index]);
  setbmpcolour_(&index, &red, &green, &blue);
}

void sendPresetEntries() {
  for (int32_t index = 0; index <= kLastSystemColour; ++index) sendPaletteEntry(index);
}

// A true colour counts only if the mode takes it as well; an index outside the palette draws with
// entry 1, so there are bytes to send for any pen.
ColourBytes penBytes() {
  if (vexo46_.takesTrueColour() && isTrueColour(pen.colour)) return ColourBytes::of(pen.colour);
  return ColourBytes::of(attributes.palette[inPalette(pen.colour) ? pen.colour : 1]);
}

void sendPenColour() {
  const auto [red, green, blue] = penBytes();
  changepen_(&pen.colour, &red, &green, &blue);
}

// The same binding sets colour and width: kChangePenWidth where red would be marks the call as one
// for the width. The kernel is told the width in device units, so 3 pixels at 40 to the unit are
// 0.075.
void sendPenWidth(int32_t pixels) {
  const int32_t unused = 0;
  changepen_(&pen.colour, &kChangePenWidth, &pixels, &unused);
  vexo18_.width = static_cast<float>(pixels) / frame.resolution.y;
}

// Hands out the pen for a change and marks it pending in one step. Changes made past this function
// would not set the mark, which applyPen clears.
FramePen& changePen() {
  kernelflags_.penUpdatePending = true;
  return pen;
}

/// The frame's wide lines have round ends; those with other ends are left to the kernel.
void setLineEnd(int32_t end) {
  vexv40_.widelines = end == kRoundEnd ? WideLines::ByDevice : WideLines::FilledOutline;
  changePen();
}

void applyPen() {
  // Where the kernel builds a wide line from a filled outline, the pen must stay one pixel wide,
  // or it would thicken that outline further.
  sendPenWidth(vexv40_.widelines == WideLines::FilledOutline ? 1 : pen.width);
  setpentype_(&pen.type);
  sendPenColour();
  // vexo18_ tells the kernel which pen is in effect, as opposed to the one requested, so it is
  // updated only after the frame has been told.
  vexo18_.colour = pen.colour;
  vexo18_.type = pen.type;
  kernelflags_.penUpdatePending = false;
}

bool defineColour(int32_t index) {
  if (!hasColour(index)) return false;
  attributes.palette[index] = screenColourOf(vexo46_.rgb);
  sendPaletteEntry(index);
  // The frame's pen was given the bytes of the old colour, so a pen that is using this index has
  // to be sent again.
  if (index == vexo18_.colour) changePen();
  return true;
}

bool enquireColour(int32_t index) {
  // An unknown index leaves the kernel's colour values untouched and answers false.
  if (hasColour(index)) vexo46_.rgb = intensitiesOf(attributes.palette[index]);
  return hasColour(index);
}

// ---- Lines and fills ----

void moveTo(Point2 p) {
  position = pixelOf(p);
  drawmove_(&position.x, &position.y);
}

void lineTo(Point2 p) {
  position = pixelOf(p);
  drawline_(&position.x, &position.y);
  // The end pixel is set on its own, so it has the pen's colour whatever drawline_ does with its
  // last point, and a line of no length still shows.
  const auto [red, green, blue] = penBytes();
  drawpixel_(&position.x, &position.y, &red, &green, &blue);
}

bool fillRectangle(const Box2& box) {
  // Other patterns are declined, and `done` then tells the kernel so.
  if (vexo10_.ival != kSolidFill) return false;
  // Rows count downwards, so the upper left corner comes from xmin and ymax.
  const Pixel first = pixelOf({box.xmin, box.ymax});
  Pixel second = pixelOf({box.xmax, box.ymin});
  // A box thinner than a pixel can round to equal edges; it is widened to one pixel so that it
  // does not vanish. Adding in 64 bits keeps an edge at the integer limit from wrapping.
  if (second.x == first.x) second.x = saturate(int64_t{first.x} + 1);
  if (second.y == first.y) second.y = saturate(int64_t{first.y} + 1);
  rectanglefill_(&first.x, &first.y, &second.x, &second.y);
  return true;
}

bool fillArea() {
  if (vexo10_.ival != kSolidFill) return false;
  static GatheredPolygons<Pixel> polygons;
  // Static, so that the room gained by one area serves the next; it must therefore be emptied
  // before each use.
  static std::vector<int32_t> coordinates;
  polygons.gather(fillPolygons(), [](Point2 p) { return pixelOf(usertodevice_(p)); });
  coordinates.clear();
  // The bindings take the vertices as one flat run: (3, 4), (5, 6) becomes 3, 4, 5, 6.
  for (const auto [x, y] : polygons.vertices) coordinates.insert(coordinates.end(), {x, y});

  const auto count = static_cast<int32_t>(polygons.counts.size());
  if (count == 1) {
    // A single polygon goes without the vertex that repeats its first, so a triangle gathered as
    // four vertices is passed as three. Several polygons keep theirs. With none, nothing is drawn
    // but the call still counts as done.
    const int32_t withoutClosingVertex = polygons.counts[0] - 1;
    drawpolygon_(coordinates.data(), &withoutClosingVertex);
  } else if (count > 1) {
    drawpolypolygon_(coordinates.data(), polygons.counts.data(), &count);
  }
  return true;
}

// ---- Text ----

/// Pixels, and tenths of a degree.
struct CharacterCell {
  int32_t width = 0;
  int32_t height = 0;
  int32_t angle = 0;
};

// The scales depend on the angle because a pixel need not be square. The angle is rounded to whole
// degrees before it becomes tenths: 44.6 gives 450.
CharacterCell cellAt(float degrees) {
  const Point2 scales = blendedScales(frame.resolution, degrees);
  return {nint(scales.x * vexo10_.charwid), nint(scales.y * vexo10_.charhgt), 10 * nint(degrees)};
}

bool fitCharactersToPixels() {
  const CharacterCell cell = cellAt(0);
  if (isSlanted(hardchar_.hccase) || cell.width < 1 || cell.height < 1) return false;
  vexo10_.charwid = static_cast<float>(cell.width) / frame.resolution.x;
  vexo10_.charhgt = static_cast<float>(cell.height) / frame.resolution.y;
  return true;
}

bool selectCharacterSize() {
  // The sizes are steps of 8 pixels, so size 3 is 24 pixels each way; requests out of range take
  // the nearest size, 0 becoming 8.
  const auto pixels = static_cast<float>(8 * std::clamp(vexo10_.ipar1, 1, vexv40_.characterSizes));
  vexo10_.charwid = pixels / frame.resolution.x;
  vexo10_.charhgt = pixels / frame.resolution.y;
  // ipar2 counts quarter turns.
  hardchar_.hcangle = 90 * static_cast<float>(vexo10_.ipar2);
  hardchar_.hccase = CharCase::Rotated;
  return fitCharactersToPixels();
}

bool selectFont(int32_t font) {
  constexpr size_t kWeightOperand = 6;
  switch (font) {
    case 0:
    case 100: attributes.fontKind = kFixedPitch; break;
    case 101:
    case 150: attributes.fontKind = kSansSerif; break;
    case 102:
    case 151: attributes.fontKind = kSerif; break;
    default: return false;
  }
  // Reached only for a known font, so a refused one leaves kind and weight as they were.
  attributes.fontWeight = drivercall_.ivalues[kWeightOperand];
  // Answers the kernel with 1 for a fixed pitch and 0 for the proportional kinds.
  drivervalues_.ints[0] = attributes.fontKind == kFixedPitch;
  return true;
}

void giveFontWidths(int32_t metric) {
  enum { kWidths = 1, kLeftBearings, kRightBearings };
  if (metric < kWidths || metric > kRightBearings) return;
  int32_t* const answers = &drivervalues_.metricOf(' ');
  // The zeros are the whole answer for the two bearings; for the widths they are a base that the
  // binding fills in. A metric outside 1 to 3 leaves the answers alone.
  std::fill_n(answers, kMeasuredCharacters, 0);
  if (metric != kWidths) return;
  const CharacterCell cell = cellAt(0);
  getfontmetrics_(&cell.width, &cell.height, &attributes.fontKind, &attributes.fontWeight, answers);
}

void drawText(std::string_view text) {
  // The text starts at `position`, which the last move or line left behind, so a moveTo has to
  // come first.
  const auto [width, height, angle] = cellAt(hardchar_.hcangle);
  drawstring_(&position.x, &position.y, &width, &height, &angle, &attributes.fontKind, &attributes.fontWeight,
              text.data(), static_cast<int>(text.size()));
}

float measureText(std::string_view text) {
  const auto [width, height, angle] = cellAt(hardchar_.hcangle);
  return drawstringwidth_(width, height, angle, attributes.fontKind, attributes.fontWeight, text);
}

// ---- Pixels ----

void transferPixels(DriverOp op) {
  const PixelArea& area = vexo10_.values.area;
  const int32_t* const mode = &vexo46_.colourMode;
  const bool reading = op == DriverOp::PixelGet;
  // One transfer spans several driver calls: Start, a Row for each line of pixels, then End. Probe
  // does nothing, and the call being reported as done is the answer.
  switch (drivercall_.stage()) {
    case TransferStage::Probe: break;
    case TransferStage::Start:
      (reading ? imagegetinit_ : imagedrawinit_)(&area.x, &area.y, &area.width, &area.height, mode);
      // Row lowers the counter before using it, so a height of 3 transfers rows 2, 1 and 0. A
      // negative height counts as none.
      row = std::max(area.height, 0);
      break;
    case TransferStage::Row:
      --row;
      if (reading) return imagegetdata_(&row, mode, drivercall_.ivalues.data());
      return imagedrawdata_(&row, mode, drivercall_.ivalues.data());
    case TransferStage::End:
      if (reading) return imagegetend_();
      // Cells are stretched to their target size at the end; plain pixels finish at the size they
      // started with.
      if (op == DriverOp::CellDraw) return imagedrawend_(&area.targetWidth, &area.targetHeight);
      return imagedrawend_(&area.width, &area.height);
  }
}

void copyPixels(const PixelCopyOperand& c) {
  imagecopy_(&c.sourceBuffer, &c.targetBuffer, &c.x, &c.y, &c.width, &c.height, &c.targetX, &c.targetY);
}

// ---- The device's life ----

void describe() {
  DeviceBlock& device = vexo10_;
  device.devnumber = 1;
  // Taken from the paper size, so adoptFrame must have run before.
  vexo08_.maxWidth = device.paperwid;
  vexo08_.maxHeight = device.paperhgt;
  kernelflags_.separateAttributes = true;
  dialoguearea_.cells.column = dialoguearea_.cells.row = 1;
  vexv41_.colourPredefinition = 1;
  vexv41_.auxiliaryAreas = 9999;
  vexo46_.deviceColourMode = kTrueColourMode;
  // Both colour settings come from `attributes`, so a resumed device gets back what endDevice
  // stored there.
  vexo46_.colourCount = attributes.colourCount;
  vexo46_.colourMode = attributes.colourMode;

  DeviceDescription& description = vexv40_;
  description.typeCode = 12;
  description.widelines = WideLines::FilledOutline;
  description.pixelColours = attributes.colourCount;
  description.lineEndStyles = 1;
  description.characterSizes = 16;
  description.characterAngles = 1;
  description.fillLevel = 1;
  description.polygonLimit = 100;
  description.vertexLimit = 2048;
  description.cursorTypes = 10;
  description.dialogueLevel = 1;
  description.fontCount = 4;
  // Each number listed here must have a case in selectFont.
  description.fonts = {0, 100, 101, 102};
}

void resetAttributes() {
  attributes = {};
  // The GUI's own colours replace part of the preset palette, so they are asked for after the
  // reset and before the entries are sent.
  for (int32_t index = kFirstSystemColour; index <= kLastSystemColour; ++index) {
    ColourBytes colour;
    getsyscolour_(&index, &colour.red, &colour.green, &colour.blue);
    attributes.palette[index] = colour.packed();
  }
  sendPresetEntries();
}

// The order matters: the frame is reset and adopted first, then the attributes, because describe
// reads the results of both. A frame described before this call is forgotten.
void setDefaults() {
  frame = {};
  pen = {};
  adoptFrame();
  if (!suspended) resetAttributes();
  describe();
}

bool initialise() {
  // Sends the colours and the pen afresh, since the frame may still hold those of an earlier use.
  sendPresetEntries();
  sendPenColour();
  sendPenWidth(pen.width = 1);
  setpentype_(&pen.type);

  setDeviceWindowToPaper();
  vexo10_.cursorx = vexo10_.paperwid / 2;
  vexo10_.cursory = vexo10_.paperhgt / 2;
  // The lower left corner of the frame, where pixelOf puts the origin.
  position = {0, frame.height};
  // Fills in the request that selectCharacterSize reads next; its verdict is the result of the
  // whole initialisation.
  askForDefaultCharacterSize();
  return selectCharacterSize();
}

void endDevice() {
  suspended = vexo10_.ipar1 == 1;
  // The kernel keeps these two, so they are copied before a suspension; the palette and font
  // already live in `attributes`. The pen is not kept.
  attributes.colourCount = vexo46_.colourCount;
  attributes.colourMode = vexo46_.colourMode;
}

// True means the device has done the work; false leaves the operation to the kernel, and that is
// also the answer for an opcode not listed.
bool carryOut(DriverOp op) {
  using enum DriverOp;
  DeviceBlock& call = vexo10_;
  switch (op) {
    case SetDefaults: setDefaults(); break;
    case InitialiseDevice: return initialise();
    case ScreenClear: break;  // the frame is the program's to clear
    case Flush: updateframe_(); break;
    case DeviceEnd: endDevice(); break;
    // The pen's colour is sent again, yet the answer stays false, so the kernel does not take the
    // operation as done.
    case SegmentExtend: sendPenColour(); return false;

    case MoveTo: moveTo(devicePoint()); break;
    case LineTo:
      // A line that is not solid is declined here, while SolidLineTo draws without asking about
      // the mode.
      if (call.linemode != kLineModeSolid) return false;
      [[fallthrough]];
    case SolidLineTo: lineTo(devicePoint()); break;
    case RectangleFill: return fillRectangle(call.values.box);
    case PolygonFill: return fillArea();

    case Characters:
    case StringCharacters: drawText(characterOperand()); break;
    case StringLength: call.rval = measureText(characterOperand()); break;
    case HardCharacterSize: return selectCharacterSize();
    case CharacterSize: return fitCharactersToPixels();
    case SetFont: return selectFont(call.ival);
    case FontWidths: giveFontWidths(call.ival); break;

    case ColourDefine: return defineColour(call.ival);
    case ColourEnquire: return enquireColour(call.ival);
    case LineColour: changePen().colour = call.ival; break;
    // The width arrives in device units: at 40 pixels a unit 0.06 gives 2 pixels, and anything
    // thinner than one pixel is drawn as one.
    case LineWidth: changePen().width = std::max(nint(call.rval * frame.resolution.y), 1); break;
    case PenType: changePen().type = call.ipar1; break;
    case LineEnd: setLineEnd(call.ival); break;
    case PenSet: applyPen(); break;

    case PixelDraw:
    case PixelGet:
    case CellDraw: transferPixels(op); break;
    case PixelCopy: copyPixels(call.values.copy); break;

    case KeyState: call.ipar1 = getkeystate_(call.ival); break;
    case MouseSet: setmousepos_(call.ival, call.ipar1, call.ipar2); break;
    case MouseEnquire: getmousepos_(call.ival, call.ipar1, call.ipar2); break;
    default: return false;
  }
  return true;
}

void guidrv_() {
  // Comes before the operation, because nearly all of them convert through the sizes it sets.
  // SetDefaults replaces the frame and so adopts it a second time.
  adoptFrame();
  vexo10_.done = carryOut(vexo10_.opcode);
}

void resize(const FrameGeometry& resized, Point2 pixelSize) {
  // A device that opens only now takes its sizes from the new frame, and they need no scaling.
  const bool rescale = vexo10_.libstate >= LibraryState::DeviceOpen && resized.resolution != Point2{1, 1};
  // Old pixels per unit times new units per pixel, so it must be worked out before `frame` is
  // replaced. Going from 40 to 80 pixels a unit gives 0.5: a character of 0.25 units becomes 0.125
  // and still covers 10 pixels.
  const Point2 factor = {frame.resolution.x * pixelSize.x, frame.resolution.y * pixelSize.y};
  frame = resized;

  // Any driver call brings the kernel's view of the frame up to date.
  const int background = 0;
  Rgb unused;
  rgbenq_(&background, &unused.red, &unused.green, &unused.blue);

  // Read before the new picture, which puts the point back to the origin.
  Point3 current;
  posspa_(&current.x, &current.y, &current.z);
  restartResizedPicture();
  // Puts the saved point back in user coordinates, so drawing goes on from the same place in the
  // new picture.
  movto3_(&current.x, &current.y, &current.z);

  devresolution_ *= factor.y;  // the smallest step is a pixel, which has changed its size
  if (rescale) {
    pixelgrowth_ *= factor.y;
    // The requested size too, from which the characters are built again.
    multiply(factor.x, vexo10_.charwid, chargeometry_.geowidth, charattribs_.charwidth);
    multiply(factor.y, vexo10_.charhgt, chargeometry_.geoheight, charattribs_.charheight, vexo18_.width);
  }
  // The pen is adopted even when nothing is rescaled; a factor of 1 then leaves its size as it is.
  adoptResizedPen(rescale ? factor.y : 1);
}

}  // namespace
}  // namespace vexo

using namespace vexo;

// The routine's address also serves as the device's identity: vwinfs_ compares it to see whether
// this device is the one nominated.
void guiwin_() { nominate("GUIWIN", guidrv_); }

void vwinfs_(const int* width, const int* height, const float* pixelWidth, const float* pixelHeight,
             const float* xOrigin, const float* yOrigin) {
  // The caller gives units per pixel while the frame stores the reciprocal, so zero and negative
  // sizes must be kept out of the division.
  const auto usable = [](float scale) { return scale > 0 && isUsableScale(scale); };
  // Unusable input is ignored without a message and the old frame stays. Adding the origins tests
  // both at once, since an infinity or NaN in either makes the sum not finite.
  if (!usable(*pixelWidth) || !usable(*pixelHeight) || !std::isfinite(*xOrigin + *yOrigin) || !isNominated(guidrv_))
    return;
  // A frame of a single column or row still gets a drawing area a pixel across, so that the viewport over it is not
  // empty; what falls beyond the frame is cut off by it.
  const int lastColumn = std::max(*width, 1), lastRow = std::max(*height, 1);
  // A pixel size of 0.025 becomes a resolution of 40 pixels a unit; the size itself goes along for
  // the scaling factor.
  resize({lastColumn, lastRow, {1 / *pixelWidth, 1 / *pixelHeight}, {*xOrigin, *yOrigin}}, {*pixelWidth, *pixelHeight});
}
