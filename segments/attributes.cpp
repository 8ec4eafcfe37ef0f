// The routines for the attributes of segments, for hits and for groups.

#include <algorithm>
#include <bit>

#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/segment_numbers.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/colour_state.h"
#include "segments/selectors.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

/// The device's operand must be set.
void changeAttribute(DriverOp op, SegmentAttribute attribute, int32_t selector, int32_t value) {
  // The device is asked first because its answer is stored with the new value. The store is
  // updated whether or not the device made the change.
  const DeviceDid shown = askDevice(op, selector);
  if (storeIsReady()) storeattribute_(selector, attribute, value, shown);
}

void setIntegerAttribute(DriverOp op, SegmentAttribute attribute, int32_t selector, int32_t value) {
  if (!checkSelector(selector)) return;
  // The integer operand for the device; picint_ uses rval instead and so calls changeAttribute
  // itself.
  vexo10_.ipar1 = value;
  changeAttribute(op, attribute, selector, value);
}

// The numbers are returned to the program by picenq_.
enum class SegmentKind : int32_t { None = 0, Segment = 1, Group = 2 };

// The defaults are the answer for a segment that does not exist.
struct SegmentAttributes {
  SegmentKind kind = SegmentKind::None;
  int32_t visible = 0;
  int32_t sensitive = 0;
  int32_t marked = 0;
  Point2 position;
  float degrees = 0;
};

// A zero in the first integer means that the device has no such segment. The position comes in
// device units and is converted here.
SegmentAttributes deviceAnswer() {
  const auto& [ints, reals] = drivervalues_;
  if (ints[0] == 0) return {};
  return {SegmentKind::Segment, ints[1], ints[2], ints[3], devicetouser_({reals[0], reals[1]}), reals[2]};
}

// Answers from the first stored header that the selector matches. Its position is passed on
// without conversion, unlike the device's.
SegmentAttributes storeenquire_(int32_t selector) {
  const std::optional<SegmentHeader> header = firstStoredHeader(selector);
  if (!header) return {};
  return {SegmentKind::Segment, header->visible, header->sensitive, header->marked, header->placement.position};
}

// A single segment is looked up in the store only when the device does not answer. A group never
// goes to the device: it takes the attributes of its first stored segment, and is reported as a
// Group with zeros even when none is stored.
SegmentAttributes attributesOf(int32_t number) {
  if (!isGroup(number)) {
    return askDevice(DriverOp::SegmentEnquire, number) == DeviceDid::Yes ? deviceAnswer() : storeenquire_(number);
  }
  SegmentAttributes first = storeenquire_(number);
  first.kind = SegmentKind::Group;
  return first;
}

// Both ends of the range belong to it.
bool isGroupNumber(int32_t number) { return number >= seggroups_.lowestNumber && number <= seggroups_.highestNumber; }

// Also finds an unused slot when given kFreeGroupSlot. The pointer leads into seggroups_, so
// writing through it changes the group itself.
SegmentGroup* slotOf(int32_t group) {
  const auto slot = std::ranges::find(seggroups_.slots, group, &SegmentGroup::number);
  return slot == seggroups_.slots.end() ? nullptr : &*slot;
}

}  // namespace

void picvis_(const int* selector, const int* visible) {
  vexosc_(RoutineClass::NoSegment, "vSetSegVis");
  // Any nonzero flag is stored and sent as 1.
  setIntegerAttribute(DriverOp::SegmentVisibility, SegmentAttribute::Visibility, *selector, *visible != 0);
}

void picsen_(const int* selector, const int* sensitive) {
  vexosc_(RoutineClass::Picture, "vSetSegHit");
  setIntegerAttribute(DriverOp::SegmentSensitivity, SegmentAttribute::Sensitivity, *selector, *sensitive != 0);
}

void picmar_(const int* selector, const int* marked) {
  vexosc_(RoutineClass::NoSegment, "vMarkSeg");
  setIntegerAttribute(DriverOp::SegmentMark, SegmentAttribute::Mark, *selector, *marked != 0);
}

void pichue_(const int* selector, const int* hue) {
  vexosc_(RoutineClass::NoSegment, "PICHUE");
  setIntegerAttribute(DriverOp::SegmentHue, SegmentAttribute::Hue, *selector, absOrWarn(*hue, Message::NegativeHue));
}

void picint_(const int* selector, const float* intensity) {
  vexosc_(RoutineClass::NoSegment, "PICINT");
  if (!checkSelector(*selector)) return;
  // A NaN fails the comparison and becomes 0, like any negative value; 1.5 becomes 1. The test
  // below warns when clamping has changed the value noticeably.
  const float clamped = *intensity > 0 ? std::min(*intensity, 1.0f) : 0;
  if (notnearlyequal_(clamped, *intensity)) warn(Message::BadIntensity);
  vexo10_.rval = clamped;
  // The store takes an integer, so the bits of the float are passed unchanged. A numeric
  // conversion would turn 0.5 into 0.
  changeAttribute(DriverOp::SegmentIntensity, SegmentAttribute::Intensity, *selector, std::bit_cast<int32_t>(clamped));
}

void sdfmar_(const int* colour) {
  vexosc_(RoutineClass::NominatedDevice, "vSetSegMarkColour");
  // A refused colour leaves both mark colours as they were.
  if (*colour < 0 || *colour > vexo46_.colourCount) return vexoer_(Message::BadMarkColour);
  segdrawmode_.markColour = segdrawmode_.chosenMarkColour = *colour;
}

void picenq_(const int* segment, int* kind, int* visible, int* sensitive, int* marked, float* x, float* y,
             float* degrees) {
  // With segments disabled the routine returns before writing any output, so the caller's
  // variables keep their old contents.
  if (!segmentsEnabled()) return;
  vexosc_(RoutineClass::Picture, "vEnqSegAttribs");
  // A number out of range yields the same answer as a missing segment: kind 0 and zeros
  // throughout.
  const SegmentAttributes found = checkSegmentInRange(*segment) ? attributesOf(*segment) : SegmentAttributes{};
  *kind = codeOf(found.kind);
  *visible = found.visible;
  *sensitive = found.sensitive;
  *marked = found.marked;
  *x = found.position.x;
  *y = found.position.y;
  *degrees = found.degrees;
}

void pichit_(int* segment, const float* x, const float* y, const float* aperture) {
  if (!segmentsEnabled()) return;
  vexosc_(RoutineClass::NoSegment, "vEnqSegHit");
  *segment = -1;
  // A zero aperture can hit nothing, so the answer stays -1 and neither the device nor the store
  // is asked.
  if (nearlyequal_(*aperture, 0)) return;
  const float reach = absOrWarn(*aperture, Message::NegativeAperture);
  // The device gets the point and the reach in its own units, while the store's hit test below
  // takes them in user units. When the device answers Yes its result is final, and the store is
  // not searched.
  setSegmentPosition(usertodevice_({*x, *y}));
  vexo10_.rval = lengthtodevice_(reach);
  if (askDevice(DriverOp::SegmentHit, -1) == DeviceDid::Yes) {
    *segment = vexo10_.ival;
  } else if (storeIsReady()) {
    *segment = segmenthittest_({*x, *y}, reach);
  }
}

void ranggp_(const int* first, const int* last) {
  vexosc_(RoutineClass::OpenDevice, "vDefineGroupRange");
  if (!segmentsEnabled() || !checkSegmentInRange(*first) || !checkSegmentInRange(*last)) return;
  if (*first > *last) return vexoer_(Message::GroupRangeReversed);
  // Replacing the whole record also drops every group defined under the earlier range. Equal ends
  // are accepted and allow one group number.
  seggroups_ = {.lowestNumber = *first, .highestNumber = *last};
}

void picfgp_(const int* group, const int* first, const int* last) {
  vexosc_(RoutineClass::OpenDevice, "vDefineSegGroup");
  if (!segmentsEnabled()) return;
  if (!isGroupNumber(*group)) return vexoer_(Message::BadGroupNumber);
  if (!checkSegmentInRange(*first) || !checkSegmentInRange(*last)) return;
  if (*last < *first) return vexoer_(Message::GroupEndsReversed);
  // The group's own slot is sought before a free one, so that defining a group again replaces it.
  // Taking a free slot first could leave one number in two slots.
  SegmentGroup* slot = slotOf(*group);
  if (!slot) slot = slotOf(kFreeGroupSlot);
  if (!slot) return vexoer_(Message::TooManyGroups);
  *slot = {*group, {*first, *last}};
}

void picdgp_(const int* group) {
  vexosc_(RoutineClass::OpenDevice, "vRemoveSegGroup");
  // This removes all groups but keeps the range of group numbers. Below, a number in the range
  // that has no slot is ignored silently.
  if (*group == -1) {
    seggroups_.slots = {};
  } else if (!isGroupNumber(*group)) {
    warn(Message::BadGroupNumber);
  } else if (SegmentGroup* slot = slotOf(*group)) {
    *slot = {};
  }
}

void grpenq_(const int* group, int* first, int* last) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqSegGroup");
  const SegmentRange range = findsegmentgroup_(*group);
  *first = range.first;
  *last = range.last;
}
