/// The entry check, which brings the library into the state that a routine needs.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

enum class RoutineClass : int32_t {
  AnyState,
  NominatedDevice,
  BeforeOpen,
  BeforePicture,
  OpenDevice,
  Picture,
  Move,
  Output,
  SegmentOpening,
  SegmentClosing,
  NewPicture,
  Nomination,
  DeviceClosing,
  LibraryClosing,
  NoSegment,
};

/// The first call of every exported routine. The name, shown in messages, is kept and not copied, so it must outlive
/// the call: pass a literal. Without one the kept name stays and no trace line is written.
void vexosc_(RoutineClass routineClass, std::string_view name = {});

}  // namespace vexo
