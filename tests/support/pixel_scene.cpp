/*
 * Draws one fixed picture whose user units coincide with pixels, and lists the pixels of one such
 * picture that have no match in another. The drawing first ties the viewport to pixel positions,
 * so that its coordinates can be read as pixels, then defines its colours and styles just ahead of
 * their use.
 */
#include "tests/support/pixel_scene.h"

#include "vexo.h"

namespace vexo::test {

void drawPixelScene() {
  VPoint2D low, high;
  vEnqPosOfPixel(0, 299, &low);
  vEnqPosOfPixel(399, 0, &high);
  // Pixel rows count downwards and user y upwards: (0, 0) lands on column 0, row 299, and (399,
  // 299) on column 399, row 0.
  const VLimits2D user = {0, 399, 0, 299}, picture = {low.x, high.x, low.y, high.y};
  vSetViewport2D(&user, &picture);
  vDefineRGB(20, 0.2f, 0.4f, 0.8f);
  vDefineRGB(21, 0.8f, 0.2f, 0.4f);
  vDefineRGB(22, 0, 0.6f, 0.2f);

  vSetLineColour(20);
  const VLimits2D box = {20, 120, 200, 280}, hatched = {290, 380, 110, 180};
  vFillRect(0, 0, &box);
  VPoint2D outer[] = {{150, 200}, {260, 210}, {240, 285}, {160, 270}}, hole[] = {{185, 225}, {225, 230}, {200, 260}};
  const VPolyline2D rings[] = {{4, outer}, {3, hole}};
  vFillPolygonSet2D(0, 0, 0, 2, rings);
  vSetLineColour(21);
  const VPoint2D star[] = {{300, 200}, {335, 290}, {370, 200}, {285, 258}, {385, 258}};
  // The current point serves as the fifth corner, so only the other four are passed.
  vMoveTo2D(star[4].x, star[4].y);
  vFillPolygonTo2D(0, 0, 0, 4, star);
  const VHatchStyle hatch = {10, 30};
  vDefineHatchStyle(20, &hatch);
  vFillRect(20, 0, &hatched);

  vSetArcTolerance(0.1f);
  vMoveTo2D(110, 140);
  vDrawArcTo2D(70, 140, 110, 140, V_CLOCKWISE);
  vSetLineColour(22);
  const VBrokenLine dashes = {1, 20, 12, 0};
  vDefineBrokenLineStyle(20, &dashes);
  vSetBrokenLine(20);
  vMoveTo2D(130, 100);
  vDrawLineTo2D(270, 180);
  vSetBrokenLine(0);
  vSetLineWidth(9);
  vMoveTo2D(170, 95);
  vDrawLineTo2D(270, 130);
  // Width and dashes stay set until changed, so each goes back to 0 before the strokes that
  // follow.
  vSetLineWidth(0);

  vSetLineColour(1);
  vSetSoftChars();
  vSetCharSize(18, 24);
  vMoveTo2D(20, 40);
  vDisplayStr("Vexo 1:4");
  const VLimits2D window = {250, 350, 20, 70};
  vSetWindow2D(&window);
  vMoveTo2D(200, 0);
  vDrawLineTo2D(399, 90);
  const VPoint2D wedge[] = {{300, 0}, {390, 10}, {330, 45}};
  vMoveTo2D(wedge[2].x, wedge[2].y);
  vFillPolygonTo2D(0, 0, 0, 2, wedge);
}

std::vector<std::pair<int, int>> strays(const Image& a, const Image& b) {
  std::vector<std::pair<int, int>> pixels;
  // Only the scene's own area is judged, less its outermost pixels, so that the nine neighbours
  // stay inside it. Both images must be at least 400 by 300 but may be larger.
  for (int y = 1; y < kSceneHeight - 1; ++y) {
    for (int x = 1; x < kSceneWidth - 1; ++x) {
      bool found = false;
      for (int i = 0; i < 9; ++i) found |= a.at(x, y) == b.at(x - 1 + i % 3, y - 1 + i / 3);
      if (!found) pixels.emplace_back(x, y);
    }
  }
  return pixels;
}

}  // namespace vexo::test
