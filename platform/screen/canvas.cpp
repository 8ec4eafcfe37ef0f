#include "platform/screen/canvas.h"

#include <cairo.h>

#include <cmath>

#include "platform/screen/lettering.h"

namespace vexo::screen {
namespace {

/// Cairo's rasteriser works in fixed point, which overflows not far beyond this.
constexpr int32_t kFarthest = 1 << 19;

Pixel withinReach(Pixel p) { return {std::clamp(p.x, -kFarthest, kFarthest), std::clamp(p.y, -kFarthest, kFarthest)}; }

/// The area between two pixels that are within reach, and a margin round it.
Area around(Pixel a, Pixel b, int32_t margin) {
  const Area area = Area::spanning(a, b);
  return {area.left - margin, area.top - margin, area.right + margin, area.bottom + margin};
}

/// Moves the end of a line along the line until it is within reach.
Pixel drawnIn(Pixel end, Pixel other) {
  const auto part = [](double far, double near) {
    const double excess = std::abs(far) - kFarthest;
    return excess > 0 && far != near ? std::min(excess / std::abs(far - near), 1.0) : 0;
  };
  const double t = std::max(part(end.x, other.x), part(end.y, other.y));
  const auto between = [t](double a, double b) { return static_cast<int32_t>(std::lround(a + t * (b - a))); };
  return withinReach({between(end.x, other.x), between(end.y, other.y)});
}

void put(Colour& pixel, const Pen& pen) { pixel = pen.ink == Ink::ExclusiveOr ? pixel ^ pen.colour : pen.colour; }

void putPartly(Colour& pixel, const Pen& pen, uint32_t coverage) {
  constexpr uint32_t kFull = 255;
  if (coverage == kFull || pen.ink != Ink::Paint) {
    if (pen.ink != Ink::ExclusiveOr || coverage > kFull / 2) put(pixel, pen);
    return;
  }
  Colour mixed = 0;
  for (const int shift : {0, 8, 16}) {
    mixed |= ((pen.colour >> shift & kFull) * coverage + (pixel >> shift & kFull) * (kFull - coverage)) / kFull
             << shift;
  }
  pixel = mixed;
}

cairo_line_cap_t capOf(const Pen& pen) {
  if (pen.cap == LineCap::Butt) return CAIRO_LINE_CAP_BUTT;
  return pen.cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND;
}

}  // namespace

Canvas::Canvas(Size size, Colour background)
    : size_{std::clamp(size.width, 1, kLargestSide), std::clamp(size.height, 1, kLargestSide)},
      pixels_(static_cast<size_t>(size_.width) * size_.height, background),
      clip_(bounds()),
      changes_(bounds()) {}

/// The part of an area that may be drawn on, which from now on counts as changed.
Area Canvas::claim(const Area& area) {
  const Area allowed = area.within(clip_);
  if (allowed.empty()) return {};
  changes_ = changes_.joinedTo(allowed);
  return allowed;
}

/// Cairo has no exclusive or, so it draws only the shape, in pixel centres, and the ink is applied here.
template <class Draw>
void Canvas::stamp(const Area& extent, const Pen& pen, Draw draw) {
  const Area area = claim(extent);
  if (area.empty()) return;
  cairo_surface_t* shape =
      cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(area.width()), static_cast<int>(area.height()));
  cairo_t* context = cairo_create(shape);
  cairo_translate(context, 0.5 - area.left, 0.5 - area.top);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
  draw(context);
  cairo_destroy(context);
  cairo_surface_flush(shape);

  const unsigned char* coverage = cairo_image_surface_get_data(shape);
  for (int32_t y = area.top; coverage != nullptr && y <= area.bottom; ++y) {
    Colour* row = &pixels_[indexOf({area.left, y})];
    for (int64_t x = 0; x < area.width(); ++x) {
      if (coverage[x] != 0) putPartly(row[x], pen, coverage[x]);
    }
    coverage += cairo_image_surface_get_stride(shape);
  }
  cairo_surface_destroy(shape);
}

void Canvas::clear(Colour colour) {
  std::ranges::fill(pixels_, colour);
  changes_ = bounds();
}

/// One pixel for each step along the longer axis, the same whichever end comes first.
void Canvas::thinLine(Pixel from, Pixel to, const Pen& pen) {
  const Area extent = Area::spanning(from, to);
  const Area area = claim(extent);
  const bool steep = extent.height() > extent.width();
  const auto along = steep ? &Pixel::y : &Pixel::x;
  const auto across = steep ? &Pixel::x : &Pixel::y;
  if (from.*along > to.*along) std::swap(from, to);

  const double steps = static_cast<double>(std::max(extent.width(), extent.height()) - 1);
  const double slope = steps > 0 ? (static_cast<double>(to.*across) - from.*across) / steps : 0;
  const int32_t last = steep ? area.bottom : area.right;
  for (Pixel p = {area.left, area.top}; p.*along <= last; ++(p.*along)) {
    p.*across = static_cast<int32_t>(std::lround(from.*across + slope * (static_cast<double>(p.*along) - from.*along)));
    if (area.contains(p)) put(pixels_[indexOf(p)], pen);
  }
}

void Canvas::line(Pixel from, Pixel to, const Pen& pen) {
  if (pen.width <= 1) return thinLine(from, to, pen);
  const int32_t width = std::min(pen.width, kLargestSide);
  const Pixel start = drawnIn(from, to);
  const Pixel end = drawnIn(to, from);
  stamp(around(start, end, width), pen, [&](cairo_t* context) {
    cairo_set_line_width(context, width);
    cairo_set_line_cap(context, capOf(pen));
    cairo_move_to(context, start.x, start.y);
    cairo_line_to(context, end.x, end.y);
    cairo_stroke(context);
  });
}

void Canvas::fillRectangle(const Area& area, const Pen& pen) {
  const Area filled = claim(area);
  for (int32_t y = filled.top; y <= filled.bottom; ++y) {
    for (Colour& pixel : pixels().subspan(indexOf({filled.left, y}), filled.width())) put(pixel, pen);
  }
}

void Canvas::fillPolygons(const Outlines<Pixel>& outlines, const Pen& pen) {
  Area extent;
  for (const Pixel vertex : outlines.vertices) extent = extent.joinedTo(Area::spanning(vertex, vertex));
  stamp(extent, pen, [&](cairo_t* context) {
    std::span<const Pixel> rest = outlines.vertices;
    for (const int32_t count : outlines.counts) {
      if (count < 0 || std::cmp_greater(count, rest.size())) break;
      cairo_new_sub_path(context);
      for (const Pixel vertex : rest.first(count)) cairo_line_to(context, withinReach(vertex).x, withinReach(vertex).y);
      cairo_close_path(context);
      rest = rest.subspan(count);
    }
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill_preserve(context);
    cairo_set_line_width(context, 1);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
  });
}

void Canvas::text(Pixel start, std::string_view latin1, const TextStyle& style, const Pen& pen) {
  if (!isDrawable(style) || withinReach(start) != start) return;
  const double length = textWidth(latin1, style);
  const double angle = radiansOf(style);
  const Pixel end = {start.x + static_cast<int32_t>(length * std::cos(angle)),
                     start.y - static_cast<int32_t>(length * std::sin(angle))};
  const auto margin = static_cast<int32_t>(style.width + 2 * style.height * (1 + std::abs(style.slant))) + 2;
  stamp(around(start, end, margin), pen, [&](cairo_t* context) {
    cairo_translate(context, start.x - 0.5, start.y + 0.5);
    showText(context, latin1, style);
  });
}

void Canvas::drawImage(const Area& target, Size size, std::span<const Colour> image) {
  const Area area = target.within(bounds());
  if (area.empty() || size.width < 1 || size.height < 1) return;
  if (std::cmp_less(image.size(), int64_t{size.width} * size.height)) return;
  changes_ = changes_.joinedTo(area);
  for (int32_t y = area.top; y <= area.bottom; ++y) {
    const Colour* row = &image[(int64_t{y} - target.top) * size.height / target.height() * size.width];
    for (int32_t x = area.left; x <= area.right; ++x) {
      pixels_[indexOf({x, y})] = row[(int64_t{x} - target.left) * size.width / target.width()];
    }
  }
}

void Canvas::copyFrom(const Canvas& source, const Area& area, Pixel target) {
  const Area taken = area.within(source.bounds());
  if (taken.empty()) return;
  std::vector<Colour> image;
  for (int32_t y = taken.top; y <= taken.bottom; ++y) {
    const auto row = source.pixels().subspan(source.indexOf({taken.left, y}), taken.width());
    image.insert(image.end(), row.begin(), row.end());
  }
  const auto shifted = [](int64_t to, int64_t cut, int64_t from) {
    return static_cast<int32_t>(std::min<int64_t>(to + cut - from, kFarthest));
  };
  const Size size = {static_cast<int32_t>(taken.width()), static_cast<int32_t>(taken.height())};
  const Pixel corner = {shifted(target.x, taken.left, area.left), shifted(target.y, taken.top, area.top)};
  drawImage(Area::at(corner, size), size, image);
}

}  // namespace vexo::screen
