/* Solids on a tiled floor before a range of spline hills, in perspective, written to each kind of file.
 *
 * File devices neither light facets nor hide them, so the scene is painted from the back to the front, and each
 * object three times: as its shadow, as a silhouette and as a mesh. The colours are defined in the table rather than
 * given as true colours, so that the devices with a palette (CGM, DXF, saved drawings) show them too. */

#include <math.h>

#include "file_devices.h"
#include "vexo.h"

enum { kFilled = 0, kOutlined = -1 };
enum { kShadow = 20, kFirstObjectColour = 21 }; /* each object has two: its silhouette, then its mesh */

static const VPoint2D kPaper = {338, 254}; /* millimetres */

static void hills(void) {
  enum { kRows = 13, kColumns = 5 };
  static const float rise[kColumns] = {0.55f, 1, 0.6f, 0.15f, 0};
  VPoint3D grid[kRows * kColumns];
  for (int i = 0; i < kRows; ++i) {
    for (int j = 0; j < kColumns; ++j) {
      const float across = (float)i / (kRows - 1);
      const float peaks = 36 + 15 * sinf(15 * across + 0.9f * (float)j) + 9 * cosf(7 * across);
      const VPoint3D point = {220 * across - 110, rise[j] * peaks * sqrtf(4 * across * (1 - across)),
                              15.0f * (float)j - 120};
      grid[i * kColumns + j] = point;
    }
  }
  vDrawSplineSurface(kRows, kColumns, grid, V_STEPS_1, 60, V_STEPS_2, 16, 0);
}

static void floorTiles(void) {
  static const VPoint3D corners[] = {{-110, 0, -60}, {-110, 0, 80}, {110, 0, -60}, {110, 0, 80}};
  vDrawBezierSurface(2, 2, corners, V_STEPS_1, 11, V_STEPS_2, 7, 0);
}

static void vase(void) {
  static const VPoint2D profile[] = {{10, 0}, {30, 14}, {36, 42}, {-6, 46}, {2, 62}, {13, 72}};
  vDrawBezierVolume(0, 0, -10, 6, profile, V_STEPS_1, 20, V_STEPS_2, 18, 0);
}

static void cone(void) { vDrawCone(70, 0, -16, 19, 0, V_SOLID_HEIGHT, 52.0, V_STEPS_1, 20, V_STEPS_2, 6, 0); }

static void cube(void) { vDrawCube(-74, 15, 0, 30, V_ANGLE_Y, -15.0, V_STEPS_1, 2, V_STEPS_2, 2, V_STEPS_3, 2, 0); }

static void ball(void) { vDrawSphere(-30, 17, 58, 17, V_STEPS_1, 18, V_STEPS_2, 11, V_ANGLE_Z, 23.0, 0); }

static void roller(void) {
  static const VPoint3D farEnd = {76, 10, 44};
  vDrawCylinder(40, 10, 66, 10, V_VECTOR_2, &farEnd, V_TO_POINTS, 1, V_STEPS_1, 16, V_STEPS_2, 4, 0);
}

typedef struct Object {
  void (*draw)(void);
  VColour colour;
} Object;

/* Defines the colour thinned with white at the index. */
static void defineTint(int index, VColour colour, float strength) {
  const float white = 1 - strength;
  vDefineRGB(index, white + strength * colour.red, white + strength * colour.green, white + strength * colour.blue);
}

static void paint(const Object* object, int colour) {
  defineTint(colour, object->colour, 0.3f);
  defineTint(colour + 1, object->colour, 1);
  vSetFacetFillStyle(kFilled);
  vSetLineColour(colour);
  object->draw();
  vSetFacetFillStyle(kOutlined);
  vSetLineColour(colour + 1);
  object->draw();
}

/* The view is centred on the paper itself: a saved drawing's own window spreads to both sides of its origin. */
static void look(void) {
  vDefinePerspView(50, 178, 300, -50, -168, -298, 412);
  vPosViewCentre(kPaper.x / 2, kPaper.y / 2);
  vUpdateView();
}

static void castShadows(const Object* objects, int count) {
  /* Nearly flat, and sheared away from a sun behind the viewer's left shoulder. */
  const VMatrix3D ontoFloor = {{1, 0.55f, 0, 0}, {0, 0.001f, 0, 0}, {0, -0.3f, 1, 0}, {0, 0, 0, 1}};
  vPushTransform();
  vModifyTransform3D(ontoFloor);
  vSetFacetFillStyle(kFilled);
  vDefineRGB(kShadow, 0.79f, 0.77f, 0.75f);
  vSetLineColour(kShadow);
  for (int i = 0; i < count; ++i) objects[i].draw();
  vPopTransform();
}

static void draw(void) {
  static const Object ground[] = {{hills, {0.16f, 0.47f, 0.38f}}, {floorTiles, {0.78f, 0.73f, 0.65f}}};
  static const Object solids[] = {{cone, {0.82f, 0.52f, 0.05f}},
                                  {vase, {0.11f, 0.30f, 0.68f}},
                                  {cube, {0.44f, 0.24f, 0.62f}},
                                  {roller, {0.05f, 0.48f, 0.58f}},
                                  {ball, {0.78f, 0.18f, 0.20f}}};
  const int grounds = (int)(sizeof ground / sizeof *ground), count = (int)(sizeof solids / sizeof *solids);
  int colour = kFirstObjectColour;

  look();
  for (int i = 0; i < grounds; ++i, colour += 2) paint(&ground[i], colour);
  castShadows(solids, count);
  for (int i = 0; i < count; ++i, colour += 2) paint(&solids[i], colour);
}

int main(void) {
  vOpenVexo();
  drawOnFileDevices("still_life", kPaper, draw);
  vCloseVexo();
  return 0;
}
