/// Calling the device: the hook slots, the driver call and the steps of a nomination.
#pragma once

#include <span>
#include <string_view>

#include "kernel/device/driver_op.h"
#include "kernel/state/device_block.h"
#include "kernel/state/driver_call.h"

namespace vexo {

/// A driver reads vexo10_.opcode and the operands, and sets vexo10_.done on every call.
using DriverEntry = void (*)();
using NominateHook = void (*)(DriverEntry);

inline NominateHook nominatehook_ = nullptr;    ///< receives every nominated driver
inline DriverEntry currentdriver_ = nullptr;    ///< where driver calls go; the trace can stand here
inline DriverEntry installeddriver_ = nullptr;  ///< the nominated device's driver
inline DriverEntry seconddriver_ = nullptr;     ///< a second level behind that driver

inline void setnominatehook_(NominateHook hook) { nominatehook_ = hook; }
inline void setcurrentdriver_(DriverEntry entry) { currentdriver_ = entry; }
inline void setinstalleddriver_(DriverEntry entry) { installeddriver_ = entry; }
inline void setseconddriver_(DriverEntry entry) { seconddriver_ = entry; }

void calldriver_();
void callinstalleddriver_();
void callseconddriver_();
void forwarddriver_();

/// Sends every driver call to `entry` from now on; devices nominated later are installed behind it.
void installFrontDriver(DriverEntry entry);

/// A thin, solid, level line in device coordinates.
struct DeviceRow {
  float from;
  float to;
  float y;
};

/// A solid fill is hundreds of rows, each cheaper to paint than to send. A driver may set this after
/// nominatedriver_ to take them in batches; it must draw just what a MoveTo and a SolidLineTo for each would.
inline void (*rowPainter)(std::span<const DeviceRow> rows) = nullptr;

/// Draws the rows in order. A trace always sees them as moves and lines.
void sendRows(std::span<const DeviceRow> rows, float z);

/// True while a driver is running.
bool inDriverCall();

/// Asks the device for an operation whose operands are set; false when it declines.
/// A few operations carry a code of their own in icode.
inline bool offer(DriverOp op, int32_t icode) {
  vexo10_.opcode = op;
  drivercall_.icode = icode;
  vexo10_.done = false;
  calldriver_();
  return vexo10_.done;
}
inline bool offer(DriverOp op, TransferStage stage) { return offer(op, codeOf(stage)); }
[[nodiscard]] inline bool offer(DriverOp op) { return offer(op, codeOf(op)); }

/// Sends an operation that has no fallback.
inline void send(DriverOp op) { offer(op, codeOf(op)); }

/// Sets the point operand.
inline void setDevicePoint(Point2 p, float z) {
  vexo10_.xpos = p.x;
  vexo10_.ypos = p.y;
  vexo10_.zpos = z;
}
inline Point2 devicePoint() { return {vexo10_.xpos, vexo10_.ypos}; }

/// The text operand of StringCharacters and StringLength.
inline std::string_view stringOperand() { return drivertext_.range(vexo10_.ipar1, vexo10_.ipar2); }
inline void setStringOperand(std::string_view text) {
  vexo10_.ipar1 = 1;
  vexo10_.ipar2 = drivertext_.assign(text);
}
/// The title operand of InitialiseDevice, DeviceTitle and AuxOpen.
inline std::string_view titleOperand() { return drivertext_.range(1, drivercall_.naux2); }

// A nomination is these three in turn. The first ends the open device, so a driver's own state is set after it.
void nominatedevice_(std::string_view name);
void nominatedriver_(DriverEntry entry);
void setupdevice_();

/// The whole nomination, for a driver that has nothing to prepare between the steps.
void nominate(std::string_view name, DriverEntry entry);

}  // namespace vexo
