/*
 * Replays segments record by record: next carries out those that change transformations or text
 * attributes and returns the others to its caller. The constructor saves the program's state,
 * enter or enterReference pushes the first level, and the destructor restores what was saved. Each
 * reference adds a level with its waiting segments and the state they all start from, and advance
 * moves between them. Changes to the matrices end in transformChanged, which tells the device only
 * in a walk that draws.
 */
#include "segments/store/walk.h"

#include "draw2d/text/attribute_changes.h"
#include "draw2d/text/text_records.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/font_state.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/text/text.h"
#include "kernel/transform/view.h"

namespace vexo {
namespace {

void applyCharacterRecord(const Record& record) {
  // The count packs two numbers: 3 * kKindsInCount + k stands for item k with mode 3.
  const int32_t mode = record.count / kKindsInCount;
  CharacterSnapshot characters = record.patched(liveCharacters());
  switch (static_cast<CharacterItem>(record.count % kKindsInCount)) {
    // The mode is itself packed, a number and a flag: 5 gives 2 and true, 4 gives 2 and false.
    case CharacterItem::HardwareSize: return setuphardwarechars_(mode / 2, mode % 2 != 0, false);
    case CharacterItem::All:
    case CharacterItem::EscapeChar: return apply(characters);
    case CharacterItem::Mode: characters.requestedMode = mode; break;
    case CharacterItem::TransformMode: characters.transformed = mode; break;
    default: break;
  }
  characters.state = codeOf(CharState::Changed);
  apply(characters);
}

void sendTransforms() {
  DeviceDelegation& device = devicedelegation_;
  // All three are flagged, since sending the pending items would otherwise pass over a matrix that
  // has changed.
  device.viewPending = device.globalMatrixPending = device.segmentMatrixPending = true;
  sendviewingstate_(ViewingItems::Pending);
}

}  // namespace

SegmentWalk::SegmentWalk(Purpose purpose) : purpose_(purpose), program_(save()) {}

SegmentWalk::~SegmentWalk() {
  // The program's own colour must go out, not the one that erases or marks.
  const ScopedValue mode(segdrawmode_.mode, SegmentDrawMode::Normal);
  restore(program_);
}

void SegmentWalk::enter(int32_t segment, const SegmentHeader& header) {
  apply(header.view);
  transforms_.current = header.current;
  transforms_.segment = matrixFromPlane(header.matrix);
  transformChanged();
  applyTextAttributes(header.attributes);
  // The snapshot has no flag for a text block, so an origin other than zero stands for one.
  if (header.attributes.textBlock.origin != Point2{}) {
    fontstate_.textblock = true;
    fontstate_.blockfrompen = false;
  }
  // This level has no caller state: nothing is restored at its end, and a switch in its first
  // record is obeyed.
  levels_.push_back({segment, RecordReader(segment)});
}

void SegmentWalk::enterReference(int32_t selector) {
  if (!vexo10_.transon) switchOff();
  // A level without a reader, there so that advance finds the open segment on the stack and
  // refuses a reference back to it.
  levels_.push_back({.segment = segstorestate_.header.openSegment});
  follow(selector);
}

const Record* SegmentWalk::next() {
  while (!levels_.empty()) {
    // Fetched again in each round, because carryOut may push a level and so move the elements of
    // levels_.
    std::optional<RecordReader>& reader = levels_.back().reader;
    if (!reader || !reader->nextOrReport(record_)) {
      advance();
    } else if (!carryOut(record_)) {
      return &record_;
    }
  }
  return nullptr;
}

void SegmentWalk::follow(int32_t selector) {
  std::vector<int32_t> segments = segmentselect_(selector);
  // Taken from the back later, so segments 3, 5, 8 wait as 8, 5, 3 and 3 is drawn first.
  std::ranges::reverse(segments);
  // The level starts without a reader, which makes next call advance to open the first segment.
  levels_.push_back({.waiting = std::move(segments), .caller = save()});
}

/// Goes on from the end of a segment: to the next one of its reference, or back to the segment that made that.
void SegmentWalk::advance() {
  Level& level = levels_.back();
  // Skipped on the first call, when no segment has run yet. After the last one it gives the
  // referring segment its own state back.
  if (level.reader && level.caller) restore(*level.caller);
  level.reader.reset();
  // Cleared before the test below, so that a segment selected twice in a row is not taken for one
  // that refers to itself.
  level.segment = 0;
  if (level.waiting.empty()) return levels_.pop_back();

  const int32_t segment = level.waiting.back();
  level.waiting.pop_back();
  // If A refers to B and B to A, the inner A is skipped with a warning; the level stays without a
  // reader, so next goes on to the segment after it.
  if (std::ranges::count(levels_, segment, &Level::segment) > 0) return warn(Message::RecursiveReference);
  level.segment = segment;
  level.reader.emplace(segment);
}

bool SegmentWalk::carryOut(const Record& record) {
  switch (record.type) {
    case RecordType::Reference: follow(Operands(record).take()); break;
    case RecordType::Matrix: applyMatrix(record); break;
    case RecordType::Characters: applyCharacterRecord(record); break;
    case RecordType::Font: apply(record.patched(liveFont())); break;
    case RecordType::TextBlock:
      apply(record.patched(liveTextBlock()));
      if (record.count == codeOf(TextBlockItem::Origin)) {
        fontstate_.textblock = true;
        fontstate_.blockfrompen = false;
      }
      break;
    case RecordType::Switch: {
      // As the first record it is part of the state at the opening, for which a reference brings its own.
      const Level& level = levels_.back();
      const bool first = record.position == level.segment + kHeaderWords;
      // The count is the switch value plus one.
      if (!(level.caller && first && record.count == kSwitchedOff)) applySwitch(record.count - 1);
      break;
    }
    default: return false;
  }
  return true;
}

void SegmentWalk::applyMatrix(const Record& record) {
  Operands data(record);
  if (record.count == kSegmentMatrixUse) {
    // Multiplied in rather than assigned, so the placement already in force still acts on the
    // segment.
    transforms_.segment = transforms_.segment * matrixFromPlane(data.take<PlaneMatrix>());
  } else if (record.count == codeOf(MatrixUse::Keep)) {
    // Nothing has changed yet, so the composite need not be computed again.
    return kept_.push_back(transforms_.current);
  } else {
    // Brings back a transformation that was set aside; the matrix would otherwise combine with the
    // identity left in its place.
    switchOn();
    auto matrix = data.take<Matrix4>();
    // With nothing kept, the matrix in the record itself is used.
    if (record.count == codeOf(MatrixUse::Restore) && !kept_.empty()) {
      matrix = kept_.back();
      kept_.pop_back();
    }
    transforms_.current =
        record.count == codeOf(MatrixUse::Combine) ? combinedInOrder(transforms_.current, matrix) : matrix;
  }
  transformChanged();
}

void SegmentWalk::applySwitch(int32_t value) {
  constexpr int32_t kBareSwitchValues = 4;
  auto code = static_cast<TransformSwitch>(value - kRecordedSwitchBase);
  // Small values are plain switches: 0 is off and 1 to 3 are on. Larger ones are a TransformSwitch
  // code above kRecordedSwitchBase.
  if (value < kBareSwitchValues) code = value > 0 ? TransformSwitch::On : TransformSwitch::Off;

  switchOn();
  if (code < TransformSwitch::Off || code == TransformSwitch::Restart) transforms_.current = {};
  if (code < TransformSwitch::Off) defaultview_(TellDevice::No);
  if (code == TransformSwitch::View) viewmatrix_(TellDevice::No);
  if (code <= TransformSwitch::Off) switchOff();
  transformChanged();
}

void SegmentWalk::switchOn() {
  if (!parked_) return;
  // The segment matrix may have changed while the rest was set aside, so the present one is kept.
  parked_->terms.segment = transforms_.segment;
  transforms_ = parked_->terms;
  viewstate_ = parked_->view;
  parked_.reset();
}

void SegmentWalk::switchOff() {
  // Overwrites whatever is parked, so a caller must have called switchOn or be starting a new
  // walk.
  parked_ = {transforms_, viewstate_};
  transforms_.current = {};
  defaultview_(TellDevice::No);
}

void SegmentWalk::transformChanged() {
  compositematrix_();
  // Follows from the composite and not from the switch, so a segment matrix acts even while the
  // drawing's transformation is off.
  vexo10_.transon = vexo10_.transdim != TransformDimension::Identity;
  if (purpose_ == Purpose::Draw) sendTransforms();
}

DrawingState SegmentWalk::save() const {
  return {.attributes = liveAttributes(),
          .inTextBlock = fontstate_.textblock,
          .blockFromPen = fontstate_.blockfrompen,
          .softwareFill = hatchstyles_.softwareFill,
          .transforms = transforms_,
          .view = viewstate_,
          .transformOn = vexo10_.transon,
          .parked = parked_,
          .userPoint = vexo10_.ucur,
          .transformedPoint = vexo10_.tcur,
          .homogeneousPoint = clipstate_.lastPoint,
          .originPending = vexo10_.segopen};
}

void SegmentWalk::restore(const DrawingState& state) {
  transforms_ = state.transforms;
  viewstate_ = state.view;
  parked_ = state.parked;
  compositematrix_();
  // Put back as saved, after the composite is computed, and not derived from it as
  // transformChanged does.
  vexo10_.transon = state.transformOn;
  vexo10_.ucur = state.userPoint;
  vexo10_.tcur = state.transformedPoint;
  clipstate_.lastPoint = state.homogeneousPoint;
  applyTextAttributes(state.attributes);
  fontstate_.textblock = state.inTextBlock;
  fontstate_.blockfrompen = state.blockFromPen;
  // The records that carryOut handles leave line style and materials alone, so a walk that only
  // looks has no more to undo.
  if (purpose_ == Purpose::Look) return;

  sendTransforms();
  if (state.attributes.line != liveLine()) apply(state.attributes.line);
  apply(state.attributes.materials);
  hatchstyles_.softwareFill = state.softwareFill;
  vexo10_.segopen = state.originPending;
  // The replay has moved the device's pen, so the next line must begin with a move.
  vexo10_.movepending = MovePending::Yes;
}

}  // namespace vexo
