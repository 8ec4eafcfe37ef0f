/*
 * Builds, multiplies, tests and inverts 4 x 4 matrices. The builders start from the identity that
 * a default matrix holds and overwrite just the elements they need. Singularity is judged by two
 * separate eliminations that share the choice of pivot: one yields a last pivot and clears
 * rounding noise on the way, the other carries an identity along to obtain the inverse.
 */
#include "kernel/geometry/matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/geometry/numeric.h"

namespace vexo {
namespace {

/// Where the six elements of a plane matrix lie among the sixteen.
constexpr std::array<int, 6> kPlaneElements = {0, 1, 4, 5, 12, 13};

/// The row from the diagonal down with the largest entry in the column; the later one on a tie.
int pivotRow(const Matrix4& m, int column) {
  int best = column;
  for (int row = column + 1; row < 4; ++row) {
    // Magnitudes are compared, so 2 and -2 tie and the lower row is taken.
    if (magnitude(m(row, column)) >= magnitude(m(best, column))) best = row;
  }
  return best;
}

void swapRows(Matrix4& m, int a, int b) {
  for (int column = 0; column < 4; ++column) std::swap(m(a, column), m(b, column));
}

void divideRow(Matrix4& m, int row, float divisor) {
  for (int column = 0; column < 4; ++column) m(row, column) /= divisor;
}

void subtractRow(Matrix4& m, int row, int source, float factor) {
  for (int column = 0; column < 4; ++column) m(row, column) -= factor * m(source, column);
}

}  // namespace

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 product;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      // With a translation by 5 as a and a scaling by 2 as b, x = 1 is doubled first and ends at
      // 7.
      product(row, column) =
          a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column) + a(row, 3) * b(3, column);
    }
  }
  return product;
}

Matrix4 matrixFromColumns(std::span<const float, 16> elements) {
  Matrix4 m;
  std::ranges::copy(elements, m.elements.begin());
  return m;
}

Matrix4 matrixFromPlane(std::span<const float, 6> plane) {
  Matrix4 m;
  // The elements not listed keep their identity values, so z passes through and w stays 1.
  for (size_t i = 0; i < plane.size(); ++i) m.elements[kPlaneElements[i]] = plane[i];
  return m;
}

PlaneMatrix planePart(const Matrix4& m) {
  PlaneMatrix plane;
  // Drops z and the last row. It undoes matrixFromPlane() exactly, but other matrices may lose
  // something.
  for (size_t i = 0; i < plane.size(); ++i) plane[i] = m.elements[kPlaneElements[i]];
  return plane;
}

Matrix4 translationMatrix(Point3 shift) {
  Matrix4 m;
  m(kAxisX, kAxisW) = shift.x;
  m(kAxisY, kAxisW) = shift.y;
  m(kAxisZ, kAxisW) = shift.z;
  return m;
}

Matrix4 scalingMatrix(Point3 factors) {
  Matrix4 m;
  m(kAxisX, kAxisX) = factors.x;
  m(kAxisY, kAxisY) = factors.y;
  m(kAxisZ, kAxisZ) = factors.z;
  return m;
}

Matrix4 rotationmatrix_(float degrees, int from, int to) {
  const float radians = degrees * kRadiansPerDegree;
  Matrix4 m;
  // The axes must differ, or these assignments overwrite one another. Turning x towards y by 90
  // degrees takes (1, 0, 0) to about (0, 1, 0); the cosine comes out tiny rather than exactly 0.
  m(from, from) = m(to, to) = std::cos(radians);
  m(to, from) = std::sin(radians);
  m(from, to) = -m(to, from);
  return m;
}

Matrix4 shearMatrix(int changed, int by, float factor) {
  Matrix4 m;
  // `changed` and `by` must differ, or this replaces a diagonal element and scales instead.
  // Changing x by y with factor 2 takes (1, 3) to (7, 3).
  m(changed, by) = factor;
  return m;
}

bool isFinite(const Matrix4& m) {
  return std::ranges::all_of(m.elements, [](float element) { return std::isfinite(element); });
}

bool hasPerspective(const Matrix4& m) {
  return notnearlyequal_(m(kAxisW, kAxisX), 0) || notnearlyequal_(m(kAxisW, kAxisY), 0) ||
         notnearlyequal_(m(kAxisW, kAxisZ), 0) || notnearlyequal_(m(kAxisW, kAxisW), 1);
}

float cleandifference_(float a, float b) {
  constexpr float kNoise = 1e-5f;
  const float difference = a - b;
  // For 1 - 0.999999 the difference is about a millionth of a, so it becomes 0. When a is nearly 0
  // there is nothing to measure against, and the difference is returned as it is.
  return notnearlyequal_(a, 0) && magnitude(difference / a) < kNoise ? 0 : difference;
}

float lastpivot_(Matrix4 m) {
  for (int k = 0; k < 3; ++k) {
    // Row swaps are not counted, so the sign of the result says nothing about the determinant's.
    swapRows(m, k, pivotRow(m, k));
    if (nearlyequal_(m(k, k), 0)) return 0;
    for (int row = k + 1; row < 4; ++row) {
      const float factor = m(row, k) / m(k, k);
      // Column k below the pivot is left uncleared, since later steps do not read it.
      for (int column = k + 1; column < 4; ++column) {
        m(row, column) = cleandifference_(m(row, column), m(k, column) * factor);
      }
    }
  }
  return m(3, 3);
}

// Gauss-Jordan elimination: the row operations that reduce m to the identity turn the identity into its inverse.
std::optional<Matrix4> inverseOf(Matrix4 m) {
  Matrix4 inverse;
  for (int k = 0; k < 4; ++k) {
    const int best = pivotRow(m, k);
    // Copied before the rows change: dividing m turns its pivot into 1, and the inverse needs the
    // same divisor.
    const float pivot = m(best, k);
    if (nearlyequal_(pivot, 0)) return std::nullopt;
    for (Matrix4* half : {&m, &inverse}) {
      swapRows(*half, k, best);
      divideRow(*half, k, pivot);
    }
    for (int row = 0; row < 4; ++row) {
      if (row == k) continue;
      // Also a copy, because the first subtraction clears this element and the second still needs
      // it.
      const float factor = m(row, k);
      subtractRow(m, row, k, factor);
      subtractRow(inverse, row, k, factor);
    }
  }
  // A small pivot can pass the test above and still make the divisions overflow.
  if (!isFinite(inverse)) return std::nullopt;
  return inverse;
}

}  // namespace vexo
