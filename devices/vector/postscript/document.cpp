/// The PostScript devices' description, and the document and pages that surround the drawing.
#include <cmath>
#include <utility>

#include "devices/vector/postscript/bounding_box.h"
#include "devices/vector/postscript/driver.h"
#include "devices/vector/postscript/output.h"
#include "kernel/device/device_setup.h"
#include "kernel/device/driver.h"
#include "kernel/device/driver_support.h"
#include "kernel/frame/errors.h"
#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "kernel/io/units.h"
#include "kernel/state/device_description.h"
#include "kernel/state/line_state.h"
#include "kernel/system/services.h"
#include "platform/files.h"

namespace vexo::postscript {
namespace {

// Both values count quarter turns anticlockwise: they index the corners in layOutPage() and are
// multiplied by 90 for the rotation, so landscape is written as "270 rotate".
constexpr int32_t kUpright = 0;
constexpr int32_t kLandscape = 3;
constexpr int32_t kPassThroughAttribute = 100;  ///< the attributes below this are a number of copies

// The drawing operations write these short names, so the definitions must reach the interpreter
// before the first of them. Each entry ends in a blank, which keeps it apart from whatever follows
// on the line.
constexpr std::string_view kProlog[] = {
    "/l {lineto} def /m {moveto} def ",
    "/nxl {0 -1 translate} def ",
    "/ff {findfont} def ",
    "/s {stroke} def ",
    "/np {newpath} def ",
    "/mf {makefont} def ",
    "/sf {setfont} def ",
    "/sc {setrgbcolor} def ",
    "/sw {setlinewidth} def ",
    "/f {closepath fill} def ",
    "/ef {closepath eofill} def ",
    "/cf {closepath clip} def ",
};

Point2 swapped(Point2 p) { return {p.y, p.x}; }

void describeChannel() {
  constexpr size_t kValueLength = 6;
  vexo10_.channel = configuredUnit("POSTSCRIPT", kValueLength).value_or(kPostScriptUnit);
  // A negative limit makes terminateLine() leave out the carriage returns.
  if (trimmed(configvalue_("POSTFORMAT").substr(0, kValueLength)) == "YES") vexo10_.chanlimit = -1;
}

void describeCapabilities() {
  constexpr int32_t kDeviceType = 89;
  constexpr float kPoint = 0.352777f;  // millimetres
  DeviceDescription& device = vexv40_;
  device = {.typeCode = kDeviceType,
            .pixelWidth = kPoint,
            .pixelHeight = kPoint,
            .pixelColours = vexo46_.colourCount,
            .brokenLineStyles = kBuiltInBrokenLines.size(),
            .lineEndStyles = 2,
            .characterSizes = kCharacterSizes,
            .characterAngles = 1,
            .fillLevel = 1,
            .polygonLimit = kNoLimit,
            .vertexLimit = kFillVertexLimit,
            .fontCount = kFamilyCount};
  std::ranges::transform(fontFamilies(), device.fonts.begin(), &Family::identifier);
}

Document newDocument(const Settings& settings) {
  const Sheet& sheet = settings.sheet;
  int32_t turns = settings.orientation;
  // The comparison is strict, so square paper becomes landscape.
  if (turns == kAutomaticOrientation) turns = sheet.paper.y > sheet.paper.x ? kUpright : kLandscape;
  const Point2 offset = sheet.offset * kPointsPerMillimetre;
  return {.frame = {turns}, .paper = sheet.paper, .offset = turns == kLandscape ? swapped(offset) : offset};
}

// Here the shape of the plot decides, not that of the paper as in newDocument(), and a square plot
// keeps the present orientation. The paper is swapped only when the turn changes, so calling this
// for each page does not flip it back. A plot of 200 by 100 on upright paper of 210 by 297 gives
// three turns and paper of 297 by 210. The offset follows the page's axes and stays.
void turnPageToSuitPlot() {
  Document& document = psstate_.document;
  if (vexo10_.paperhgt == vexo10_.paperwid) return;
  const int32_t turns = vexo10_.paperhgt > vexo10_.paperwid ? kUpright : kLandscape;
  if (std::exchange(document.frame.turns, turns) != turns) document.paper = swapped(document.paper);
}

void fitPlotToPaper() {
  constexpr float kTolerance = 0.005f;  // millimetres
  const Point2 paper = psstate_.document.paper;
  const float scale = deviceScale();
  if (paper.x >= scale * vexo10_.paperwid - kTolerance && paper.y >= scale * vexo10_.paperhgt - kTolerance) return;
  vexoer_(Message::DrawingAreaReduced);
  // The plot's size is held before scaling, hence the division: paper 210 wide at a scale of 2
  // leaves a plot 105 wide.
  vexo10_.paperwid = paper.x / scale;
  vexo10_.paperhgt = paper.y / scale;
}

Point2 rounded(Point2 p) { return {static_cast<float>(nint(p.x)), static_cast<float>(nint(p.y))}; }

Point2 plotInPoints() {
  return rounded(Point2{vexo10_.paperwid, vexo10_.paperhgt} * deviceScale() * kPointsPerMillimetre);
}

/// The whole plot, rounded outwards: a reader that crops to the box keeps the lines along the plot's far edges.
Box2 plotBox() {
  constexpr float kTolerance = 0.01f;  // points, so that a plot of whole points keeps its size
  const Point2 plot = Point2{vexo10_.paperwid, vexo10_.paperhgt} * deviceScale() * kPointsPerMillimetre;
  // A plot 595.2 points wide gets 596, while 595.005 stays at 595.
  return {0, std::ceil(plot.x - kTolerance), 0, std::ceil(plot.y - kTolerance)};
}

/// Settles the size of the plot and its place on the page.
void layOutPage() {
  // The order matters: turning may swap the paper that the fit is measured against, and the fit
  // may change the plot size that everything below reads.
  if (psstate_.settings.orientation == kAutomaticOrientation) turnPageToSuitPlot();
  fitPlotToPaper();
  setDeviceWindowToPaper();
  vexv40_.rasterWidth = truncate(vexo10_.paperwid * kPointsPerMillimetre);
  vexv40_.rasterHeight = truncate(vexo10_.paperhgt * kPointsPerMillimetre);

  // Each turn takes the drawing's origin to the next corner of the plot.
  const Point2 plot = plotInPoints();
  // In landscape, a plot of 800 by 500 points starts at {0, 800}: after 270 degrees its x axis
  // runs down the page and its y axis to the right, so it covers 500 by 800 points from the
  // offset.
  const Point2 corners[] = {{0, 0}, {plot.y, 0}, plot, {0, plot.x}};
  PageFrame& frame = psstate_.document.frame;
  frame.origin = rounded(psstate_.document.offset + corners[frame.turns]);
}

void selectPaperTray(int32_t tray) {
  putLine("statusdict begin");
  psintg_(tray);
  putLine(" setpapertray ");
  putLine("end");
}

/// A new page starts from the interpreter's defaults.
void setUpPage() {
  // Zero leaves the tray alone, and 1 asks for tray 0.
  if (vexo10_.areatype > 0) selectPaperTray(vexo10_.areatype - 1);
  const auto [turns, origin] = psstate_.document.frame;
  // The origin is in points along the page's axes, so it must be applied before the rotation and
  // the scale. From the scale on, 1 is a device unit, 0.06 points.
  psnumo_(origin, "translate ");
  if (turns > 0) psnumo_(90 * static_cast<float>(turns), "rotate ");
  psroom_(23);
  putReals({kPointsPerUnit, kPointsPerUnit});
  psstrg_(" scale ");
  psstrg_("1 setmiterlimit ");

  // The interpreter has lost its current point and pen, so the records of what was written are
  // reset to match. Otherwise a line going on from the previous page would lack its starting move,
  // and an unchanged pen would not be written again.
  psstate_.path.startLost = true;
  psstate_.pen.written = PenState::kUnknown;
  psstate_.pen.writtenDash = {};
  kernelflags_.penUpdatePending = true;
  psstate_.settings.colourMode = static_cast<ColourMode>(vexo46_.colourMode);
}

void beginPage() {
  const std::string number = std::to_string(psstate_.document.page);
  putLine("%%Page: page" + number + ' ' + number);
  putLine("%Begin page");
}

void endPage() {
  if (vexo10_.attribs > 0) {
    psroom_(16);
    // The interpreter reads the number of copies when it carries out showpage, so the definition
    // has to come first.
    psstrg_("/#copies ");
    psintg_(vexo10_.attribs % kPassThroughAttribute);
    psstrg_(" def ");
  }
  putLine("showpage ");
  putLine("%End page");
  // The extents are placed by the page's frame, so this must run before layOutPage() can turn the
  // next page.
  gatherPageExtents();
}

/// Whatever left the comment's line would be executed.
void putComment(std::string comment) {
  // The two characters left over are those psroom_() keeps free, so the longest comment still fits
  // an empty line.
  constexpr size_t kLongestComment = kChannelRecordLength - 2;
  std::ranges::replace_if(
      comment, [](unsigned char code) { return code < ' ' || code == '\x7F'; }, ' ');
  putLine(comment.substr(0, kLongestComment));
}

// Needs the layout to be settled, since plotBox() reads the final plot size. The number of pages
// is still unknown, so the file claims to be encapsulated in every case, and endDocument() has the
// claim withdrawn if more than one page follows.
void putHeader() {
  const platform::LocalTime today = timeofday_();
  putLine(std::string(kDocumentHeader).append(kEncapsulatedClaim));
  putComment("%%Title: " + std::string(titleOperand().empty() ? "VEXO-F GRAPHICS.(PIXEL)" : titleOperand()));
  putLine("%%CreationDate: " + std::to_string(today.day) + '-' + std::to_string(today.month) + '-' +
          std::to_string(today.year));
  putComment("%%Creator: " + getusername_());
  putLine("%%Pages: (atend)");
  const bool pageBox = psstate_.settings.boxMode == BoxMode::PageInHeader;
  putLine(pageBox ? boxComment(boxOnPage(plotBox())) : kDeferredBox);
  putLine("%%EndComments");
}

}  // namespace

void describeDevice() {
  constexpr int32_t kDeviceNumber = 101;
  const Settings settings = psstate_.settings;
  // Only the settings survive, so a new document starts at page 1 with no box, an unknown pen and
  // the default font.
  psstate_ = {.settings = settings, .document = newDocument(settings), .text = {{&fontFamilies()[0].regular}}};
  describeChannel();
  resetColours();
  describeCapabilities();

  DeviceBlock& device = vexo10_;
  device.devnumber = kDeviceNumber;
  device.resolution = kUnitsPerMillimetre;
  device.devicestep = 1;
  device.areatype = 0;
  device.hardchars = CharacterMode::Hardware;
  device.hardarcs = true;
  device.paperwid = settings.sheet.plot.x;
  device.paperhgt = settings.sheet.plot.y;
  vexo08_.maxWidth = settings.sheet.paper.x;
  vexo08_.maxHeight = settings.sheet.paper.y;
  vexo18_ = {.colour = 1, .width = kThinnestLine / kUnitsPerMillimetre};
  device.circletol = vexo18_.width / 2;
  kernelflags_.separateAttributes = true;
}

void beginDocument() {
  Document& document = psstate_.document;
  openchannel_();
  document.path = platform::realPath(channelfilename_);
  document.passThrough = vexo10_.attribs >= kPassThroughAttribute;
  // The hundreds ask for pass-through and the rest is the number of copies: 103 gives three copies
  // through the terminal. The escape sequence switches the terminal to its printer, so it precedes
  // the header, and its counterpart follows the end of the file.
  if (document.passThrough) {
    vexo10_.attribs %= kPassThroughAttribute;
    psstrg_("\x1B[5i ");
  }
  layOutPage();
  putHeader();
  beginPage();
  writeDash({});
  for (const std::string_view definition : kProlog) psstrg_(definition);
  setUpPage();
  selectHardwareSize(kDefaultCharacterSize, 0);
}

void nextPage() {
  if (vexo10_.clearmode == ClearMode::NewFrame) return;
  endPage();
  ++psstate_.document.page;
  beginPage();
  layOutPage();
  setUpPage();
}

void endDocument() {
  const Document& document = psstate_.document;
  const BoxMode boxMode = psstate_.settings.boxMode;
  endPage();
  putLine("%%Trailer");
  putLine("%%Pages: " + std::to_string(document.page));
  if (boxMode == BoxMode::DrawnInTrailer) putLine(boxComment(document.boundingBox));
  putLine("%%EOF");
  if (document.passThrough) putLine("\x1B[4i");
  // The header is changed in the closed file, so the channel must be closed before either call
  // below.
  closechannel_();
  // The next document again begins with a path of its own.
  psstate_.path = {};
  const bool severalPages = document.page > 1;
  if (vexo10_.channel <= 0) return;
  // psbbox_() also takes out the claim of a file with several pages, so the other modes alone need
  // the separate call.
  if (boxMode == BoxMode::DrawnInHeader) {
    psbbox_(document.boundingBox, severalPages);
  } else if (severalPages) {
    withdrawEncapsulation();
  }
}

}  // namespace vexo::postscript
