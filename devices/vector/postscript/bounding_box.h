/// The bounding box of a PostScript document: working it out, and putting it into the header of a finished file.
#pragma once

#include <string>
#include <string_view>

#include "devices/vector/postscript/driver.h"

namespace vexo::postscript {

inline constexpr std::string_view kDeferredBox = "%%BoundingBox: (atend)";

/// A box in whole points of the drawing, with the margins added, as it lies on the current page.
Box2 boxOnPage(const Box2& box);

/// Adds what the current page holds to the document's box.
void gatherPageExtents();

/// The comment line for a box, with each number in at least `columns` columns.
std::string boxComment(const Box2& box, size_t columns = 0);

/// Replaces the deferred box in the header of the closed file. Reports a failure, which leaves the file as it is.
void psbbox_(const Box2& box);

}  // namespace vexo::postscript
