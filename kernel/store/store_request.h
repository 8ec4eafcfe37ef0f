/// How drawing routines reach the segment store, which lies behind a hook.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kernel/geometry/point.h"
#include "kernel/state/scoped.h"
#include "kernel/state/segment_state.h"

namespace vexo {

template <class Point>
class BasicPolygonSet;

/// What is drawn, and the life of the open segment. The segment routines call the store directly for the rest.
enum class StoreOp : int32_t {
  Open = 1,
  Extend = 2,
  Close = 3,
  Move = 5,
  Draw = 6,
  Reference = 7,  ///< from a saved drawing: the value is the segment, ints {whether the device did it}
  Arc = 8,
  Text = 9,
  Dot = 10,
  Marker = 11,
  Attribute = 13,  ///< as Reference, with ints {whether the device did it, the DriverOp, the flag}
  NewFrame = 16,
  LineAttributes = 17,
  CharacterAttributes = 18,
  RectangleFill = 22,
  PolygonFill = 23,
  Font = 24,
  TextBlock = 25,
  TransformMode = 26,
  BrokenLine = 29,
  Facet = 30,
  Material = 31,
  FacetAttributes = 35,
  PolygonFill3D = 36,
  Tag = 38,
  Matrix = 39,
  Arc3D = 41,
  TextPlacement = 42,  ///< before a String text: the value is whether a text block is started, reals its offset
};

/// A request carries its own operands, so posting one never disturbs a driver call. Each kind of request is built in
/// one place, a record...() function beside the code that draws it.
struct StoreRequest {
  StoreOp op;
  int32_t value = 0;  ///< the operand of a request that has just one: an item, style, flag or segment
  std::span<const int32_t> ints;
  std::span<const float> reals;
  std::string_view text;
  const BasicPolygonSet<Point2>* polygons = nullptr;   ///< of PolygonFill
  const BasicPolygonSet<Point3>* polygons3 = nullptr;  ///< of PolygonFill3D
};

using StoreHook = void (*)(const StoreRequest&);

inline void nullstorehook_(const StoreRequest&) {}
inline StoreHook storehook_ = nullstorehook_;
inline void setstorehook_(StoreHook hook) { storehook_ = hook; }
inline void callstorehook_(const StoreRequest& request) { storehook_(request); }

/// Posts the request if a store is recording.
inline void record(const StoreRequest& request) {
  if (segstorestate_.recording()) callstorehook_(request);
}

/// Held while a primitive that was recorded whole is drawn, so that its strokes are not recorded again.
struct [[nodiscard]] RecordingSuppressed {
  ScopedValue<bool> flag{segstorestate_.recordingSuppressed, true};
};

}  // namespace vexo
