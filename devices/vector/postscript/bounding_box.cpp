/*
 * Gathers the area that the pages mark and puts it into the head of the PostScript file.
 * gatherPageExtents turns the marks of one page into points and widens the document's box by them;
 * psbbox_ later writes that box over the deferred one. The head is read back and replaced by path,
 * so the text to be changed must already be in the file. The claim to be encapsulated is taken out
 * in the same rewrite when there are several pages, or alone by withdrawEncapsulation.
 */
#include "devices/vector/postscript/bounding_box.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <utility>

#include "kernel/frame/errors.h"
#include "kernel/io/channel.h"
#include "platform/files.h"

namespace vexo::postscript {
namespace {

// Turns anticlockwise about the origin, taking (x, y) to (-y, x): a box 10 wide and 20 high from
// the origin then spans -20 to 0 across and 0 to 10 upwards.
Box2 quarterTurned(const Box2& box) { return {-box.ymax, -box.ymin, box.xmin, box.xmax}; }

float wholePoints(float millimetres) { return static_cast<float>(nint(millimetres * kPointsPerMillimetre)); }

std::string startOf(const std::string& path) {
  constexpr size_t kHeaderSize = 1024;
  // A file shorter than this leaves zeros at the end of the string.
  std::string head(kHeaderSize, '\0');
  std::ifstream(path, std::ios::binary).read(head.data(), kHeaderSize);
  return head;
}

size_t deferredBoxAt(const std::string& head) {
  for (size_t at = head.find(kDeferredBox, 1); at != std::string::npos; at = head.find(kDeferredBox, at + 1)) {
    // Only a match at the start of a line counts. The search begins at 1, so there is a byte
    // before each match.
    if (head[at - 1] == '\r' || head[at - 1] == '\n') return at;
  }
  return std::string::npos;
}

/// `box` replaces the deferred box when it is given.
bool rewriteHeader(const std::string& path, const std::optional<std::string>& box, bool severalPages) {
  // After a failed open the name may be that of somebody else's file.
  if (channelcharacteristics_.status != ChannelStatus::Ok || !platform::isRegularFile(path)) return false;
  const std::string head = startOf(path);
  std::string revised;
  size_t replaced = 0;  // bytes of the file
  if (box) {
    const size_t at = deferredBoxAt(head);
    if (at == std::string::npos) return false;
    replaced = at + kDeferredBox.size();
    revised = head.substr(0, at) + *box;
  }
  if (severalPages) {
    const size_t at = head.find(kEncapsulatedClaim);
    // The claim counts only within the first line.
    if (at == std::string::npos || at > head.find_first_of("\r\n")) return false;
    if (!box) revised = head.substr(0, replaced = at + kEncapsulatedClaim.size());
    // The position found in the old head also holds in the revised one, because the box starts on
    // a later line than the claim.
    revised.erase(at, kEncapsulatedClaim.size());
  }
  return platform::replaceFileHead(path, replaced, revised) == 0;
}

}  // namespace

Box2 boxOnPage(const Box2& box) {
  const Point2 margin{wholePoints(psstate_.settings.margin.x), wholePoints(psstate_.settings.margin.y)};
  const auto [turns, origin] = psstate_.document.frame;
  // The margin is added before turning, while the sides still belong to the unturned drawing.
  Box2 turned{box.xmin - margin.x, box.xmax + margin.x, box.ymin - margin.y, box.ymax + margin.y};
  for (int32_t turn = 0; turn < turns; ++turn) turned = quarterTurned(turned);
  return {turned.xmin + origin.x, turned.xmax + origin.x, turned.ymin + origin.y, turned.ymax + origin.y};
}

void gatherPageExtents() {
  constexpr float kToPoints = kPointsPerMillimetre / kUnitsPerMillimetre;
  Document& document = psstate_.document;
  // Takes this page's marks and resets them in one step, so that the next page starts empty.
  const Box2 drawn = std::exchange(document.extents, Document::kNoMarks);
  if (drawn.xmin > drawn.xmax) return;  // nothing was drawn
  // Rounded outwards, so that a reader that crops to the box keeps every mark.
  const Box2 page = boxOnPage({std::floor(drawn.xmin * kToPoints), std::ceil(drawn.xmax * kToPoints),
                               std::floor(drawn.ymin * kToPoints), std::ceil(drawn.ymax * kToPoints)});
  // The first page with marks is joined with itself, which leaves it unchanged.
  const Box2 box = document.boundingBox.value_or(page);
  document.boundingBox = Box2{std::min(box.xmin, page.xmin), std::max(box.xmax, page.xmax),
                              std::min(box.ymin, page.ymin), std::max(box.ymax, page.ymax)};
}

std::string boxComment(const std::optional<Box2>& box, size_t columns) {
  // A reader takes an empty box at the origin for a figure without marks.
  const Box2 sides = box.value_or(Box2{});
  std::string comment = "%%BoundingBox:";
  for (const float side : {sides.xmin, sides.ymin, sides.xmax, sides.ymax}) {
    const std::string digits = std::to_string(nint(side));
    // Pads to the column width, but with one space at least: in 8 columns 595 gets five spaces,
    // and in 0 columns one.
    comment.append(std::max(columns, digits.size() + 1) - digits.size(), ' ').append(digits);
  }
  return comment;
}

void psbbox_(const std::optional<Box2>& box, bool severalPages) {
  constexpr size_t kListingColumns = 8;
  const std::string comment = boxComment(box, vexo10_.chanlimit < 0 ? kListingColumns : 0);
  if (!rewriteHeader(psstate_.document.path, comment, severalPages)) vexoer_(Message::BoundingBoxNotWritten);
}

void withdrawEncapsulation() { rewriteHeader(psstate_.document.path, std::nullopt, true); }

}  // namespace vexo::postscript
