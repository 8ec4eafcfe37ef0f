/// The graphics window and the OpenGL window as devices of the plane, in which they differ little.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/line_state.h"
#include "platform/screen/entries.h"

namespace vexo {

enum class WindowModule { Graphics, OpenGl };

/// What a nomination asks for.
struct WindowChoice {
  WindowModule module = WindowModule::Graphics;
  screen::Placement placement;
  bool framed = false;  ///< the unit is the pixel, and only the resize callback moves the drawing limits
};

struct WindowInput {
  std::bitset<6> enabled;  ///< by EventType
  bool picking = false;    ///< the library makes the events, from cursor requests and its segment store
  bool crosshair = false;
  screen::Colour contrast = screen::kWhite;
  screen::RubberBand band = screen::RubberBand::None;
  std::vector<screen::Pixel> polyline;
};

struct WindowDevice {
  WindowChoice choice;
  const screen::WindowEntries* entries = nullptr;  ///< null without the module
  int32_t colourDepth = 32;
  bool open = false;
  bool blank = true;  ///< nothing has been drawn since the last clear
  bool inBatch = false;

  DevicePen pen;  ///< as it was asked for
  int32_t lineEnd = kButtEnd;
  screen::Pixel position;
  screen::TextStyle text;
  screen::Area clip = screen::kEverywhere;  ///< as the module has it
  PixelArea transfer;
  int32_t transferredRows = 0;
  WindowInput input;
};
inline WindowDevice windowdevice_;

/// Not part of the block above, as it outlasts a suspension.
inline std::array<screen::Colour, kColourTableSize> windowPalette;

/// Null when the module cannot be loaded.
const screen::OpenGlEntries* openGlEntries();

/// Why no window of this kind can be had; nothing when one can.
std::optional<Message> windowObstacle(WindowModule module);

void nominateWindow(std::string_view name, DriverEntry driver, const WindowChoice& choice);

/// The part of SetDefaults that is the same for both.
void describeWindow();

/// Whether the device can attend to an operation at all: most need the window, which may have failed to open.
bool windowCanTake(DriverOp op);

/// Carries out the operations that both drivers treat alike, and declines the rest.
bool carryOutInWindow(DriverOp op);

}  // namespace vexo
