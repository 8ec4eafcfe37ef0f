// plot.h needs FILE declared first.
// clang-format off
#include <cstdio>
#include <plot.h>
// clang-format on

#include <string>

#include "bench/painter.h"

namespace bench {
namespace {

// The plotter writes to this stream until it is deleted, so the stream has to outlive openPage.
std::FILE* file = nullptr;
plPlotter* plotter = nullptr;

// The value is taken by copy because the library wants a pointer to non-const data.
void setParameter(plPlotterParams* parameters, const char* name, std::string value) {
  pl_setplparam(parameters, name, value.data());
}

void setColour(int (*set)(plPlotter*, int, int, int), int colour) {
  // Maps a share of 0 to 1 onto libplot's 16-bit levels: 1/3 becomes 21845 and 1 becomes 65535.
  const auto level = [](float share) { return static_cast<int>(share * 0xFFFF); };
  const auto [red, green, blue] = colourOf(colour);
  set(plotter, level(red), level(green), level(blue));
}

// Starts at the first point and continues through the others, leaving the path open. The caller
// ends it, after closing it for a polygon. An empty span is not allowed.
void trace(std::span<const Point> points) {
  pl_fmove_r(plotter, points[0].x, points[0].y);
  for (const Point point : points.subspan(1)) pl_fcont_r(plotter, point.x, point.y);
}

}  // namespace

bool openPage(std::string_view format, const char* path) {
  using std::to_string;
  file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  // Parameters take effect when a plotter is created, so they are all set before pl_newpl_r and
  // deleted only after it.
  plPlotterParams* parameters = pl_newplparams();
  setParameter(parameters, "BITMAPSIZE", to_string(kPixelsAcross) + "x" + to_string(kPixelsDown));
  setParameter(parameters, "PAGESIZE", "a2,xsize=" + to_string(kPage.x) + "mm,ysize=" + to_string(kPage.y) + "mm");
  setParameter(parameters, "CGM_ENCODING", "binary");
  plotter = pl_newpl_r(std::string(format).c_str(), nullptr, file, stderr, parameters);
  pl_deleteplparams(parameters);
  if (plotter == nullptr || pl_openpl_r(plotter) < 0) return false;

  constexpr double kEmsInCapital = 22.0 / 33;
  // User coordinates run over the page in millimetres, so scene points need no conversion.
  pl_fspace_r(plotter, 0, 0, kPage.x, kPage.y);
  pl_flinewidth_r(plotter, 0);
  pl_fontname_r(plotter, "HersheySans");
  // The font size is given in ems, of which a capital takes 22/33: a height of 3 mm needs a size
  // of 4.5.
  pl_ffontsize_r(plotter, kCapitalHeight / kEmsInCapital);
  return true;
}

// The stream is closed last, because the plotter may still write to it, and its result reveals a
// failed final flush. The first failure ends the chain.
bool closePage() { return pl_closepl_r(plotter) >= 0 && pl_deletepl_r(plotter) >= 0 && std::fclose(file) == 0; }

void drawPolyline(std::span<const Point> points, int colour) {
  setColour(pl_pencolor_r, colour);
  trace(points);
  pl_endpath_r(plotter);
}

void fillPolygon(std::span<const Point> points, int colour) {
  // Pen type 0 drops the outline and fill type 1 is solid. Both stay in force for later paths,
  // which suits a run that draws just one kind of item.
  pl_pentype_r(plotter, 0);
  pl_filltype_r(plotter, 1);
  setColour(pl_fillcolor_r, colour);
  trace(points);
  pl_closepath_r(plotter);
  pl_endpath_r(plotter);
}

void drawLabel(Point start, const char* text, int colour) {
  setColour(pl_pencolor_r, colour);
  pl_fmove_r(plotter, start.x, start.y);
  pl_label_r(plotter, text);
}

}  // namespace bench
