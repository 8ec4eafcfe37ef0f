/// Carries out the commands of a saved drawing through the library's own output routines.
#pragma once

#include <optional>
#include <utility>

#include "devices/vector/savedrawing/attributes.h"
#include "devices/vector/savedrawing/mapping.h"
#include "kernel/device/driver_op.h"
#include "kernel/geometry/polygon_set.h"
#include "kernel/text/kept_characters.h"
#include "kernel/text/text.h"

namespace vexo::savedrawing {

/// Lives for one replay.
class Player {
 public:
  /// A replay as a picture defines no pens and no hatches, and leaves every attribute as it found it.
  Player(Tokenizer& tokens, FileType replayAs);

  void setMapping(const Mapping& mapping) { mapping_ = mapping; }

  /// For a command whose fields have been read. False when their values cannot be used.
  bool perform(Code code);
  bool hasArcCentre() const { return arcCentre_.has_value(); }

  /// Selects the broken-line style again that solid lines have displaced.
  void resumeDashes();
  /// Ends a string that is being drawn in pieces; the segment ends.
  void endText();

 private:
  /// A string that the file keeps in pieces, each from its own point. The transformation moves only its start, and
  /// the rest keeps its offsets on the paper, as when it was drawn.
  struct TextRun {
    Point2 fileStart;    ///< user coordinates, as the file gives them
    Point2 placedStart;  ///< transformed
    Point2 along;        ///< the baseline's direction
    float height = 0;
    float reach = 0;  ///< along the baseline, of the farthest piece yet
    float back = 0;   ///< the same behind the start, where the file says where the string is anchored
    bool anchored = false;
    bool widthSet = false;
    /// The file's direction of the characters and their slant, on its paper, in radians; while the viewport
    /// stretches the drawing, offsets along and up the characters are laid out as its own characters are.
    float direction = 0;
    float slant = 0;
    bool restretched = false;
    /// The file's point of the block's line before, and where the replay placed it, from which this later line of
    /// the block steps, where the viewport stretches the drawing; it can be placed once the file has said which way
    /// its characters run, or once it is drawn without saying.
    std::optional<std::pair<Point2, Point2>> lineBefore;
    Point3 pen;  ///< of the file, where the string's first piece starts
    bool begun = false;
  };

  void enterCell();
  void keepCharactersDrawn(Point2 pieceStart);
  bool leavesOut(Code code);
  void underlineKept(Code code);

  bool drawsText(Code code);
  void startString();
  void takeStringFrame();
  void placeBlockLine();
  bool belongsToText(Point2 from, Point2 to) const;
  void placeString(Point3 placed, bool untransformed);
  Point2 laidOut(Point2 offset, float slant) const;
  Point3 placedInText(Point2 p) const;
  static Point3 userPointOf(Point3 transformed);

  bool draw(Code code);
  void drawSolidLine(Point3 to);
  void drawArc(float sense);
  bool fill(bool inString = false);
  void setAttribute(Code code);
  void selectBrokenLine(int32_t style);
  void defineAndSelect(int32_t style, int32_t kind, size_t firstLength);
  /// Whether the broken-line style up to 16 just read comes with the pattern that its number has built in.
  bool holdsBuiltInPattern() const;
  void defineColour();
  void sendPen(DriverOp op) const;

  bool asPicture() const { return kept_.has_value(); }
  Point3 point() const { return mapping_.point(fields_.point); }
  float lengthAt(size_t field) const { return mapping_.length(fields_.numbers[field]); }
  float penWidthAt(size_t field) const;
  float weightedAsReplayed(float width) const;

  Tokenizer& tokens_;
  const Fields& fields_;
  Mapping mapping_;
  float stringsProgramWidth_ = 0;  ///< where the string began, from which its own widths are weighed
  bool inString_ = false;
  std::optional<KeptAttributes> kept_;
  std::optional<int32_t> displacedStyle_;
  std::optional<Point2> arcCentre_;
  std::optional<TextRun> text_;
  /// The characters of a string that the file keeps as strokes and fills, each after the cell that it had.
  std::optional<KeptCharacters> cells_;
  std::optional<Point3> textMove_;  ///< of the file, while a string runs: only what follows tells where it belongs
  /// The file's point of the move that came last in a string, and where the pen went for it, which the next string
  /// starts from when nothing else moves it.
  std::optional<std::pair<Point3, Point3>> endingMove_;
  std::optional<OneString> string_;  ///< the string that the run is, on the device that the replay draws on
  /// The file's point of the last line of the last text block, and where the replay placed it: each line steps from
  /// the one before square to its own characters, which need not run as the earlier lines' do.
  std::optional<std::pair<Point2, Point2>> blockLine_;
  PolygonSet given_;
  PolygonSet projected_;
};

}  // namespace vexo::savedrawing
