/// The CGM devices' description, and the metafile and pictures that surround the drawing.
#include <string>

#include "cgm/writer/driver.h"
#include "cgm/writer/elements.h"
#include "cgm/writer/output.h"
#include "kernel/device/device_setup.h"
#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/title_stamp.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/error_state.h"
#include "kernel/state/library_state.h"

namespace vexo::cgm {
namespace {

constexpr int32_t kDeviceNumber = -112;
constexpr int32_t kDeviceType = 12;
constexpr int32_t kPrecision = 16;  ///< bits

bool realVdc() { return cgmodriver_.vdcType == VdcType::Real; }

constexpr RealPrecision kBinaryReals{{1, 16, 16, 32}};

/// Characters carry reals as whole multiples of a power of two. Coordinates keep steps of 2^-16; other reals take
/// 2^-32, or the scale of CGMCHI, 0.01 mm, would read 0.05% small and move lines by a pixel.
RealPrecision realPrecision() { return cgmostate_.binary() ? kBinaryReals : RealPrecision{{16, -32, -32, 1}}; }
// Both encodings hold coordinates in steps of 2^-16, so 1.5 is stored as 98304 steps. The function
// written() in driver_drawing.cpp judges arcs and rectangles by the same 65536 steps, so the two
// must change together.
RealPrecision vdcRealPrecision() { return cgmostate_.binary() ? kBinaryReals : RealPrecision{{16, -16, -16, 1}}; }

std::string metafileName() {
  return "TORMEL ASSOCIATES CGM/" + std::to_string(libversion_.majorNumber) + '.' +
         std::to_string(libversion_.minorNumber) + static_cast<char>(libversion_.suffix);
}

void putDefaults() {
  constexpr int32_t kMetric = 1, kAbsolute = 0;
  // The metric factor is the millimetres in one VDC unit: 100 units to the millimetre give 0.01.
  putElement(Code::ScaleMode, {kMetric, 1 / vexo10_.setupresolution});
  // Absolute modes make putSize write the VDC half of a Size, which is the half that announceWidth
  // fills. In a scaled mode it would write the 0 beside it.
  for (const Code mode : {Code::LineWidthMode, Code::MarkerSizeMode, Code::EdgeWidthMode}) {
    putElement(mode, {kAbsolute});
  }
  putElement(Code::VdcIntegerPrec, {kPrecision});
  putElement(Code::VdcRealPrec, {vdcRealPrecision()});
}

void putDescriptor(std::string_view description) {
  cgmobegmf_("", metafileName());
  putElement(Code::MfVersion, {1});
  cgmomfelemlist_(std::array{Code::DrawingPlusControl});
  putElement(Code::MfDesc, {description});
  putElement(Code::VdcType, {realVdc() ? 1 : 0});
  putElement(Code::IntegerPrec, {kPrecision});
  // This goes out before the defaults, whose metric scale is written at the real precision then in
  // force.
  putElement(Code::RealPrec, {realPrecision()});
  putElement(Code::IndexPrec, {cgmostate_.binary() ? kPrecision : 10});
  putElement(Code::ColrPrec, {kPrecision});
  putElement(Code::ColrIndexPrec, {kPrecision});
  putElement(Code::MaxColrIndex, {vexo46_.colourCount});
  // The extent follows ColrPrec because its components are encoded at the colour precision already
  // declared; in a single byte, 1000 would be cut to 255.
  putElement(Code::ColrValueExt, {Components{}, Components{kFullIntensity, kFullIntensity, kFullIntensity}});
  cgmomfdefaults_(putDefaults);
}

void fitPaperToVdc() {
  // The limit is in the units of the paper size: at a resolution of 100, a largest coordinate of
  // 32767 would allow 327.67. Each side is cut on its own, and one warning serves both.
  const float largest = kLargestVdc / vexo10_.resolution;
  if (largest < vexo10_.paperwid || largest < vexo10_.paperhgt) warn(Message::DrawingAreaReduced);
  vexo10_.paperwid = std::min(vexo10_.paperwid, largest);
  vexo10_.paperhgt = std::min(vexo10_.paperhgt, largest);
}

void beginPicture() {
  cgmobegpic_("PICTURE");
  // The paper is cut first, since both the device window and the VDC extent are taken from its
  // size.
  fitPaperToVdc();
  setDeviceWindowToPaper();
  putElement(Code::VdcExt, {VdcPoint{}, toVdc(Point2{vexo10_.paperwid, vexo10_.paperhgt})});
  // Entry 0 must hold a colour here. resetColours gives it one, and defineColour replaces it but
  // never empties it. writeColours then starts at 1.
  putElement(Code::BackColr, {*cgmodriver_.colours[0]});
  putElement(Code::BegPicBody);
  writeColours();
  announceLineType();
  announcePenWidth();
  announcePenColour();
}

}  // namespace

void describeDevice() {
  // Only the VDC type survives; the rest of the state starts afresh, which is why the colours are
  // reset next. Real coordinates get half the points.
  cgmodriver_ = {.vdcType = cgmodriver_.vdcType, .pointLimit = realVdc() ? kMaxPoints / 2 : kMaxPoints};
  resetColours();

  vexo10_.channel = unitnumbers_.nsavdf;
  vexo10_.devnumber = kDeviceNumber;
  vexo10_.resolution = realVdc() ? 1 : 100;
  vexo10_.devicestep = 0.2f;
  vexo10_.hardchars = CharacterMode::Hardware;
  vexo10_.charwid = vexo10_.charhgt = 3;
  vexo10_.hardarcs = true;
  kernelflags_.separateAttributes = true;
  vexo08_.maxWidth = vexo08_.maxHeight = (realVdc() ? kLargestReal : kLargestVdc) / 100;
  vexo18_.width = kDefaultPenWidth;
  vexo46_.colourCount = kHighestColour;
  vexo46_.colourMode = kPaletteColourMode;
  vexo46_.truecoloursTakeFreeEntries = true;

  vexv40_.typeCode = kDeviceType;
  vexv40_.pixelWidth = vexv40_.pixelHeight = 1;
  vexv40_.pixelColours = kHighestColour;
  vexv40_.brokenLineStyles = kBrokenStyles;
  vexv40_.characterSizes = kCharacterSizes;
  vexv40_.characterAngles = 1;
  vexv40_.fillLevel = 1;
  vexv40_.polygonLimit = kNoLimit;
  vexv40_.vertexLimit = static_cast<int32_t>(cgmodriver_.fillLimit());
  vexv40_.clipLevel = ClipLevel::None;
}

void beginMetafile() {
  vexo10_.turned = 0;
  vexo10_.devended = false;
  // One point is always pending, the start of the next line: movePen overwrites it, appendPoint
  // adds after it, and flushPolyline writes nothing until there are two.
  cgmodriver_.pending[0] = {};
  cgmodriver_.pendingCount = 1;
  cgmofile_(vexo10_.channel, currentnames_.device);
  // A string made here lives until putDescriptor returns, so the view it receives stays valid.
  putDescriptor(titleOperand().empty() ? userdatestamp_() : std::string(titleOperand()));
  beginPicture();
  selectHardwareSize(kDefaultCharacterSize, 0);
}

// The metafile stays open, so its descriptor and defaults are not repeated.
void nextPicture() {
  putElement(Code::EndPic);
  beginPicture();
}

void endMetafile() {
  putElement(Code::EndPic);
  cgmoendmf_();
  cgmoclose_();
}

}  // namespace vexo::cgm
