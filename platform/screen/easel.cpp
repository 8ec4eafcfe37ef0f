#include "platform/screen/easel.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace vexo::screen {
namespace {

std::vector<Pixel> rectangleBetween(Pixel a, Pixel b) { return {a, {b.x, a.y}, b, {a.x, b.y}, a}; }

std::vector<Pixel> ellipseRound(Pixel centre, double across, double up) {
  constexpr int kChords = 64;
  std::vector<Pixel> points;
  for (int i = 0; i <= kChords; ++i) {
    const double angle = 2 * std::numbers::pi * i / kChords;
    points.push_back({centre.x + static_cast<int32_t>(std::lround(across * std::cos(angle))),
                      centre.y + static_cast<int32_t>(std::lround(up * std::sin(angle)))});
  }
  return points;
}

std::vector<Pixel> rubberBand(const CursorRequest& request, Pixel pointer) {
  const auto nearby = [](int32_t n) { return std::clamp<int32_t>(n, INT16_MIN, INT16_MAX); };
  const Pixel start = {nearby(request.start.x), nearby(request.start.y)};
  const Pixel reach = {pointer.x - start.x, pointer.y - start.y};
  const int32_t side = std::max(std::abs(reach.x), std::abs(reach.y));
  const double radius = std::hypot(reach.x, reach.y);
  std::vector<Pixel> points;
  switch (request.band) {
    case RubberBand::None: break;
    case RubberBand::Line: return {start, pointer};
    case RubberBand::Rectangle: return rectangleBetween(start, pointer);
    case RubberBand::Square:
      return rectangleBetween(start, {start.x + (reach.x < 0 ? -side : side), start.y + (reach.y < 0 ? -side : side)});
    case RubberBand::Ellipse: return ellipseRound(start, reach.x, reach.y);
    case RubberBand::Circle: return ellipseRound(start, radius, radius);
    case RubberBand::Polyline:
      for (const Pixel offset : request.polyline) {
        points.push_back({pointer.x + nearby(offset.x), pointer.y + nearby(offset.y)});
      }
  }
  return points;
}

}  // namespace

bool Easel::open(const WindowRequest& request) {
  const bool resumed = window_ && !window_->closed();
  if (resumed) {
    window_->setTitle(request.title);
  } else {
    window_ = Window::open(request.title, request.placement);
    if (!window_) return false;
  }
  if (!resumed || request.placement.size != size()) clear(request.placement.size, request.background);
  setVisible(true);
  return true;
}

void Easel::clear(Size size, Colour background) {
  if (size != canvas_.size()) {
    canvas_ = Canvas(size);
    window_->resize(size);
  }
  canvas().clear(background);
  background_ = background;
}

void Easel::show() {
  if (std::exchange(shown_, true)) return Window::handleEvents(false);
  if (visible_) {
    window_->show(canvas_);
  } else {
    window_->show(Canvas(size(), background_));
  }
}

void Easel::setVisible(bool visible) {
  visible_ = visible;
  shown_ = false;
  show();
}

void Easel::showCursor(const CursorRequest& request, Pixel pointer) {
  const Pen pen = {.colour = request.contrast, .ink = Ink::ExclusiveOr};
  Canvas view = visible_ ? canvas_ : Canvas(size(), background_);
  view.setClip(kEverywhere);
  if (request.crosshair) {
    view.line({0, pointer.y}, {size().width, pointer.y}, pen);
    view.line({pointer.x, 0}, {pointer.x, size().height}, pen);
  }
  const std::vector<Pixel> band = rubberBand(request, pointer);
  for (size_t i = 1; i < band.size(); ++i) view.line(band[i - 1], band[i], pen);
  window_->show(view);
  shown_ = false;
}

std::optional<Input> Easel::awaitInput(const CursorRequest& request) {
  show();
  const bool tracks = request.crosshair || request.band != RubberBand::None;
  std::optional<Pixel> drawnAt;
  std::deque<Input>& inputs = window_->inputs();
  while (inputs.empty() && !window_->closed()) {
    if (tracks && window_->lastPointer() != drawnAt) {
      drawnAt = window_->lastPointer();
      showCursor(request, *drawnAt);
    } else {
      Window::handleEvents(true);
    }
  }
  show();
  if (inputs.empty()) return std::nullopt;
  Input input = inputs.front();
  inputs.pop_front();
  if (!window_->lastPointer()) input.position = request.start;
  return input;
}

}  // namespace vexo::screen
