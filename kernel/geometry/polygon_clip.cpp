// The outline of an intersection is made of the stretches of each polygon's outline that lie inside
// the other. Both outlines are cut where they meet, the wanted stretches are collected, and these
// are joined end to end.
//
// Contacts need no special cases: every test is exact and is answered as if the subject were moved
// right by an infinitesimal step and up by a far smaller one, so outlines either cross or miss. The
// slivers of no width that this leaves along a shared edge come as pairs of equal stretches, which
// cancel under the even-odd rule.
#include "kernel/geometry/polygon_clip.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "kernel/geometry/polygon.h"

namespace vexo {
namespace {

using Ring = std::span<const Point2>;
using Edge = Segment2;

/// The way a point of one outline is displaced relative to the other outline.
enum class Nudge { Subject = 1, Region = -1 };

/// A place where the other outline meets an edge.
struct Cut {
  size_t edge;
  std::pair<float, float> order;  ///< ascends along the edge
  Point2 point;
  bool crosses;
};

bool precedes(Point2 a, Point2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
Edge edgeOf(Ring ring, size_t i) { return {ring[i], ring[i + 1 < ring.size() ? i + 1 : 0]}; }

bool liesRight(Point2 point, Edge edge, Nudge nudge) {
  const double side = edgeside_(point, edge.from, edge.to);
  if (side != 0) return side > 0;
  const bool whenMovedOn = edge.from.y != edge.to.y ? edge.from.y < edge.to.y : edge.to.x < edge.from.x;
  return whenMovedOn == (nudge == Nudge::Subject);
}

bool liesInside(Point2 point, Ring ring, Nudge nudge) {
  const auto below = [&](float y) { return nudge == Nudge::Subject ? y <= point.y : y < point.y; };
  bool inside = false;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Edge edge = edgeOf(ring, i);
    const bool rises = below(edge.from.y);
    if (rises != below(edge.to.y) && liesRight(point, edge, nudge) == rises) inside = !inside;
  }
  return inside;
}

bool liesOn(Point2 point, Edge edge) { return edge.box().contains(point) && edgeside_(point, edge.from, edge.to) == 0; }

bool straddles(Edge edge, Edge line, Nudge nudge) {
  return liesRight(edge.from, line, nudge) != liesRight(edge.to, line, nudge);
}

Cut cutAt(Point2 point, size_t index, Edge edge, bool crosses) {
  const float x = edge.from.x <= edge.to.x ? point.x : -point.x;
  const float y = edge.from.y <= edge.to.y ? point.y : -point.y;
  const bool steep = std::abs(edge.to.y - edge.from.y) > std::abs(edge.to.x - edge.from.x);
  return {index, steep ? std::pair{y, x} : std::pair{x, y}, point, crosses};
}

Point2 crossingOf(Edge subject, Edge region) {
  if (liesOn(subject.from, region)) return subject.from;
  if (liesOn(subject.to, region)) return subject.to;
  return segmentintersect_(region.from, region.to, subject.from, subject.to);
}

struct Cuts {
  std::vector<Cut> ofSubject;
  std::vector<Cut> ofRegion;
};

Cuts findCuts(Ring subject, Ring region) {
  Cuts cuts;
  for (size_t i = 0; i < subject.size(); ++i) {
    const Edge s = edgeOf(subject, i);
    for (size_t j = 0; j < region.size(); ++j) {
      const Edge r = edgeOf(region, j);
      if (!s.box().overlaps(r.box())) continue;
      // Cutting at mere contacts too makes overlapping stretches equal.
      if (liesOn(r.from, s)) cuts.ofSubject.push_back(cutAt(r.from, i, s, false));
      if (liesOn(s.from, r)) cuts.ofRegion.push_back(cutAt(s.from, j, r, false));
      if (straddles(s, r, Nudge::Subject) && straddles(r, s, Nudge::Region)) {
        const Point2 crossing = crossingOf(s, r);
        cuts.ofSubject.push_back(cutAt(crossing, i, s, true));
        cuts.ofRegion.push_back(cutAt(crossing, j, r, true));
      }
    }
  }
  return cuts;
}

/// Walks round an outline and collects every other run between crossings, the first if `wanted`.
void collectStretches(Ring ring, std::vector<Cut>& cuts, bool wanted, std::vector<Edge>& stretches) {
  std::ranges::sort(cuts, {}, [](const Cut& cut) { return std::pair{cut.edge, cut.order}; });
  Point2 position = ring.front();
  const auto advanceTo = [&](Point2 point) {
    if (wanted && position != point) stretches.push_back({position, point});
    position = point;
  };
  auto cut = cuts.begin();
  for (size_t i = 0; i < ring.size(); ++i) {
    for (; cut != cuts.end() && cut->edge == i; ++cut) {
      advanceTo(cut->point);
      wanted = wanted != cut->crosses;
    }
    advanceTo(edgeOf(ring, i).to);
  }
}

/// The stretches as a graph in which every node has an even number of neighbours.
struct Graph {
  std::vector<Point2> nodes;
  std::vector<std::vector<size_t>> neighbours;
};

Graph buildGraph(const std::vector<Edge>& stretches) {
  Graph graph;
  for (const Edge& stretch : stretches) graph.nodes.insert(graph.nodes.end(), {stretch.from, stretch.to});
  std::ranges::sort(graph.nodes, precedes);
  graph.nodes.erase(std::unique(graph.nodes.begin(), graph.nodes.end()), graph.nodes.end());
  graph.neighbours.resize(graph.nodes.size());

  const auto nodeAt = [&](Point2 point) {
    return static_cast<size_t>(std::ranges::lower_bound(graph.nodes, point, precedes) - graph.nodes.begin());
  };
  const auto toggle = [&](size_t from, size_t to) {
    if (std::erase(graph.neighbours[from], to) == 0) graph.neighbours[from].push_back(to);
  };
  for (const Edge& stretch : stretches) {
    const size_t from = nodeAt(stretch.from);
    const size_t to = nodeAt(stretch.to);
    toggle(from, to);
    toggle(to, from);
  }
  return graph;
}

/// Appends a loop of nodes, without those that lie on a straight run.
void emitLoop(const Graph& graph, std::span<const size_t> loop, int32_t ident, PolygonSet& result) {
  std::vector<Point2> corners;
  Point2 previous = graph.nodes[loop.back()];
  for (size_t i = 0; i < loop.size(); ++i) {
    const Point2 point = graph.nodes[loop[i]];
    const bool closes = i + 1 == loop.size() && !corners.empty();
    const Point2 next = closes ? corners.front() : graph.nodes[loop[(i + 1) % loop.size()]];
    if (edgeside_(point, previous, next) == 0) continue;
    corners.push_back(point);
    previous = point;
  }
  if (corners.size() > 2) clockwisepolygon_(corners, ident, result);
}

/// Uses up the graph. A loop is split off as soon as the walk meets itself, so none visits a node twice.
void emitLoops(Graph graph, int32_t ident, PolygonSet& result) {
  std::vector<size_t> path;
  std::vector<bool> onPath(graph.nodes.size());
  for (size_t start = 0; start < graph.nodes.size(); ++start) {
    path = {start};
    onPath[start] = true;
    while (!graph.neighbours[path.back()].empty()) {
      const size_t next = graph.neighbours[path.back()].back();
      graph.neighbours[path.back()].pop_back();
      std::erase(graph.neighbours[next], path.back());
      if (!onPath[next]) {
        onPath[next] = true;
        path.push_back(next);
        continue;
      }
      const auto loopStart = std::find(path.rbegin(), path.rend(), next).base() - 1;
      emitLoop(graph, {loopStart, path.end()}, ident, result);
      for (; path.back() != next; path.pop_back()) onPath[path.back()] = false;
    }
  }
}

}  // namespace

bool clipPolygon(const PolygonView& subject, Ring region, Keep keep, PolygonSet& result) {
  const Ring outline = subject.vertices;
  const bool subjectWanted = liesInside(outline.front(), region, Nudge::Subject) == (keep == Keep::Inside);
  const bool regionWanted = liesInside(region.front(), outline, Nudge::Region);
  Cuts cuts = findCuts(outline, region);
  if (cuts.ofSubject.empty() && cuts.ofRegion.empty()) {
    if (regionWanted) clockwisepolygon_(region, subject.ident, result);
    if (subjectWanted) clockwisepolygon_(outline, subject.ident, result);
    return false;
  }

  std::vector<Edge> stretches;
  collectStretches(outline, cuts.ofSubject, subjectWanted, stretches);
  collectStretches(region, cuts.ofRegion, regionWanted, stretches);
  emitLoops(buildGraph(stretches), subject.ident, result);
  return true;
}

void clockwisepolygon_(Ring polygon, int32_t ident, PolygonSet& result) {
  result.add(polygon, ident);
  if (signedArea(polygon) > 0) result.reverseLast();
}

}  // namespace vexo
