/// The parameters of the element last interpreted, as the replay wants them, and the handlers that decode them.
#pragma once

#include <string>

#include "cgm/checks.h"
#include "cgm/encoding.h"
#include "kernel/geometry/point.h"

namespace vexo::cgm::reader {

/// The parameters that are not lists, each sort in the order in which the element has them.
struct Parameters {
  std::array<int32_t, Signature::kMaxParameters> integers{};  ///< indexes and enumerations too
  std::array<float, 2 * Signature::kMaxParameters> reals{};   ///< VDC values and sizes too; a point is two
  Colour colour;
  std::string text;

  Point2 point(size_t n) const { return {reals[2 * n], reals[2 * n + 1]}; }
};
inline Parameters cgmparams_;

inline constexpr int32_t kMostPoints = 1024;

/// Points in the form that the drawing routines take.
struct PointList {
  int32_t count = 0;
  std::array<float, kMostPoints> x{};
  std::array<float, kMostPoints> y{};
  std::array<EdgeFlag, kMostPoints> flags{};  ///< of a POLYGON SET

  void add(Point2 point) {
    x[static_cast<size_t>(count)] = point.x;
    y[static_cast<size_t>(count++)] = point.y;
  }
  Point2 operator[](int32_t i) const { return {x[static_cast<size_t>(i)], y[static_cast<size_t>(i)]}; }
};
inline PointList cgmpoints_;

inline constexpr int32_t kMostColours = 2048;

/// The cells of an array or pattern, row after row, or the colours of a COLOUR TABLE.
struct Cells {
  std::vector<Colour> colours;
  int32_t columns = 0;  ///< 0 unless there is an array to draw, in which case `colours` fills it
  int32_t rows = 0;
};
inline Cells cgmcells_;

/// Decodes and checks the parameters of the element just read and, unless it fails, records what it declares.
void handleElement(const Element& element);

/// The lists of colours; `leading` are the element's parameters that precede the list.
void cgmgetcolrlist_(Code element, Values leading, Checker& checker);
void getColourTable(Values leading);

}  // namespace vexo::cgm::reader
