/// Capturing polygons in the polygon workspace, and reading them back.
#pragma once

#include <cstdint>

#include "kernel/geometry/polygon_set.h"
#include "kernel/state/polygon_workspace.h"

namespace vexo {

/// Ends the polygon being captured, and switches capture on or off.
void polygoncapture_(bool on);

/// Appends a vertex (transformed coordinates) to the polygon being captured, unless there is no
/// workspace or capture is suspended. The caller tests `polyworkspace_.captureOn`.
void polygonvertex_(Point2 vertex);

/// Whether the identifier is in the selection list; all are while there is no list.
bool polygonselected_(int32_t ident);

/// The workspace's polygons whose identifiers are in a list; none when there is no list.
PolygonSet listedPolygons(const IdentifierList& list);

/// The workspace's selected polygons.
PolygonSet selectedPolygons();

/// The identifier at an index, counted from 0, of a list.
int32_t listedIdent(const IdentifierList& list, int32_t index);

/// Forgets the captured polygons and keeps the buffer.
void emptyPolygonWorkspace();

/// The size of the largest free gap of the work array, in words; 0 when no buffer can be had.
int32_t freeWorkspaceWords();

}  // namespace vexo
