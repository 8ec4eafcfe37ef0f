// Replaying a saved drawing: finding its segments, checking each command against its place, and starting frames.

#include <utility>

#include "devices/vector/savedrawing/files.h"
#include "devices/vector/savedrawing/player.h"
#include "kernel/frame/entry_check.h"
#include "kernel/state/device_description.h"
#include "kernel/state/segment_state.h"
#include "kernel/stroke/stages.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

namespace vexo::savedrawing {
namespace {

struct Request {
  FileType replayAs;
  int32_t segment;  ///< negative for all
  MapMode mapMode;
  bool takesPaper;
};

/// Whether a command that may not stand here belongs to another level of the format.
bool isUnsupported(Code code, Place place, int32_t level) {
  // Chosen by example: C6 in the body of a level 0 file is unsupported, while C5 there is only
  // misplaced.
  const char digit = digitOf(code);
  switch (letterOf(code)) {
    case 'C': return place != kInHeader && level == 0 && digit >= '6';
    case 'D': return place != kBetweenSegments && digit == '9';
    case 'F': return place == kInBody && level == 0 && (digit == '2' || (digit >= '4' && digit <= '7'));
    case 'G': return place != kBetweenSegments && level == 0 && digit <= '3';
    default: return false;
  }
}

/// The error for a command that may not stand at this place in this file.
std::optional<Message> objectionTo(Code code, Place place, const DrawingFile& file) {
  // A code with no entry has a null form. The levels are a bit mask: for a file of level 2, bit 2
  // is shifted down and tested.
  const CommandForm* form = formOf(code);
  // Turns on the type of the file itself, not on what it is replayed as. The range test needs the
  // codes from SegmentVisibility to SegmentSensitivity to stay consecutive.
  const bool barredFromPictures =
      code == Code::DefinePen || code == Code::EndPen ||
      (place != kInBody && code >= Code::SegmentVisibility && code <= Code::SegmentSensitivity);
  const bool fits = form && (form->places & place) && (form->levels >> file.level & 1);
  if (fits && !(barredFromPictures && file.type == FileType::Picture)) return std::nullopt;
  if (code == Code::EndSegment || code == Code::EndHeader) return Message::DrawingSegmentBroken;
  return isUnsupported(code, place, file.level) ? Message::DrawingCommandUnsupported : Message::DrawingCommandMisplaced;
}

void clearFrame(bool keepSegments) {
  vexosc_(RoutineClass::NewPicture);
  framecontrol_.clearPending = true;
  framecontrol_.keepSegments = keepSegments;
}

void openSegment(const SegmentStart& start) {
  // A device without numbered segments still gets the drawing.
  vexo10_.segnum = vexo08_.highestSegment > 0 ? start.number : kImplicitSegment;
  // Extending is also the fallback: where highestSegment is 0, even a segment that the file begins
  // is sent as SegmentExtend.
  const bool begins = start.code == Code::BeginSegment && vexo10_.segnum != kImplicitSegment;
  vexo10_.segcode = begins ? DriverOp::SegmentBegin : DriverOp::SegmentExtend;
  vexosc_(RoutineClass::SegmentOpening);
}

/// Each step returns false after an error that ends the replay.
class Replay {
 public:
  Replay(DrawingFile& file, const Request& request)
      : file_(file), request_(request), tokens_(file.input), player_(tokens_, request.replayAs) {
    if (fitsArea(request.mapMode)) untransformed_.emplace();
  }

  bool run() { return request_.segment < 0 ? replayAll() : replayOne(); }

 private:
  bool asPicture() const { return request_.replayAs == FileType::Picture; }

  bool replayAll() {
    while (asPicture() || interpretcommands_(kBetweenSegments)) {
      const std::optional<SegmentStart> start = nextSegment();
      if (!start) return false;
      // Waits until the next start has been read, but comes before the test for the end, so a new
      // picture asked for after the last segment still clears the frame.
      if (std::exchange(newPicturePending_, false)) clearFrame(false);
      if (file_.atEnd) return true;
      if (!replaySegment(*start)) return false;
    }
    return false;
  }

  /// Searches from where the file stands, once round.
  bool replayOne() {
    // From position 3 the search tries segments 4, 5 and so on to the end, rewinds, then tries 1
    // to 3 and gives up on reaching 3 again. From 0 it counts as rewound already, so the first end
    // of the drawing finishes it. This needs rewinding to set the position back to 0.
    const int64_t searchStart = file_.position;
    bool rewound = searchStart == 0;
    while (const std::optional<SegmentStart> start = nextSegment()) {
      if (!file_.atEnd && start->number == request_.segment) return replaySegment(*start);
      if (file_.atEnd ? std::exchange(rewound, true) : file_.position == searchStart) {
        return file_.fault(Message::SegmentNotInDrawing);
      }
      if (file_.atEnd && !rewinddrawingfile_(file_)) break;
    }
    return false;
  }

  std::optional<SegmentStart> nextSegment() {
    const std::optional<SegmentStart> start = file_.input.passMarker() ? tokens_.readSegmentStart() : std::nullopt;
    if (!start) file_.fault(Message::BadDrawingSegmentStart);
    ++file_.position;
    file_.atEnd = start && start->code == Code::EndOfDrawing;
    return start;
  }

  bool replaySegment(const SegmentStart& start) {
    const std::optional<DrawingArea> area = tokens_.readDrawingArea();
    if (!area) return file_.fault(Message::BadDrawingSegmentStart);
    // Has to precede the Picture stage, so that the device does not open on other paper.
    if (request_.takesPaper) takePaper(*area);
    vexosc_(RoutineClass::Picture);
    player_.setMapping(mappingOf(*area, request_.mapMode));
    if ((asPicture() && !skipHeaderAttributes()) || !interpretcommands_(kInHeader)) return false;

    // A picture replayed while a segment is open adds to that segment and leaves it open. A
    // drawing opens and closes segments of its own.
    const bool ownSegment = !asPicture() || !segmentWasOpen_;
    if (ownSegment) openSegment(start);
    const bool complete = interpretcommands_(kInBody);
    // Done whether or not the body was complete, so that an error still leaves the string ended,
    // the dashes selected again and the segment closed.
    player_.endText();
    player_.resumeDashes();
    if (ownSegment) vexosc_(RoutineClass::SegmentClosing);
    return complete;
  }

  /// New paper is a new frame, so segments that share their paper take it once. A device that has not been opened
  /// yet opens on it, with no frame before it, and a picture that has ended already starts its next frame on it.
  void takePaper(const DrawingArea& area) {
    const std::pair paper = {sizeOf(area), area.paperMode};
    // Empty at first, the member equals no paper, so the first segment takes its own. For papers
    // A, A, B the lines below run for the first and the third segment.
    if (std::exchange(paperTaken_, paper) == paper) return;
    if (vexo10_.libstate > LibraryState::DeviceOpen) vexosc_(RoutineClass::NewPicture);
    vexo10_.paperwid = paper.first.x;
    vexo10_.paperhgt = paper.first.y;
    vexo10_.areatype = paper.second;
    framecontrol_.newFramePending = true;
  }

  // Passes over everything up to the first B, from which interpretcommands_ reads on. G3 in a
  // level 0 drawing ends the replay instead. If the input runs out, the fault is left to
  // interpretcommands_.
  bool skipHeaderAttributes() {
    Input& input = file_.input;
    const bool oldDrawing = file_.type == FileType::Drawing && file_.level == 0;
    while (input.peek() >= 0 && input.peek() != 'B') {
      if (input.take() == 'G' && oldDrawing && input.peek() == '3') {
        return fault(Message::DrawingCommandUnsupported, kInHeader);
      }
    }
    return true;
  }

  /// Up to the command or marker that ends the place.
  bool interpretcommands_(Place place) {
    while (file_.input.peek() != kMarker) {
      const std::optional<Code> code = tokens_.readCode();
      if (!code) return fault(Message::NotADrawingCommand, place);
      // Must come before the fields are read: it turns away codes with no form, and the form is
      // dereferenced below.
      if (const std::optional<Message> error = objectionTo(*code, place, file_)) return fault(*error, place);
      const bool isArc = code == Code::ArcAnticlockwise || code == Code::ArcClockwise;
      if (isArc && !player_.hasArcCentre()) return fault(Message::DrawingCommandMisplaced, place);

      const bool wellFormed = tokens_.readFields(*formOf(*code));
      // Tested ahead of wellFormed, so that failed input ends the replay and is not passed over as
      // one bad command.
      if (file_.input.failed()) return false;
      if (code == Code::EndHeader) return true;
      if (code == Code::EndSegment) {
        return (wellFormed && tokens_.recordCountAgrees()) || fault(Message::DrawingSegmentBroken, place);
      }
      if (wellFormed && perform(*code)) continue;
      // A command with bad fields or unusable values costs only itself: it is reported, and
      // reading goes on at the next class letter.
      file_.fault(Message::FileDataUnreadable);
      tokens_.skipToCommand();
    }
    // Between segments a marker is the ordinary end. In a header or body it means that the segment
    // broke off, since EndHeader and EndSegment return from inside the loop.
    return place == kBetweenSegments || fault(Message::DrawingSegmentBroken, place);
  }

  bool perform(Code code) {
    if (letterOf(code) != 'B') return player_.perform(code);
    // Each B command that gets here sets the flag afresh, so a NewDrawing straight after a
    // NewPicture cancels the waiting clear and does its own, which keeps the segments.
    newPicturePending_ = code == Code::NewPicture;
    if (code == Code::NewDrawing) {
      clearFrame(true);
      vexosc_(RoutineClass::Picture);
    }
    return true;
  }

  bool fault(Message error, Place place) const {
    file_.fault(error);
    if (place == kBetweenSegments) return file_.fault(Message::BetweenDrawingSegments);
    return file_.fault(place == kInHeader ? Message::InDrawingSegmentHeader : Message::InDrawingSegmentBody);
  }

  DrawingFile& file_;
  Request request_;
  // Sampled once, before the replay opens a segment, so that its own segments do not count.
  bool segmentWasOpen_ = vexo10_.libstate == LibraryState::SegmentOpen;
  // Declared before player_, which is constructed from it and keeps a reference to it.
  Tokenizer tokens_;
  Player player_;
  RangeWarningsOnce quietLimits_;
  std::optional<TransformOff> untransformed_;
  std::optional<std::pair<Point2, int32_t>> paperTaken_;
  bool newPicturePending_ = false;
};

void replay(int32_t channel, const Request& request) {
  const StartAt start = request.segment < 0 ? StartAt::Top : StartAt::WhereItStands;
  DrawingFile* file = selectdrawingfile_(channel, start, request.replayAs);
  // A failed run, even for a segment that was not found, makes the file forgotten. The temporary
  // Replay ends with the condition, so its reference to the file is gone by then.
  if (file && !Replay(*file, request).run()) drawingfileforget_(*file);
}

}  // namespace
}  // namespace vexo::savedrawing

using namespace vexo;
using namespace vexo::savedrawing;

void getdra_(const int* channel, const int* segment, const int* mapMode, const int* paperMode) {
  // The drawing's paper must reach a device before it opens, or the device has a picture on the paper before.
  vexosc_(*paperMode != 0 ? RoutineClass::NominatedDevice : RoutineClass::Picture, "vGetDrawing");
  replay(*channel, {FileType::Drawing, *segment, MapMode{*mapMode}, *paperMode != 0});
}

void getpic_(const int* channel, const int* segment) {
  vexosc_(RoutineClass::Picture, "vGetPicture");
  replay(*channel, {FileType::Picture, *segment, MapMode::WritersUnits, false});
}

void getend_() {
  vexosc_(RoutineClass::NominatedDevice, "vCloseSavdraFile");
  forgetDrawingFiles();
}
