/* Picking and dragging segments: click a shape, then click where it should go. Escape or closing the window ends. */
#include <math.h>
#include <vexo.h>

enum { PICK_EVENT = 3, FIRST_COLOUR = 20, SHAPES = 4 };
static const float RADIUS = 16;

/* The corners of a regular polygon, and the first once more. */
static void makeOutline(int sides, float x, float y, VPoint2D* points) {
  for (int i = 0; i <= sides; ++i) {
    const float angle = 6.2831853f * (float)i / (float)sides;
    points[i].x = x + RADIUS * sinf(angle);
    points[i].y = y + RADIUS * cosf(angle);
  }
}

/* Segment n has n + 2 sides. Its first point is the one by which it is dragged. */
static void drawShape(int segment) {
  const float x = 40.0f * (float)segment, y = 70;
  VPoint2D outline[SHAPES + 3];
  makeOutline(segment + 2, x, y, outline);
  vDefineHLS(FIRST_COLOUR + segment, 85.0f * (float)segment, 0.45f, 0.65f);

  vOpenSeg(segment);
  vMoveTo2D(x, y);
  vSetLineColour(FIRST_COLOUR + segment);
  vMoveTo2D(outline[0].x, outline[0].y);
  vFillPolygonTo2D(0, 0, 0, segment + 1, outline + 1);
  vCloseSeg();
  vSetSegHit(segment, 1);
}

static void drawCaption(void) {
  vOpenSeg(SHAPES + 1);
  vSetLineColour(1);
  vSetCharFont(101);
  vSetCharSize(4, 3.5f);
  vMoveTo2D(8, 138);
  vDisplayStr("Click a shape, then its new place. Escape ends.");
  vCloseSeg();
}

static void drag(int segment) {
  VPoint2D outline[SHAPES + 3];
  makeOutline(segment + 2, 0, 0, outline);
  vSetCursorAction(V_BAND_POLYLINE, segment + 3, outline);
  vDragSeg(segment);
  vSetCursorAction(V_BAND_NONE, 0, outline);
  vDrawSeg(-1); /* erasing the shape also erased whatever lay under it */
}

int main(void) {
  vOpenVexo();
  vMwin(0, 0);
  vSetDeviceTitle("Pick and drag");
  vSetSegMode(1);
  for (int segment = 1; segment <= SHAPES; ++segment) drawShape(segment);
  drawCaption();

  vAddEventType(PICK_EVENT);
  for (;;) {
    int type = 0;
    VEventRecord event;
    vWaitForEvent(&type);
    vGetEventRecord(type, &event);
    if (type == 0 || event.key == V_KEY_ESCAPE) break;
    if (event.segment > 0) drag(event.segment);
  }
  vCloseVexo();
  return 0;
}
