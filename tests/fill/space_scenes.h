/// Areas and wide lines in space that reach past the page, the near plane and the depth limits, for the devices that
/// draw them to be judged against EPS.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/files.h"
#include "tests/support/image.h"
#include "vexo.h"

namespace vexo::test {

inline constexpr VPoint2D kPaper = {300, 200};

/// The perspective of a floor that runs from under the eye to `far`, past the bottom of the page.
inline void floorView() {
  vDefinePerspView(0, 150, 300, 0, -150, -300, 335.4f);
  vPosViewCentre(150, 100);
  vUpdateView();
}

inline void floorTo(float far) {
  floorView();
  const VPoint3D polygon[] = {{-20, -10, -60}, {20, -10, -60}, {20, -10, far}};
  vMoveTo3D(-20, -10, far);
  vFillPolygonTo3D(0, 0, 0, 3, polygon);
  const VPoint3D facet[] = {{30, -10, far}, {70, -10, far}, {70, -10, -60}, {30, -10, -60}};
  vDrawFacet(4, facet, 0);
}

/// Walls much larger than the page, leaving it on every side.
inline void walls() {
  floorView();
  const VPoint3D back[] = {{-900, -600, -80}, {900, -600, -80}, {900, 700, -80}, {-900, 700, -80}};
  vDrawFacet(4, back, 0);
  const VPoint3D side[] = {{-40, -600, -70}, {-40, 700, -70}, {-40, 700, 280}, {-40, -600, 280}};
  vSetLineColour(2);
  vFillPolygonTo3D(0, 0, 0, 4, side);
}

/// Everything at z = 0 inside a window that reaches from z = -10 to 10, after the pen has left that range.
inline void areasAtZeroAfter(void (*leave)()) {
  const VLimits3D window = {0, 300, 0, 200, -10, 10};
  vSetWindow3D(&window);
  leave();
  const VPoint3D facet[] = {{20, 20, 0}, {80, 20, 0}, {80, 80, 0}, {20, 80, 0}};
  vDrawFacet(4, facet, 0);
  VPoint3D square[] = {{100, 20, 0}, {160, 20, 0}, {160, 80, 0}, {100, 80, 0}};
  VPoint3D triangle[] = {{180, 20, 0}, {240, 20, 0}, {210, 80, 0}};
  const VPolyline3D polygons[] = {{4, square}, {3, triangle}};
  vFillPolygonSet3D(1, 0, 0, 2, polygons);
  vDrawRect3D(20, 80, 110, 170, -5, 0);
  vDrawSphere(150, 140, 0, 8, 0);
  // A wide line that the window's depth cuts to the middle third.
  vSetLineWidth(4);
  vMoveTo3D(180, 110, -30);
  vDrawLineTo3D(280, 180, 30);
  vSetLineWidth(0);
}

inline void afterACutLine() {
  areasAtZeroAfter([] {
    vMoveTo3D(10, 190, -40);
    vDrawLineTo3D(290, 190, 40);
  });
}

inline void afterAMoveOutOfRange() {
  areasAtZeroAfter([] { vMoveTo3D(0, 0, 50); });
}

/// A surface and its axes, with the view plane farther from the eye than the paper is wide.
inline void sphericalView() {
  vDefineSphericalView(0, 0, 0, 400, 1, 1, 1, 1000);
  vUpdateView();
  for (const float x : {-400.0f, 50.0f}) {
    const VPoint3D facet[] = {{x, -400, 0}, {x + 350, -400, 0}, {x + 350, 400, 0}, {x, 400, 0}};
    vDrawFacet(4, facet, 0);
  }
  vSetLineWidth(2);
  for (const VPoint3D axis : {VPoint3D{600, 0, 0}, VPoint3D{0, 600, 0}, VPoint3D{0, 0, 600}}) {
    vMoveTo3D(0, 0, 0);
    vDrawLineTo3D(axis.x, axis.y, axis.z);
  }
}

struct Scene {
  const char* name;
  void (*draw)();
};

inline const Scene kScenes[] = {
    {"floor_100", [] { floorTo(100); }}, {"floor_200", [] { floorTo(200); }},
    {"floor_600", [] { floorTo(600); }}, {"walls", walls},
    {"after_a_cut_line", afterACutLine}, {"after_a_move_out_of_range", afterAMoveOutOfRange},
    {"spherical_view", sphericalView},
};

inline void drawOn(void (*nominate)(), const std::string& name, void (*draw)()) {
  nominate();
  vSetDeviceFilename(name.c_str(), 0);
  vSetDrawingLimits(&kPaper, 0);
  draw();
  vCloseDevice();
}

inline void nominateEps() {
  const int wholePage[] = {3, 0};
  vEpsexp(kPaper.x, kPaper.y, 0, 0, 2, wholePage);
}

inline int ink(const Image& image) { return image.width * image.height - image.count(kWhitePixel); }

/// Without Ghostscript's fill adjustment, which widens every edge.
inline Image rendered(const std::string& eps, double dotsPerInch) {
  const std::string command = "gs -q -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=ppmraw -r" + std::to_string(dotsPerInch) +
                              " -o " + eps + ".ppm -c '0 0 .setfilladjust2' -f " + eps + " > gs.log 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << readFile("gs.log");
  return loadImage(eps + ".ppm");
}

}  // namespace vexo::test
