// Areas and wide lines in space on the raster devices: nothing is lost for where the pen was, how big the paper is, or
// where the page ends. The judge is the same program on EPS, rendered by Ghostscript.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/fill/space_scenes.h"
#include "tests/support/files.h"
#include "tests/support/image.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {
namespace {

// The library is closed after each scene from TearDown, so this happens even when a failed ASSERT
// has left the test body early.
class InSpace : public testing::TestWithParam<Scene> {
 protected:
  void TearDown() override { vCloseVexo(); }
  MessageCatcher messages_;
};

// The EPS ink count is the yardstick and the raster counts are held against it unscaled, so the
// rendering at 72 and both raster files must come out at the same pixel size. The floor of 2000
// stops an empty scene from passing as 0 against 0; at that floor the one per cent tolerance is
// about 20 pixels.
TEST_P(InSpace, RasterDevicesCoverWhatEpsCovers) {
  drawOn(nominateEps, "scene.eps", GetParam().draw);
  const int judged = ink(rendered("scene.eps", 72));
  ASSERT_GT(judged, 2000);
  struct Raster {
    void (*nominate)();
    const char* file;
  };
  for (const Raster raster : {Raster{vPng, "scene.png"}, Raster{vBmp, "scene.bmp"}}) {
    drawOn(raster.nominate, raster.file, GetParam().draw);
    EXPECT_NEAR(ink(loadImage(raster.file)), judged, 0.01 * judged) << raster.file;
  }
}

/// The paper has no depth: giving its size changes nothing in space.
TEST(DrawingLimits, LeaveTheDepthUnbounded) {
  MessageCatcher messages;
  struct Device {
    void (*nominate)();
    std::string extension;
  };
  for (const Device& device : {Device{vPng, "png"}, Device{vBmp, "bmp"}}) {
    device.nominate();
    vSetDeviceFilename(("unlimited." + device.extension).c_str(), 0);
    sphericalView();
    vCloseDevice();

    device.nominate();
    vSetDeviceFilename(("limited." + device.extension).c_str(), 0);
    VPoint2D paper{};
    int mode = 0;
    // The limits are read back and set to the values just read, so the two runs differ in the
    // setting call itself and not in the size of the paper.
    vEnqDrawingLimits(&paper, &mode);
    vSetDrawingLimits(&paper, mode);
    sphericalView();
    vCloseDevice();
    const Image unlimited = loadImage("unlimited." + device.extension);
    // Two blank pages would also compare equal, so the first image must hold at least one pixel
    // that is not white.
    EXPECT_LT(unlimited.count(kWhitePixel), unlimited.width * unlimited.height);
    EXPECT_EQ(largestDifference(loadImage("limited." + device.extension), unlimited), 0) << device.extension;
  }
  vCloseVexo();
}

// GoogleTest builds the test names from this function, so each scene name must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, InSpace, testing::ValuesIn(kScenes),
                         [](const auto& param) { return std::string(param.param.name); });

// An independent camera in double precision: the view's own frame, with y upright, and the centre point of the view
// at the middle of the page.
struct Vec {
  double x = 0, y = 0, z = 0;
  Vec operator+(Vec b) const { return {x + b.x, y + b.y, z + b.z}; }
  Vec operator-(Vec b) const { return {x - b.x, y - b.y, z - b.z}; }
  Vec operator*(double k) const { return {x * k, y * k, z * k}; }
};
double dotOf(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec crossOf(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// The vector must not be zero, because its length is a divisor.
Vec unitOf(Vec a) { return a * (1 / std::sqrt(dotOf(a, a))); }

struct Flat {
  double x = 0, y = 0;
};
struct ZLimits {
  double low = 0, high = 0;
};
using Outline = std::vector<Flat>;

struct Camera {
  bool perspective;
  Vec eye;          ///< the centre point, for a parallel view
  Vec along;        ///< unit
  double distance;  ///< from the eye to the view plane
  // Members are initialised in the order of declaration, so `along` has to stand before `right`,
  // and `right` before `up`. A view along (0, 0, -1) gives right (1, 0, 0) and up (0, 1, 0).
  // `along` must not be parallel to the y axis, where the cross product vanishes and has no
  // direction.
  Vec right = unitOf(crossOf(along, {0, 1, 0}));
  Vec up = crossOf(right, along);

  double depth(Vec p) const { return dotOf(p - eye, along); }
  /// Transformed z, after the division by w.
  double z(Vec p) const { return perspective ? (distance - depth(p)) * distance / depth(p) : -depth(p); }
  // In perspective the point must lie in front of the eye: depth 0 divides by zero and a negative
  // depth mirrors the point. Callers therefore cut at nearest() first. With distance 200, a point
  // at depth 400 and 60 to the right lands at x = 150 + 60 * 0.5 = 180.
  Flat onPage(Vec p) const {
    const double scale = perspective ? distance / depth(p) : 1;
    return {150 + dotOf(p - eye, right) * scale, 100 + dotOf(p - eye, up) * scale};
  }
  /// What lies nearer than the near plane is cut off.
  double nearest() const { return perspective ? 0.001 * distance : -1e30; }
};

/// The part of a closed polygon where `inside` holds, cut where `crossing` says.
template <class Point, class Inside, class Crossing>
std::vector<Point> clipped(const std::vector<Point>& polygon, Inside inside, Crossing crossing) {
  std::vector<Point> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    // The vertex goes in before the crossing that follows it, which keeps the result in outline
    // order. `crossing` is called only when exactly one end is inside, so the differences its
    // callers divide by are not zero. A concave polygon stays one outline, its parts joined by
    // edges along the cut.
    if (inside(a)) kept.push_back(a);
    if (inside(a) != inside(b)) kept.push_back(crossing(a, b));
  }
  return kept;
}

// Each pass cuts by one side of the paper and feeds the next: x from below, x from above, then the
// same for y. `sense` turns the upper limits round so that one comparison serves all four; for
// edge 1 it reads -(x - kPaper.x) >= 0, which is x <= kPaper.x.
Outline onPaper(const Outline& outline) {
  Outline page = outline;
  for (int edge = 0; edge < 4; ++edge) {
    const bool vertical = edge < 2;
    const double limit = edge == 0 ? 0 : edge == 1 ? kPaper.x : edge == 2 ? 0 : kPaper.y;
    const double sense = edge % 2 == 0 ? 1 : -1;
    const auto value = [vertical](Flat p) { return vertical ? p.x : p.y; };
    page = clipped(
        page, [&](Flat p) { return sense * (value(p) - limit) >= 0; },
        [&](Flat a, Flat b) {
          const double t = (limit - value(a)) / (value(b) - value(a));
          return Flat{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        });
  }
  return page;
}

/// The pixel centres inside the outline by the even-odd rule, and the length of its edge on the page, in pixels.
std::pair<int, double> coverage(const Outline& outline, const Image& image) {
  // The outline cut to the paper serves only for the edge length, from which the caller derives
  // its tolerance. The pixels are counted from the uncut outline.
  const Outline page = onPaper(outline);
  const double perMillimetre = image.width / kPaper.x;
  double edge = 0;
  for (size_t i = 0; i < page.size(); ++i) {
    const Flat a = page[i], b = page[(i + 1) % page.size()];
    edge += std::hypot(b.x - a.x, b.y - a.y) * perMillimetre;
  }
  int count = 0;
  std::vector<double> crossings;
  for (int row = 0; row < image.height; ++row) {
    // Rows count from the top while y points up, so this is the height of the row's pixel centres.
    // With 200 rows at one pixel per millimetre, row 0 lies at y = 199.5.
    const double y = (image.height - row - 0.5) / perMillimetre;
    crossings.clear();
    for (size_t i = 0; i < outline.size(); ++i) {
      const Flat a = outline[i], b = outline[(i + 1) % outline.size()];
      // Testing with > at both ends lets a vertex exactly on the row count once where the outline
      // passes through and twice or not at all at a peak, so the crossings stay paired. Horizontal
      // edges never qualify, which keeps the divisor from being zero.
      if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::ranges::sort(crossings);
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Column c has its centre at c + 0.5 pixels, hence the shift by a half. Crossings at 10.2
      // and 14.9 pixels become 9.7 and 14.4, which take in columns 10 to 14, five pixels.
      const double from = std::max(crossings[i] * perMillimetre - 0.5, -1.0);
      const double to = std::min(crossings[i + 1] * perMillimetre - 0.5, static_cast<double>(image.width));
      if (to >= from) count += static_cast<int>(std::floor(to) - std::ceil(from) + 1);
    }
  }
  return {count, edge};
}

Outline projectedArea(const Camera& camera, const std::vector<Vec>& vertices) {
  // The cut is made in space, before the projection, because the perspective division has no
  // meaning for vertices at or behind the eye. If nothing remains, the outline is empty and its
  // coverage is 0.
  const double nearest = camera.nearest();
  const std::vector<Vec> inFront = clipped(
      vertices, [&](Vec p) { return camera.depth(p) >= nearest; },
      [&](Vec a, Vec b) { return a + (b - a) * ((nearest - camera.depth(a)) / (camera.depth(b) - camera.depth(a))); });
  Outline outline;
  for (const Vec p : inFront) outline.push_back(camera.onPage(p));
  return outline;
}

/// The outline of a wide line with butt ends, once the near plane and the depth limits have cut it.
Outline projectedWideLine(const Camera& camera, Vec from, Vec to, ZLimits zLimits, double width) {
  // Depth is linear along the line, and z falls as depth grows.
  const auto depthAt = [&](double z) {
    // This inverts Camera::z. With distance 200, z = -100 gives 200 * 200 / 100 = 400, and a depth
    // of 400 gives z = (200 - 400) * 200 / 400 = -100.
    return camera.perspective ? camera.distance * camera.distance / (z + camera.distance) : -z;
  };
  double nearest = std::max(camera.nearest(), depthAt(zLimits.high));
  // In perspective z approaches -distance as depth grows but never reaches it, so a low limit at
  // or beyond that cuts nothing. The formula would turn negative there: distance 100 and low -150
  // give -200.
  double farthest = camera.perspective && zLimits.low + camera.distance <= 0 ? 1e30 : depthAt(zLimits.low);
  const double a = camera.depth(from), b = camera.depth(to);
  double low = 0, high = 1;
  // A line at constant depth is wholly in range or wholly out, and the division below would be by
  // zero.
  if (a == b) {
    if (a < nearest || a > farthest) return {};
  } else {
    const double t1 = (nearest - a) / (b - a), t2 = (farthest - a) / (b - a);
    // Sorting the two parameters makes the cut independent of which end is nearer. Depths 100 to
    // 300 with a range of 150 to 250 keep the part from 0.25 to 0.75.
    low = std::max(low, std::min(t1, t2));
    high = std::min(high, std::max(t1, t2));
  }
  if (!(low < high)) return {};
  const Flat p = camera.onPage(from + (to - from) * low), q = camera.onPage(from + (to - from) * high);
  const double length = std::hypot(q.x - p.x, q.y - p.y);
  // A line seen end on shrinks to a point and has no direction from which to derive its sides.
  if (length == 0) return {};
  // This is the page direction turned by a quarter and scaled to half the width, so the width is
  // measured on the page and does not taper with depth.
  const Flat side = {-(q.y - p.y) / length * width / 2, (q.x - p.x) / length * width / 2};
  return {{p.x + side.x, p.y + side.y},
          {q.x + side.x, q.y + side.y},
          {q.x - side.x, q.y - side.y},
          {p.x - side.x, p.y - side.y}};
}

TEST(InSpace, RandomAreasAndWideLinesCoverWhatAnIndependentProjectionShows) {
  MessageCatcher messages;
  std::mt19937 random(2718);
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  const auto anyPoint = [&](double reach) {
    return Vec{uniform(-reach, reach), uniform(-reach, reach), uniform(-reach, reach)};
  };
  int judged = 0;
  for (int trial = 0; trial < 72; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    // Directions close to the y axis are drawn again, since the camera derives its right and up
    // from that axis.
    Vec along = unitOf(anyPoint(1));
    while (std::abs(along.y) > 0.9) along = unitOf(anyPoint(1));
    const bool perspective = trial % 2 == 0;
    const Camera camera{.perspective = perspective,
                        .eye = perspective ? along * -uniform(150, 500) + anyPoint(40) : anyPoint(40),
                        .along = along,
                        .distance = uniform(100, 400)};
    // The kind changes every second trial and the projection every trial, so each of the six
    // combinations gets 12 of the 72 trials.
    const int kind = trial / 2 % 3;
    std::vector<Vec> vertices;
    for (int i = 0; i < (kind == 1 ? 3 : 4); ++i) vertices.push_back(anyPoint(300));
    const ZLimits zLimits = {uniform(-200, 0), uniform(0, 200)};
    const double width = uniform(2, 8);

    vPng();
    vSetDeviceFilename("random.png", 0);
    vSetDrawingLimits(&kPaper, 0);
    if (perspective) {
      vDefinePerspView(camera.eye.x, camera.eye.y, camera.eye.z, along.x, along.y, along.z, camera.distance);
    } else {
      vDefineParallelView(along.x, along.y, along.z, camera.eye.x, camera.eye.y, camera.eye.z);
    }
    vPosViewCentre(150, 100);
    vUpdateView();
    std::vector<VPoint3D> points;
    for (const Vec v : vertices) points.push_back({float(v.x), float(v.y), float(v.z)});
    Outline expected;
    if (kind == 2) {
      // Only the wide line gets a window with depth limits; the areas are expected to be cut by
      // nothing but the near plane and the paper.
      const VLimits3D window = {0, kPaper.x, 0, kPaper.y, float(zLimits.low), float(zLimits.high)};
      vSetWindow3D(&window);
      vSetLineWidth(float(width));
      vMoveTo3D(points[0].x, points[0].y, points[0].z);
      vDrawLineTo3D(points[1].x, points[1].y, points[1].z);
      expected = projectedWideLine(camera, vertices[0], vertices[1], zLimits, width);
    } else {
      // The pen is left out of any depth range first.
      vMoveTo3D(float(camera.eye.x - along.x), float(camera.eye.y - along.y), float(camera.eye.z - along.z));
      if (kind == 0) {
        const VPolyline3D polygon = {static_cast<int>(points.size()), points.data()};
        vFillPolygonSet3D(0, 0, 0, 1, &polygon);
      } else {
        vDrawFacet(3, points.data(), 0);
      }
      expected = projectedArea(camera, vertices);
    }
    vCloseDevice();
    const Image image = loadImage("random.png");
    const auto [area, edge] = coverage(expected, image);
    // On a small area the tolerance for the edge would outweigh what is measured, so the trial is
    // not judged.
    if (area < 300) continue;
    ++judged;
    // The tolerance grows with the edge, where pixels are open to doubt: an area of 10000 with an
    // edge of 400 pixels may differ by 100 + 300 + 4 = 404.
    EXPECT_NEAR(ink(image), area, 0.01 * area + 0.75 * edge + 4) << (kind == 0   ? "polygon"
                                                                     : kind == 1 ? "facet"
                                                                                 : "wide line");
  }
  // Without this the test could pass with nearly all its trials skipped.
  EXPECT_GE(judged, 30);
  vCloseVexo();
}

}  // namespace
}  // namespace vexo::test
