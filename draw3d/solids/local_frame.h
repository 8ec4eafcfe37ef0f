/// The coordinate frame in which a solid is built.
#pragma once

#include "draw3d/transform/matrices.h"

namespace vexo {

inline Matrix4 rotationAbout(Axis axis, float degrees) { return axisRotation(axis + 1, degrees); }

/// Composes a solid's placement onto the program's transformation, which comes back, switched on, when this goes.
/// A step that is not finite is an error and returns false.
class [[nodiscard]] LocalFrame {
 public:
  enum class Order {
    Inside,  ///< each step acts before the transformation so far
    AsSet,   ///< the program's transformation order decides
  };

  explicit LocalFrame(Order order = Order::Inside);
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame();

  bool shift(Point3 by);
  bool turn(Axis axis, float degrees);

  /// Moves the origin to a point, and turns the frame there by the object angles.
  bool placeAt(Point3 origin);

 private:
  bool compose(const Matrix4& step);

  Order order_;
  Matrix4 programs_;
};

/// What LocalFrame::placeAt composes, as one matrix.
Matrix4 placementAt(Point3 origin);

}  // namespace vexo
