/// The C entries that write, replay and look into saved drawings.
#include "capi/convert.h"

using namespace vexo;

// Passes each request on to a kernel routine, after turning the stream handle, where there is one,
// into the unit number that the routine expects by address.
void vSavdra() { savdra_(); }
void vSavpic() { savpic_(); }

void vGetDrawing(VStream stream, int segment, int mapMode, int paperMode) {
  const int unit = unitOf(stream);
  getdra_(&unit, &segment, &mapMode, &paperMode);
}

void vGetPicture(VStream stream, int segment) {
  const int unit = unitOf(stream);
  getpic_(&unit, &segment);
}

void vGetend() { getend_(); }

void vEnqSavdraDimension(VStream stream, int* state, VPoint2D* size) {
  const int unit = unitOf(stream);
  savenq_(&unit, state, &size->x, &size->y);
}

void vEnqSavdraSegList(VStream stream, int* segments, int max, int* count) {
  const int unit = unitOf(stream);
  // The lambda gets its list and counter from listResult, while the limit max is captured from the
  // caller.
  listResult(segments, max, count, [&](int* list, int* found) { getsnq_(&unit, list, &max, found); });
}

void vEnqSavdraSegAttribs(VStream stream, int segment, VSavdraSegAttribs* attributes) {
  const int unit = unitOf(stream);
  // The routine writes its results directly into the caller's structure, so the pointer must not
  // be null.
  VSavdraSegAttribs& a = *attributes;
  getseq_(&unit, &segment, &a.stored, &a.attrib1, &a.attrib2, &a.attrib3, &a.x, &a.y, &a.z);
}
