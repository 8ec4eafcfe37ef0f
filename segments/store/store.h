/// What the segment and input routines ask of the segment store. Coordinates are the program's, never the device's.
#pragma once

#include <cstdint>

#include "kernel/geometry/matrix.h"
#include "kernel/store/store_request.h"
#include "kernel/transform/transform.h"

namespace vexo {

/// The store hook: records what is drawn, and opens and closes segments.
void segstoredriver_(const StoreRequest& request);

/// Whether there is a store that takes requests. Ask before each operation below: it also brings the open segment up
/// to date.
[[nodiscard]] bool storeIsReady();

/// Whether the device has carried an operation out, or the store must also change the picture.
enum class DeviceDid : bool { No, Yes };

void storedelete_(int32_t selector, DeviceDid deleted);
void storerename_(int32_t number, int32_t newNumber, DeviceDid renamed);
void storeredraw_(int32_t selector);
void storereference_(int32_t selector, DeviceDid drawn);

enum class SegmentAttribute { Visibility, Sensitivity, Mark, Hue, Intensity };
/// An intensity is passed as the bits of its real.
void storeattribute_(int32_t selector, SegmentAttribute attribute, int32_t value, DeviceDid shown);

enum class CopyPlace : bool { AtCurrentPoint, InPlace };
void storecopy_(int32_t selector, CopyPlace place, DeviceDid drawn);

/// How a segment is placed: scaled and turned about its origin, which is then drawn at `position`.
struct SegmentPlacement {
  Point2 scale = {1, 1};  ///< x is 0 when the segment was last given a matrix
  float degrees = 0;
  Point2 position;
};

/// The scale factors must not be zero.
PlaneMatrix matrixOf(const SegmentPlacement& placement, Point2 origin);

// Of several segments the first is placed as asked, and the others move by as much as it does.
void storeshift_(int32_t selector, Point2 offset);
void storeshiftto_(int32_t selector, Point2 position);
void storesettransform_(int32_t selector, const SegmentPlacement& placement, DeviceDid shown);
void storesettransform_(int32_t selector, const PlaneMatrix& matrix, DeviceDid shown);

/// Overwrites the matrix that directly follows each occurrence of the tag.
void storeedit_(int32_t selector, int32_t tag, const Matrix4& matrix, MatrixUse use);

/// The number of the segment that shows within `aperture` of a point in transformed coordinates, or -1.
int32_t segmenthittest_(Point2 point, float aperture);

/// Lets the user move the segment of vfeven_ with the cursor. Sets vexo10_.ival to 4 when a key dropped it and to 0
/// otherwise, and leaves the cursor's answer in vfeven_, in device units.
void storedrag_();

}  // namespace vexo
