// Looking into a saved drawing without drawing it.

#include "devices/vector/savedrawing/files.h"
#include "devices/vector/savedrawing/image.h"
#include "kernel/frame/entry_check.h"
#include "vexo_fortran.h"

using namespace vexo;
using namespace vexo::savedrawing;

namespace {

/// A walk through a file from its top, after which the file is forgotten.
class Scan {
 public:
  explicit Scan(DrawingFile& file) : file_(file), tokens_(file.input) {}
  ~Scan() { drawingfileforget_(file_); }
  Scan(const Scan&) = delete;
  Scan& operator=(const Scan&) = delete;

  /// Nothing at the end of the drawing, or after an error.
  std::optional<SegmentStart> nextSegment() {
    // A missing marker record or an unreadable start leaves `start` empty, which is reported below
    // as a fault. Only the end-of-drawing code returns quietly, and it is tested first so that no
    // drawing area is looked for after it.
    const std::optional<SegmentStart> start = file_.input.passMarker() ? tokens_.readSegmentStart() : std::nullopt;
    if (start && start->code == Code::EndOfDrawing) return std::nullopt;
    const std::optional<DrawingArea> area = start ? tokens_.readDrawingArea() : std::nullopt;
    if (!area) {
      file_.fault(Message::BadDrawingSegmentStart);
      return std::nullopt;
    }
    area_ = *area;
    return start;
  }

  const DrawingArea& area() const { return area_; }

  /// Shows `visit` the segment's commands, and those between it and the next. False after an error.
  template <class Visit>
  bool visitCommands(Visit visit) {
    // Set at an end-of-segment command, after which more commands may follow up to the next
    // marker. A segment without that command, or whose record count disagrees, fails in the return
    // below.
    bool ended = false;
    while (file_.input.peek() >= 0) {
      const std::optional<Code> code = tokens_.readCode();
      const CommandForm* form = code ? formOf(*code) : nullptr;
      if (!form || !tokens_.readFields(*form)) {
        // A damaged command is stepped over, unless it is one that findSegment() uses, where
        // skipping it could give a wrong answer.
        if (code && isExamined(*code)) return file_.fault(Message::BadDrawingSegmentStart);
        tokens_.skipToCommand();
        continue;
      }
      if (code == Code::ImageRows && !skipImageRows(tokens_)) return file_.fault(Message::FileDataUnreadable);
      if (code == Code::EndSegment) ended = tokens_.recordCountAgrees();
      visit(*code, tokens_.fields());
    }
    return (ended && !file_.input.failed()) || file_.fault(Message::BadDrawingSegmentStart);
  }

 private:
  static bool isExamined(Code code) {
    // The range relies on the order of the enumerators: visibility, mark and sensitivity are C3,
    // C4 and C5.
    return code == Code::Move || (code >= Code::SegmentVisibility && code <= Code::SegmentSensitivity);
  }

  DrawingFile& file_;
  Tokenizer tokens_;
  DrawingArea area_;
};

DrawingFile* fileOn(int32_t channel) { return selectdrawingfile_(channel, StartAt::Top, FileType::Drawing); }

struct SavedSegment {
  bool stored = false;
  int32_t visible = 0;
  int32_t sensitive = 0;
  int32_t marked = 0;
  std::optional<Point3> position;
};

SavedSegment findSegment(DrawingFile& file, int32_t number) {
  Scan scan(file);
  // Segment 0 is answered without reading anything, but after `scan` is made, so the file is still
  // rewound and forgotten.
  if (number == 0) return {.stored = true, .visible = 1};
  SavedSegment found;
  while (const std::optional<SegmentStart> start = scan.nextSegment()) {
    const bool wanted = start->number == number;
    // Beginning a segment again restores the defaults and drops its position, while extending a
    // stored one keeps them. If 5 is begun, hidden and extended, it stays hidden; if it is begun
    // anew, it is visible again.
    if (wanted && (start->code == Code::BeginSegment || !found.stored)) found = {.stored = true, .visible = 1};
    // Hiding or marking a segment closes the open one, so these commands mostly stand outside the segment they name.
    const bool sound = scan.visitCommands([&](Code code, const Fields& fields) {
      if (code == Code::Move && wanted && !found.position) {
        found.position = mappingOf(scan.area(), MapMode::TrueSize).point(fields.point);
      }
      // A pen definition is also of class C and can pass here when its pen number equals `number`,
      // but none of the codes below matches it.
      if (letterOf(code) != 'C' || !found.stored || fields.integer(0) != number) return;
      if (code == Code::SegmentVisibility) found.visible = fields.integer(1);
      if (code == Code::SegmentMark) found.marked = fields.integer(1);
      if (code == Code::SegmentSensitivity) found.sensitive = fields.integer(1);
    });
    // What was found before the fault is still returned. Otherwise reading goes on to the end,
    // since a later command can change the segment.
    if (!sound) break;
  }
  return found;
}

}  // namespace

void savenq_(const int* channel, int* state, float* width, float* height) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqSavdraDimension");
  DrawingFile* file = fileOn(*channel);
  *state = file ? codeOf(file->type) : -1;
  *width = *height = 0;
  if (!file) return;
  Scan scan(*file);
  // Only the first segment's area is read. A picture leaves both sizes zero, though `state` still
  // gives its type.
  if (file->type == FileType::Picture || !scan.nextSegment()) return;
  *width = sizeOf(scan.area()).x;
  *height = sizeOf(scan.area()).y;
}

void getsnq_(const int* channel, int* list, const int* maximum, int* count) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqSavdraSegList");
  const int32_t room = *maximum;
  DrawingFile* file = fileOn(*channel);
  *count = 0;
  if (!file) return;
  Scan scan(*file);
  while (*count < room) {
    const std::optional<SegmentStart> start = scan.nextSegment();
    if (!start) return;
    // Stored before the commands are read, so a segment damaged further on is still listed.
    // Extensions count too: starts 5, 7, 5 give all three, or 5, 7 when `maximum` is 2.
    list[(*count)++] = start->number;
    if (!scan.visitCommands([](Code, const Fields&) {})) return;
  }
}

void getseq_(const int* channel, const int* segment, int* stored, int* visible, int* sensitive, int* marked, float* x,
             float* y, float* z) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqSavdraSegAttribs");
  DrawingFile* file = fileOn(*channel);
  const SavedSegment found = file ? findSegment(*file, *segment) : SavedSegment{};
  const Point3 position = found.position.value_or(Point3{});
  *stored = found.stored;
  *visible = found.visible;
  *sensitive = found.sensitive;
  *marked = found.marked;
  *x = position.x;
  *y = position.y;
  *z = position.z;
}
