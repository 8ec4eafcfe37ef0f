#include "draw2d/curves/bezier.h"

namespace vexo {
namespace {

/// Beside the largest weight, which is 1, a weight below this cannot show in a float.
constexpr double kLeastWeight = 1e-30;

struct WeightedMean {
  double x = 0, y = 0, z = 0, total = 0;

  void add(Point3 point, double weight) {
    x += weight * point.x;
    y += weight * point.y;
    z += weight * point.z;
    total += weight;
  }
  Point3 value() const {
    return {static_cast<float>(x / total), static_cast<float>(y / total), static_cast<float>(z / total)};
  }
};

/// The point that, with `share` parts of `known` in `parts`, blends to `blend`: one step of elevation undone.
Point3 unblend(Point3 blend, Point3 known, size_t share, size_t parts) {
  return (blend * static_cast<float>(parts) - known * static_cast<float>(share)) / static_cast<float>(parts - share);
}

}  // namespace

// Binomial coefficients and powers leave the range of any type as the degree grows. The ratio of two
// neighbouring Bernstein weights does not, so the sum works outwards from the largest weight.
Point3 bezierpoint_(std::span<const Point3> control, float t) {
  if (!(t > 0)) return control.front();
  if (t >= 1) return control.back();
  const size_t degree = control.size() - 1;
  const double odds = t / (1.0 - t);
  const auto peak = static_cast<size_t>(static_cast<double>(control.size()) * t);
  const auto ratioToNext = [&](size_t k) {
    return odds * static_cast<double>(degree - k) / static_cast<double>(k + 1);
  };

  WeightedMean mean;
  mean.add(control[peak], 1);
  double weight = 1;
  for (size_t k = peak; k < degree && weight > kLeastWeight; ++k) {
    weight *= ratioToNext(k);
    mean.add(control[k + 1], weight);
  }
  weight = 1;
  for (size_t k = peak; k > 0 && weight > kLeastWeight; --k) {
    weight /= ratioToNext(k - 1);
    mean.add(control[k - 1], weight);
  }
  return mean.value();
}

std::vector<Point3> bezierelevate_(std::span<const Point3> control) {
  std::vector<Point3> raised{control.front()};
  for (size_t i = 1; i < control.size(); ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(control.size());
    raised.push_back(control[i - 1] * share + control[i] * (1 - share));
  }
  raised.push_back(control.back());
  return raised;
}

// Elevation can be undone from either end; each inner point is the mean of the two answers.
std::vector<Point3> bezierreduce_(std::span<const Point3> control) {
  const size_t degree = control.size() - 1;
  std::vector<Point3> lowered{control.front()};
  for (size_t k = 1; k + 1 < degree; ++k) lowered.push_back(unblend(control[k], lowered.back(), k, degree));
  lowered.push_back(control.back());

  Point3 backward = control.back();
  for (size_t k = degree - 2; k > 0; --k) {
    backward = unblend(control[k + 1], backward, degree - k - 1, degree);
    lowered[k] = (lowered[k] + backward) * 0.5f;
  }
  return lowered;
}

}  // namespace vexo
