/*
 * Acts as a graphics driver that remembers what it was asked. The constructor fills a map of
 * handlers and nominates drive, which copies the shared operand blocks into a DeviceCall, lets
 * carryOut answer it, and stores the call with that answer. An operation is done only if the map
 * holds a handler for it and the handler returns true, so accept, decline and answer merely edit
 * the map. The object keeps its own current point, so each recorded line knows where it began.
 */
#include "tests/support/recording_device.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "kernel/device/device_setup.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/frame/entry_check.h"
#include "kernel/state/clip_state.h"

namespace vexo::test {
namespace {

using enum DriverOp;

// drive is a static function without arguments, so this is how it finds its object. The newest
// device made takes the pointer over, and a destructor clears it only while it still points to its
// own object.
RecordingDevice* nominated = nullptr;

// The kinds build on each other: each block adds to or overwrites the values above it, and the
// return after it stops at the kind asked for. A value set further up therefore also holds for
// every later kind unless it is set again.
void describeKind(DeviceKind kind) {
  kernelflags_.separateAttributes = true;
  vexo10_.devicestep = 0.01f;
  vexo10_.hardchars = CharacterMode::SoftwareByDevice;
  vexo46_.colourCount = vexv40_.pixelColours = 255;
  vexo46_.colourMode = 3;
  vexv40_.widelines = WideLines::NestedOutlines;
  if (kind == DeviceKind::Plotter) return;

  vexv40_.widelines = WideLines::FilledOutline;
  vexv40_.fillLevel = 1;
  vexv40_.polygonLimit = vexv40_.vertexLimit = kNoLimit;
  if (kind == DeviceKind::Filling) return;

  vexv40_.widelines = WideLines::ByDevice;
  vexv40_.brokenLineStyles = vexv40_.lineEndStyles = vexv40_.markerCount = vexv40_.characterSizes = kLargestInteger;
  vexv40_.characterAngles = 1;
  vexo10_.hardchars = CharacterMode::Hardware;
  vexo10_.hardarcs = true;
  vexo08_.highestSegment = kLargestInteger;
  if (kind == DeviceKind::Capable) return;

  vexv40_.clipLevel = ClipLevel::Rectangle;
  vexv41_.level3D = 3;
  vexv41_.viewTransformLevel = 1;
}

bool isLine(DriverOp op) { return op == LineTo || op == SolidLineTo || op == LineTo3D; }

std::string textOperand(DriverOp op) {
  const auto& codes = vexo10_.values.codes;
  switch (op) {
    // ipar1 and ipar2 count from 1 and both ends are included: 3 and 5 take codes[2] to codes[4],
    // three characters.
    case Characters: return {codes.begin() + (vexo10_.ipar1 - 1), codes.begin() + vexo10_.ipar2};
    case StringCharacters:
    case StringLength: return std::string(stringOperand());
    case InitialiseDevice:
    case DeviceTitle:
    case AuxOpen: return std::string(titleOperand());
    default: return {};
  }
}

/// How many ivalues and rvalues an operation uses; most below the 3D ones leave the counts stale.
std::pair<int32_t, int32_t> operandCounts(DriverOp op) {
  const DriverCall& call = drivercall_;
  switch (op) {
    case SetFont: return {7, 0};
    case CursorType: return {2, 0};
    // A fixed part, then two reals for each of naux1: with naux1 = 3, six reals after the offset.
    case CursorAction: return {0, static_cast<int32_t>(kCursorAnchorOffset) + 2 * call.naux1};
    case SegmentTransform: return {0, 5};
    case SegmentMatrix2D: return {0, 6};
    case PixelDraw:
    // The width of the area counts only in the row stage; in any other stage no ivalues are
    // copied.
    case CellDraw: return {call.stage() == TransferStage::Row ? vexo10_.values.area.width : 0, 0};
    case MoveTo3D:
    case LineTo3D: return {0, 3};
    case PolygonFill3D: return {2, 0};
    case Facet: {
      // Indexed by the facet's kind less one, so ivalues[0] must lie from 1 to 5. Kind 3 with four
      // vertices takes 9 * 4 = 36 reals.
      constexpr int32_t kRealsOfVertex[] = {6, 6, 9, 3, 9};
      return {call.nints, kRealsOfVertex[call.ivalues[0] - 1] * call.ivalues[1]};
    }
    default: return op > LineTo3D ? std::pair{call.nints, call.nreals} : std::pair{0, 0};
  }
}

// The vertices are copied because the call is kept long after the fill. Those of PolygonFill go
// through usertodevice_ on the way, those of PolygonFill3D stay as they were read.
void copyPolygons(DeviceCall& call) {
  if (call.op == PolygonFill) {
    for (const auto& polygon : fillPolygons()) {
      std::ranges::transform(polygon.vertices, std::back_inserter(call.polygons.emplace_back()), usertodevice_);
    }
  } else if (call.op == PolygonFill3D) {
    for (const auto& polygon : fillPolygons3()) {
      call.polygons3.emplace_back(polygon.vertices.begin(), polygon.vertices.end());
    }
  }
}

// Must run before carryOut, which changes the pen and the current point: `pen` and `from` are to
// show the state in which the call arrived. `done` stays false until drive sets it.
DeviceCall callInProgress(Point3 from) {
  const DeviceBlock& block = vexo10_;
  DeviceCall call = {.op = block.opcode,
                     .icode = drivercall_.icode,
                     .ival = block.ival,
                     .ipar1 = block.ipar1,
                     .ipar2 = block.ipar2,
                     .rval = block.rval,
                     .position = {block.xpos, block.ypos, block.zpos},
                     .from = from,
                     .cur = {block.curx, block.cury, block.curz},
                     .values = block.values,
                     .arcsense = block.arcsense,
                     .fullcircle = block.fullcircle,
                     .linemode = block.linemode,
                     .dashstyle = block.dashstyle,
                     .dashlen = block.dashlen,
                     .charSize = {block.charwid, block.charhgt},
                     .rgb = vexo46_.rgb,
                     .pen = vexo18_,
                     .text = textOperand(block.opcode)};
  const auto [ints, reals] = operandCounts(call.op);
  call.ints.assign(drivercall_.ivalues.begin(), drivercall_.ivalues.begin() + ints);
  call.reals.assign(drivercall_.rvalues.begin(), drivercall_.rvalues.begin() + reals);
  // operandCounts gives three reals for both operations, so indexes 0 to 2 exist here.
  if (call.op == MoveTo3D || call.op == LineTo3D) call.position = {call.reals[0], call.reals[1], call.reals[2]};
  copyPolygons(call);
  return call;
}

}  // namespace

RecordingDevice::RecordingDevice(DeviceKind kind, const std::function<void()>& describe) {
  accept({InitialiseDevice, ScreenClear,    DeviceEnd, Flush,        BatchBegin, BatchEnd,     DeviceTitle, MoveTo,
          SolidLineTo,      PenDefine,      PenSelect, PenEnd,       LineColour, LineWidth,    PenType,     PenSet,
          PenNumber,        LineVisibility, PenSpeed,  ColourDefine, SegmentEnd, SegmentExtend});
  // The comparisons rest on the order of DeviceKind's enumerators; a new kind must be placed where
  // it takes all that the kinds before it take.
  if (kind >= DeviceKind::Filling) accept({PolygonFill, RectangleFill});
  if (kind >= DeviceKind::Capable) {
    accept(
        {LineTo, BrokenLine, LineEnd, ArcTo, Dot, Symbol, Characters, StringCharacters, CharacterSize, SegmentBegin});
  }
  if (kind == DeviceKind::Full3D) {
    // Runs over the codes, so every operation numbered from LineTo3D to PolygonOffset is accepted
    // without being named.
    for (int32_t code = codeOf(LineTo3D); code <= codeOf(PolygonOffset); ++code) accept({DriverOp{code}});
  }
  // `describe` is captured by value, since the handler outlives the constructor's argument.
  answer(SetDefaults, [kind, describe] {
    describeKind(kind);
    if (describe) describe();
    return true;
  });

  nominatedevice_("RECORD");
  // Set before the driver is nominated, as drive ignores whatever arrives while the pointer is
  // null.
  nominated = this;
  nominatedriver_(drive);
  setupdevice_();
}

RecordingDevice::~RecordingDevice() {
  if (nominated != this) return;
  handlers_.clear();  // what they refer to may be gone
  // With the handlers gone, carryOut declines whatever closing sends. The pointer is reset only
  // afterwards, so drive still finds this object meanwhile.
  if (installeddriver_ == drive && vexo10_.libstate > LibraryState::Open) vexosc_(RoutineClass::DeviceClosing);
  nominated = nullptr;
}

void RecordingDevice::accept(std::initializer_list<DriverOp> ops) {
  for (const DriverOp op : ops) answer(op, [] { return true; });
}

void RecordingDevice::decline(std::initializer_list<DriverOp> ops) {
  // A handler given through answer is lost as well; a later accept brings back only a plain yes.
  for (const DriverOp op : ops) handlers_.erase(op);
}

void RecordingDevice::answer(DriverOp op, std::function<bool()> handler) { handlers_[op] = std::move(handler); }

void RecordingDevice::start() {
  vexosc_(RoutineClass::Output);
  // Empties the list alone: position_ keeps whatever opening the device left in it.
  clear();
}

std::vector<DeviceCall> RecordingDevice::calls(DriverOp op) const {
  std::vector<DeviceCall> found;
  std::ranges::copy_if(calls_, std::back_inserter(found), [op](const DeviceCall& call) { return call.op == op; });
  return found;
}

std::vector<DriverOp> RecordingDevice::ops() const {
  std::vector<DriverOp> all;
  std::ranges::transform(calls_, std::back_inserter(all), &DeviceCall::op);
  return all;
}

int RecordingDevice::count(DriverOp op) const {
  return static_cast<int>(std::ranges::count(calls_, op, &DeviceCall::op));
}

DeviceCall RecordingDevice::last(DriverOp op) const {
  const auto found = std::ranges::find(calls_.rbegin(), calls_.rend(), op, &DeviceCall::op);
  if (found == calls_.rend())
    throw std::out_of_range("the device was not sent operation " + std::to_string(codeOf(op)));
  // Returned as a copy, so it stays valid when later calls make the list grow.
  return *found;
}

std::vector<DrawnLine> RecordingDevice::lines() const {
  std::vector<DrawnLine> drawn;
  for (const DeviceCall& call : calls_) {
    if (call.done && isLine(call.op)) drawn.push_back({call.from.xy(), call.position.xy(), call.pen});
  }
  return drawn;
}

void RecordingDevice::drive() {
  if (nominated == nullptr) return;
  DeviceCall call = callInProgress(nominated->position_);
  // The answer goes both to the library and into the record. The call is stored only after its
  // handler has run, so a handler that reads calls() does not yet find it there.
  vexo10_.done = call.done = nominated->carryOut(call);
  nominated->calls_.push_back(std::move(call));
}

bool RecordingDevice::carryOut(const DeviceCall& call) {
  const auto handler = handlers_.find(call.op);
  // Without a handler neither the pen nor the current point changes.
  if (handler == handlers_.end()) return false;
  // Before the handler, so that it can answer with limits or a pen of its own.
  switch (call.op) {
    case InitialiseDevice:
    case ScreenClear: setDeviceWindowToPaper(); break;
    case PenSelect: vexo18_ = {call.ival, call.rval, call.ipar1}; break;
    case LineColour: vexo18_.colour = call.ival; break;
    case LineWidth: vexo18_.width = call.rval; break;
    case PenType: vexo18_.type = call.ipar1; break;
    case PenNumber: devicepennumber_ = call.ival; break;
    default: break;
  }
  if (!handler->second()) return false;
  // Reached only by accepted calls, so a declined move does not shift where the next line starts.
  if (isLine(call.op) || call.op == MoveTo || call.op == MoveTo3D) position_ = call.position;
  // The arc's end has no z of its own, so the old one is kept.
  if (call.op == ArcTo) position_ = withZ(call.values.arc.end, position_.z);
  return true;
}

}  // namespace vexo::test

// gtest finds PrintTo through the namespace of its argument's type, hence vexo and not vexo::test.
void vexo::PrintTo(DriverOp op, std::ostream* out) { *out << "op " << codeOf(op); }
