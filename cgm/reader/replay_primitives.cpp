/// Lines, markers, polygons and cells.
#include "cgm/reader/replay.h"
#include "vexo_fortran.h"

namespace vexo::cgm::reader {
namespace {

constexpr int kSolid = 0;  ///< as a fill style and as a broken-line style
constexpr int kOutline = -1;
constexpr int kCurrentLineStyle = 0;
constexpr int kNoBoundary = 0;

// Leaves the style, width and colour as the library's current ones, so whatever is drawn next uses
// them; callers set them before each kind of output. The colour comes separately because fills
// take it from elsewhere than their stroke.
void useStroke(const Stroke& stroke, int colour) {
  // The file counts line types from 1 and the library from 0, so type 1 becomes style 0, solid.
  // Subtracting in 64 bits keeps the lowest type from overflowing first.
  const int style = saturate(int64_t{stroke.type} - 1);
  const float width = cgmreplay_.width(stroke.width);
  broken_(&style);
  linwid_(&width);
  lincol_(&colour);
}

void useEdgeStroke() { useStroke(cgmreplay_.edge, cgmreplay_.edge.colour); }

/// Returns the fill style. An interior that is neither solid nor hatched is shown by its outline.
int useFillAttributes() {
  const Replay& now = cgmreplay_;
  const bool filled = now.interior == Interior::Solid || now.interior == Interior::Hatch;
  // Only the type and width depend on the interior: the colour is the fill colour even for an
  // outline.
  useStroke(filled ? now.line : now.edge, now.fillColour);
  if (!filled) return kOutline;
  return now.interior == Interior::Solid ? kSolid : now.hatchIndex;
}

// Needs at least one point, which the callers check. The pen goes to the first and the library
// gets the rest: 5 points pass as 4, from index 1.
void fillPolygon(int style, const PointList& points) {
  const int others = points.count - 1;
  moveTo(points[0]);
  pofto2_(&style, &kCurrentLineStyle, &kNoBoundary, &points.x[1], &points.y[1], &others);
}

bool closes(EdgeFlag flag) { return flag == EdgeFlag::CloseInvisible || flag == EdgeFlag::CloseVisible; }

// A point's flag describes the edge that leaves it. A triangle flagged Visible, Visible,
// CloseVisible draws 0 to 1, 1 to 2 and 2 to 0, then moves to point 3 if there is one.
void drawFlaggedEdges(const PointList& points) {
  moveTo(points[0]);
  for (int32_t i = 0, first = 0; i < points.count; ++i) {
    const EdgeFlag flag = points.flags[static_cast<size_t>(i)];
    // Must come before `first` moves on, or the line would run to the next polygon's start.
    if (flag == EdgeFlag::CloseVisible) lineTo(points[first]);
    if (closes(flag)) first = i + 1;
    if (i + 1 < points.count) (flag == EdgeFlag::Visible ? lineTo : moveTo)(points[i + 1]);
  }
}

/// Neighbouring cells of one colour are filled as one rectangle.
void fillRow(std::span<const Colour> row, Point2 corner, Point2 cell) {
  // Worked out from the column number, not added up, so that neighbouring rectangles share exactly
  // the same edge.
  const auto edge = [&](size_t column) { return corner.x + static_cast<float>(column) * cell.x; };
  const float otherY = corner.y + cell.y;
  int colour = libraryColour(row[0]);
  // `end` runs one past the last column to put out the final run: colours 5 5 7 give columns 0 to
  // 2 in 5, then 2 to 3 in 7. The row must not be empty.
  for (size_t start = 0, end = 1; end <= row.size(); ++end) {
    const int next = end < row.size() ? libraryColour(row[end]) : colour;
    if (next == colour && end < row.size()) continue;
    const float left = edge(start), right = edge(end);
    lincol_(&colour);
    rtfill_(&kSolid, &kCurrentLineStyle, &left, &corner.y, &right, &otherY);
    start = end;
    colour = next;
  }
}

}  // namespace

void moveTo(Point2 point) { movto2_(&point.x, &point.y); }
void lineTo(Point2 point) { linto2_(&point.x, &point.y); }

void cgmlineattr_() { useStroke(cgmreplay_.line, cgmreplay_.line.colour); }

void usePlainPen(int32_t colour) { useStroke({.width = {0, false}}, colour); }

void cgmpolyfill_(const PointList& points) {
  if (points.count < 1) return;
  // The interior goes first so that it does not cover the edge.
  fillPolygon(useFillAttributes(), points);
  if (!cgmreplay_.edgeVisible) return;
  useEdgeStroke();
  fillPolygon(kOutline, points);
}

void drawPolyline() {
  const PointList& points = cgmpoints_;
  // The count is tested first because `drawUnderline` may read point 0. When that returns true, it
  // has dealt with the line and nothing more is drawn here.
  if (points.count < 1 || drawUnderline(points)) return;
  const int others = points.count - 1;
  cgmlineattr_();
  moveTo(points[0]);
  polto2_(&points.x[1], &points.y[1], &others);
}

void drawDisjointLines() {
  cgmlineattr_();
  for (int32_t i = 1; i < cgmpoints_.count; i += 2) {
    moveTo(cgmpoints_[i - 1]);
    lineTo(cgmpoints_[i]);
  }
}

void drawMarkers() {
  constexpr std::array kSymbols{0, 3, 8, 7, 4};  // dot, plus, asterisk, circle, cross
  const Replay& now = cgmreplay_;
  // Types start at 1 and index the table less one, so type 4 takes symbol 7; a type outside the
  // table becomes an asterisk.
  const int32_t type = now.markerType >= 1 && now.markerType <= std::ssize(kSymbols) ? now.markerType : kAsterisk;
  const float size = now.size(now.markerSize);
  usePlainPen(now.markerColour);
  chasiz_(&size, &size);
  const UprightPlacement upright(UprightPlacement::kCharacters);
  for (int32_t i = 0; i < cgmpoints_.count; ++i) {
    const Point2 p = upright(cgmpoints_[i]);
    // The points are replaced in place, so the shared list no longer holds the file's positions
    // afterwards.
    cgmpoints_.x[static_cast<size_t>(i)] = p.x;
    cgmpoints_.y[static_cast<size_t>(i)] = p.y;
  }
  symto2_(cgmpoints_.x.data(), cgmpoints_.y.data(), &cgmpoints_.count, &kSymbols[static_cast<size_t>(type - 1)]);
}

void drawPolygonSet() {
  const PointList& points = cgmpoints_;
  if (points.count < 1) return;
  // Each polygon ends at a point of its own, so one entry a point is enough. Only the first
  // `polygons` entries are set.
  std::array<int, kMostPoints> sizes;
  int polygons = 0;
  for (int32_t i = 0, first = 0; i < points.count; ++i) {
    if (!closes(points.flags[static_cast<size_t>(i)])) continue;
    // Closing flags at points 2 and 6 give sizes 3 and 4.
    sizes[static_cast<size_t>(polygons++)] = i + 1 - first;
    first = i + 1;
  }
  if (polygons > 0) {
    const int style = useFillAttributes();
    psfto2_(&style, &kCurrentLineStyle, &kNoBoundary, &polygons, sizes.data(), points.x.data(), points.y.data());
  }
  if (!cgmreplay_.edgeVisible) return;
  useEdgeStroke();
  drawFlaggedEdges(points);
}

void drawRectangle() {
  const Point2 a = cgmparams_.point(0), b = cgmparams_.point(1);
  cgmpoints_.count = 0;
  // The corners go round the rectangle; taken in another order, the sides would cross.
  for (const Point2 corner : {a, {a.x, b.y}, b, {b.x, a.y}}) cgmpoints_.add(corner);
  // A marked string moves the points to its own place before drawing. It also returns true for a
  // character that is left out, which must not then be filled here.
  if (!drawInMarkedString([] { cgmpolyfill_(cgmpoints_); })) cgmpolyfill_(cgmpoints_);
}

void drawCellArray() {
  const Cells& cells = cgmcells_;
  // Also keeps the division below from a zero and `fillRow` from an empty row.
  if (cells.columns == 0) return;
  // Placed as a program's own array is, by its lower left and upper right corners, and never turned over: its
  // first cell keeps its corner of the array.
  const UprightPlacement upright(UprightPlacement::kCells);
  const Point2 p = cgmparams_.point(0), q = cgmparams_.point(1);
  const Box2 drawn = Box2::spanning(p, q);
  const Box2 box = Box2::spanning(upright(drawn.low()), upright(drawn.high()));
  const Point2 first{q.x < p.x ? box.xmax : box.xmin, q.y < p.y ? box.ymax : box.ymin};
  // The sides carry the direction from `p` to `q`. With nothing transformed, x from 10 to 0 in 5
  // columns starts at 10 with a cell width of -2, so the first cell covers 10 to 8.
  const Point2 sides{q.x < p.x ? -box.width() : box.width(), q.y < p.y ? -box.height() : box.height()};
  const Point2 cell{sides.x / static_cast<float>(cells.columns), sides.y / static_cast<float>(cells.rows)};
  const auto columns = static_cast<size_t>(cells.columns);
  for (size_t row = 0; row < static_cast<size_t>(cells.rows); ++row) {
    const Point2 corner{first.x, first.y + static_cast<float>(row) * cell.y};
    fillRow(std::span(cells.colours).subspan(row * columns, columns), corner, cell);
  }
}

}  // namespace vexo::cgm::reader
