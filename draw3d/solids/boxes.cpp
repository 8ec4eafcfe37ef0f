// Boxes and wedges: the solids that three edges span.

#include <array>

#include "draw3d/solids/local_frame.h"
#include "draw3d/solids/mesh.h"
#include "kernel/state/solid_options.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

using Edges = std::array<Point3, 3>;
using Steps = std::array<int32_t, 3>;  ///< along each of the edges
// Used as the index into Edges and Steps alike, so the order must match theirs.
enum Edge { kA, kB, kC };

// Adds up the steps along the three edges, which need not be at right angles. Edges (2, 0, 0), (0,
// 3, 0), (0, 0, 4) with steps {1, 0, 1} give (2, 0, 4).
constexpr Point3 along(const Edges& edges, const Steps& steps) {
  const auto part = [&](Edge edge) { return edges[edge] * static_cast<float>(steps[edge]); };
  return part(kA) + part(kB) + part(kC);
}

/// A texture coordinate that runs from 0 to 1 along an edge, or against it.
struct TextureAxis {
  Edge edge;
  bool reversed;

  // With 4 cells along the edge, step 1 gives 0.25, or 0.75 when reversed. The count is that of
  // the whole edge, so a texture covers the face once and is not repeated in each cell.
  float at(const Steps& steps, const Steps& counts) const {
    return static_cast<float>(reversed ? counts[edge] - steps[edge] : steps[edge]) * fraction(1, counts[edge]);
  }
};

// One side of a box, described by edge names rather than coordinates, so that the same table
// serves upright and slanted boxes.
struct BoxFace {
  Edge outer, inner;  ///< the edges that span it
  Edge across;
  bool far;                                       ///< it lies at the end of `across`
  std::array<std::array<int32_t, 2>, 4> corners;  ///< of a cell, in steps along outer and inner
  TextureAxis s, t;
};

// With edges a, b, c in right-handed order, the corners of all six faces run anticlockwise as seen
// from outside. Parallel faces therefore need opposite orders: the far a-b face starts along +a
// and then +b, the near one along -a and then +b. Changing one order turns that face inside out.
constexpr BoxFace kBoxFaces[] = {
    {kA, kB, kC, true, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {kA, false}, {kB, true}},
    {kB, kC, kA, true, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}, {kC, true}, {kB, true}},
    {kA, kB, kC, false, {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}, {kA, true}, {kB, true}},
    {kB, kC, kA, false, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, {kC, false}, {kB, true}},
    {kA, kC, kB, true, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, {kA, false}, {kC, false}},
    {kA, kC, kB, false, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}, {kA, false}, {kC, true}},
};

void drawBoxFace(const BoxFace& face, const Edges& edges, const Steps& counts, bool textured) {
  // A far face is moved by the whole edge that crosses it; a near one starts at the corner of the
  // box.
  const Point3 origin = face.far ? edges[face.across] : Point3{};
  Edges cell;
  // The edges of a single cell. The counts divide here, so they must be at least 1.
  for (const Edge edge : {kA, kB, kC}) cell[edge] = edges[edge] / static_cast<float>(counts[edge]);

  Quad quad;
  // Made once and then overwritten corner by corner for each cell.
  if (textured) quad.texture.emplace();
  for (int32_t i = 0; i < counts[face.outer]; ++i) {
    for (int32_t j = 0; j < counts[face.inner]; ++j) {
      for (size_t k = 0; k < quad.count; ++k) {
        // The step along `across` stays 0, because the origin has already placed the face in that
        // direction.
        Steps steps{};
        steps[face.outer] = i + face.corners[k][0];
        steps[face.inner] = j + face.corners[k][1];
        quad.points[k] = origin + along(cell, steps);
        if (textured) (*quad.texture)[k] = {face.s.at(steps, counts), face.t.at(steps, counts), 0};
      }
      drawQuad(quad);
    }
  }
}

void boxfacets_(const Edges& edges) {
  const bool textured = currentMeshStyle().textured;
  const Steps counts = solidoptions_.subdivisions;
  const double a = counts[kA], b = counts[kB], c = counts[kC];
  // Counts the cells of all six faces before the first is drawn, so a refused box leaves no
  // partial drawing. Subdivisions 2, 3 and 4 make 2 * (6 + 12 + 8) = 52. The sum is in double,
  // where large subdivisions cannot overflow as integers would.
  if (!checkFacetCount(2 * (a * b + b * c + a * c))) return;
  for (const BoxFace& face : kBoxFaces) drawBoxFace(face, edges, counts, textured);
}

/// The corners of a wedge: those of its near triangle, then those of the far one.
enum WedgeCorner { kO, kEndA, kEndB, kFarO, kFarA, kFarB };
// Indexed by WedgeCorner, so both must keep the same order. No corner has a step along both a and
// b, which is what makes the ends triangles.
constexpr Steps kWedgeCorners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};

// A triangle names three corners; the fourth entry is then filled with zero, which is kO, and must
// not be read.
struct WedgeFace {
  size_t count;
  std::array<WedgeCorner, 4> corners;
};
using WedgeFaces = std::array<WedgeFace, 5>;

// The same faces, but begun at other corners, which places a texture differently.
constexpr WedgeFaces kSizedWedge = {{{3, {kFarO, kFarA, kFarB}},
                                     {3, {kEndA, kO, kEndB}},
                                     {4, {kO, kFarO, kFarB, kEndB}},
                                     {4, {kFarB, kFarA, kEndA, kEndB}},
                                     {4, {kFarO, kO, kEndA, kFarA}}}};
// The near triangle takes texture corner (0, 0) at kO here, but at kEndA in the table above. The
// direction round each face is the same in both tables, anticlockwise from outside for
// right-handed edges.
constexpr WedgeFaces kSpannedWedge = {{{3, {kO, kEndB, kEndA}},
                                       {3, {kFarO, kFarA, kFarB}},
                                       {4, {kO, kFarO, kFarB, kEndB}},
                                       {4, {kEndB, kFarB, kFarA, kEndA}},
                                       {4, {kO, kEndA, kFarA, kFarO}}}};

// The faces are not subdivided, so there are always five and no facet count to check.
void drawWedgeFaces(const WedgeFaces& faces, const Edges& edges) {
  Quad quad;
  // Texture corners go by position in the face, not by place on the wedge, so one set serves all
  // faces. A triangle uses the first three: (0, 0), (1, 0) and (1, 1).
  if (currentMeshStyle().textured) quad.texture = Corners{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}};
  for (const WedgeFace& face : faces) {
    // Set for each face, since the same quad is used for triangles and four-sided faces in turn.
    quad.count = face.count;
    for (size_t k = 0; k < face.count; ++k) quad.points[k] = along(edges, kWedgeCorners[face.corners[k]]);
    drawQuad(quad);
  }
}

Edges edgesOfSize(float width, float height, float depth) { return {{{width, 0, 0}, {0, height, 0}, {0, 0, depth}}}; }

// Turns end points into edges measured from the corner: corner (1, 1, 1) and end (3, 1, 1) give
// the edge (2, 0, 0).
Edges edgesFrom(Point3 corner, const Edges& ends) { return {ends[kA] - corner, ends[kB] - corner, ends[kC] - corner}; }

void drawSpannedBox(Point3 corner, const Edges& edges) {
  // The frame is declared within the if so that it lasts until the facets are drawn. When the
  // shift fails, nothing is drawn.
  if (LocalFrame frame(LocalFrame::Order::AsSet); frame.shift(corner)) boxfacets_(edges);
}

void drawSpannedWedge(Point3 corner, const Edges& edges) {
  if (LocalFrame frame(LocalFrame::Order::AsSet); frame.shift(corner)) drawWedgeFaces(kSpannedWedge, edges);
}

}  // namespace

// The first of each pair gives the corner and the differences give the edges. If x2 is below x1,
// the edge points backwards and the box fills the same space, but its faces run the other way
// round.
void rect3d_(const float* x1, const float* x2, const float* y1, const float* y2, const float* z1, const float* z2) {
  drawSpannedBox({*x1, *y1, *z1}, edgesOfSize(*x2 - *x1, *y2 - *y1, *z2 - *z1));
}

void cube_(const float* x, const float* y, const float* z, const float* side) {
  const float half = *side / 2;
  LocalFrame frame;
  // The position is the centre of the cube: the facets start at a corner, so the frame is moved
  // back by half a side after it is placed. A side of 2 then reaches from -1 to 1. If the placing
  // fails, the shift is not tried.
  if (frame.placeAt({*x, *y, *z}) && frame.shift({-half, -half, -half})) boxfacets_(edgesOfSize(*side, *side, *side));
}

// Unlike in cube_, the position is a corner, from which the box extends by its width, height and
// depth.
void box_(const float* x, const float* y, const float* z, const float* width, const float* height, const float* depth) {
  if (LocalFrame frame; frame.placeAt({*x, *y, *z})) boxfacets_(edgesOfSize(*width, *height, *depth));
}

// The triangle has its right angle at the position, with legs along the width and height; the
// depth carries it to the far end.
void wedge_(const float* x, const float* y, const float* z, const float* width, const float* height,
            const float* depth) {
  if (LocalFrame frame; frame.placeAt({*x, *y, *z})) drawWedgeFaces(kSizedWedge, edgesOfSize(*width, *height, *depth));
}

// Here a, b and c are the edges themselves, not the points where they end.
void boxby3_(const float* x, const float* y, const float* z, const float* ax, const float* ay, const float* az,
             const float* bx, const float* by, const float* bz, const float* cx, const float* cy, const float* cz) {
  drawSpannedBox({*x, *y, *z}, {{{*ax, *ay, *az}, {*bx, *by, *bz}, {*cx, *cy, *cz}}});
}

// Here a, b and c are points, the far ends of the three edges that leave the corner.
void boxto3_(const float* x, const float* y, const float* z, const float* ax, const float* ay, const float* az,
             const float* bx, const float* by, const float* bz, const float* cx, const float* cy, const float* cz) {
  const Point3 corner{*x, *y, *z};
  drawSpannedBox(corner, edgesFrom(corner, {{{*ax, *ay, *az}, {*bx, *by, *bz}, {*cx, *cy, *cz}}}));
}

// Edges a and b span the triangular end and c joins it to the other one, so exchanging c with a or
// b gives a different solid.
void wegby3_(const float* x, const float* y, const float* z, const float* ax, const float* ay, const float* az,
             const float* bx, const float* by, const float* bz, const float* cx, const float* cy, const float* cz) {
  drawSpannedWedge({*x, *y, *z}, {{{*ax, *ay, *az}, {*bx, *by, *bz}, {*cx, *cy, *cz}}});
}

// As wegby3_, but a, b and c are end points and are made relative to the corner first.
void wegto3_(const float* x, const float* y, const float* z, const float* ax, const float* ay, const float* az,
             const float* bx, const float* by, const float* bz, const float* cx, const float* cy, const float* cz) {
  const Point3 corner{*x, *y, *z};
  drawSpannedWedge(corner, edgesFrom(corner, {{{*ax, *ay, *az}, {*bx, *by, *bz}, {*cx, *cy, *cz}}}));
}
