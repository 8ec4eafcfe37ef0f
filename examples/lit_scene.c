/* Lit solids on a textured floor that fades into fog. The arrow keys walk round them; any other key ends. */
#include <math.h>
#include <vexo.h>

/* Sets up the texture, lights and fog once, then redraws the scene from a new eye position after
   each arrow key. The bearing is the only thing that changes between pictures. Material and
   texture mode persist from call to call, so each solid selects its material first and drawFloor
   turns its texture off again. */
enum { KEY_EVENT = 1, SKY = 0, WHITE = 10, MATT = 1, SHINY = 3 };

static void setUpRendering(void) {
  const int light = vTrueCol(0.95f, 0.93f, 0.88f), dark = vTrueCol(0.35f, 0.38f, 0.45f);
  int tiles[64 * 64];
  /* Light where both tests agree, giving four squares of 32 x 32 that still alternate where the
     texture repeats. */
  for (int i = 0; i < 64 * 64; ++i) tiles[i] = (i % 64 < 32) == (i / 64 < 32) ? light : dark;
  vDefineTexture(0, 64, 64, 0, 3, tiles);

  const VPoint3D towardsSun = {2, 4, 3};
  vDefineLightSource(2, WHITE, V_LIGHT_DIRECTION, towardsSun, 0);
  vSetLightSwitch(1, 1);
  vSetLightSwitch(2, 1);
  vSetShadingMode(V_SHADING_GLOSSY, 0);
  vDefineFog(V_FOG_LINEAR, SKY, V_FOG_START, 250.0, V_FOG_END, 900.0, 0);
}

static void selectMaterial(int material, int colour) {
  vSetMaterialColour(colour, colour);
  vSetMaterialIndex(material, material);
}

static void drawFloor(void) {
  const VPoint3D corners[] = {{-1000, 0, 1000}, {1000, 0, 1000}, {1000, 0, -1000}, {-1000, 0, -1000}};
  /* 32 repeats across 2000 units make each copy 62.5 wide, so one square is 31.25. */
  const VPoint3D repeats[] = {{0, 0, 0}, {32, 0, 0}, {32, 32, 0}, {0, 32, 0}};
  selectMaterial(MATT, WHITE);
  vSetTextureMappingMode(V_TEXTURE_MODULATE, V_TEXTURE_FILTER_3, V_FILTER_LINEAR, V_TEXTURE_FILTER_4,
                         V_FILTER_LINEAR_IN_TWO_COPIES, 0);
  vDrawFacet(4, corners, V_TEXTURE_COORDS, repeats, 0);
  vSetTextureMappingMode(V_TEXTURE_OFF, 0);
}

static void drawScene(float bearing) {
  const VPoint3D eye = {240 * sinf(bearing), 90, 240 * cosf(bearing)};
  vNewDrawing();
  /* The direction runs from the eye to (0, 25, 0), so the view stays on the solids at every
     bearing. */
  vDefinePerspView(eye.x, eye.y, eye.z, -eye.x, 25 - eye.y, -eye.z, 240);
  vUpdateView();

  drawFloor();
  selectMaterial(SHINY, vTrueCol(0.9f, 0.15f, 0.1f));
  vDrawSphere(0, 28, 20, 28, V_STEPS_1, 80, V_STEPS_2, 40, 0);
  selectMaterial(MATT, vTrueCol(0.2f, 0.5f, 1));
  vDrawCube(-60, 20, -10, 40, V_ANGLE_Y, 25.0, 0);
  selectMaterial(SHINY, vTrueCol(1, 0.8f, 0.1f));
  vDrawCone(60, 0, -20, 24, 0, V_SOLID_HEIGHT, 70.0, V_STEPS_1, 60, 0);
}

int main(void) {
  vOpenVexo();
  vWogl(0, 0);
  vSetDeviceTitle("A lit scene");
  vDefineRGB(SKY, 0.75f, 0.84f, 0.95f);
  setUpRendering();

  vAddEventType(KEY_EVENT);
  for (float bearing = 0.3f;;) {
    int type = 0;
    VEventRecord event;
    drawScene(bearing);
    vWaitForEvent(&type);
    vGetEventRecord(type, &event);
    if (event.key != V_KEY_LEFT && event.key != V_KEY_RIGHT) break;
    /* A step of 0.1 radian is about 5.7 degrees, or 24 units along the circle of radius 240. */
    bearing += event.key == V_KEY_LEFT ? -0.1f : 0.1f;
  }
  vCloseVexo();
  return 0;
}
