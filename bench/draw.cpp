// The scenes, which are the same for every library and on every run.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "bench/painter.h"
#include "bench/stopwatch.h"

namespace bench {
namespace {

/// Binary CGM with integer coordinates ends at 327.67 mm.
constexpr Point kArea = {320, 250};

/// A congruential generator, cheap enough to leave the time to the libraries.
float randomBetween(float low, float high) {
  static uint32_t state = 1;
  // The fixed start of 1 gives each process the same sequence. Unsigned arithmetic wraps at 2^32,
  // which serves as the modulus.
  state = state * 1664525 + 1013904223;
  // The upper 24 bits fit a float exactly, so dividing by 2^24 gives a share from 0 to just below
  // 1.
  return low + (high - low) * static_cast<float>(state >> 8) / (1 << 24);
}

// Braces evaluate from left to right, so x takes its number before y with every compiler. Plain
// function arguments would not promise that.
Point randomPoint(Point margin) {
  return {randomBetween(margin.x, kArea.x - margin.x), randomBetween(margin.y, kArea.y - margin.y)};
}

// A walk has 101 points and thus 100 segments. Each step moves up to 4 mm along either axis from
// the point before, and the clamp holds it between 1 and the limit.
void drawWalk(int number) {
  constexpr float kLongestStep = 4;
  const auto step = [](float from, float limit) {
    return std::clamp(from + randomBetween(-kLongestStep, kLongestStep), 1.0f, limit);
  };
  std::array<Point, 101> points = {randomPoint({1, 1})};
  for (size_t i = 1; i < points.size(); ++i)
    points[i] = {step(points[i - 1].x, kArea.x), step(points[i - 1].y, kArea.y)};
  drawPolyline(points, number % kColourCount);
}

using Star = std::array<Point, 10>;

Star starAtOrigin() {
  Star star;
  for (size_t i = 0; i < star.size(); ++i) {
    // Ten vertices stand 36 degrees apart, with radius 10 at even ones and 4 at odd ones. Vertex 0
    // is (0, 10), the upper tip.
    const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    const float radius = i % 2 == 0 ? 10 : 4;
    star[i] = {radius * std::sin(angle), radius * std::cos(angle)};
  }
  return star;
}

void drawStar(int number) {
  // The sines are worked out once, so each star costs only the shift to its centre.
  static const Star shape = starAtOrigin();
  // A margin of 11 around a radius of 10 keeps each star at least about 1 mm inside the area.
  const Point centre = randomPoint({11, 11});
  Star star = shape;
  for (Point& vertex : star) vertex = {vertex.x + centre.x, vertex.y + centre.y};
  fillPolygon(star, number % kColourCount);
}

void drawCaption(int number) {
  char text[32];
  // The remainder keeps the number to five digits, so each caption is 16 characters long and fits
  // the buffer with its NUL.
  std::snprintf(text, sizeof text, "Sample %05d (x)", number % 100000);
  drawLabel({randomBetween(1, kArea.x - 60), randomBetween(4, kArea.y - 4)}, text, number % kColourCount);
}

auto* itemOfScene(std::string_view scene) {
  return scene == "lines" ? drawWalk : scene == "fills" ? drawStar : scene == "text" ? drawCaption : nullptr;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  auto* drawItem = argc == 5 ? itemOfScene(argv[1]) : nullptr;
  if (drawItem == nullptr) {
    std::fprintf(stderr, "usage: %s lines|fills|text COUNT png|ps|cgm|saved FILE\n", argv[0]);
    return 2;
  }
  // The timed work covers opening, drawing and closing, since a library may put off output until
  // the page is closed. A failure at either end prints no time and gives status 1.
  return timed([&] {
    if (!openPage(argv[3], argv[4])) return false;
    for (int i = 0, count = std::atoi(argv[2]); i < count; ++i) drawItem(i);
    return closePage();
  });
}
