#include "devices/vector/postscript/bounding_box.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "kernel/frame/errors.h"
#include "kernel/io/channel.h"
#include "platform/files.h"

namespace vexo::postscript {
namespace {

Box2 quarterTurned(const Box2& box) { return {-box.ymax, -box.ymin, box.xmin, box.xmax}; }

float wholePoints(float millimetres) { return static_cast<float>(nint(millimetres * kPointsPerMillimetre)); }

/// The start of the file up to its deferred box; empty when it has none.
std::string textBeforeBox(const std::string& path) {
  constexpr size_t kHeaderSize = 1024;
  std::string head(kHeaderSize, '\0');
  std::ifstream(path, std::ios::binary).read(head.data(), kHeaderSize);
  for (size_t at = head.find(kDeferredBox, 1); at != std::string::npos; at = head.find(kDeferredBox, at + 1)) {
    if (head[at - 1] == '\r' || head[at - 1] == '\n') return head.substr(0, at);
  }
  return {};
}

bool rewriteHeader(const std::string& path, const Box2& box) {
  constexpr size_t kListingColumns = 8;
  // After a failed open the name may be that of somebody else's file.
  if (channelcharacteristics_.status != ChannelStatus::Ok || !platform::isRegularFile(path)) return false;
  const std::string before = textBeforeBox(path);
  const std::string comment = boxComment(box, vexo10_.chanlimit < 0 ? kListingColumns : 0);
  return !before.empty() && platform::replaceFileHead(path, before.size() + kDeferredBox.size(), before + comment) == 0;
}

}  // namespace

Box2 boxOnPage(const Box2& box) {
  const Point2 margin{wholePoints(psstate_.settings.margin.x), wholePoints(psstate_.settings.margin.y)};
  const auto [turns, origin] = psstate_.document.frame;
  Box2 turned{box.xmin - margin.x, box.xmax + margin.x, box.ymin - margin.y, box.ymax + margin.y};
  for (int32_t turn = 0; turn < turns; ++turn) turned = quarterTurned(turned);
  return {turned.xmin + origin.x, turned.xmax + origin.x, turned.ymin + origin.y, turned.ymax + origin.y};
}

void gatherPageExtents() {
  constexpr float kToPoints = kPointsPerMillimetre / kUnitsPerMillimetre;
  Document& document = psstate_.document;
  const Box2 drawn = std::exchange(document.extents, Document::kNoMarks);
  const Box2 page = boxOnPage({std::trunc(drawn.xmin * kToPoints), std::round(drawn.xmax * kToPoints),
                               std::trunc(drawn.ymin * kToPoints), std::round(drawn.ymax * kToPoints)});
  // The box of a blank page is inside out, so its corners must not be taken for points.
  Box2& box = document.boundingBox;
  box = document.page == 1 ? page
                           : Box2{std::min(box.xmin, page.xmin), std::max(box.xmax, page.xmax),
                                  std::min(box.ymin, page.ymin), std::max(box.ymax, page.ymax)};
}

std::string boxComment(const Box2& box, size_t columns) {
  std::string comment = "%%BoundingBox:";
  for (const float side : {box.xmin, box.ymin, box.xmax, box.ymax}) {
    const std::string digits = std::to_string(nint(side));
    comment.append(std::max(columns, digits.size() + 1) - digits.size(), ' ').append(digits);
  }
  return comment;
}

void psbbox_(const Box2& box) {
  if (!rewriteHeader(psstate_.document.path, box)) vexoer_(Message::BoundingBoxNotWritten);
}

}  // namespace vexo::postscript
