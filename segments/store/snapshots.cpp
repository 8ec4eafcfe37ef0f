/*
 * Copies the live attributes, view and frame into plain snapshots, and puts snapshots of
 * attributes and views back. The live functions turn enumerations and flags into numbers, and the
 * apply functions turn them back. As a snapshot may come from stored records, apply replaces many
 * values that are out of range or not finite by a fallback instead of reporting them. Several
 * apply functions compare with the live state first and leave it alone if nothing differs, so a
 * field added to a snapshot has to be handled in both directions.
 */
#include "segments/store/snapshots.h"

#include <algorithm>
#include <cmath>

#include "draw2d/text/attribute_changes.h"
#include "draw2d/text/string_attributes.h"
#include "draw3d/render/materials.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/font_state.h"
#include "kernel/state/string_style.h"
#include "kernel/stroke/pen.h"
#include "kernel/text/text.h"
#include "kernel/transform/transform.h"
#include "kernel/transform/view.h"

namespace vexo {
namespace {

// Does not clamp: a value outside the limits becomes the fallback, so 400 within 0 to 360 with
// fallback 0 gives 0, not 360. The limits themselves are accepted. NaN fails both comparisons and
// gives the fallback too.
template <class Value>
Value within(Value value, Value lowest, Value highest, Value fallback) {
  return value >= lowest && value <= highest ? value : fallback;
}

// Zero, negative numbers and NaN fail the first test; infinity passes it and needs the second.
float positiveOr(float value, float fallback) { return value > 0 && std::isfinite(value) ? value : fallback; }

StoredBox stored(const Box3& box) { return {box, box.zmin, box.zmax}; }

// Serves the live view and the default one alike, so that apply can compare the two as snapshots.
ViewSnapshot snapshotOf(const ViewState& view) {
  return {view.direction, view.reference,    view.eyeDistance,      view.centre,
          view.up,        codeOf(view.kind), codeOf(view.centring), view.useUp};
}

}  // namespace

CharacterSnapshot liveCharacters() {
  // The escape character goes through unsigned char, so that a code above 127 is stored as a
  // positive number where char is signed: 233 stays 233 and does not become -23.
  return {.state = codeOf(charupdate_.charstate),
          .hardwareSize = chargeometry_.geohwsize,
          .charCase = codeOf(chargeometry_.geocase),
          .requestedMode = codeOf(charupdate_.reqcharmode),
          .transformed = charattribs_.chatransform,
          .escape = static_cast<unsigned char>(escapechar),
          .size = {charattribs_.charwidth, charattribs_.charheight},
          .angle = charattribs_.strangle,
          .italicAngle = charattribs_.italicangle};
}

void apply(const CharacterSnapshot& characters) {
  using enum RequestedCharMode;
  if (characters == liveCharacters()) return;
  escapechar = static_cast<char>(characters.escape);
  // A number that is none of the modes gives Mixed.
  charupdate_.reqcharmode = within(static_cast<RequestedCharMode>(characters.requestedMode), Hardware, Software, Mixed);
  charattribs_.chatransform = characters.transformed != 0;
  // An angle outside the range is dropped, not wrapped: 370 gives 0, not 10.
  charattribs_.strangle = within<float>(characters.angle, 0, 360, 0);
  charattribs_.italicangle = within(characters.italicAngle, -kSteepestSlant, kSteepestSlant, 0.0f);
  requestCharSize({positiveOr(characters.size.x, charattribs_.defcharwidth),
                   positiveOr(characters.size.y, charattribs_.defcharheight)});
  // Comes after the request for a size, so that an explicit hardware size is what remains in
  // force.
  if (characters.state == codeOf(CharState::ExplicitSize)) {
    setuphardwarechars_(magnitude(characters.hardwareSize), characters.charCase == codeOf(CharCase::Rotated), false);
  }
}

LineSnapshot liveLine() {
  // The width goes out through storedWidth and comes back through widthOnDevice in apply, so the
  // two conversions have to match.
  const LineStyle& line = linestyles_.current;
  return {line.visible, line.brokenStyle, line.colour,         storedWidth(line.width),
          line.penType, line.lineEnd,     pennumbers_.current, linestyles_.widthScaling};
}

// A width of 0 is kept as it is, whereas usableFactor turns a factor of 0 into 1.
float usableWidth(float width) { return std::isfinite(width) ? width : 0; }
float usableFactor(float factor) { return positiveOr(factor, 1); }

void apply(const LineSnapshot& line) {
  // Fills style 0, its pen and the scaling completely before linestyleresend_ is called for that
  // style, so that it works from the new values.
  linestyles_.styles[0] = {line.visible != 0, line.brokenStyle,
                           line.colour,       usableWidth(widthOnDevice(line.width)),
                           line.penType,      magnitude(line.lineEnd)};
  pennumbers_.ofStyle[0] = line.pen;
  linestyles_.widthScaling = usableFactor(line.widthScaling);
  linestyleresend_(0);
}

FontSnapshot liveFont() {
  const FontState& font = fontstate_;
  // While fontnumber holds the mark, the number of the font is in stringfont. That number is
  // stored, so apply never has to know of the mark.
  const int32_t number = font.fontnumber == kStringFontMark ? font.stringfont : font.fontnumber;
  return {number,      font.fillstyle, font.fgfill,  font.fgline, font.bgfill,
          font.bgline, font.fontform,  font.spacing, font.weight};
}

void apply(const FontSnapshot& font) {
  changeAttribute(fontstate_.fontnumber, std::max(font.number, 0));
  changeAttribute(fontstate_.fillstyle, font.fillStyle);
  changeAttribute(fontstate_.fgfill, std::max(font.glyphFill, kOutlineFill));
  changeAttribute(fontstate_.fgline, magnitude(font.glyphLine));
  changeAttribute(fontstate_.bgfill, std::max(font.cellFill, kOutlineFill));
  changeAttribute(fontstate_.bgline, magnitude(font.cellLine));
  changeAttribute(fontstate_.fontform, within(font.form, 0, kHighestFontForm, 0));
  // Any spacing but 1 counts as 0.
  changeAttribute(fontstate_.spacing, font.spacing == 1 ? 1 : 0);
  changeAttribute(fontstate_.weight, font.weight);
}

TextBlockSnapshot liveTextBlock() {
  const FontState& font = fontstate_;
  const StringStyle& script = stringstyle_;
  // The snapshot holds the raise before the drop, while StringStyle declares them the other way
  // round. This list goes by position, so its order has to follow the snapshot.
  return {font.justification, font.zerostyle, font.underscore, script.expwidth,           script.expheight,
          script.supraise,    script.subdrop, font.interline,  {font.blockx, font.blocky}};
}

void apply(const TextBlockSnapshot& block) {
  // A default StringStyle supplies the fallbacks, each on its own: a bad width leaves a good
  // height in place.
  constexpr StringStyle kStandard;
  fontstate_.justification = within(block.justification, kJustifyLeft, kJustifyRight, kJustifyLeft);
  fontstate_.zerostyle = within(block.zeroStyle, 0, kHighestZeroStyle, 0);
  fontstate_.underscore = block.underscore != 0;
  fontstate_.interline = block.interline;
  fontstate_.blockx = block.origin.x;
  fontstate_.blocky = block.origin.y;
  stringstyle_ = {.expwidth = positiveOr(block.scriptWidth, kStandard.expwidth),
                  .expheight = positiveOr(block.scriptHeight, kStandard.expheight),
                  .subdrop = positiveOr(block.scriptDrop, kStandard.subdrop),
                  .supraise = positiveOr(block.scriptRaise, kStandard.supraise)};
}

MaterialSnapshot liveMaterials() {
  const MaterialTable& table = materialtable_;
  return {table.front.index, table.back.index, table.front.colour, table.back.colour, table.facetFillStyle};
}

void apply(const MaterialSnapshot& materials) {
  // Indexes from -1 to kMaterialCount, both included, are kept; others become 0. The colours are
  // taken as they are.
  materialtable_.front = {within(materials.frontIndex, -1, kMaterialCount, 0), materials.frontColour};
  materialtable_.back = {within(materials.backIndex, -1, kMaterialCount, 0), materials.backColour};
  materialtable_.changed = true;
  const int32_t style = materials.facetFillStyle == kOutlineFill ? kOutlineFill : kSolidFill;
  // Any style other than outline counts as solid, and the setter is called for a real change
  // alone.
  if (style != materialtable_.facetFillStyle) setFacetFillStyle(style);
}

AttributeSnapshot liveAttributes() {
  return {liveCharacters(), liveLine(), liveFont(), liveTextBlock(), liveMaterials()};
}

void applyTextAttributes(const AttributeSnapshot& attributes) {
  // A change of font ends an explicit hardware size, so the font comes first.
  apply(attributes.font);
  // This apply compares with the state that the font has left. An explicit size that was just
  // ended therefore counts as a difference and is set up again.
  apply(attributes.characters);
  apply(attributes.textBlock);
}

FrameSnapshot liveFrame() {
  // segmentreplay_ compares a header's frame with this one, so a difference in any field counts as
  // another frame.
  return {.scale = viewport_.scale,
          .offset = viewport_.offset,
          .userBox = stored(viewport_.userBox),
          .windowMode = codeOf(vexo10_.windowmode),
          .windowDimension = vexo10_.windowdim,
          .windowKind = codeOf(vexo10_.windowkind),
          .clipLimits = stored(clipstate_.limits),
          .maskMode = codeOf(maskstate_.mode),
          .mask = maskstate_.box};
}

bool viewInUse() { return transforms_.viewing != Matrix4{} || transforms_.centringShift != Point2{}; }

// With no view in use, the default is returned whatever viewstate_ still holds, so all such
// snapshots are equal.
ViewSnapshot liveView() { return snapshotOf(viewInUse() ? viewstate_ : ViewState{}); }

void apply(const ViewSnapshot& view) {
  if (view == liveView()) return;
  // The default view is put back by its own routine, not built from its values, and viewInUse
  // decides what liveView reports from then on.
  if (view == snapshotOf({})) return defaultview_(TellDevice::No);
  // The centre was settled when the view was first built, under a window that may since have gone.
  viewstate_ = {.direction = view.direction,
                .reference = view.reference,
                .eyeDistance = view.eyeDistance,
                .centre = view.centre,
                .up = view.up,
                .kind = static_cast<ViewKind>(view.kind),
                .centring = ViewCentring::Given,
                .useUp = view.useUp != 0};
  // Builds the matrix from viewstate_, so the whole state has to be assigned first.
  viewmatrix_(TellDevice::No);
}

}  // namespace vexo
