#include "devices/screen/wogl_view.h"

#include <cmath>

#include "devices/screen/window_drawing.h"
#include "kernel/state/clip_state.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

/// A z limit of the user box, but for an unbounded one, which stands for the paper's width: depths are spread over
/// a finite range, and a parallel view's eye stands at a finite distance.
float depthLimit(float z) {
  const Box3& user = viewport_.userBox;
  return std::abs(z) < kUnboundedDepth ? z : std::copysign(user.width(), z);
}

/// From transformed coordinates to pixels and depths. Other devices do not cut a scene at the viewport's z limits, so
/// the depths reach well beyond them; what lies farther still is drawn at the end of the range.
Matrix4 pixelMatrix() {
  constexpr float kViewportsDeep = 8;
  const Box3& user = viewport_.userBox;
  const float reach = kViewportsDeep * std::max(user.width(), user.height());
  const float front = std::max(depthLimit(user.zmax), reach);
  const float back = std::min(depthLimit(user.zmin), -reach);

  const Point2 origin = usertodevice_({}) - vexo10_.devicewindow.low();
  const Point2 scale = viewport_.defined ? viewport_.scale : Point2{1, 1};
  const Point2 pixel = {vexv40_.pixelWidth, vexv40_.pixelHeight};
  const auto bottomRow = static_cast<float>(vexv40_.rasterHeight - 1);
  return translationMatrix({origin.x / pixel.x, bottomRow - origin.y / pixel.y, (front + back) / (front - back)}) *
         scalingMatrix({scale.x / pixel.x, -scale.y / pixel.y, -2 / (front - back)});
}

/// A viewing matrix as a turn and shift, followed by its perspective.
struct SplitView {
  Matrix4 affine;
  Matrix4 perspective;
};

SplitView split(const Matrix4& viewing) {
  Matrix4 affine = viewing;
  for (const int column : {kAxisX, kAxisY, kAxisZ, kAxisW}) affine(kAxisW, column) = column == kAxisW ? 1 : 0;
  if (!hasPerspective(viewing)) return {affine, {}};
  const std::optional<Matrix4> inverse = inverseOf(affine);
  return inverse ? SplitView{affine, viewing * *inverse} : SplitView{{}, viewing};
}

/// Light and fog need a model without perspective, so that of a view which was combined into the current
/// transformation is taken out again, and with it the shift to the view's centre, which moves the picture and not the
/// eye. The turn of a view that the program made itself cannot be told from the model's: the lights then go with the
/// eye.
Transforms withPerspectiveInView(Transforms terms) {
  const bool generated = generatedview_ && terms.viewing == Matrix4{};
  if (!generated && (!hasPerspective(terms.current) || hasPerspective(terms.viewing))) return terms;
  const Point2 centre = viewstate_.centre;
  const auto [affine, perspective] = split(translationMatrix(withZ(-centre, 0)) * terms.viewing * terms.current);
  terms.current = affine;
  terms.viewing = perspective;
  terms.centringShift = terms.centringShift + centre;
  return terms;
}

screen::View viewFrom(const Matrix4& toPixels, const Transforms& terms) {
  const auto [affine, perspective] = split(terms.viewing);
  // A parallel view has no eye: its distances count from the front of the viewport.
  const float convergence = -perspective(kAxisW, kAxisZ);
  const float eyeDistance = convergence > kSmallestPositiveReal ? 1 / convergence : depthLimit(viewport_.userBox.zmax);
  const Matrix4 projection = toPixels * terms.segment * translationMatrix(withZ(terms.centringShift, 0)) * perspective;
  return {.model = terms.current.elements,
          .eye = (translationMatrix({0, 0, -eyeDistance}) * affine).elements,
          .projection = (projection * translationMatrix({0, 0, eyeDistance})).elements};
}

}  // namespace

/// A view that the program combined into its transformation is taken out of the model again, as far as lights go:
/// the eye turns and moves as that view does, so that lights stand where they would under it as the device's own.
void standLightsBeforeGeneratedView(screen::View& view) {
  if (!generatedview_ || !vexo10_.transon) return;
  Matrix4 turn = *generatedview_;
  for (const int column : {kAxisX, kAxisY, kAxisZ, kAxisW}) turn(kAxisW, column) = column == kAxisW ? 1 : 0;
  const std::optional<Matrix4> back = inverseOf(turn);
  if (!back) return;
  Matrix4 eye, model;
  eye.elements = view.eye;
  model.elements = view.model;
  view.eye = (eye * turn).elements;
  view.model = (*back * model).elements;
}

screen::View currentView() {
  const Matrix4 toPixels = pixelMatrix();
  screen::View view = viewFrom(toPixels, vexo10_.transon ? withPerspectiveInView(transforms_) : Transforms{});
  standLightsBeforeGeneratedView(view);
  view.clip = deviceClipArea();
  if (vexo10_.windowdim == 3 && clipstate_.mode != ClippingMode::Off) {
    const auto depthOf = [&](float z) { return (toPixels * Point3{0, 0, z}).z; };
    view.depthClip = {depthOf(clipstate_.limits.zmax), depthOf(clipstate_.limits.zmin)};
  }
  return view;
}

screen::View viewOfTransformed() {
  screen::View view = currentView();
  Matrix4 eye;
  eye.elements = view.eye;
  const std::optional<Matrix4> back = inverseOf(eye);
  if (!back) view.eye = Matrix4{}.elements;
  view.model = back.value_or(Matrix4{}).elements;
  view.projection = pixelMatrix().elements;
  return view;
}

}  // namespace vexo
