#include "devices/vector/savedrawing/player.h"

#include <algorithm>
#include <cmath>

#include "devices/vector/savedrawing/image.h"
#include "draw2d/arcs.h"
#include "draw2d/line_attributes.h"
#include "draw2d/markers.h"
#include "draw2d/text/text_output.h"
#include "draw2d/text/text_records.h"
#include "kernel/clip/polygon_workspace.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/driver.h"
#include "kernel/fill/fill_record.h"
#include "kernel/fill/polygon_fill.h"
#include "kernel/fill/projection.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/string_anchor.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/pen.h"
#include "kernel/text/text.h"
#include "kernel/transform/transform.h"
#include "kernel/workspace/work_array.h"

namespace vexo::savedrawing {
namespace {

/// Of the repeat: how far a length read back may lie from the built-in one and still be it.
constexpr float kBuiltInLengthShare = 1e-3f;

void drawCharacters(std::string_view text) {
  constexpr size_t kPieceLength = 140;
  for (size_t at = 0; at < text.size(); at += kPieceLength) {
    const std::string_view piece = text.substr(at, kPieceLength);
    textstart_(TextKind::Characters, piece);
    drawLatin1(piece);
  }
}

bool drawCharacter(int32_t code) {
  if (code > UINT8_MAX) return false;
  const auto character = static_cast<char>(code);
  drawCharacters({&character, 1});
  return true;
}

/// Tells the device and then the store.
void actOnSegment(DriverOp op, StoreOp request, int32_t segment, int32_t flag) {
  vexosc_(RoutineClass::Picture);
  vexo10_.ival = segment;
  vexo10_.ipar1 = flag;
  const bool done = !segstorestate_.hidesSegmentsFromDevice() && offer(op);
  record({.op = request, .value = segment, .ints = std::array<int32_t, 3>{done, codeOf(op), flag}});
  vexo10_.movepending = MovePending::Yes;
}

}  // namespace

Player::Player(Tokenizer& tokens, FileType replayAs) : tokens_(tokens), fields_(tokens.fields()) {
  if (replayAs == FileType::Picture) kept_.emplace();
}

bool Player::perform(Code code) {
  // The widths between a string's anchor and its end are the string's own, weighed from the program's width, which is
  // the one in force where the string starts.
  if (code == Code::StringAnchor) {
    stringsProgramWidth_ = linestyles_.current.width;
    inString_ = true;
  } else if (code == Code::StringEnd) {
    inString_ = false;
  }
  if (code == Code::CharacterCell) return enterCell(), true;
  if (code == Code::StringAnchor || code == Code::StringEnd) cells_.reset();
  if (leavesOut(code)) return true;
  if (drawsText(code)) return true;
  if (letterOf(code) == 'E' || letterOf(code) == 'F') return draw(code);
  setAttribute(code);
  return true;
}

void Player::enterCell() {
  KeptCharacters& cells = cells_ ? *cells_ : cells_.emplace();
  const auto kind = static_cast<CellKind>(fields_.integer(0));
  cells.inCell = kind != CellKind::None;
  cells.leftOut = false;
  if (!cells.inCell) return;
  const auto corner = [this](size_t i) { return mapping_.point(fields_.vertices[i]).xy(); };
  const Point2 start = corner(0), end = corner(1), top = corner(2);
  const Point2 up = top - start, onBaseline = start + fields_.real(1) * up;
  cells.measureFrom(onBaseline, end - start, {1, 0});
  // Placed as its strokes are: at its offset from the string's anchor, or where no transformation moves anything.
  const bool placed = text_ && text_->anchored;
  if (!placed && transformInForce()) return;
  const auto place = [&](Point2 p) { return placed ? placedInText(p).xy() : p; };
  const Point2 tested = kind == CellKind::BuiltinCell ? end - kBuiltinGlyphGap * (end - start) : end;
  cells.take(onBaseline, end - start, cellInsideLimits({place(start), place(top), place(tested + up), place(tested)}));
}

/// Characters that the device draws from the file's text are clipped whole as they are drawn. The file keeps their
/// underline as lines, which follow them, and which are cut to the characters left, as for the cells of strokes.
void Player::keepCharactersDrawn(Point2 pieceStart) {
  const std::optional<KeptRun> kept = std::exchange(stringanchor_.keptOfRun, std::nullopt);
  if (!kept || (kept->whole && !cells_)) return;
  KeptCharacters& cells = cells_ ? *cells_ : cells_.emplace();
  cells.inCell = cells.leftOut = false;
  cells.anyLeftOut = cells.anyLeftOut || !kept->whole;
  cells.origin = pieceStart;
  cells.along = text_->along;
  cells.kept = kept->any ? std::optional(std::pair{kept->from, kept->to}) : std::nullopt;
}

/// The pen still goes where a line left out would have taken it.
bool Player::leavesOut(Code code) {
  if (!cells_ || !cells_->anyLeftOut) return false;
  const bool line = code == Code::Line || code == Code::SolidLine;
  if (cells_->inCell && !cells_->leftOut) return false;
  if (!cells_->inCell) {
    if (!line) return false;
    underlineKept(code);
    return true;
  }
  if (line && !drawsText(Code::Move)) draw(Code::Move);
  return line || code == Code::Fill || code == Code::Dot;
}

/// A line of the string after its characters, as its underline, is cut to the reach of the characters kept, and
/// drawn not at all where it reaches none of them.
void Player::underlineKept(Code code) {
  const KeptCharacters& cells = *cells_;
  Point3 from = vexo10_.ucur;
  if (text_) from = textMove_.value_or(withZ(text_->fileStart + (vexo10_.tcur.xy() - text_->placedStart), from.z));
  Point3 to = point();
  const auto cut = [&cells](Point3 p) { return withZ(cells.intoKept(p.xy()), p.z); };
  const bool parallel = cells.runsAlong(from.xy(), to.xy());
  bool drawn = !parallel;
  if (parallel && cells.kept) {
    from = cut(from);
    to = cut(to);
    drawn = from != to;  // under characters that are all left out, as a script's may be while others are kept
  }
  textMove_.reset();
  // On the paper, as the string's own lines are drawn.
  std::optional<TransformOff> untransformed;
  if (text_) untransformed.emplace();
  const auto place = [this](Point3 p) { return text_ ? placedInText(p.xy()) : p; };
  vexosc_(RoutineClass::Move);
  pointout_(place(from), Pen::Up);
  vexosc_(RoutineClass::Output);
  if (drawn) {
    if (code == Code::SolidLine) {
      drawSolidLine(place(to));
    } else {
      resumeDashes();
      pointout_(place(to), Pen::Down);
    }
  } else {
    pointout_(place(to), Pen::Up);
  }
}

// The width of an underline and the frames of scripts and slants come between the pieces of a string.
bool Player::drawsText(Code code) {
  if (code == Code::StringAnchor) return startString(), true;
  if (code == Code::StringEnd) return endText(), true;
  if (code == Code::StringFrame) return takeStringFrame(), true;
  const bool piece = code == Code::Text || code == Code::Character;
  const bool line = code == Code::Line || code == Code::SolidLine;
  if (!text_ && (!piece || !transformInForce() || vexo10_.perspective)) return false;
  if (code == Code::HardwareSize || code == Code::HardwareFrame || code == Code::MixedFrame) return false;
  if (code == Code::Width) {
    // The width of the underline, which is on the paper too.
    const TransformOff untransformed;
    setLineWidth(weightedAsReplayed(magnitude(lengthAt(0))));
    text_->widthSet = true;
    return true;
  }
  if (code == Code::Move) {
    vexosc_(RoutineClass::Move);
    textMove_ = point();
    return true;
  }
  // A string's strokes set their own pen, which goes on to what follows, as when it was drawn.
  if (text_ && text_->anchored && letterOf(code) == 'G') return false;
  if (!text_) {
    const float angle = charattribs_.strangle * kRadiansPerDegree;
    text_ = TextRun{.fileStart = vexo10_.ucur.xy(),
                    .placedStart = vexo10_.tcur.xy(),
                    .along = {std::cos(angle), std::sin(angle)},
                    .height = std::max(charattribs_.charheight, charattribs_.charwidth)};
  } else if (!piece && !((line || code == Code::Fill) && text_->anchored) &&
             !(line && textMove_ && belongsToText(textMove_->xy(), point().xy()))) {
    endText();
    return false;
  }
  // Characters that run along the paper's x axis, upright, come with no frame.
  if (text_->lineBefore && !text_->begun) placeBlockLine();
  const std::optional<Point3> move = std::exchange(textMove_, std::nullopt);
  text_->begun = true;
  if (line) {
    // On the paper, as the string's own lines were drawn, so that their width is not transformed either.
    vexosc_(RoutineClass::Output);
    const TransformOff untransformed;
    if (move) pointout_(placedInText(move->xy()), Pen::Up);
    const Point3 to = placedInText(point().xy());
    if (code == Code::SolidLine) return drawSolidLine(to), true;
    resumeDashes();
    pointout_(to, Pen::Down);
    return true;
  }
  if (move) {
    vexosc_(RoutineClass::Move);
    pointout_(userPointOf(placedInText(move->xy())), Pen::Up);
  }
  if (code == Code::Fill) return fill(true);
  if (text_->anchored) text_->back = std::min(text_->back, dot(vexo10_.tcur.xy() - text_->placedStart, text_->along));
  const Point2 pieceStart = text_->fileStart + (vexo10_.tcur.xy() - text_->placedStart);
  stringanchor_.keptOfRun.reset();
  if (!draw(code)) return false;
  // A file that marks where its strings start and end marks what belongs to each.
  if (piece && text_->anchored) keepCharactersDrawn(pieceStart);
  text_->reach = std::max(text_->reach, dot(vexo10_.tcur.xy() - text_->placedStart, text_->along));
  return true;
}

/// A string's own widths, of its underline and its strokes, thicken (or thin) its program's width by a step of weight
/// for each 8 mm of the characters' size on the file's paper. The replay's characters have another size on its paper
/// wherever it scales the drawing, and take the weight of that size, as the program's own would there.
float Player::weightedAsReplayed(float width) const {
  const float base = stringsProgramWidth_;
  if (!inString_ || lessornearlyequal_(base, 0) || lessornearlyequal_(width, 0)) return width;
  const float ratio = width / base;
  const float boldness = ratio > 1 ? ratio - 1 : 1 - 1 / ratio;
  const auto paperPerFileMillimetre =
      static_cast<float>(mapping_.unit) * vexo10_.resolution / vexo10_.setupresolution * viewport_.scale.y;
  const float replayed = boldness * paperPerFileMillimetre;
  return replayed > 0 ? (replayed + 1) * base : base / (1 - replayed);
}

/// The file's own pen, from which the next piece starts, has been moved to where the string that the file names begins.
/// That string then goes where the transformation takes its anchor, unless the program placed it without.
void Player::startString() {
  std::optional<Point3> pen = std::exchange(textMove_, std::nullopt);
  if (!pen && text_) pen = withZ(text_->fileStart + (vexo10_.tcur.xy() - text_->placedStart), vexo10_.ucur.z);
  // A block's next line is moved to before the string that it ends is closed; the pen is then where that string
  // placed it, and what counts is the point of the file.
  const std::optional<std::pair<Point3, Point3>> ending = std::exchange(endingMove_, std::nullopt);
  if (!pen && ending && ending->second.xy() == vexo10_.ucur.xy() && ending->second.z == vexo10_.ucur.z) {
    pen = ending->first;
  }
  if (!pen) pen = vexo10_.ucur;
  endText();
  // Fitted, the drawing has one scale on the device whatever the viewport, and so have its characters; characters
  // that follow the transformation are stretched with the rest.
  const bool restretched = isotropicFactor() != 1 && mapping_.stretch == 1 && !charattribs_.chatransform;
  if ((!transformInForce() && !restretched) || vexo10_.perspective) return;
  const Point3 anchor = point();
  const auto placing = static_cast<AnchorPlacing>(fields_.integer(0));
  const bool untransformed = placing != AnchorPlacing::Transformed;
  if (placing == AnchorPlacing::AsGiven || (placing == AnchorPlacing::LaterBlockLine && !restretched)) {
    blockLine_.emplace(anchor.xy(), anchor.xy());
  }
  const float angle = charattribs_.strangle * kRadiansPerDegree;
  text_ = TextRun{.fileStart = anchor.xy(),
                  .along = {std::cos(angle), std::sin(angle)},
                  .height = std::max(charattribs_.charheight, charattribs_.charwidth),
                  .anchored = true,
                  .restretched = restretched,
                  .pen = *pen};
  if (restretched && placing == AnchorPlacing::LaterBlockLine) text_->lineBefore = blockLine_;
  placeString(untransformed || !transformInForce() ? anchor : (vexo10_.composite * anchor).xyz(), untransformed);
}

/// Moves the pen to where the string's first piece starts, placed as the string is.
void Player::placeString(Point3 placed, bool untransformed) {
  text_->placedStart = placed.xy();
  string_.reset();
  string_.emplace(placed.xy(), placed.z, untransformed);
  vexosc_(RoutineClass::Move);
  pointout_(userPointOf(placedInText(text_->pen.xy())), Pen::Up);
}

/// A later line of a block in a stretched viewport, a step from the line before square to its own characters.
void Player::placeBlockLine() {
  TextRun& run = *text_;
  const auto [file, placed] = *std::exchange(run.lineBefore, std::nullopt);
  const Point2 line = placed + laidOut(run.fileStart - file, 0);
  blockLine_.emplace(run.fileStart, line);
  placeString(withZ(line, run.pen.z), true);
}

/// Comes before what it applies to; the first, before anything of the string is drawn, may move where it starts.
void Player::takeStringFrame() {
  if (!text_ || !text_->anchored) return;
  TextRun& run = *text_;
  run.direction = fields_.real(0) / kTextAngleFactor * kRadiansPerDegree;
  run.slant = std::tan(fields_.real(1) / kTextAngleFactor * kRadiansPerDegree);
  if (!run.restretched || run.begun) return;
  if (run.lineBefore) return placeBlockLine();
  vexosc_(RoutineClass::Move);
  pointout_(userPointOf(placedInText(run.pen.xy())), Pen::Up);
}

/// An underline runs along the baseline, a little below it, from where a piece began.
bool Player::belongsToText(Point2 from, Point2 to) const {
  constexpr float kParallel = 1e-2f;
  const TextRun& run = *text_;
  const Point2 start = from - run.fileStart, direction = to - from;
  const bool parallel = magnitude(cross(run.along, direction)) <= kParallel * length(direction);
  const float along = dot(start, run.along);
  return parallel && magnitude(cross(run.along, start)) <= run.height && along >= run.back - run.height &&
         along <= run.reach + run.height;
}

/// In a stretched viewport the characters stand upright on the device along the direction that the file's gives in
/// user coordinates, as wide as at angle 0, as the program's own do: an offset is taken apart along and up the file's
/// characters and put together along and up such characters.
Point2 Player::laidOut(Point2 offset, float slant) const {
  const TextRun& run = *text_;
  if (!run.restretched) return offset;
  const float stretch = isotropicFactor();
  const Point2 along = {std::cos(run.direction), std::sin(run.direction)};
  const float up = dot(offset, Point2{-along.y, along.x});
  const float ahead = dot(offset, along) - up * slant;
  const float angle = std::atan2(along.y, along.x * stretch);
  const CharGeometry frame = {
      .geocos = std::cos(angle), .geosin = std::sin(angle), .geotan = slant, .geostretch = stretch};
  return ahead * frame.along() + up * frame.up();
}

/// Transformed, at its offset from the string's start.
Point3 Player::placedInText(Point2 p) const {
  return withZ(text_->placedStart + laidOut(p - text_->fileStart, text_->slant), vexo10_.tcur.z);
}

Point3 Player::userPointOf(Point3 transformed) {
  const std::optional<Matrix4>& inverse = invertcomposite_();
  return inverse ? (*inverse * transformed).xyz() : transformed;
}

void Player::endText() {
  cells_.reset();
  if (!text_) return;
  // The pen comes to the end of a string after it; a move elsewhere is the program's own.
  if (textMove_) {
    const Point2 p = textMove_->xy();
    vexosc_(RoutineClass::Move);
    pointout_(belongsToText(p, p + text_->along) ? userPointOf(placedInText(p)) : *textMove_, Pen::Up);
    endingMove_.emplace(*textMove_, vexo10_.ucur);
  }
  // What follows is drawn under the transformation, and its width with it.
  if (text_->widthSet) setLineWidth(linestyles_.current.width);
  text_.reset();
  textMove_.reset();
  string_.reset();
}

bool Player::draw(Code code) {
  if (code == Code::Line || code == Code::ArcCentre || code == Code::Fill) resumeDashes();
  vexosc_(code == Code::Move ? RoutineClass::Move : RoutineClass::Output);
  switch (code) {
    case Code::Line: pointout_(point(), Pen::Down); break;
    case Code::SolidLine: drawSolidLine(point()); break;
    case Code::Move: pointout_(point(), Pen::Up); break;
    case Code::Dot: drawDot(magnitude(lengthAt(0)), static_cast<float>(mapping_.stretch)); break;
    case Code::Marker: drawMarker(fields_.integer(0)); break;
    case Code::Text: drawCharacters(fields_.text); break;
    case Code::Character: return drawCharacter(fields_.integer(0));
    case Code::ArcCentre: arcCentre_ = point().xy(); break;
    case Code::ArcAnticlockwise: drawArc(1); break;
    case Code::ArcClockwise: drawArc(-1); break;
    case Code::Fill: return fill();
    case Code::ImageRows: return readimagerows_(tokens_, mapping_);
    default: break;
  }
  return true;
}

void Player::drawSolidLine(Point3 to) {
  if (const int32_t style = linestyles_.current.brokenStyle; style != 0) {
    displacedStyle_ = style;
    setBrokenLine(0);
  }
  pointout_(to, Pen::Down);
}

void Player::resumeDashes() {
  if (displacedStyle_) selectBrokenLine(*displacedStyle_);
}

void Player::drawArc(float sense) {
  const Point2 centre = *std::exchange(arcCentre_, std::nullopt);
  const Point2 start = vexo10_.ucur.xy() - centre;
  const Point2 end = point().xy() - centre;
  if (nearlyequal_(length(start), 0) || nearlyequal_(length(end), 0)) return;
  if (!std::isfinite(length(start) + length(end))) return;
  if (mapping_.stretch == 1) return arcout_(arcTowards(centre, start, end, sense), Pen::Down);
  // Fitted into a stretched viewport, a circle on the paper is an ellipse in user units: it is found where both axes
  // have the scale of y, and drawn as its chords.
  const auto even = [this](Point2 p) { return Point2{static_cast<float>(p.x / mapping_.stretch), p.y}; };
  const Matrix4 stretched = scalingMatrix({static_cast<float>(mapping_.stretch), 1, 1});
  arcstroke_(arcTowards(even(centre), even(start), even(end), sense), stretched, Pen::Down);
}

bool Player::fill(bool inString) {
  const FillStyle style = {.fill = fields_.integer(0)};
  if (style.fill > kHighestStyle) return false;
  // The letters of an outline font are filled on the paper, at their offsets from the string's start.
  std::optional<TransformOff> untransformed;
  if (inString) untransformed.emplace();
  const auto place = [&](const GridPoint& p) {
    const Point2 mapped = mapping_.point(p).xy();
    return inString ? placedInText(mapped).xy() : mapped;
  };
  given_.clear();
  auto vertex = fields_.vertices.begin();
  for (const int32_t count : fields_.vertexCounts) {
    given_.start(place(*vertex++));
    for (int32_t i = 1; i < count; ++i) given_.extend(place(*vertex++));
  }
  projectPolygons(given_, kLargestInteger, projected_);
  if (projected_.empty() || !linestyles_.current.visible) return true;

  std::optional<ScopedValue<HatchStyle>> fileHatch;
  const float angle = fields_.real(2);
  const bool programs = angle >= kProgramsHatchTurns / 2;
  if ((!asPicture() || programs) && style.fill >= 1 && style.fill <= kLastDefinedStyle) {
    fileHatch.emplace(hatchstyles_.style(style.fill),
                      HatchStyle{lengthAt(1), programs ? angle - kProgramsHatchTurns : angle, lengthAt(3), lengthAt(4),
                                 fields_.real(5), fields_.integer(6) != 0});
  }
  recordWorkspaceFill(style, projected_);
  const RecordingSuppressed quiet;
  if (projected_.words() <= freeWorkspaceWords()) {
    fillWorkspacePolygons(style, projected_);
  } else {
    // What drew live needed no workspace of the program's, and neither does its replay.
    const FillAttributes attributes(style);
    devicefill_(style, projected_);
  }
  return true;
}

void Player::selectBrokenLine(int32_t style) {
  displacedStyle_.reset();
  setBrokenLine(style);
}

void Player::defineAndSelect(int32_t style, int32_t kind, size_t firstLength) {
  definebrokenline_(style, {kind, lengthAt(firstLength), lengthAt(firstLength + 1), lengthAt(firstLength + 2)});
  selectBrokenLine(style);
}

bool Player::holdsBuiltInPattern() const {
  const BrokenLineStyle& builtIn = kBuiltInBrokenLines[static_cast<size_t>(fields_.integer(0) - 1)];
  if (fields_.integer(1) != builtIn.kind) return false;
  // The file keeps lengths in millimetres on the writer's paper, finely enough that only a rounding separates them.
  const auto same = [&](size_t field, float millimetres) {
    return std::abs(lengthAt(field) / mapping_.unit - millimetres) <= kBuiltInLengthShare * builtIn.repeat;
  };
  return same(2, builtIn.repeat) && same(3, builtIn.dash) && same(4, builtIn.dot);
}

void Player::defineColour() {
  const auto intensity = [this](size_t field) { return std::clamp(fields_.real(field), 0.0f, 1.0f); };
  const int32_t index = fields_.integer(0);
  if (kept_) kept_->keepColour(index);
  vexo10_.ipar1 = 0;
  definecolour_(index, {intensity(1), intensity(2), intensity(3)});
  // A segment's header selects its colour before it defines the colours. A device that took the colour's value at
  // selection must be given it again, or the first things drawn come out in the colour as it was before.
  if (index == linestyles_.current.colour) resendLineColour();
}

float Player::penWidthAt(size_t field) const {
  return nearlyequal_(lengthAt(field), 0) ? vexo18_.width : magnitude(lengthAt(field));
}

void Player::sendPen(DriverOp op) const {
  if (asPicture() || segstorestate_.hidesSegmentsFromDevice()) return;
  vexo10_.ival = fields_.integer(0);
  vexo10_.rval = penWidthAt(1);
  vexo10_.ipar1 = fields_.integer(2);
  send(op);
}

void Player::setAttribute(Code code) {
  const auto first = [this] { return fields_.integer(0); };
  const auto setFlag = [&](DriverOp op) { actOnSegment(op, StoreOp::Attribute, first(), fields_.integer(1) != 0); };
  const auto oldKind = [this] { return fields_.numbers[2] < 1 ? 1 : 2; };
  const auto setFrame = [this](RequestedCharMode mode) {
    // A width runs along x, in x's units.
    const Point2 size = {magnitude(mapping_.steps(fields_.numbers[0] * mapping_.stretch)),
                         magnitude(mapping_.steps(fields_.numbers[1]))};
    // The file's angle is on its paper. Fitted into a stretched viewport, the drawing keeps its angles on the device,
    // and a string angle runs in user coordinates: the one that the viewport takes to the file's.
    float angle = fields_.real(2) / kTextAngleFactor;
    if (mapping_.stretch != 1) {
      const float radians = angle * kRadiansPerDegree;
      angle =
          std::atan2(std::sin(radians) / static_cast<float>(mapping_.stretch), std::cos(radians)) / kRadiansPerDegree;
    }
    setCharacterFrame(mode, size, angle, fields_.real(3) / kTextAngleFactor);
  };
  switch (code) {
    case Code::DefinePen: return sendPen(DriverOp::PenDefine);
    case Code::EndPen: return sendPen(DriverOp::PenEnd);
    case Code::SegmentVisibility: return setFlag(DriverOp::SegmentVisibility);
    case Code::SegmentMark: return setFlag(DriverOp::SegmentMark);
    case Code::SegmentSensitivity: return setFlag(DriverOp::SegmentSensitivity);
    case Code::SegmentReference: return actOnSegment(DriverOp::SegmentReference, StoreOp::Reference, first(), 0);

    case Code::OldSolid: return selectBrokenLine(0);
    case Code::OldBrokenLine: return selectBrokenLine(first());
    case Code::OldRunningDashes: return defineAndSelect(kDashedLineStyle, -oldKind(), 0);
    case Code::OldFittedDashes: return defineAndSelect(kDashedLineStyle, oldKind(), 0);
    case Code::OldPen: return selectPen(first(), penWidthAt(1), magnitude(fields_.integer(2)));
    case Code::HardwareSize: return hardwarecharsize_(magnitude(first()), fields_.integer(1) != 0);
    case Code::HardwareFrame: return setFrame(RequestedCharMode::Hardware);
    case Code::MixedFrame: return setFrame(RequestedCharMode::Mixed);

    case Code::Visibility: return setLineVisibility(first() != 0);
    case Code::BrokenLine:
      if (first() < 1 || first() > kLastDefinedStyle) return selectBrokenLine(first());
      // A picture takes its caller's definition of a built-in pattern, which keeps its size on the paper through the
      // caller's viewport, where the file's lengths would be read in the picture's units.
      if (asPicture() && holdsBuiltInPattern()) return selectBrokenLine(first());
      return defineAndSelect(first(), fields_.integer(1), 2);
    case Code::DashedLine: return defineAndSelect(kDashedLineStyle, first(), 1);
    case Code::Width: return setLineWidth(weightedAsReplayed(magnitude(lengthAt(0))));
    case Code::LineEnd: return setLineEnd(magnitude(first()));
    case Code::Colour: return setLineColour(first());
    case Code::PenType: return setPenType(magnitude(first()));
    case Code::DefineColour: return defineColour();
    case Code::PenNumber: return setPenNumber(magnitude(first()));
    default: return;
  }
}

}  // namespace vexo::savedrawing
