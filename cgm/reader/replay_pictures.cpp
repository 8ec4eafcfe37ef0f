/// Where pictures land, and how the program's own state survives a metafile.
#include <cmath>
#include <optional>
#include <utility>

#include "cgm/reader/input.h"
#include "cgm/reader/replay.h"
#include "kernel/clip/viewport.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

namespace vexo::cgm::reader {
namespace {

constexpr int kOff = 0, kOn = 1;

/// The whole definition is kept, since the window may be a polygon or switched off.
struct SavedWindow {
  Box2 limits;  ///< of what could be drawn in
  Box3 rectangle;
  WindowMode mode{};
  WindowKind kind{};
  int32_t dimension = 0;
};

struct SavedLine {
  int brokenStyle = 0;
  int colour = 0;
  float width = 0;
};

struct SavedCharacters {
  int mode = 0;
  Point2 size;
  int hardwareSize = 0;  ///< negative when none was chosen
  float slant = 0;
  float angle = 0;
};

/// From VDC to the coordinates that the window is given in.
struct Mapping {
  Point2 scale{1, 1};
  Point2 shift;

  Point2 operator()(Point2 p) const { return Point2{scale.x * p.x, scale.y * p.y} + shift; }
  Point2 inverse(Point2 p) const { return {(p.x - shift.x) / scale.x, (p.y - shift.y) / scale.y}; }
  Matrix4 matrix() const { return translationMatrix(withZ(shift, 0)) * scalingMatrix(withZ(scale, 1)); }
};

struct Metafile {
  bool begun = false;
  /// Then it is a part of the open segment, which a window or a new frame would close, and it sets neither.
  bool intoSegment = false;
  float deviceScale = 1;  ///< picture units in a millimetre
  SavedWindow window;
  SavedLine line;
  SavedCharacters characters;
  bool hadPicture = false;
  std::optional<SavedTransform> transform;  ///< the program's, while a picture body lasts
  Mapping mapping;
};
Metafile metafile;

SavedWindow enquireWindow() {
  constexpr int kFirst = 1, kCount = 4;
  int mode = 0;
  std::array<float, kCount> limits{};
  winenq_(&mode, &kFirst, &kCount, limits.data());
  return {std::bit_cast<Box2>(limits), vexo10_.windowrect, vexo10_.windowmode, vexo10_.windowkind, vexo10_.windowdim};
}

void restore(const SavedWindow& window) {
  vexosc_(RoutineClass::NoSegment, "vSetWindow2D");
  vexo10_.windowrect = window.rectangle;
  vexo10_.windowmode = window.mode;
  vexo10_.windowkind = window.kind;
  vexo10_.windowdim = window.dimension;
  reestablishWindow();
}

void restore(const SavedCharacters& characters) {
  const CharacterMode mode{characters.mode};
  chaswi_(mode == CharacterMode::Transformed ? &kOn : &kOff);
  if (characters.hardwareSize >= 0) {
    const int turned = truncate(characters.angle / 90);
    return chahar_(&characters.hardwareSize, &turned);
  }
  if (mode == CharacterMode::Hardware) harcha_();
  if (mode == CharacterMode::SoftwareByDevice) mixcha_();
  if (mode == CharacterMode::SoftwareByRequest) sofcha_();
  chasiz_(&characters.size.x, &characters.size.y);
  italic_(&characters.slant);
  chaang_(&characters.angle);
}

Point2 userPoint(VdcPoint p) {
  return {static_cast<float>(cgmdescriptors_.valueOf(p.x)), static_cast<float>(cgmdescriptors_.valueOf(p.y))};
}

/// Of x and y, in user units for one unit of VDC; sizes take that of y. A fitted picture has one scale on the device,
/// on the paper, whatever the viewport makes of user units.
Point2 scaleFor(Point2 sides) {
  const float millimetres = cgmdescriptors_.metric ? magnitude(cgmdescriptors_.metricScale) : 1;
  switch (cgmcontrol_.mapOption) {
    // On the device, where the writer's device had it: the viewport's mapping is undone, or its slight inset,
    // already in the file's coordinates, would be applied twice.
    case MapOption::TrueSize: return userPerDeviceUnit() * (millimetres * metafile.deviceScale);
    case MapOption::FitWindow: {
      const Box2 area = fittingArea(metafile.window.limits);
      return userPerDeviceUnit() * std::min(magnitude(area.width() / sides.x), magnitude(area.height() / sides.y));
    }
    case MapOption::KeepTransform: break;
  }
  return {millimetres, millimetres};
}

/// The extent's first corner is the lower left one, so an axis that runs the other way is turned over.
Mapping mappingFor(Point2 first, Point2 sides, Point2 scale) {
  Mapping mapping{{std::copysign(scale.x, sides.x), std::copysign(scale.y, sides.y)}};
  if (cgmcontrol_.mapOption == MapOption::KeepTransform) return mapping;
  const bool fits = cgmcontrol_.mapOption == MapOption::FitWindow;
  const Point2 origin = devicetouser_(fits ? fittingArea(metafile.window.limits).low() : Point2{});
  mapping.shift = origin - mapping(first);
  return mapping;
}

bool keepsProgramTransform() {
  return cgmcontrol_.mapOption == MapOption::KeepTransform && metafile.transform && metafile.transform->active;
}

/// The matrix is set whole, so that the order in which the program combines transformations does not matter.
void installMapping() {
  vexosc_(RoutineClass::Picture, "vSetTransform2D");
  if (!metafile.transform) metafile.transform = SavedTransform{transforms_.current, vexo10_.transon};
  const Matrix4 placed = metafile.mapping.matrix();
  replaceTransform(keepsProgramTransform() ? metafile.transform->matrix * placed : placed);
}

/// What follows from the extent, which is settled only once the picture's body begins.
void cgmpicdefaults_() {
  Replay& now = cgmreplay_;
  cgmdescriptors_.clipRectangle = cgmdescriptors_.extent;
  for (Measure* size : {&now.line.width, &now.edge.width, &now.markerSize, &now.text.height}) {
    if (size->value <= 0) *size = {};
  }
}

void setWindow(const Box2& box) {
  if (!metafile.intoSegment) windo2_(&box.xmin, &box.xmax, &box.ymin, &box.ymax);
}

}  // namespace

void cgmsst_() {
  int unwanted = 0;
  float pictureUnit = 1, resolution = 1;
  devenq_(&unwanted, &unwanted, &unwanted, &unwanted, &pictureUnit, &resolution);
  metafile = {.begun = true,
              .intoSegment = vexo10_.libstate == LibraryState::SegmentOpen && vexo10_.cursegment != kImplicitSegment,
              .deviceScale = 1 / pictureUnit,
              .window = enquireWindow()};

  constexpr int kCurrentStyle = 0;
  SavedLine& line = metafile.line;
  linenq_(&kCurrentStyle, &unwanted, &line.brokenStyle, &line.colour, &line.width, &unwanted, &unwanted);
  SavedCharacters& text = metafile.characters;
  chaenq_(&text.mode, &text.size.x, &text.size.y, &text.hardwareSize, &text.slant, &text.angle);
  chaswi_(&kOn);
  cgmreplay_ = {};
}

void cgmrst_() {
  if (!std::exchange(metafile.begun, false)) return;
  if (!metafile.intoSegment) restore(metafile.window);
  broken_(&metafile.line.brokenStyle);
  lincol_(&metafile.line.colour);
  linwid_(&metafile.line.width);
  restore(metafile.characters);
}

void beginPicture() {
  if (std::exchange(metafile.hadPicture, true) && !metafile.intoSegment) piccle_();
}

void beginPictureBody() {
  Replay& now = cgmreplay_;
  const Point2 first = userPoint(cgmdescriptors_.extent.first);
  const Point2 sides = userPoint(cgmdescriptors_.extent.second) - first;
  now.vdcSize = std::max(magnitude(sides.x), magnitude(sides.y));
  Point2 scale = scaleFor(sides);
  if (!std::isnormal(scale.x) || !std::isnormal(scale.y)) {
    vexoer_(Message::ZeroScaleFactor);
    scale = {1, 1};
  }
  now.pictureScale = scale.y;
  metafile.mapping = mappingFor(first, sides, scale);
  installMapping();

  cgmpicdefaults_();
  windowFromClipRectangle();
}

void endPicture() {
  if (!metafile.transform) return;
  vexosc_(RoutineClass::Picture, "vSetTransform2D");
  replaceTransform(metafile.transform->matrix, metafile.transform->active);
  metafile.transform.reset();
}

void windowFromClipRectangle() {
  const Descriptors& d = cgmdescriptors_;
  if (!metafile.transform) return;  // among the defaults, where there is no picture to clip yet
  if (!d.clipping || cgmcontrol_.mapOption == MapOption::KeepTransform) return setWindow(metafile.window.limits);

  const Box2 extent = Box2::spanning(userPoint(d.extent.first), userPoint(d.extent.second));
  const auto placed = [&extent](VdcPoint corner) {
    const Point2 p = userPoint(corner);
    return metafile.mapping({std::clamp(p.x, extent.xmin, extent.xmax), std::clamp(p.y, extent.ymin, extent.ymax)});
  };
  setWindow(Box2::spanning(placed(d.clipRectangle.first), placed(d.clipRectangle.second)));
}

UprightPlacement::UprightPlacement(Figure figure)
    : active_(keepsProgramTransform() &&
              (figure == kCells || CharacterMode{metafile.characters.mode} != CharacterMode::Transformed)) {
  if (!active_) return;
  vexosc_(RoutineClass::Picture, "vSetTransform2D");
  replaceTransform(metafile.mapping.matrix());
}

UprightPlacement::~UprightPlacement() {
  if (!active_) return;
  vexosc_(RoutineClass::Picture, "vSetTransform2D");
  replaceTransform(metafile.transform->matrix * metafile.mapping.matrix());
}

bool lettersAsProgramsOwn() {
  return cgmcontrol_.mapOption == MapOption::KeepTransform && metafile.transform &&
         CharacterMode{metafile.characters.mode} != CharacterMode::Transformed;
}

Point2 letterOffset(Point2 offset, Point2 baseline, float slant) {
  const Point2 scale = metafile.mapping.scale;
  const float stretch = isotropicFactor();
  // A picture turned over on one axis turns its letters over, which the program's own never are.
  if (stretch == 1 || scale.x * scale.y < 0 || !lettersAsProgramsOwn()) return offset;
  // How far along the baseline and up the slanted side of the letters, as the program's letters are built: along
  // the direction on the device, and upright on it, at the sizes they have at angle 0.
  const float tangent = std::tan(slant * kRadiansPerDegree);
  const float up = cross(baseline, offset);
  const float along = dot(baseline, offset) - up * tangent;
  const Point2 direction = userDirection(baseline);
  const float angle = std::atan2(direction.y, direction.x * stretch);
  const float c = std::cos(angle), s = std::sin(angle);
  const Point2 user =
      magnitude(scale.y) * (along * Point2{c, s * stretch} + up * Point2{(tangent * c - s) / stretch, s * tangent + c});
  return {user.x / scale.x, user.y / scale.y};
}

Point2 lineOffset(Point2 offset, Point2 baseline) {
  const Point2 scale = metafile.mapping.scale;
  const float stretch = isotropicFactor();
  if (stretch == 1 || scale.x * scale.y < 0 || !lettersAsProgramsOwn()) return offset;
  // A text block steps square to the direction that its characters have on the device.
  const float up = cross(baseline, offset), along = dot(baseline, offset);
  const Point2 direction = userDirection(baseline);
  const float angle = std::atan2(direction.y, direction.x * stretch);
  const float c = std::cos(angle), s = std::sin(angle);
  const Point2 user = magnitude(scale.y) * (along * Point2{c, s * stretch} + up * Point2{-s / stretch, c});
  return {user.x / scale.x, user.y / scale.y};
}

Point2 userDirection(Point2 direction) {
  const Point2 scale = metafile.mapping.scale;
  return {scale.x * direction.x, scale.y * direction.y};
}

float userLength(float length) { return magnitude(metafile.mapping.scale.y) * length; }

Point2 UprightPlacement::operator()(Point2 p) const {
  if (!active_) return p;
  const Mapping& mapping = metafile.mapping;
  return mapping.inverse(transformInPlane(metafile.transform->matrix, mapping(p)));
}

}  // namespace vexo::cgm::reader
