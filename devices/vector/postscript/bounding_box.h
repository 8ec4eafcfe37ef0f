/// The bounding box of a PostScript document: working it out, and putting it into the header of a finished file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devices/vector/postscript/driver.h"

namespace vexo::postscript {

inline constexpr std::string_view kDeferredBox = "%%BoundingBox: (atend)";
inline constexpr std::string_view kDocumentHeader = "%!PS-Adobe-2.0";
inline constexpr std::string_view kEncapsulatedClaim = " EPSF-2.0";  ///< follows the document header

/// A box in whole points of the drawing, with the margins added, as it lies on the current page.
Box2 boxOnPage(const Box2& box);

/// Adds what the current page holds to the document's box.
void gatherPageExtents();

/// The comment line for a box, with each number in at least `columns` columns.
std::string boxComment(const std::optional<Box2>& box, size_t columns = 0);

/// Replaces the deferred box in the header of the closed file, and takes out its claim to be an encapsulated figure
/// when it has several pages. Reports a failure, which leaves the file as it is.
void psbbox_(const std::optional<Box2>& box, bool severalPages);

/// Readers take one page of an encapsulated figure, so a file of several pages must not claim to be one. The header of
/// output that is no regular file cannot be changed once it is written.
void withdrawEncapsulation();

}  // namespace vexo::postscript
