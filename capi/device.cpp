/*
 * Forwards the C calls for devices, drawing areas, page control and debugging to Fortran routines,
 * which take scalars by address. Text goes through StringArgument and its length follows as the
 * last argument. Streams become unit numbers on the way in, and unit numbers become handles on the
 * way out. The device state enquiry does more than forward: it queries numbered items one at a
 * time and spreads the answers over a struct by way of two tables.
 */
#include "capi/convert.h"
#include "kernel/geometry/numeric.h"

using namespace vexo;

namespace {

// This is both the size of the buffer and the length told to the routine, so a full name leaves no
// room for a terminating zero. The name must therefore be read with this length and not as a C
// string.
constexpr int kDeviceNameLength = 6;

// Holds the answer to one numbered enquiry. Each call offers the routine all three slots, and the
// reader picks the one that suits the item. The slots start at zero, so one that the routine
// leaves alone reads as 0 and not as garbage.
struct DeviceItem {
  char name[kDeviceNameLength] = {};
  int integer = 0;
  float real = 0;

  // Constructing the object performs the enquiry. The name's length goes by value at the end, as
  // Fortran compilers commonly expect for character arguments.
  explicit DeviceItem(int code) { devinf_(name, &code, &integer, &real, kDeviceNameLength); }
};

// Ties an item number to the state member that receives it. Value is part of the member pointer's
// type, so an int member placed in the float table does not compile.
template <typename Value>
struct ItemField {
  int code;
  Value VDeviceState::*field;
};

using State = VDeviceState;

// clang-format off
constexpr ItemField<int> kIntegerFields[] = {
    {1, &State::typeCode},          {2, &State::auxiliaryAreas},      {3, &State::level3D},
    {20, &State::number},           {22, &State::channelMode},        {30, &State::drawsArcs},
    {40, &State::separateAttributes}, {41, &State::brokenLineStyles}, {42, &State::lineEndStyles},
    {43, &State::wideLines},        {60, &State::characterMode},      {61, &State::characterSizes},
    {62, &State::characterAngles},  {70, &State::fillLevel},          {71, &State::polygonLimit},
    {72, &State::vertexLimit},      {80, &State::colourCount},        {81, &State::colourMode},
    {90, &State::clipLevel},        {150, &State::highestSegment},    {160, &State::markerCount},
    {170, &State::cursorTypes},     {171, &State::cursorActions},     {190, &State::dialogueLevel},
    {202, &State::largestPixelValue}, {203, &State::rasterWidth},     {204, &State::rasterHeight},
};
// These items are read from the real slot. The row {24, &State::resolution}, for instance, makes
// the enquiry run DeviceItem(24) and store its `real` in `resolution`.
constexpr ItemField<float> kRealFields[] = {
    {23, &State::pictureUnit},      {24, &State::resolution},         {25, &State::deviceUnit},
    {31, &State::arcTolerance},     {200, &State::pixelWidth},        {201, &State::pixelHeight},
};
// clang-format on
constexpr int kUnitItem = 21;
// This item arrives in the real slot but is stored as a whole number, so it fits neither table and
// is handled by itself.
constexpr int kAttributesItem = 28;

}  // namespace

void vDummy() { dummy_(); }
void vCloseDevice() { devend_(); }
void vSuspendDevice() { devsus_(); }

void vSetDeviceFilename(const char* name, int mode) {
  const StringArgument file(name);
  devfil_(file.text, &mode, file.length);
}

void vDevice(VStream stream, int mode) {
  const int unit = unitOrPortOf(stream);
  device_(&unit, &mode);
}

void vSetDeviceTitle(const char* title) {
  const StringArgument text(title);
  devttl_(text.text, text.length);
}

void vDevspe(int speed) { devspe_(&speed); }
void vDevatt(int attributes) { devatt_(&attributes); }
void vDefinePictureUnits(float millimetres) { units_(&millimetres); }
void vSetDrawingLimits(const VPoint2D* limits, int mode) { devpap_(&limits->x, &limits->y, &mode); }
void vEnqDrawingLimits(VPoint2D* limits, int* mode) { papenq_(&limits->x, &limits->y, mode); }
void vEnqMaxDrawingLimits(VPoint2D* limits) { papmax_(&limits->x, &limits->y); }

// The routine delivers a unit number, which needs a local int because the caller expects a stream
// handle. The other results go straight into the caller's variables.
void vDevenq(int* number, VStream* stream, int* speed, int* mode, float* pictureUnit, float* resolution) {
  int unit = 0;
  devenq_(number, &unit, speed, mode, pictureUnit, resolution);
  *stream = handleOf(unit);
}

void vEnqDeviceState(VDeviceState* state) {
  *state = {};
  // One enquiry supplies both the name and the unit, so the object is kept and not queried twice.
  const DeviceItem unit(kUnitItem);
  copyTrimmed(unit.name, kDeviceNameLength, state->name);
  state->unit = handleOf(unit.integer);
  state->attributes = truncate(DeviceItem(kAttributesItem).real);
  // Each row costs one call of the device routine. A further integer item needs only a new row in
  // the table, with no change here.
  for (const auto& [code, field] : kIntegerFields) state->*field = DeviceItem(code).integer;
  for (const auto& [code, field] : kRealFields) state->*field = DeviceItem(code).real;
}

void vNewDrawing() { scrcle_(); }
void vPiccle() { piccle_(); }
void vFlushGraphics() { flushg_(); }
void vStartBatchUpdate() { modbeg_(); }
void vEndBatchUpdate() { modend_(); }
void vPenspe(int speed) { penspe_(&speed); }

void vPaphea(int column, int row) {
  // A row of -1 is passed on as 0, so (2, -1) reaches the routine as (2, 0). Other rows go through
  // unchanged.
  if (row == -1) row = 0;
  paphea_(&column, &row);
}

void vOpenAuxDrawingArea(int area, const char* title, float x, float y, float width, float height) {
  const StringArgument text(title);
  auxopn_(&area, text.text, &x, &y, &width, &height, text.length);
}

void vCloseAuxDrawingArea(int area) { auxclo_(&area); }
void vSelectDrawingArea(int area) { auxsel_(&area); }

void vEscape(int function, int* ints, int* intCount, float* reals, int* realCount) {
  escape_(&function, ints, intCount, reals, realCount);
}

void vEscin(int function, int* ints, int* intCount, float* reals, int* realCount) {
  escin_(&function, ints, intCount, reals, realCount);
}

void vEscout(int function, int* ints, int* intCount, float* reals, int* realCount) {
  escout_(&function, ints, intCount, reals, realCount);
}

void vSetTracerMode(int mode) { tracer_(&mode); }
void vSetDebugSwitch(int on) { debugt_(&on); }

void vDebug(VStream stream, int detail) {
  const int unit = unitOf(stream);
  debug_(&unit, &detail);
}

void vEnqSpacePos(VPoint3D* position) { posspa_(&position->x, &position->y, &position->z); }
void vEnqPicturePos(VPoint3D* position) { pospic_(&position->x, &position->y, &position->z); }

// The size in the parameter is not enforced, since an array parameter is a pointer. The routine is
// asked for 6 values starting at the first, so the caller must supply six floats.
void vEnqWindowState(int* mode, float limits[6]) {
  const int first = 1, count = 6;
  winenq_(mode, &first, &count, limits);
}

// Works like vEnqWindowState but asks for 4 values, so four floats are enough here.
void vEnqMaskState(int* mode, float limits[4]) {
  const int first = 1, count = 4;
  masenq_(mode, &first, &count, limits);
}

void vEnqPolygonWorkspace(int* polygons, int* vertices, int* freeWords, int* identifier) {
  polenq_(polygons, vertices, freeWords, identifier);
}
