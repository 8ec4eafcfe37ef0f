/*
 * Opens, clears, suspends and ends a window through a module's table of entries, and keeps the
 * palette and the description that the kernel sees. nominateWindow comes first: it rebuilds
 * windowdevice_, the state shared with the drawing code, and then sets the device up. Later
 * operations pass windowCanTake and reach carryOutInWindow, which offers what it does not handle
 * to carryOutDrawing and then to carryOutInput. The palette and the record of a suspended module
 * live outside windowdevice_, so a later nomination can take the window up again.
 */
#include "devices/screen/window_device.h"

#include "devices/screen/screen_driver.h"
#include "devices/screen/window_drawing.h"
#include "devices/screen/window_input.h"
#include "kernel/device/device_setup.h"
#include "kernel/frame/life_cycle.h"
#include "kernel/state/dialogue_area.h"
#include "platform/screen_module.h"

namespace vexo {
namespace {

constexpr float kPixelsPerMillimetre = 4;

/// The entries of each module that has been used; its window may still be there, suspended.
std::array<const screen::WindowEntries*, 2> usedModules{};
std::optional<WindowModule> suspendedModule;

const screen::WindowEntries* entriesOf(WindowModule module) {
  // The table is tested before its member's address is taken, so that a module that did not load
  // gives callers a null pointer to test.
  if (module == WindowModule::OpenGl) return openGlEntries() != nullptr ? &openGlEntries()->window : nullptr;
  return static_cast<const screen::WindowEntries*>(platform::screenModuleTable("vmwin"));
}

std::optional<Message> messageFor(screen::Availability state) {
  if (state == screen::Availability::Ready) return std::nullopt;
  return state == screen::Availability::NoOpenGl ? Message::NoOpenGl : Message::NoDisplay;
}

void stopModules() {
  for (const screen::WindowEntries*& entries : usedModules) {
    if (entries != nullptr) std::exchange(entries, nullptr)->devendentry_(false);
  }
  suspendedModule.reset();
  windowdevice_.open = false;
}

void resetPalette() {
  constexpr screen::Colour kMarkColour = 0xFF00FF;
  std::ranges::transform(ColourTable{}.entries, windowPalette.begin(), screenColourOf);
  windowPalette.front() = screen::kWhite;
  windowPalette.back() = kMarkColour;  // marked segments take the highest index
}

screen::Size sizeOfPaper() {
  const auto pixels = [](float length, float pixel) {
    // Undoes describeWindow, where n pixels span n - 1 steps: 800 pixels at 0.25 each make a paper
    // of 199.75, which gives 799 steps and so 800 pixels again. A length of 0 still gives one
    // pixel.
    return std::clamp(nint(length / pixel), 0, screen::kLargestSide - 1) + 1;
  };
  return {pixels(vexo10_.paperwid, vexv40_.pixelWidth), pixels(vexo10_.paperhgt, vexv40_.pixelHeight)};
}

void frameTail() {
  if (!windowdevice_.choice.framed) setDeviceWindowToPaper();
}

std::optional<Message> openWindow() {
  WindowDevice& device = windowdevice_;
  if (device.entries == nullptr) return Message::NoWindowModule;
  // Recorded before the window is tried, so stopModules also ends a module whose window failed to
  // open or was suspended.
  usedModules[codeOf(device.choice.module)] = device.entries;
  runAt(LifeEvent::Stop, stopModules);
  const std::string title = windowTitle(device.choice.module == WindowModule::OpenGl ? "WOGLTITLE" : "MWINTITLE");
  const screen::Placement placement = {device.choice.placement.position, sizeOfPaper()};
  return messageFor(device.entries->initializeentry_({title, placement, backgroundColour(), device.colourDepth}));
}

void initialise() {
  WindowDevice& device = windowdevice_;
  const std::optional<Message> failure = openWindow();
  device.open = !failure;
  // drawingEntries sends a clip area just when it changes, so the module has to start with the one
  // held here.
  if (device.open) device.entries->windowentry_(device.clip);
  if (failure) vexoer_(*failure);
  frameTail();
  askForDefaultCharacterSize();
  selectCharacterSizeNumber();
}

void clearWindow() {
  WindowDevice& device = windowdevice_;
  if (device.open) {
    device.entries->piccleentry_(sizeOfPaper(), backgroundColour());
    device.entries->windowentry_(device.clip);
  }
  device.blank = true;
  frameTail();
}

void endDevice() {
  WindowDevice& device = windowdevice_;
  const bool suspend = vexo10_.ipar1 == 1;
  device.entries->flushgraphentry_();
  device.entries->devendentry_(suspend);
  device.open = false;
  if (suspend) suspendedModule = device.choice.module;
}

void flush() {
  if (!windowdevice_.inBatch) windowdevice_.entries->flushgraphentry_();
}

void setBatch(bool on) {
  // Set before the flush: beginning a batch therefore flushes nothing, and ending one sends what
  // was held back.
  windowdevice_.inBatch = on;
  flush();
}

bool defineColour(int32_t index) {
  if (!isColourIndex(index)) return false;
  WindowDevice& device = windowdevice_;
  windowPalette[index] = screenColourOf(vexo46_.rgb);
  // The kernel sent the pen's colour as it was then, and sees no reason to send the same index again.
  if (index == linestyles_.current.colour) device.pen.colour = index;
  // A window that is still blank is cleared again to show the new colour 0; once something has
  // been drawn, this would lose the picture.
  if (index == 0 && device.open && device.blank) clearWindow();
  return true;
}

bool enquireColour(int32_t index) {
  if (isColourIndex(index)) vexo46_.rgb = intensitiesOf(windowPalette[index]);
  return isColourIndex(index);
}

}  // namespace

const screen::OpenGlEntries* openGlEntries() {
  // Looked up once; a null result is kept as well, so a failed load is not tried again.
  static const auto* const entries = static_cast<const screen::OpenGlEntries*>(platform::screenModuleTable("vwogl"));
  return entries;
}

std::optional<Message> windowObstacle(WindowModule module) {
  const screen::WindowEntries* entries = entriesOf(module);
  return entries != nullptr ? messageFor(entries->stint_()) : Message::NoWindowModule;
}

void nominateWindow(std::string_view name, DriverEntry driver, const WindowChoice& choice) {
  nominatedevice_(name);
  // Fields not named here return to their defaults, so pen, clip, text and input settings do not
  // carry over from an earlier nomination.
  windowdevice_ = {.choice = choice, .entries = entriesOf(choice.module)};
  if (suspendedModule == choice.module) {
    // The resumed window still has its picture; were it taken for blank, redefining colour 0 would
    // clear it.
    windowdevice_.blank = false;
    suspendedModule.reset();
  } else {
    resetPalette();
  }
  for (const auto side : {&screen::Size::width, &screen::Size::height}) {
    // One bad side replaces both: 800 by 1 becomes the default size, with a warning. A size equal
    // to Size{} draws no warning.
    const int32_t pixels = choice.placement.size.*side;
    if (pixels >= 2 && pixels <= screen::kLargestSide) continue;
    windowdevice_.choice.placement.size = screen::kDefaultWindowSize;
    if (choice.placement.size != screen::Size{}) warn(Message::BadWindowSize);
    break;
  }
  nominatedriver_(driver);
  setupdevice_();
}

void describeWindow() {
  const WindowChoice& choice = windowdevice_.choice;
  DeviceBlock& block = vexo10_;
  block.devnumber = 1;
  block.resolution = choice.framed ? 1 : kPixelsPerMillimetre;
  const float pixel = 1 / block.resolution;
  block.paperwid = static_cast<float>(choice.placement.size.width - 1) * pixel;
  block.paperhgt = static_cast<float>(choice.placement.size.height - 1) * pixel;
  vexo08_.maxWidth = vexo08_.maxHeight = (screen::kLargestSide - 1) * pixel;

  vexo18_ = {.width = pixel};
  windowdevice_.pen = {.width = 0};
  kernelflags_.separateAttributes = true;
  vexo46_.colourCount = vexo46_.deviceColourCount = kColourTableSize - 1;
  vexo46_.colourMode = vexo46_.deviceColourMode = kTrueColourMode;
  dialoguearea_.attributes.foreground = 1;
  dialoguearea_.attributes.background = 10;

  vexv40_ = {.pixelWidth = pixel,
             .pixelHeight = pixel,
             .pixelColours = vexo46_.colourCount,
             .lineEndStyles = 2,
             .characterSizes = kCharacterSizeNumbers,
             .characterAngles = 1,
             .fillLevel = 1,
             .polygonLimit = kLargestInteger,
             .vertexLimit = kLargestInteger,
             .cursorTypes = kCursorTypes,
             .cursorActions = codeOf(screen::RubberBand::Circle),
             .fontCount = 6,
             .fonts = {100, 101, 102, 150, 151, 170}};
  vexv41_.colourPredefinition = 1;
}

bool windowCanTake(DriverOp op) {
  using enum DriverOp;
  // The flag is set once the module has made a window, so operations let through here can use the
  // entries without a null test.
  if (windowdevice_.open) return true;
  // These work without a window: they describe the device, create the window, test whether it is
  // open, or use just the palette.
  return op == SetDefaults || op == InitialiseDevice || op == ScreenClear || op == ColourDefine || op == ColourEnquire;
}

bool carryOutInWindow(DriverOp op) {
  using enum DriverOp;
  const DeviceBlock& call = vexo10_;
  switch (op) {
    case InitialiseDevice: initialise(); break;
    case ScreenClear: clearWindow(); break;
    case DeviceEnd: endDevice(); break;
    case Flush: flush(); break;
    case BatchBegin: setBatch(true); break;
    case BatchEnd: setBatch(false); break;
    case GraphicsVisibility: windowdevice_.entries->graphicsvisentry_(call.ival != 0); break;
    case ColourDefine: return defineColour(call.ival);
    case ColourEnquire: return enquireColour(call.ival);
    // A drawing operation that is refused, such as a fill that is not solid, is offered to
    // carryOutInput as well before the kernel gets false.
    default: return carryOutDrawing(op) || carryOutInput(op);
  }
  return true;
}

}  // namespace vexo
