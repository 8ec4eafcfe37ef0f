#include "kernel/clip/polygon_workspace.h"

#include <utility>

#include "kernel/frame/errors.h"
#include "kernel/geometry/polygon.h"
#include "kernel/workspace/work_array.h"

namespace vexo {
namespace {

/// Where the fields lie in a polygon's header.
enum HeaderWord : int32_t { kCountWord, kIdentWord, kBoxWord };

int32_t currentHeader() { return polyworkspace_.start + polyworkspace_.headerOffset - kPolygonHeaderWords; }
bool currentPolygonHasVertices() { return polyworkspace_.nextFree > polyworkspace_.headerOffset; }

Box2 boxAt(int32_t header) {
  const std::span<const float> words = workspaceWords(header + kBoxWord, 4);
  return {words[0], words[1], words[2], words[3]};
}

void putBox(int32_t header, const Box2& box) {
  std::ranges::copy(std::array{box.xmin, box.xmax, box.ymin, box.ymax}, workspaceWords(header + kBoxWord, 4).begin());
}

bool isListed(const IdentifierList& list, int32_t ident) {
  for (int32_t i = 0; list.buffer != 0 && i < list.length; ++i) {
    if (listedIdent(list, i) == ident) return true;
  }
  return false;
}

/// Leaves out polygons with a vertex that is not finite: no part of the pipeline could use them.
template <class Predicate>
PolygonSet polygonsWhere(Predicate wanted) {
  PolygonSet polygons;
  std::vector<Point2> vertices;
  const int32_t end = polyworkspace_.start + polyworkspace_.size;
  int32_t header = polyworkspace_.start;
  for (int32_t i = 0; i < polyworkspace_.polygonCount && header + kPolygonHeaderWords < end; ++i) {
    // A restored state brings back the counts but not the words, so these may be anything.
    const int32_t first = header + kPolygonHeaderWords;
    const int32_t count = workspacegetint_(header + kCountWord);
    if (count < 1 || count > (end - first) / 2) break;

    const int32_t ident = header == currentHeader() ? polylists_.ident : workspacegetint_(header + kIdentWord);
    header = first + 2 * count;
    if (!wanted(ident)) continue;
    vertices.clear();
    for (int32_t word = first; word < header; word += 2) {
      vertices.push_back({workspacegetreal_(word), workspacegetreal_(word + 1)});
    }
    if (std::ranges::all_of(vertices, [](Point2 p) { return isFinite(p); })) polygons.add(vertices, ident);
  }
  return polygons;
}

}  // namespace

void polygoncapture_(bool on) {
  PolygonWorkspace& workspace = polyworkspace_;
  workspace.captureOn = on;
  workspace.suspendedInPolygon = false;
  if (workspace.suspended || workspace.buffer == 0 || !currentPolygonHasVertices()) return;

  workspaceputint_(polylists_.ident, currentHeader() + kIdentWord);
  workspace.nextFree += kPolygonHeaderWords;
  workspace.headerOffset = workspace.nextFree;
}

void polygonvertex_(Point2 vertex) {
  PolygonWorkspace& workspace = polyworkspace_;
  if (workspace.buffer == 0 || workspace.suspended || workspace.suspendedInPolygon) return;
  if (workspace.nextFree + 2 > workspace.size) {
    if (std::exchange(workspace.reportOverflow, false)) vexoer_(Message::PolygonWorkspaceFull);
    return;
  }

  const int32_t header = currentHeader();
  Box2 box = Box2::spanning(vertex, vertex);
  if (currentPolygonHasVertices()) {
    box = boxAt(header);
    box.widen(vertex);
  } else {
    ++workspace.polygonCount;
  }
  putBox(header, box);
  workspaceputreal_(vertex.x, workspace.start + workspace.nextFree++);
  workspaceputreal_(vertex.y, workspace.start + workspace.nextFree++);
  workspaceputint_((workspace.nextFree - workspace.headerOffset) / 2, header + kCountWord);
  ++workspace.vertexCount;
}

bool polygonselected_(int32_t ident) {
  return polylists_.selection.buffer == 0 || isListed(polylists_.selection, ident);
}

PolygonSet listedPolygons(const IdentifierList& list) {
  return polygonsWhere([&](int32_t ident) { return isListed(list, ident); });
}

PolygonSet selectedPolygons() { return polygonsWhere(polygonselected_); }

int32_t listedIdent(const IdentifierList& list, int32_t index) { return workspacegetint_(list.start + index); }

void emptyPolygonWorkspace() {
  polyworkspace_.polygonCount = 0;
  polyworkspace_.vertexCount = 0;
  polyworkspace_.headerOffset = kPolygonHeaderWords;
  polyworkspace_.nextFree = kPolygonHeaderWords;
}

int32_t freeWorkspaceWords() {
  const WorkBlock gap = workspacefindblock_(0);
  return gap ? gap.length : 0;
}

}  // namespace vexo
