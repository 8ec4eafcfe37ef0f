/// Draws decoded elements through the library's own routines.
#pragma once

#include "cgm/codes.h"
#include "cgm/reader/parameters.h"

namespace vexo::cgm::reader {

/// A width or height, which takes its meaning from the picture that it is used in.
struct Measure {
  float value = 1;
  bool scaled = true;  ///< `value` is a multiple of the nominal size, and not in VDC
};

struct Stroke {
  int32_t type = 1;  ///< 1 is solid
  Measure width;
  int32_t colour = 1;
};

inline constexpr int32_t kAsterisk = 3;
enum class TextPath : int32_t { Right, Left, Up, Down };
enum class Interior : int32_t { Hollow, Solid, Pattern, Hatch, Empty };

struct TextStyle {
  Measure height;
  float expansion = 1;
  float spacing = 0;  ///< between characters, in heights
  int32_t colour = 1;
  float angle = 0;  ///< of the baseline, degrees
  float slant = 0;  ///< degrees
  TextPath path = TextPath::Right;
  Point2 alignment;  ///< where the text's position lies in its box, as fractions of the box's sides
};

/// The attributes in force. Colours are the library's indexes.
struct Replay {
  Stroke line;
  Stroke edge;
  bool edgeVisible = false;
  int32_t markerType = kAsterisk;
  Measure markerSize;
  int32_t markerColour = 1;
  TextStyle text;
  Interior interior = Interior::Hollow;
  int32_t fillColour = 1;
  int32_t hatchIndex = 1;

  float vdcSize = 1;       ///< the longer side of the picture's extent
  float pictureScale = 1;  ///< user units in a VDC unit; never negative

  /// Of a marker or character, in VDC.
  float size(Measure m) const { return m.scaled ? m.value * (vdcSize / 100) : m.value; }
  /// Of a line, in user units, since no transformation applies to it.
  float width(Measure m) const { return m.value * pictureScale * (m.scaled ? vdcSize / 1000 : 1); }
};
inline Replay cgmreplay_;

/// Acts on the element whose parameters were decoded last. False for the elements that cannot be drawn.
bool replayElement(Code code);

// Pictures.

/// Save and restore what the replay changes of the program's window, line and character state.
void cgmsst_();
void cgmrst_();
void beginPicture();
void beginPictureBody();
void endPicture();
void windowFromClipRectangle();

/// A program's own text and markers go where its transformation takes their positions and keep their size and
/// direction, unless its characters follow the transformation; its cell arrays are never turned. A picture's do the
/// same under a transformation of the program that the replay keeps. While this lives, the picture's mapping alone
/// is in force, and a point of the picture is drawn at the point that this gives for it.
class UprightPlacement {
 public:
  enum Figure { kCharacters, kCells };

  explicit UprightPlacement(Figure figure);
  ~UprightPlacement();
  UprightPlacement(const UprightPlacement&) = delete;
  UprightPlacement& operator=(const UprightPlacement&) = delete;

  Point2 operator()(Point2 p) const;
  bool active() const { return active_; }

 private:
  bool active_;
};

/// Under option 3 the file's letters are drawn as the program draws its own: in its character mode, keeping their
/// shape on the device in a stretched viewport, unless its characters follow the transformation.
bool lettersAsProgramsOwn();

/// The offset in the picture at which a point of a letter is drawn, whose offset from a point of its string is `offset`
/// in the file, on a baseline of unit direction `baseline` with letters slanted by `slant` degrees. The offset itself,
/// unless the letters are drawn as the program's own in a stretched viewport, which keeps their shape on the device.
Point2 letterOffset(Point2 offset, Point2 baseline, float slant);

/// The same for the offset of a line's point from that of the line before, which the program's text block steps by.
Point2 lineOffset(Point2 offset, Point2 baseline);

/// Of a direction in the picture, and of a length, in the program's user coordinates.
Point2 userDirection(Point2 direction);
float userLength(float length);

// Colours.

/// The library's index for a colour given in the selection mode in force.
int32_t libraryColour(const Colour& colour);
void defineBackground();
void defineColourTable();
void resetColourAllocation();

/// To be called whenever an index may have come to stand for another colour.
void forgetMatchedColours();

// Primitives.

void moveTo(Point2 point);
void lineTo(Point2 point);
void cgmlineattr_();

/// The pen of text and markers, which have no type or width of their own.
void usePlainPen(int32_t colour);

/// Fills the polygon and draws its edge.
void cgmpolyfill_(const PointList& points);

void drawPolyline();
void drawDisjointLines();
void drawMarkers();
void drawPolygonSet();
void drawRectangle();
void drawCellArray();

void drawCircle();
void drawThreePointArc(bool closed);
void drawCentreArc(bool closed);

/// The text shrinks to fit a side of `restriction` that is above 0.
void cgmtext_(Point2 restriction, Point2 position);

/// A string that a metafile gives in pieces ends at any other drawing and at the end of its picture.
void endTextRun();
/// A new picture has lines of its own.
void forgetTextLines();
/// Application data, which may be the library's mark of where a string's elements begin or end.
void markString(int32_t identifier, std::string_view mark);
/// Between the library's marks of a string, whose every element keeps its offset from the string's point.
bool inMarkedString();
/// Draws the points of `cgmpoints_` as the string between marks places them, if one is open.
bool drawInMarkedString(void (*draw)());
/// Draws a line that underlines the string being drawn, with the string, and says whether it was one. Any other
/// line ends the string.
bool drawUnderline(const PointList& points);

}  // namespace vexo::cgm::reader
