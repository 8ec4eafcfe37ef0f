/// The drawing state as segments store it. Every field is one word, and their order is part of the archive format.
#pragma once

#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

struct CharacterSnapshot {
  int32_t state = 0;
  int32_t hardwareSize = 0;
  int32_t charCase = 0;
  int32_t requestedMode = 0;
  int32_t transformed = 0;
  int32_t escape = 0;
  Point2 size;
  float angle = 0;
  float italicAngle = 0;
  bool operator==(const CharacterSnapshot&) const = default;
};

struct LineSnapshot {
  int32_t visible = 0;
  int32_t brokenStyle = 0;
  int32_t colour = 0;
  float width = 0;
  int32_t penType = 0;
  int32_t lineEnd = 0;
  int32_t pen = 0;
  float widthScaling = 0;
  bool operator==(const LineSnapshot&) const = default;
};

struct FontSnapshot {
  int32_t number = 0;
  int32_t fillStyle = 0;
  int32_t glyphFill = 0, glyphLine = 0;
  int32_t cellFill = 0, cellLine = 0;
  int32_t form = 0;
  int32_t spacing = 0;
  int32_t weight = 0;
};

struct TextBlockSnapshot {
  int32_t justification = 0;
  int32_t zeroStyle = 0;
  int32_t underscore = 0;
  float scriptWidth = 0, scriptHeight = 0, scriptRaise = 0, scriptDrop = 0;
  float interline = 0;
  Point2 origin;
};

struct MaterialSnapshot {
  int32_t frontIndex = 0, backIndex = 0;
  int32_t frontColour = 0, backColour = 0;
  int32_t facetFillStyle = 0;
};

struct AttributeSnapshot {
  CharacterSnapshot characters;
  LineSnapshot line;
  FontSnapshot font;
  TextBlockSnapshot textBlock;
  MaterialSnapshot materials;
};

struct ViewSnapshot {
  Point3 direction;
  Point3 reference;
  float eyeDistance = 0;
  Point2 centre;
  Point3 up;
  int32_t kind = 0;
  int32_t centring = 0;
  int32_t useUp = 0;
  bool operator==(const ViewSnapshot&) const = default;
};

struct StoredBox {
  Box2 plane;
  float zmin = 0, zmax = 0;
  bool operator==(const StoredBox&) const = default;
};

/// Where drawing lands on the device, and where it shows.
struct FrameSnapshot {
  Point2 scale;
  Point2 offset;
  StoredBox userBox;
  int32_t windowMode = 0;
  int32_t windowDimension = 0;
  int32_t windowKind = 0;
  StoredBox clipLimits;
  int32_t maskMode = 0;
  Box2 mask;
  bool operator==(const FrameSnapshot&) const = default;
};

// The state in force.
CharacterSnapshot liveCharacters();
LineSnapshot liveLine();
FontSnapshot liveFont();
TextBlockSnapshot liveTextBlock();
MaterialSnapshot liveMaterials();
AttributeSnapshot liveAttributes();
FrameSnapshot liveFrame();
/// The default view while no viewing matrix is in use, whatever the parameters say.
ViewSnapshot liveView();
bool viewInUse();

// These put a snapshot in force without recording. It may come from an archive, so wild values are tamed.
void apply(const CharacterSnapshot& characters);
void apply(const LineSnapshot& line);
void apply(const FontSnapshot& font);
void apply(const TextBlockSnapshot& block);
void apply(const MaterialSnapshot& materials);
void applyTextAttributes(const AttributeSnapshot& attributes);
/// Builds the viewing matrix, unless it is this view's already.
void apply(const ViewSnapshot& view);

/// Also takes the widths that come from records.
float usableWidth(float width);
float usableFactor(float factor);

}  // namespace vexo
