/// Going through a segment's records under the state that they were drawn in, and leaving the program's state as it
/// was.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kernel/state/point_workspace.h"
#include "kernel/state/polygon_workspace.h"
#include "kernel/state/transform_state.h"
#include "segments/store/directory.h"
#include "segments/store/records.h"

namespace vexo {

/// While the records have the transformation off it is set aside here, since the segment matrix must still act.
struct ParkedTransform {
  Transforms terms;
  ViewState view;
};

/// All that records can change.
struct DrawingState {
  AttributeSnapshot attributes;
  bool inTextBlock = false;
  bool blockFromPen = false;
  bool softwareFill = false;
  Transforms transforms;
  ViewState view;
  bool transformOn = false;
  std::optional<ParkedTransform> parked;
  Point3 userPoint;
  Point3 transformedPoint;
  Point4 homogeneousPoint;
  bool originPending = false;
};

/// Carries out the records of transformations and text attributes, follows references, and hands over the rest.
/// Nothing is recorded or captured while it lives.
class SegmentWalk {
 public:
  /// A walk that only looks tells the device of no transformation.
  enum class Purpose : bool { Look, Draw };

  explicit SegmentWalk(Purpose purpose);
  SegmentWalk(const SegmentWalk&) = delete;
  SegmentWalk& operator=(const SegmentWalk&) = delete;
  ~SegmentWalk();

  /// Starts on a segment, under the header's transformations, view and text attributes.
  void enter(int32_t segment, const SegmentHeader& header);
  /// Starts on a reference that the open segment makes now.
  void enterReference(int32_t selector);

  /// The record lasts until the next call; null when there are no more.
  const Record* next();

 private:
  struct Level {
    int32_t segment = 0;
    std::optional<RecordReader> reader;
    std::vector<int32_t> waiting;        ///< the rest of a reference's segments, last first
    std::optional<DrawingState> caller;  ///< what each of them starts from
  };

  void follow(int32_t selector);
  void advance();
  bool carryOut(const Record& record);
  void applyMatrix(const Record& record);
  void applySwitch(int32_t value);
  void switchOn();
  void switchOff();
  void transformChanged();
  DrawingState save() const;
  void restore(const DrawingState& state);

  RecordingSuppressed quiet_;
  ScopedValue<bool> noPolygonCapture_{polyworkspace_.captureOn, false};
  ScopedValue<PointMode> noPointCapture_{pointworkspace_.mode, PointMode::Off};
  Purpose purpose_;
  std::vector<Matrix4> kept_;  ///< by the Keep records that wait for their Restore
  std::optional<ParkedTransform> parked_;
  DrawingState program_;
  std::vector<Level> levels_;  ///< not the call stack, because references may nest to any depth
  Record record_;
};

}  // namespace vexo
