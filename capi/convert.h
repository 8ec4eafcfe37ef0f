/// The conversions between C arguments and those of the Fortran-convention routines.
///
/// A temporary that could not be made (no memory, or a null array with a positive count) tests
/// false, and the wrapper then skips its call:
///
///     if (Coordinates2D at(points, n); at) polto2_(at.x(), at.y(), &n);
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo {

/// Error 151, in the name of the C routine `routine`: the working copy of its arrays finds no memory.
void reportNoRoomForCopy(std::string_view routine);

/// A zeroed array for the length of one call. It is never null unless it tests false, and a short
/// one stays off the heap. A count below 1 gives one element. One that finds no memory is reported.
template <class T>
class Temporary {
 public:
  explicit Temporary(int64_t count, const char* routine = __builtin_FUNCTION()) {
    const auto size = static_cast<size_t>(std::max<int64_t>(count, 1));
    if (size <= kLocalSize) {
      std::fill_n(data_, size, T{});
    } else {
      data_ = static_cast<T*>(std::calloc(size, sizeof(T)));
      if (data_ == nullptr) reportNoRoomForCopy(routine);
    }
  }
  ~Temporary() {
    if (data_ != local_) std::free(data_);
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  explicit operator bool() const { return data_ != nullptr; }
  T* data() const { return data_; }
  T& operator[](int64_t i) const { return data_[i]; }

 private:
  static constexpr size_t kLocalSize = 1024 / sizeof(T);
  T local_[kLocalSize];
  T* data_ = local_;
};

/// Points as one array for each coordinate; use Coordinates2D or Coordinates3D.
template <class Point>
class Coordinates {
 public:
  /// Room for points that the library returns.
  explicit Coordinates(int64_t room, const char* routine = __builtin_FUNCTION())
      : room_(std::max<int64_t>(room, 1)), values_(room_ * kAxes, routine) {}

  /// The given points, with room for `spare` more.
  Coordinates(const Point* points, int count, int spare = 0, const char* routine = __builtin_FUNCTION())
      : Coordinates(int64_t{count} + spare, routine) {
    complete_ = points || count < 1;
    if (*this) copyFrom(points, count);
  }

  explicit operator bool() const { return values_ && complete_; }
  float* x() const { return values_.data(); }
  float* y() const { return x() + room_; }
  float* z() const requires(sizeof(Point) == sizeof(VPoint3D)) { return y() + room_; }

  void copyFrom(const Point* points, int count, int64_t first = 0) {
    for (int i = 0; i < count; ++i) {
      x()[first + i] = points[i].x;
      y()[first + i] = points[i].y;
      if constexpr (kAxes == 3) z()[first + i] = points[i].z;
    }
  }

  /// Copies no more than there is room for here.
  void copyTo(Point* points, int count) const {
    for (int i = 0; i < count && i < room_; ++i) {
      points[i].x = x()[i];
      points[i].y = y()[i];
      if constexpr (kAxes == 3) points[i].z = z()[i];
    }
  }

 private:
  static constexpr int kAxes = sizeof(Point) / sizeof(float);
  int64_t room_;
  Temporary<float> values_;
  bool complete_ = true;
};
using Coordinates2D = Coordinates<VPoint2D>;
using Coordinates3D = Coordinates<VPoint3D>;

/// A set of polylines or polygons as their counts and all their points in a row; use PointSet2D or
/// PointSet3D. It also tests false when the counts add up to less than 1.
template <class Polyline, class Point>
class PointSet : public Coordinates<Point> {
 public:
  PointSet(const Polyline* lines, int count, const char* routine = __builtin_FUNCTION())
      : Coordinates<Point>(sumOfCounts(lines, count, 0), routine), counts_(count, routine) {
    if (!Coordinates<Point>::operator bool() || !counts_) return;
    if (sumOfCounts(lines, count, INT32_MIN) < 1) return;
    int64_t first = 0;
    for (int i = 0; i < count; ++i) {
      if (lines[i].count > 0 && !lines[i].points) return;
      counts_[i] = lines[i].count;
      this->copyFrom(lines[i].points, lines[i].count, first);
      first += std::max(lines[i].count, 0);
    }
    gathered_ = true;
  }

  explicit operator bool() const { return gathered_; }
  int* counts() const { return counts_.data(); }

 private:
  static int64_t sumOfCounts(const Polyline* lines, int count, int atLeast) {
    int64_t sum = 0;
    for (int i = 0; lines && i < count; ++i) sum += std::max(lines[i].count, atLeast);
    return sum;
  }

  Temporary<int> counts_;
  bool gathered_ = false;
};
using PointSet2D = PointSet<VPolyline2D, VPoint2D>;
using PointSet3D = PointSet<VPolyline3D, VPoint3D>;

/// The polylines of a set that have any points: the library would take a point for each of the others too.
template <class Polyline>
struct NonEmptyPolylines {
  NonEmptyPolylines(const Polyline* all, int allCount, const char* routine = __builtin_FUNCTION())
      : lines(allCount, routine) {
    for (int i = 0; all && lines && i < allCount; ++i) {
      if (all[i].count > 0) lines[count++] = all[i];
    }
  }
  Temporary<Polyline> lines;
  int count = 0;
};

/// Whether a set's count or that of one of its polygons is negative, which is an error whatever they add up to.
template <class Polyline>
bool hasNegativeCount(const Polyline* polygons, int count) {
  return count < 0 ||
         (polygons && std::any_of(polygons, polygons + count, [](const Polyline& p) { return p.count < 0; }));
}

/// A list of at most `max` integers: `enquire(int* list, int* count)` makes the call.
template <class Enquire>
void listResult(int* list, int max, int* count, Enquire enquire) {
  int found = 0;
  if (const Temporary<int> items(max); items) {
    enquire(items.data(), &found);
    std::copy_n(items.data(), std::max(std::min(found, max), 0), list);
  }
  *count = found;
}

/// A C string as a character argument and its hidden length. A null string is empty.
struct StringArgument {
  explicit StringArgument(const char* string)
      : text(string ? string : ""), length(static_cast<int>(std::min<size_t>(std::strlen(text), INT32_MAX))) {}
  const char* text;
  int length;
};

/// Copies a blank-padded field without its trailing blanks, and ends it with a NUL.
void copyTrimmed(const char* field, int length, char* buffer);

/// A text result of any length: `fill(char* field, int length)` makes the call. With a buffer the
/// text goes there and the result is null; without one the result is a string from malloc.
template <class Fill>
char* textResult(char* buffer, int size, Fill fill) {
  constexpr int kReturnedSize = 256;
  char* const returned = buffer ? nullptr : static_cast<char*>(std::malloc(kReturnedSize));
  if (!buffer && !returned) return nullptr;
  char* const field = buffer ? buffer : returned;
  const int length = buffer ? std::max(size, 1) - 1 : kReturnedSize - 1;
  if (const Temporary<char> text(length); text) {  // the buffer may also be an input of the call
    fill(text.data(), length);
    if (returned || size > 0) copyTrimmed(text.data(), length, field);
  }
  return returned;
}

/// A number field of the given width, or of 32 for a width outside 1 to 31: `fill` as above.
template <class Fill>
void fieldResult(int width, char* buffer, Fill fill) {
  constexpr int kWidestField = 32;
  const int length = width >= 1 && width < kWidestField ? width : kWidestField;
  char field[kWidestField] = {};
  fill(field, length);
  copyTrimmed(field, length, buffer);
}

/// A C matrix by columns, as the library keeps it, and back.
std::array<float, 6> matrixIn(const VMatrix2D matrix);
std::array<float, 16> matrixIn(const VMatrix3D matrix);
void matrixOut(const std::array<float, 6>& columns, VMatrix2D matrix);
void matrixOut(const std::array<float, 16>& columns, VMatrix3D matrix);

/// V_CLOCKWISE is 0 and V_ANTICLOCKWISE 1; any other value stays.
constexpr int arcDirection(int direction) {
  if (direction == V_CLOCKWISE) return 0;
  return direction == V_ANTICLOCKWISE ? 1 : direction;
}

/// What unitOf gives for a handle that is not in the registry: out of every routine's range.
inline constexpr int kUnknownUnit = 9999;

/// 0 for a null handle. The handle is never dereferenced unless the registry holds it.
int unitOf(VStream handle);

/// As unitOf, but the integers 1 to 10 in the handle's place are the ports -1 to -10.
int unitOrPortOf(VStream handle);

/// Null for unit 0, the integer |unit| for a port, otherwise the unit's node in the registry.
VStream handleOf(int unit);

/// The unit's node, which is made when it has none; null when there is no memory.
VStream registerhandle_(int unit);
void releasehandle_(VStream handle);

}  // namespace vexo
