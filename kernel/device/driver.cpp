/*
 * Routes driver calls through the replaceable slots of driver.h and tracks whether a driver is
 * running. An empty current slot is reported on stderr; the other slots are skipped quietly when
 * empty.
 */
#include "kernel/device/driver.h"

#include <cstdio>

#include "kernel/state/scoped.h"

namespace vexo {
namespace {

bool driverRunning = false;

}  // namespace

void calldriver_() {
  if (currentdriver_ == nullptr) {
    std::fputs("VEXO error 1 . \n", stderr);
    return;
  }
  const ScopedValue running(driverRunning, true);
  currentdriver_();
}

void callinstalleddriver_() {
  if (installeddriver_ != nullptr) installeddriver_();
}

void callseconddriver_() {
  if (seconddriver_ != nullptr) seconddriver_();
}

void forwarddriver_() { callinstalleddriver_(); }

bool inDriverCall() { return driverRunning; }

void sendRows(std::span<const DeviceRow> rows, float z) {
  if (rows.empty()) return;
  vexo10_.segopen = false;
  // Batches are painted directly only while forwarddriver_ itself is the front driver, since any
  // other one must see each call.
  if (rowPainter != nullptr && currentdriver_ == forwarddriver_) {
    const ScopedValue running(driverRunning, true);
    return rowPainter(rows);
  }
  DriverOp line = DriverOp::LineTo;  // until the device declines it
  for (const auto [from, to, y] : rows) {
    setDevicePoint({from, y}, z);
    send(DriverOp::MoveTo);
    setDevicePoint({to, y}, z);
    // After one refusal the remaining rows go straight to SolidLineTo, whose own result is
    // ignored.
    if (offer(line) || line == DriverOp::SolidLineTo) continue;
    line = DriverOp::SolidLineTo;
    setDevicePoint({to, y}, z);
    send(line);
  }
}

void nominatedriver_(DriverEntry entry) {
  // Cleared first, so that the last device's painter never receives the new device's rows.
  rowPainter = nullptr;
  (nominatehook_ != nullptr ? nominatehook_ : setcurrentdriver_)(entry);
}

void installFrontDriver(DriverEntry entry) {
  setcurrentdriver_(entry);
  setnominatehook_(setinstalleddriver_);
}

}  // namespace vexo
