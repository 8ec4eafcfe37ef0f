/*
 * Turns driver calls into trace lines from constant tables: one for requests, one for answers, two
 * for refusals. A row names a Fortran format, where its values lie, and a function for what the
 * format cannot show. The public functions choose a table; `listFrom` gathers the values from the
 * shared call state, writes them, and lets the row's function add its lines. Only the operation is
 * passed along, so a listing must run while the block still holds the call. Limits are listed
 * apart, from flags cleared as they are read.
 */
#include "kernel/device/trace_listing.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "kernel/device/driver.h"
#include "kernel/device/trace_details.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/dialogue_area.h"
#include "kernel/state/error_state.h"
#include "kernel/state/event_record.h"

namespace vexo {
namespace {

using namespace trace;

/// Where a format's values come from.
enum Source : uint8_t {
  // What an operand place left out of a row defaults to; it yields no values.
  kEnd,
  // Held in `drivercall_`, not in the block as the next four are.
  kIcode,
  kIval,
  kIpar1,
  kIpar2,
  kRval,
  kPosition,
  kPosition3,
  kSegmentPosition,
  kCursorStart,
  kNewSegment,
  kDraggedSegment,
  kArc,
  kCorners,
  kText,
  kCharacterSize,
  kCharacterAngles,
  kRgb,
  kPenNumber,
  kPixel,
  kPixelCopy,
  kDialogueAttributes,
  kTraceSettings,
  // This source and the two after it are arrays, and the only ones that use the operand's count.
  kInts,
  kReals,
  kRealAnswers,
};

// One place in a row: a source and, for an array, how many values to take. A single place can
// yield several values, eight for kPixelCopy, so three places do for the longest row.
struct Operand {
  Source source;
  int32_t count;  ///< of the sources that are arrays

  // Not explicit, so that a row can name bare sources: `{kIval, kCorners}` becomes two operands
  // with a count of 0, which those sources ignore.
  constexpr Operand(Source from = kEnd, int32_t values = 0) : source(from), count(values) {}
};
// For formats with a run of integers: SetFont's `{kIval, ints(6)}` yields seven values, for one i5
// and six i3 fields.
constexpr Operand ints(int32_t count) { return {kInts, count}; }
constexpr Operand reals(int32_t count) { return {kReals, count}; }
// Takes from `drivervalues_`, not from the operands that `reals` reads, so it belongs in rows that
// are listed once the device has answered.
constexpr Operand answers(int32_t count) { return {kRealAnswers, count}; }

// Fetches one operand's values as they stand now, so the same source can differ between a request
// and its answer: kIval shows what is sent in the one, and what the block holds afterwards in the
// other. The order within a case has to be the order of the fields in the formats that use it.
Values read(Operand operand) {
  const DeviceBlock& call = vexo10_;
  const Box2& box = call.values.box;
  const ArcOperand& arc = call.values.arc;
  const PixelArea& area = call.values.area;
  const PixelCopyOperand& copy = call.values.copy;
  const DialogueAttributes& dialogue = dialoguearea_.attributes;
  switch (operand.source) {
    case kEnd: break;
    case kIcode: return {drivercall_.icode};
    case kIval: return {call.ival};
    case kIpar1: return {call.ipar1};
    case kIpar2: return {call.ipar2};
    case kRval: return {call.rval};
    case kPosition: return {call.xpos, call.ypos};
    case kPosition3: return {call.xpos, call.ypos, call.zpos};
    case kSegmentPosition: return {call.curx, call.cury};
    case kCursorStart: return {call.cursorx, call.cursory};
    case kNewSegment: return {call.segnum};
    case kDraggedSegment: return {vfeven_.segment};
    // The sense becomes a flag, 1 for a positive `arcsense` and 0 for zero or less, and fills the
    // i5 that follows the four f10.2 fields.
    case kArc: return {arc.centre.x, arc.centre.y, arc.end.x, arc.end.y, call.arcsense > 0 ? 1 : 0};
    case kCorners: return {box.xmin, box.ymin, box.xmax, box.ymax};
    case kText: return {stringOperand()};
    case kCharacterSize: return {call.charwid, call.charhgt};
    case kCharacterAngles: return {hardchar_.hcangle, hardchar_.hcslant};
    case kRgb: return {vexo46_.rgb.red, vexo46_.rgb.green, vexo46_.rgb.blue};
    case kPenNumber: return {devicepennumber_};
    case kPixel: return {area.x, area.y};
    // Four pairs, in the order of the format's lines: buffers, old origin, dimensions, new origin.
    case kPixelCopy:
      return {copy.sourceBuffer, copy.targetBuffer, copy.x,       copy.y,
              copy.width,        copy.height,       copy.targetX, copy.targetY};
    case kDialogueAttributes: return {dialogue.style, dialogue.foreground, dialogue.background};
    case kTraceSettings: return {tracecontrol_.unit, tracecontrol_.detail};
    // The block may have fewer than the count, and then fewer values come back than the format has
    // fields.
    case kInts: return intOperands(operand.count);
    case kReals: return realOperands(operand.count);
    // `first` does not check its count, so the array must hold as many reals as the largest
    // request in the tables, the six of SegmentMatrix2DEnquire.
    case kRealAnswers: return valuesOf(std::span(drivervalues_.reals).first(operand.count));
  }
  // Reached for kEnd, so an unused place adds nothing to the row's values.
  return {};
}

/// A Fortran format with its values, and whatever has to follow them. Either part may be missing.
struct Listing {
  // The key of the row. The search stops at the first match, so a second row for the same
  // operation in one table would never be used.
  DriverOp op;
  // Null where the details write everything; the row's operands are then read but not written.
  const char* format = nullptr;
  // Their values are strung together in this order and must match the format's fields in number
  // and kind. PenDefine, for one, puts kRval between two integers because its fields are i5,
  // f10.2, i5.
  std::array<Operand, 3> operands{};
  // Runs after the format is written, so its lines come below. It gets no arguments and has to
  // find what it needs in the state of the call.
  void (*details)() = nullptr;
};

using enum DriverOp;

// Programs and scripts read these listings, so their spellings stay as they are.
// clang-format off
constexpr Listing kRequests[] = {
    {SetDefaults,        "(//' SET DEFAULTS')"},
    {InitialiseDevice,   "(' DEBUG VEXO INITIALISED'/4x,'CHANNEL ',i3,9x,'LISTING TYPE ',i7//)", {kTraceSettings}},
    {ScreenClear,        nullptr, {}, listScreenClear},
    {DeviceEnd,          "(' DEVEND'///)"},
    {Flush,              nullptr, {}, listFlush},
    {BatchBegin,         "(' MODBEG')"},
    {BatchEnd,           "(' MODEND')"},
    {Window,             "(' WINDOW  ( ',i1,' )')", {kIval}, listClipRectangle},
    {Mask,               "(' MASK  ( ',i1,' )')", {kIval}, listClipRectangle},
    {AuxOpen,            "(' AUXOPN  (',i3,')')", {kIval}, listAuxiliaryArea},
    {AuxClose,           "(' AUXCLO  (',i3,')')", {kIval}},
    {AuxSelect,          "(' AUXSEL  (',i3,')')", {kIval}},
    {Escape,             "(' ESCAPE  (',2(i5,', * ,'),i5,')')", {kIval, kIpar1, kIpar2}, listEscape},

    {LineTo,             "(' LINTO2   (',2(f10.2,','),f10.2,')')", {kPosition3}},
    {SolidLineTo,        "(' LINTO2   (',2(f10.2,','),f10.2,')')", {kPosition3}},
    {MoveTo,             "(' MOVTO2   (',2(f10.2,','),f10.2,')')", {kPosition3}},
    {Dot,                "(' DOT     (',f10.2,')')", {kRval}},
    {Characters,         "(' CHARACTERS')", {}, listCharacterCodes},
    {StringCharacters,   "(' CHARACTERS'/' ',a)", {kText}},
    {ArcTo,              "(' ARCTO2  (',4(f10.2,','),i5,')')", {kArc}},
    {Symbol,             "(' SYMBOL  (',i5,')')", {kIval}},
    {RectangleFill,      "(' RFILL   (',i5,', * ',4(',',f10.2),')')", {kIval, kCorners}, listHatchStyle},
    {PolygonFill,        "(' VFILL   (',i5,i5)", {kIval, kIpar1}, listPolygons},

    {BrokenLine,         nullptr, {}, listBrokenLine},
    {PenDefine,          "(' PENDEF  (',i5,',',f10.2,',',i5,')')", {kIval, kRval, kIpar1}},
    {PenSelect,          "(' PENSEL  (',i5,',',f10.2,',',i5,')')", {kIval, kRval, kIpar1}},
    {PenEnd,             "(' PENEND  (',i5,',',f10.2,',',i5,')')", {kIval, kRval, kIpar1}},
    {LineColour,         "(' LINCOL  (',i8,')')", {kIval}},
    {LineWidth,          "(' LINWID  (',f10.2,')')", {kRval}},
    {PenType,            "('  PENTYP  (',i5,')')", {kIpar1}},
    {PenSet,             "(' PENSET')"},
    {LineEnd,            "(' LINEND  (',i5,')')", {kIval}},
    {PenNumber,          "(' PENNUM  (',i5,')')", {kIval}},
    {LineVisibility,     "(' LINVIS  (',i5,')')", {kIval}},
    {PenSpeed,           "(' PENSPE  (',i5,')')", {kIval}},

    {HardCharacterSize,  "(' CHAHAR  (',i5,',',i5,')')", {kIpar1, kIpar2}},
    {CharacterSize,      "(' CHASIZ  (',f10.2,',',f10.2,')'/' CHAANG  (',f10.2,')'/' ITALIC  (',f10.2,')')",
                         {kCharacterSize, kCharacterAngles}},
    {SetFont,            "(' SETFON  (',i5,')'/9x,'FONT SPACING ',i3,' FILLING STYLE',i3/"
                         "9x,'FOREGROUND FILL STYLE ',i3,' LINE STYLE ',i3/"
                         "9x,'BACKGROUND FILL STYLE ',i3,' LINE STYLE ',i3)", {kIval, ints(6)}, listFontWeight},
    {FontWidths,         nullptr, {}, listMetricsRequest},
    {StringLength,       "(' STRLEN'/' ',a)", {kText}},
    {ColourDefine,       "(' RGBDEF  (',i5,3(',',f6.3),')')", {kIval, kRgb}},

    {SegmentDraw,        "(' PICDRA  (',i5,')')", {kIval}},
    {SegmentBegin,       nullptr, {}, listSegmentOpening},
    {SegmentExtend,      nullptr, {}, listSegmentOpening},
    {SegmentEnd,         "(' PICEND')"},
    {SegmentDelete,      "(' PICDEL  (',i5,')')", {kIval}},
    {SegmentRename,      "(' PICREN  (',i5,',',i5,')')", {kIval, kNewSegment}},
    {SegmentVisibility,  "(' PICVIS  (',i5,',',i5,')')", {kIval, kIpar1}},
    {SegmentMark,        "(' PICMAR  (',i5,',',i5,')')", {kIval, kIpar1}},
    {SegmentSensitivity, "(' PICSEN  (',i5,',',i5,')')", {kIval, kIpar1}},
    {SegmentHue,         "(' PICHUE  (',i5,',',i5,')')", {kIval, kIpar1}},
    {SegmentCopy,        "(' PICCOP  (',i5,',',i5,')')", {kIval, kIpar1}},
    {SegmentEnquire,     "(' PICENQ  (',i5,')')", {kIval}},
    {SegmentMoveTo,      "(' PICTO   (',i5,2(',',f10.2),')')", {kIval, kSegmentPosition}},
    {SegmentMoveBy,      "(' PICBY   (',i5,2(',',f10.2),')')", {kIval, kSegmentPosition}},
    {Drag,               "(' DRAG    (',i5,')')", {kDraggedSegment}},
    {SegmentReference,   "(' PICREF  (',i5,2(',',f10.2),')')", {kIval, kPosition}},
    {SegmentIntensity,   "(' PICINT  (',i5,',',f10.2,')')", {kIval, kRval}},
    {SegmentTransform,   "(' PICTRA  (',i5,5(',',f10.2),')')", {kIval, reals(5)}},
    {SegmentMatrix2D,    "(' PICTR2  (',i5,6(',',f10.2))", {kIval, reals(6)}},

    {Cursor,             "(' CURPOS  (',f10.2,',',f10.2,')')", {kCursorStart}},
    {EventAdd,           "(' EVESET  (',i5,')')", {kIval}},
    {EventRemove,        "(' EVEDEL  (',i5,')')", {kIval}},
    {QueueDelete,        "(' QUEDEL')"},
    {CursorType,         "(' CURTYP  (',i5,')'/9x,'FORGROUND COLOUR ',i3,' BACKGROUND COLOUR',i3)", {kIcode, ints(2)}},
    {CursorAction,       "(' CURACT  (',i5,')')", {kIcode}, listAnchors},
    {KeyState,           "(' KEYSTA  (',i5,')')", {kIval}},
    {MouseSet,           "(' MOUSET  (',3i5,')')", {kIval, kIpar1, kIpar2}},
    {MouseEnquire,       "(' MOUENQ  (',i5,')')", {kIval}},

    {DriverOp::DialogueArea,       "(' DIASTC  (',i5,')')", {kIpar1}, listDialogueArea},
    {DriverOp::DialogueAttributes, "(' DIAATT  (',i5,',',i5,',',i5,')')", {kDialogueAttributes}},
    {DialogueVisibility, "(' DIAVIS  (',i5,')')", {kIval}},
    {GraphicsVisibility, "(' GRAVIS  (',i5,')')", {kIval}},
    {DialogueClear,      "(' DIACLE  ')"},

    {PixelDraw,          "(' PIXDRA  (',i5,')')", {kIcode}, listPixelTransfer},
    {CellDraw,           "(' CELDRA  (',i5,')')", {kIcode}, listPixelTransfer},
    {PixelGet,           "(' PIXGET  (',i5,')')", {kIcode}, listPixelArea},
    {PixelCopy,          "(' PIXCOP'/9x,'SOURCE/DESTINATION ID''S',i5,',',i5/9x,'OLD ORIGIN ',i5,',',i5/"
                         "9x,'DIMENSIONS ',i5,',',i5/9x,'NEW ORIGIN ',i5,',',i5)", {kPixelCopy}},
    {PixelPoint,         "(' PIXPNT  (',2i5,')')", {kPixel}, listPixelValue},
    {PixelPointGet,      "(' GETPNT  (',2i5,')')", {kPixel}},

    {LineTo3D,           "(' 3-D LINTO2   (',2(f10.2,','),f10.2,')')", {reals(3)}},
    {MoveTo3D,           "(' 3-D MOVTO2   (',2(f10.2,','),f10.2,')')", {reals(3)}},
    {RectangleFill3D,    "(' 3-D RFILL   (',i5,', * ',4(',',f10.2),')')", {ints(1), reals(4)}},
    {PolygonFill3D,      "(' 3-D VFILL   (',i5,i5,i5,i5,')')", {ints(4)}, listPolygons3D},
    {DriverOp::Viewport, nullptr, {}, listViewport},
    {ViewingParameters,  "(' VIEWING PARAMETERS '/(20x,3f10.2))", {reals(12)}},
    {GlobalMatrix,       "(' GLOBAL MATRIX ')", {}, listMatrix},
    {SegmentMatrix,      "(' SEGMENT MATRIX ')", {}, listMatrix},
    {Window3D,           "(' WINDOW  ( ',i1,' )')", {ints(1)}, listClipBox},
    {ShadingModes,       "(' SHADING MODES',i5,i5,i5,i5)", {ints(4)}},
    {Facet,              nullptr, {}, listFacet},
    {FacetAttributes,    "(' FACET ATTRIBUTES ',/,(i5))", {ints(1)}},
    {LightDefinition,    "(' LIGHT DEFINITIONS ',/,'LIGHT TYPE COLOUR')", {}, listLight},
    {LightSwitch,        "(' LIGHT SWITCH NUMBER ',i5,' OFF/ON = ',i5)", {ints(2)}},
    {MaterialAttributes, nullptr, {}, listMaterials},
    {MaterialProperties, "(' SET MATERIAL PROPERTIES:  FACE =  ',i5)", {ints(1)}, listMaterialProperties},
    {DepthTest,          "(' DEPTH TEST:  MODE =  ',i5,3f10.2)", {ints(1), reals(3)}},
    {TextureMode,        "(' TEXTURE MAPPING MODE:',i5,i5)", {ints(2)}},
    {TextureFilter,      "(' TEXTURE MAPPING FILTER: ',5i5)", {ints(5)}},
    {TextureGeneration,  nullptr, {}, listTextureGeneration},
    {TextureMap,         "(' ASSIGN TEXTURE MAP: ',4i5)", {ints(4)}},
};

/// Pure enquiries appear only here.
constexpr Listing kAnswers[] = {
    {InitialiseDevice,        nullptr, {}, listOpenedDevice},
    {Escape,                  nullptr, {}, listEscapeAnswer},
    {PenSelect,               nullptr, {}, listPen},
    {PenSet,                  nullptr, {}, listPen},
    {LineColour,              nullptr, {}, listPenChange},
    {LineWidth,               nullptr, {}, listPenChange},
    {PenType,                 nullptr, {}, listPenChange},
    {PenNumber,               "(' PEN NUMBER = ',i5)", {kPenNumber}},
    {HardCharacterSize,       "(9x,'HARDWARE CHARACTER WIDTH = ',f10.2,', HEIGHT = ',f10.2)", {kCharacterSize}},
    {CharacterSize,           "(9x,'CHARACTER WIDTH SET = ',f10.2,', HEIGHT = ',f10.2/9x,'STRING ANGLE SET = ',f10.2/"
                              "9x,'ITALIC ANGLE SET = ',f10.2)", {kCharacterSize, kCharacterAngles}},
    {SetFont,                 nullptr, {}, listFontPitch},
    {FontWidths,              nullptr, {}, listMetrics},
    {StringLength,            "(' WIDTH=',g10.3)", {kRval}},
    {ColourEnquire,           "(' RGBENQ  (',i5,3(',',f6.3),')')", {kIval, kRgb}},
    {Drag,                    nullptr, {}, listDragAnswer},
    {SegmentHit,              "(' PICHIT  (',i5,3(',',f10.2),')')", {kIval, kSegmentPosition, kRval}},
    {SegmentTransformEnquire, "(' PICTRQ  (',i5,5(',',f10.2),')')", {kIval, answers(5)}},
    {SegmentMatrix2DEnquire,  "(' PICTRQ  (',i5,6(',',f10.2),')')", {kIval, answers(6)}},
    {Cursor,                  nullptr, {}, listCursorAnswer},
    {Event,                   "(' EVENT   (',i5,')')", {kIval}, listEvent},
    {QueueLength,             "(' QUEUE   (',i5,')')", {kIval}},
    {KeyState,                "(' STATE =',i5)", {kIpar1}},
    {MouseEnquire,            "(' POSITION =',2i5)", {kIpar1, kIpar2}},
    {PixelGet,                nullptr, {}, listPixelRow},
    {PixelPointGet,           nullptr, {}, listPixelValue},
};

/// What stands in for an answer, before the line that marks the failure.
constexpr Listing kMissingAnswers[] = {
    {ColourEnquire,           "(' RGBENQ  (',i5,', * , * , * )')", {kIval}},
    {SegmentHit,              "(' PICHIT  ( * ',3(',',f10.2),')')", {kSegmentPosition, kRval}},
    {SegmentTransformEnquire, "(' PICTRQ  (',i5,5(', * '),')')", {kIval}},
    {SegmentMatrix2DEnquire,  "(' PICTRQ  (',i5,6(', * '),')')", {kIval}},
    {Cursor,                  "(' CURSOR  ( * , * , * )')"},
    {Event,                   "(' EVENT   ( * )')"},
    {QueueLength,             "(' QUEUE   ( * )')"},
};

/// Declining these is no failure.
constexpr Listing kOrdinaryRefusals[] = {
    {InitialiseDevice,  nullptr, {}, listOpenedDevice},
    {HardCharacterSize, "(9x,'SOFTWARE CHARACTER WIDTH = ',f10.2,', HEIGHT = ',f10.2)", {kCharacterSize}},
    {Escape},
};
// clang-format on

const Listing* find(std::span<const Listing> table, DriverOp op) {
  // Compares the `op` member of each row in turn, so the rows can stand in whatever order reads
  // best.
  const auto found = std::ranges::find(table, op, &Listing::op);
  // The tables are constants that last as long as the program, so the pointer stays valid.
  return found != table.end() ? &*found : nullptr;
}

/// False when the table has nothing for the operation.
bool listFrom(std::span<const Listing> table, DriverOp op) {
  // Both a format and details may be absent, yet a row that is found still counts as listed. The
  // bare Escape row among the ordinary refusals relies on this: it writes nothing but returns
  // true, which keeps the failure line away.
  const Listing* listing = find(table, op);
  if (listing == nullptr) return false;
  Values values;
  // Flattens the operands into one list. RectangleFill's `{kIval, kCorners}` gives 1 + 4 = 5
  // values for its i5 and four f10.2 fields; the third place is kEnd and gives none.
  for (const Operand operand : listing->operands) std::ranges::copy(read(operand), std::back_inserter(values));
  // A format without fields, such as BatchBegin's, is written with an empty list.
  if (listing->format != nullptr) list(listing->format, values);
  if (listing->details != nullptr) listing->details();
  return true;
}

// Writes a box's x and y limits in device coordinates, though the box comes in user coordinates.
// Any z limits are left to the caller.
void listLimits(const char* kind, const Box2& box) {
  const Point2 low = usertodevice_(box.low());
  const Point2 high = usertodevice_(box.high());
  // The format wants both x limits and then both y limits, so the corners are taken apart here
  // instead of being passed one after the other.
  list("(' CURRENT ',a,' LIMITS'/' XMIN,XMAX = ',f10.2,',',f10.2/' YMIN,YMAX = ',f10.2,',',f10.2)",
       {kind, low.x, high.x, low.y, high.y});
}

}  // namespace

// Searches the answers too, because a pure enquiry such as QueueLength has no request row. The
// refusal tables do not count: an operation with a row only there would be treated as unlisted.
bool isListed(DriverOp op) { return find(kRequests, op) != nullptr || find(kAnswers, op) != nullptr; }

// Tests two independent flags, so one call may list clipping, masking, both or neither.
void listChangedLimits() {
  const bool detailed = tracecontrol_.detail > 0;
  // The exchange stands first so that the flag is cleared whatever the detail level. With the test
  // for detail in front, a change made at level 0 would stay pending and be listed later, when the
  // level is raised.
  if (std::exchange(tracecontrol_.clippingChanged, false) && detailed) {
    const Box3& limits = clipstate_.limits;
    listLimits("CLIPPING", limits);
    // The z limits are written as they are held, without the mapping to the device that x and y go
    // through.
    if (vexo10_.windowdim == 3) list("(' ZMIN,ZMAX = ',g12.5,',',g12.5)", {limits.zmin, limits.zmax});
  }
  if (std::exchange(tracecontrol_.maskingChanged, false) && detailed) {
    // These two tests are separate, not alternatives: a mode from BeingDefined upwards for which
    // `on()` is false writes nothing, although the flag has been cleared.
    if (maskstate_.mode < MaskMode::BeingDefined) list("(' NO MASKING LIMITS SET ')");
    if (maskstate_.on()) listLimits("MASKING", maskstate_.box);
  }
}

// An operation without a request row is not necessarily unknown. QueueLength is missing from the
// requests but found among the answers, so nothing is written yet and its line comes from
// `listAnswer`. Only an operation in neither table is reported as unassigned.
void listRequest(DriverOp op) {
  if (!listFrom(kRequests, op) && !isListed(op)) list("(' ** UNASSIGNED ENTRY NUMBER = ',i5)", {codeOf(op)});
}

// The result is ignored because having no row is normal here: LineTo, for example, is fully listed
// by its request.
void listAnswer(DriverOp op) { listFrom(kAnswers, op); }

// Goes from the mildest case to the plainest: an ordinary refusal ends the listing, otherwise a
// substitute for the answer comes first and the failure line last.
void listRefusal(DriverOp op) {
  // A declined HardCharacterSize, for example, lists the software character size and stops here.
  if (listFrom(kOrdinaryRefusals, op)) return;
  // Stars take the place of what the device did not supply, while values that are still known are
  // shown: SegmentHit has a star for the segment but lists the position. Most operations have no
  // row and write nothing.
  listFrom(kMissingAnswers, op);
  // Holds back only the failure line; the substitute above has been written whatever the switch
  // says.
  if (tracecontrol_.traceSwitch != 1) return;
  // The number is taken from the block and not from `op`, so the block must still hold the
  // declined call.
  list("(' ** REQUEST FAILED  ENTRY = ',i5,i5)", {codeOf(vexo10_.opcode), drivercall_.icode});
}

}  // namespace vexo
