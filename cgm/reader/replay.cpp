/*
 * Turns each decoded element into a change of the attributes in force or a call of a drawing,
 * colour or picture routine. Control enters at replayElement, which ends a running string that the
 * element does not continue and then dispatches on the code. Codes it does not name fall to
 * setAttribute, which writes into cgmreplay_ for later primitives to use. Parameters are read from
 * shared state such as cgmparams_, so an element has to be replayed before the next one is
 * decoded.
 */
#include "cgm/reader/replay.h"

#include <cmath>

#include "cgm/reader/input.h"

namespace vexo::cgm::reader {
namespace {

float degreesOf(Point2 vector) { return std::atan2(vector.y, vector.x) / kRadiansPerDegree; }

void setOrientation(TextStyle& text, Point2 up, Point2 base) {
  text.angle = degreesOf(base);
  // The slant is how far the up vector leans from square to the baseline. With base (1, 0), up (0,
  // 1) gives 0 and up (1, 1) gives 0 + 90 - 45 = 45.
  text.slant = text.angle + 90 - degreesOf(up);
}

/// The choice after the last fixed one takes the continuous value.
float alignmentFraction(std::span<const float> fixed, int32_t choice, float continuous) {
  // With four fixed values, choice 3 takes the last of them, 4 takes the continuous value, and 5
  // or -1 gives 0, the same as normal.
  if (choice < 0 || choice > std::ssize(fixed)) return 0;
  return choice == std::ssize(fixed) ? continuous : fixed[static_cast<size_t>(choice)];
}

Point2 alignmentOf(const Parameters& given) {
  constexpr std::array kHorizontal{0.0f, 0.0f, 0.5f, 1.0f};             // normal, left, centre, right
  constexpr std::array kVertical{0.0f, 1.0f, 1.0f, 0.5f, 0.0f, -0.3f};  // normal, top, cap, half, base, bottom
  return {alignmentFraction(kHorizontal, given.integers[0], given.reals[0]),
          alignmentFraction(kVertical, given.integers[1], given.reals[1])};
}

void setAttribute(Code code) {
  Replay& now = cgmreplay_;
  const int32_t integer = cgmparams_.integers[0];
  const float real = cgmparams_.reals[0];
  const Colour& colour = cgmparams_.colour;
  // Built for every code but used only by widths and marker sizes; the descriptors tell whether
  // the number is a multiple of the nominal size or in VDC.
  const Measure size{real, cgmdescriptors_.scaled(code)};
  switch (code) {
    case Code::LineType: now.line.type = integer; break;
    case Code::LineWidth: now.line.width = size; break;
    // The index is settled when the attribute is set, not when something is drawn with it.
    case Code::LineColr: now.line.colour = libraryColour(colour); break;
    case Code::MarkerType: now.markerType = integer; break;
    case Code::MarkerSize: now.markerSize = size; break;
    case Code::MarkerColr: now.markerColour = libraryColour(colour); break;
    case Code::CharExpan: now.text.expansion = real; break;
    case Code::CharSpace: now.text.spacing = real; break;
    case Code::TextColr: now.text.colour = libraryColour(colour); break;
    // Unlike the other sizes, a character height is in VDC whatever the descriptors say.
    case Code::CharHeight: now.text.height = {real, false}; break;
    case Code::CharOri: setOrientation(now.text, cgmparams_.point(0), cgmparams_.point(1)); break;
    // The file's number is cast as it stands, so the enumerators of TextPath, and of Interior
    // below, must keep their order.
    case Code::TextPath: now.text.path = TextPath{integer}; break;
    case Code::TextAlign: now.text.alignment = alignmentOf(cgmparams_); break;
    case Code::IntStyle: now.interior = Interior{integer}; break;
    case Code::FillColr: now.fillColour = libraryColour(colour); break;
    case Code::HatchIndex: now.hatchIndex = integer; break;
    case Code::EdgeType: now.edge.type = integer; break;
    case Code::EdgeWidth: now.edge.width = size; break;
    case Code::EdgeColr: now.edge.colour = libraryColour(colour); break;
    case Code::EdgeVis: now.edgeVisible = integer == 1; break;
    default: break;
  }
}

bool isPrimitive(Code code) {
  // Both ranges rest on the order of the enumerators in Code: one inserted inside them would count
  // as a primitive and end a running string.
  return (code >= Code::Line && code <= Code::Rect) || (code >= Code::Circle && code <= Code::EllipArcClose);
}

bool isDelimiter(Code code) { return code >= Code::BegMf && code <= Code::EndPic; }

/// Attributes may change between the pieces of a string, and its underline follows them.
bool continuesText(Code code) {
  // A line is let through here, since whether it is an underline is decided only when it is drawn.
  const bool piece = code == Code::Text || code == Code::RestrText || code == Code::Line;
  const bool fill = code == Code::Polygon || code == Code::PolygonSet || code == Code::Rect;
  // A colour change therefore continues the string and a circle ends it, while a polygon continues
  // it only between the library's marks.
  return piece || (fill && inMarkedString()) || !(isPrimitive(code) || isDelimiter(code));
}

void fillPolygon() { cgmpolyfill_(cgmpoints_); }

}  // namespace

bool replayElement(Code code) {
  // Precedes the switch so that the string is finished before the element draws or ends the
  // picture that the string belongs to.
  if (!continuesText(code)) endTextRun();
  switch (code) {
    case Code::BegMf: cgmsst_(); break;
    case Code::EndMf: cgmrst_(); break;
    case Code::BegPic:
      forgetTextLines();
      beginPicture();
      break;
    case Code::BegPicBody: beginPictureBody(); break;
    case Code::EndPic: endPicture(); break;
    case Code::VdcType:
      // Only the second corner goes back to its default, and only for real VDC; the first is kept.
      if (cgmdescriptors_.realVdc) cgmdescriptors_.extent.second = Descriptors{}.extent.second;
      break;
    // The kept matches were worked out with the earlier range of colour values.
    case Code::ColrValueExt: forgetMatchedColours(); break;
    case Code::Clip: windowFromClipRectangle(); break;
    case Code::BackColr: defineBackground(); break;
    case Code::ColrTable: defineColourTable(); break;
    case Code::Line:
    case Code::Gdp: drawPolyline(); break;
    case Code::DisjtLine: drawDisjointLines(); break;
    case Code::Marker: drawMarkers(); break;
    case Code::Text: cgmtext_({}, cgmparams_.point(0)); break;
    case Code::ApplData: markString(cgmparams_.integers[0], cgmparams_.text); break;
    case Code::RestrText: cgmtext_(cgmparams_.point(0), cgmparams_.point(1)); break;
    case Code::Polygon:
      // True means that the string has drawn the polygon at its own place, so a second drawing
      // would duplicate it.
      if (!drawInMarkedString(fillPolygon)) fillPolygon();
      break;
    case Code::PolygonSet:
      if (!drawInMarkedString(drawPolygonSet)) drawPolygonSet();
      break;
    case Code::CellArray: drawCellArray(); break;
    case Code::Rect: drawRectangle(); break;
    case Code::Circle: drawCircle(); break;
    case Code::Arc3Pt:
    case Code::Arc3PtClose: drawThreePointArc(code == Code::Arc3PtClose); break;
    case Code::ArcCtr:
    case Code::ArcCtrClose: drawCentreArc(code == Code::ArcCtrClose); break;
    case Code::Ellipse:
    case Code::EllipArc:
    case Code::EllipArcClose: return false;
    // Codes that setAttribute does not know change nothing and still count as acted on.
    default: setAttribute(code); break;
  }
  return true;
}

}  // namespace vexo::cgm::reader
