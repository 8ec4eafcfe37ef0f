/*
 * Checks polygon clipping, segment clipping, convexity and polygon storage directly on the kernel,
 * with no drawing in between. The random tests clip shapes and then compare sample points with the
 * angle-sum test from areas.h, leaving out points so near an edge that rounding could decide. The
 * other tests use small outlines chosen for one difficulty each, such as shared edges, far-off
 * vertices or vertices that double back. The storage and window tests compare bit patterns, so
 * that a negative zero or a NaN counts as data. The window test writes to the library's shared
 * region state.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "kernel/clip/region_clip.h"
#include "kernel/geometry/polygon.h"
#include "kernel/geometry/polygon_clip.h"
#include "kernel/geometry/segment_clip.h"
#include "tests/fill/areas.h"

namespace vexo::test {
namespace {

Outlines clipped(const Outline& subject, const Outline& region, Keep keep) {
  PolygonSet input;
  PolygonSet result;
  input.add(subject);
  clipPolygon(input[0], region, keep, result);
  Outlines outlines;
  // The vertices are copied out because the views refer to `result`, which ends with this
  // function.
  for (const PolygonView polygon : result) outlines.emplace_back(polygon.vertices.begin(), polygon.vertices.end());
  return outlines;
}

TEST(PolygonClip, GivesTheTrueIntersectionAndDifference) {
  // A grid of 0 leaves the coordinates free, while the other steps make shared vertices and edges
  // frequent. The generator starts from its default seed for each grid, so a failing trial can be
  // repeated from the two numbers in the message.
  for (const float grid : {0.0f, 2.5f, 10.0f / 3}) {
    RandomShapes random(10, grid);
    for (int trial = 0; trial < 1500; ++trial) {
      const Outline subject = random.polygon();
      const Outline region = random.polygon();
      const Outlines inside = clipped(subject, region, Keep::Inside);
      const Outlines outside = clipped(subject, region, Keep::Outside);
      for (int sample = 0; sample < 30; ++sample) {
        const double x = random.uniform();
        const double y = random.uniform();
        if (nearAnEdge({subject, region}, x, y, 1e-4)) continue;
        const bool inSubject = encloses(subject, x, y);
        const bool inRegion = encloses(region, x, y);
        // Parity is compared, not mere presence, because a hole comes back as an outline of its
        // own: a point in it is enclosed twice and counts as outside.
        ASSERT_EQ(enclosingCount(inside, x, y) % 2, inSubject && inRegion) << grid << " " << trial;
        ASSERT_EQ(enclosingCount(outside, x, y) % 2, inSubject && !inRegion) << grid << " " << trial;
      }
    }
  }
}

// A sliver or a bridge of no width has no area, yet a device would show it as a hairline.
TEST(PolygonClip, LeavesCleanOutlines) {
  const Outline square = rectangle(0, 10, 0, 10);
  // The underside of the bridge, at y = 10, lies exactly on the top edge of the square. Inside the
  // square only the legs have area, so two quadrilaterals are due and not one outline joined along
  // that edge.
  const Outline arch = {{2, 5}, {2, 12}, {8, 12}, {8, 5}, {6, 5}, {6, 10}, {4, 10}, {4, 5}};
  struct Case {
    const char* name;
    Outline subject;
    Keep keep;
    std::vector<size_t> vertexCounts;
  };
  // Two cases are easily misread. The triangle in the empty corner is bounded by x + y = 29 while
  // the square reaches only 20, so they are apart although their boxes overlap. The far-off
  // triangle is cut along the diagonal y = x, which leaves (0, 0), (10, 10) and (10, 0).
  for (const auto& [name, subject, keep, vertexCounts] : std::vector<Case>{
           {"corner", rectangle(5, 15, 5, 15), Keep::Inside, {4}},
           {"L", rectangle(5, 15, 5, 15), Keep::Outside, {6}},
           {"hole", rectangle(-5, 15, -5, 15), Keep::Outside, {4, 4}},
           {"neighbour on the left", rectangle(-5, 0, 2, 8), Keep::Inside, {}},
           {"neighbour on the right", rectangle(10, 15, 2, 8), Keep::Outside, {4}},
           {"equal", square, Keep::Inside, {4}},
           {"equal, masked", square, Keep::Outside, {}},
           {"legs of an arch", arch, Keep::Inside, {4, 4}},
           {"tip under the mask", {{5, 5}, {15, 8}, {15, 2}}, Keep::Outside, {4}},
           {"window in the empty corner", {{-1, 30}, {30, 30}, {30, -1}}, Keep::Inside, {}},
           {"far-off vertices", {{-1e30f, -1e30f}, {1e30f, 1e30f}, {1e30f, -1e30f}}, Keep::Inside, {3}}}) {
    std::vector<size_t> counts;
    for (const Outline& outline : clipped(subject, square, keep)) {
      counts.push_back(outline.size());
      // The area is negative for clockwise outlines with y upright. Holes have to satisfy this
      // too, so direction does not tell them from outer boundaries.
      EXPECT_LT(signedArea(outline), 0) << name;
    }
    EXPECT_EQ(counts, vertexCounts) << name;
  }
}

std::vector<Segment2> piecesOf(Segment2 line, const Outlines& region, Keep keep) {
  SegmentClipper clipper;
  // The line has to be set before any outline covers it, and the pieces are asked for once all
  // outlines are in. They are copied, since the clipper is local.
  clipper.start(line);
  for (const Outline& outline : region) clipper.cover(outline);
  const auto pieces = clipper.pieces(keep);
  return {pieces.begin(), pieces.end()};
}

TEST(SegmentClip, CoversEachPointOfAUnionOnce) {
  for (const float grid : {0.0f, 2.5f}) {
    RandomShapes random(10, grid);
    for (int trial = 0; trial < 3000; ++trial) {
      const Outlines region = {random.polygon(), random.polygon()};
      const Segment2 line{random.point(), random.point()};
      const double t = random.uniform() / 10;
      const double x = line.from.x + t * (line.to.x - line.from.x);
      const double y = line.from.y + t * (line.to.y - line.from.y);
      const bool onEdge = nearAnEdge(region, x, y, 1e-6);
      // Points on an edge belong to the region, so they are judged as inside. Those between 1e-6
      // and 1e-3 away are too close to call and are skipped.
      if (!onEdge && nearAnEdge(region, x, y, 1e-3)) continue;
      const bool inside = onEdge || enclosingCount(region, x, y) > 0;
      for (const Keep keep : {Keep::Inside, Keep::Outside}) {
        const auto hits = std::ranges::count_if(piecesOf(line, region, keep), [&](Segment2 piece) {
          return distanceToSegment(piece.from, piece.to, x, y) < 1e-5;
        });
        // The count is compared with a bool, so it must be exactly 1 or 0. Pieces that overlap
        // where both outlines cover the line would give 2 and fail.
        ASSERT_EQ(hits, inside == (keep == Keep::Inside)) << grid << " " << trial;
      }
    }
  }
}

TEST(SegmentClip, StaysExactWithFarOffEnds) {
  // The line runs down y = x, entering the rectangle at (6, 6) and leaving at (2, 2), so the piece
  // also has to keep the direction of the line.
  const auto pieces = piecesOf({{1e30f, 1e30f}, {-1e30f, -1e30f}}, {rectangle(2, 8, 0, 6)}, Keep::Inside);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_FLOAT_EQ(pieces[0].from.x, 6);
  EXPECT_FLOAT_EQ(pieces[0].to.y, 2);
}

TEST(Convexity, IsIndependentOfFirstVertexAndSense) {
  // The second outline has collinear and repeated vertices and is still convex. The last is a
  // five-pointed star that turns the same way at every corner but goes round twice, so the signs
  // of the turns alone would not reject it.
  for (auto [outline, convex] :
       std::vector<std::pair<Outline, bool>>{{{{0, 0}, {4, 0}, {1, 3}}, true},
                                             {{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {4, 4}, {0, 4}, {0, 0}}, true},
                                             {{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, false},
                                             {{{0, 0}, {4, 4}, {4, 0}, {0, 4}}, false},
                                             {{{0, 0}, {6, 0}, {4, 0}, {4, 4}, {0, 4}}, false},
                                             {{{0, 10}, {6, -8}, {-9, 3}, {9, 3}, {-6, -8}}, false}}) {
    for (size_t turn = 0; turn < 2 * outline.size(); ++turn) {
      // The first half of the turns tries each vertex as the first, and the second half does so
      // again in the opposite sense.
      if (turn == outline.size()) std::ranges::reverse(outline);
      std::ranges::rotate(outline, outline.begin() + 1);
      EXPECT_EQ(isConvex(outline), convex) << outline.size() << " vertices, turn " << turn;
    }
  }
}

TEST(PolygonSet, AddingAWholePolygonEqualsStartingAndExtendingIt) {
  const float nan = std::nanf("");
  const std::vector<Outline> outlines = {{{3, -1}},
                                         {{-0.0f, 0}, {0, -0.0f}, {2, 5}},
                                         {{1, 1}, {nan, 4}, {-7, 2}, {1, nan}},
                                         {{1e30f, -1e30f}, {-1e30f, 1e30f}, {0, 0}, {5, 5}}};
  PolygonSet whole;
  PolygonSet stepwise;
  for (size_t i = 0; i < outlines.size(); ++i) {
    whole.add(outlines[i], static_cast<int32_t>(i + 7));
    stepwise.start(outlines[i][0], static_cast<int32_t>(i + 7));
    for (const Point2 vertex : std::span(outlines[i]).subspan(1)) stepwise.extend(vertex);
  }
  // An empty polygon must add no entry, or the sizes compared next would differ.
  whole.add({});
  ASSERT_EQ(whole.size(), stepwise.size());
  const auto bits = [](const Box2& box) {
    return std::array{std::bit_cast<uint32_t>(box.xmin), std::bit_cast<uint32_t>(box.xmax),
                      std::bit_cast<uint32_t>(box.ymin), std::bit_cast<uint32_t>(box.ymax)};
  };
  for (size_t i = 0; i < whole.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(whole[i].ident, stepwise[i].ident);
    EXPECT_EQ(bits(whole[i].box), bits(stepwise[i].box));
    ASSERT_EQ(whole[i].vertices.size(), outlines[i].size());
    if (i > 0) {
      // Vertices of successive polygons must lie in one unbroken run of memory.
      EXPECT_EQ(whole[i].vertices.data(), whole[i - 1].vertices.data() + whole[i - 1].vertices.size()) << "end to end";
    }
    for (size_t v = 0; v < outlines[i].size(); ++v) {
      EXPECT_EQ(std::bit_cast<uint64_t>(whole[i].vertices[v]), std::bit_cast<uint64_t>(outlines[i][v]));
    }
  }
}

// Comparing bits makes a NaN equal to itself and keeps -0 apart from 0, which == on floats would
// not. Idents count as well; boxes are not compared.
bool sameBits(const PolygonSet& a, const PolygonSet& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto same = [](Point2 p, Point2 q) { return std::bit_cast<uint64_t>(p) == std::bit_cast<uint64_t>(q); };
    if (a[i].ident != b[i].ident || !std::ranges::equal(a[i].vertices, b[i].vertices, same)) return false;
  }
  return true;
}

// A window that passes polygons on uncopied must pass just those that a full clip would give back bit for bit.
TEST(WindowClip, PassesOnUncutOnlyWhatAClipGivesBackUnchanged) {
  // This is a reference, so the assignments below change the window in the shared state that
  // windowKeepsAsTheyAre() consults, and the full clip gets the same region.
  Region& window = regionlists_.window;
  window = {};
  window.polygons.add(cornersOf({0, 10, 0, 10}));
  window.selfCrossing = {false};
  window.rectangular = true;

  struct Case {
    const char* what;
    Outlines polygons;
    int64_t spareRoom = 0;
  };
  const Outline clockwise = {{1, 1}, {1, 9}, {9, 9}, {9, 1}};
  const std::vector<Case> cases = {
      {"clockwise within", {clockwise}},
      {"clockwise on the edges", {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, clockwise}},
      {"anticlockwise within", {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}}},
      {"one of two anticlockwise", {clockwise, {{2, 2}, {8, 2}, {5, 8}}}},
      {"reaching out", {{{1, 1}, {1, 12}, {9, 9}}}},
      {"of no area", {{{1, 1}, {1, 9}, {1, 5}}}},
      {"of two vertices", {{{1, 1}, {9, 9}}}},
      {"outside", {{{20, 20}, {20, 30}, {30, 30}}}},
      {"without room", {clockwise}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PolygonSet polygons;
    for (const Outline& outline : c.polygons) polygons.add(outline, 3);
    // The room is exactly what the input takes up; the last case has one word less.
    const int64_t room = polygons.words() + c.spareRoom;
    PolygonSet result;
    // The polygons are compared only if the clip succeeded, so a failed clip counts as changed and
    // the shortcut must decline as well.
    const bool unchanged =
        clipToRegion(polygons, window, Keep::Inside, room, result) == ClipStatus::Ok && sameBits(result, polygons);
    EXPECT_EQ(windowKeepsAsTheyAre(polygons, room), unchanged);
  }
}

}  // namespace
}  // namespace vexo::test
