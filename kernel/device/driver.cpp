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

void nominatedriver_(DriverEntry entry) { (nominatehook_ != nullptr ? nominatehook_ : setcurrentdriver_)(entry); }

void installFrontDriver(DriverEntry entry) {
  setcurrentdriver_(entry);
  setnominatehook_(setinstalleddriver_);
}

}  // namespace vexo
