/// The fixture of the 3D tests: a recording device, a message catcher, and a store that only listens.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/store/store_request.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {

using Ints = std::vector<int32_t>;
using Reals = std::vector<float>;

inline testing::AssertionResult near(Point3 p, Point3 q, double tolerance = 1e-3) {
  if (std::hypot(p.x - q.x, p.y - q.y, p.z - q.z) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << q.x << ", " << q.y
                                     << ", " << q.z << ")";
}

inline Point3 pointOf(VPoint3D p) { return {p.x, p.y, p.z}; }

/// Where a user point shows.
inline Point3 imageOf(Point3 p) {
  VPoint3D image;
  float w = 0;
  vTransformHomogPoint3D(p.x, p.y, p.z, &image, &w);
  return pointOf(image) / w;
}

/// Keeps the requests that a segment store would be sent while it lives.
struct ListeningStore {
  struct Request {
    StoreOp op;
    int32_t value;
    Ints ints;
    Reals reals;
  };
  static inline std::vector<Request> requests;

  static void keep(const StoreRequest& r) {
    requests.push_back({r.op, r.value, {r.ints.begin(), r.ints.end()}, {r.reals.begin(), r.reals.end()}});
  }
  static std::vector<StoreOp> ops() {
    std::vector<StoreOp> all;
    for (const Request& request : requests) all.push_back(request.op);
    return all;
  }

  ScopedValue<StoreHook> hook{storehook_, keep};
  ScopedValue<StoreKind> kind{segstorestate_.kind, StoreKind::Memory};
};

template <DeviceKind kKind>
class Space : public testing::Test {
 protected:
  Space() { device.start(); }
  ~Space() override { EXPECT_EQ(messages.take(), Reports{}); }

  MessageCatcher messages;
  RecordingDevice device{kKind};
};
using FlatDevice = Space<DeviceKind::Filling>;
using Device3D = Space<DeviceKind::Full3D>;

}  // namespace vexo::test
