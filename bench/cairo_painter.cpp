/*
 * Draws through Cairo, either on an image that is saved as PNG at the end or on a PostScript
 * surface tied to its file from the start. openPage sets the surface and context that the drawing
 * functions and closePage share, so it has to succeed first. It also turns the axes so that scene
 * points in millimetres go in unchanged.
 */
#include <cairo-ps.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>

#include "bench/painter.h"

namespace bench {
namespace {

cairo_surface_t* surface = nullptr;
cairo_t* context = nullptr;
const char* pngPath = nullptr;

// Leaves the path in the context for the caller to stroke or fill, either of which clears it
// again. There must be at least one point.
void trace(std::span<const Point> points, int colour) {
  const auto [red, green, blue] = colourOf(colour);
  cairo_set_source_rgb(context, red, green, blue);
  cairo_move_to(context, points[0].x, points[0].y);
  for (const Point point : points.subspan(1)) cairo_line_to(context, point.x, point.y);
}

}  // namespace

bool openPage(std::string_view format, const char* path) {
  if (format == "png") {
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPixelsAcross, kPixelsDown);
    // The image reaches the disk only in closePage; a path that is still null there means
    // PostScript.
    pngPath = path;
  } else if (format == "ps") {
    surface = cairo_ps_surface_create(path, kPixelsAcross, kPixelsDown);
  } else {
    return false;
  }
  context = cairo_create(surface);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_paint(context);
  // Cairo's y runs downwards from the top. Moving the origin before the flip puts y = 0 at 721 and
  // y = 254 at 721 - 720 = 1.
  cairo_translate(context, 0, kPixelsDown);
  cairo_scale(context, kPointsPerMm, -kPointsPerMm);
  // The width is in millimetres by now: 1 / 2.835 is about 0.353 mm, which the scale turns back
  // into one pixel or point.
  cairo_set_line_width(context, 1 / kPointsPerMm);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_BEVEL);
  return true;
}

bool closePage() {
  // The status has to be read before the context is destroyed. The first failure is kept through
  // the later steps.
  cairo_status_t status = cairo_status(context);
  cairo_destroy(context);
  if (status == CAIRO_STATUS_SUCCESS && pngPath != nullptr) status = cairo_surface_write_to_png(surface, pngPath);
  // Finishing completes the PostScript output, so a failed write can still show in the surface
  // status read next.
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS;
}

void drawPolyline(std::span<const Point> points, int colour) {
  trace(points, colour);
  cairo_stroke(context);
}

void fillPolygon(std::span<const Point> points, int colour) {
  trace(points, colour);
  cairo_fill(context);
}

void drawLabel(Point, const char*, int) {
  std::fputs("Cairo has no stroked fonts\n", stderr);
  std::exit(1);
}

}  // namespace bench
