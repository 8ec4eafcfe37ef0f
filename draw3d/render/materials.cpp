/*
 * Keeps materials, the choice of them for front and back, face properties and facet attributes in
 * one shared table, and passes them to the device. A changed choice raises a flag, and
 * materialout_ sends the choice with the material's values and lowers it. Choosing an index sends
 * pending changes at once, while choosing a colour leaves them pending. Fill style and face
 * properties are recorded first and then offered directly.
 */
#include "draw3d/render/materials.h"

#include <array>

#include "draw3d/render/ranges.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/operands.h"
#include "kernel/frame/entry_check.h"
#include "kernel/store/store_request.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

// The upper limit for shine; the other values of a material go up to 1.
constexpr float kMostShine = 100;
// Offset modes run from minus this value to plus this value.
constexpr int32_t kLargestOffsetMode = 2;

// Indexes 0 and -1 are within the range that setmat_ checks but name no entry, so they yield a
// default Material. Index 1 is materials[0].
Material valuesOf(MaterialChoice choice) {
  return choice.index > 0 && choice.index <= kMaterialCount ? materialtable_.materials[choice.index - 1] : Material{};
}

/// Null, after a warning, when there is no such material.
Material* materialNumbered(int32_t number) {
  if (number >= 1 && number <= kMaterialCount) return &materialtable_.materials[number - 1];
  warn(Message::BadMaterialIndex);
  return nullptr;
}

/// Null, after an error, when there is no such face.
FaceProperties* faceNumbered(int32_t face) {
  if (face == 1 || face == 2) return &materialtable_.faces[face - 1];
  vexoer_(Message::BadFace);
  return nullptr;
}

// One routine serves both colours and indexes; the pointer to member says which field is set in
// the front and back choices.
void choose(int32_t MaterialChoice::*field, int32_t front, int32_t back) {
  MaterialTable& table = materialtable_;
  // The comparison has to precede the stores. The flag is only raised here, never lowered, so
  // repeating a choice does not cancel a change that is still waiting.
  if (table.front.*field != front || table.back.*field != back) table.changed = true;
  table.front.*field = front;
  table.back.*field = back;
}

// The array is a temporary that lasts only for this call, so the request must not be used after
// record returns.
void recordMaterials(MaterialRecord kind, int32_t front, int32_t back) {
  record({.op = StoreOp::Material, .value = codeOf(kind), .ints = std::array{front, back}});
}

// Attributes made of integers alone, such as the fill style, leave the reals empty.
void recordFacetAttribute(FacetAttributeRecord kind, std::span<const int32_t> ints, std::span<const float> reals = {}) {
  record({.op = StoreOp::FacetAttributes, .value = codeOf(kind), .ints = ints, .reals = reals});
}

}  // namespace

// Looks up the values of the chosen materials at the moment of sending, so it picks up any
// redefinition made since the choice.
void materialout_() {
  MaterialTable& table = materialtable_;
  const Material front = valuesOf(table.front);
  const Material back = valuesOf(table.back);
  // The integers alternate between front and back, whereas the reals below hold all five values of
  // the front and then all five of the back.
  const int32_t ints[] = {table.front.index, table.back.index, devicecolour_(table.front.colour),
                          devicecolour_(table.back.colour)};
  const float reals[] = {front.ambient, front.diffuse, front.specular, front.shine, front.translucence,
                         back.ambient,  back.diffuse,  back.specular,  back.shine,  back.translucence};
  offerWith(DriverOp::MaterialAttributes, ints, reals);
  // Lowered whatever the device answers, so a refused offer is not repeated until choose raises
  // the flag again.
  table.changed = false;
}

// Records nothing; facfil_ does that before calling. The style is kept even if no device takes it,
// because the flat drawing of facets fills with it.
void setFacetFillStyle(int32_t style) {
  materialtable_.facetFillStyle = style;
  offerToRenderer(DriverOp::FacetAttributes, std::array{style});
}

void sendFaceProperties(int32_t face, const FaceProperties& properties) {
  // Leaving here also leaves the flag alone, so a material choice that was pending remains so.
  if (!vexv41_.renders3D()) return;
  const int32_t ints[] = {face, devicecolour_(properties.ambientColour), devicecolour_(properties.diffuseColour),
                          devicecolour_(properties.specularColour), devicecolour_(properties.emissionColour)};
  offerWith(DriverOp::MaterialProperties, ints, std::array{properties.shine, properties.translucence});
  // After this, a choice of material made earlier no longer counts as pending; choose has to mark
  // a new one.
  materialtable_.changed = false;
}

}  // namespace vexo

using namespace vexo;

void matdef_(const int* material, const float* ambient, const float* diffuse, const float* specular, const float* shine,
             const float* translucence) {
  vexosc_(RoutineClass::OpenDevice, "vDefineMaterial");
  // Only the table is written. Values are limited on entry, so a shine of 150 is kept as 100, and
  // they reach the device when materialout_ looks up a chosen index.
  if (Material* const entry = materialNumbered(*material)) {
    *entry = {clampedTo(1, *ambient), clampedTo(1, *diffuse), clampedTo(1, *specular), clampedTo(kMostShine, *shine),
              clampedTo(1, *translucence)};
  }
}

void matenq_(const int* material, float* ambient, float* diffuse, float* specular, float* shine, float* translucence) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqMaterial");
  const Material* const entry = materialNumbered(*material);
  // A bad number leaves all five results untouched, unlike litenq_, which fills them in.
  if (!entry) return;
  *ambient = entry->ambient;
  *diffuse = entry->diffuse;
  *specular = entry->specular;
  *shine = entry->shine;
  *translucence = entry->translucence;
}

void matcol_(const int* front, const int* back) {
  vexosc_(RoutineClass::Picture, "vSetMaterialColour");
  choose(&MaterialChoice::colour, *front, *back);
  // Recorded even when the colours are the same as before. Nothing is sent here; drawing a facet
  // sends pending materials first.
  recordMaterials(MaterialRecord::Colours, *front, *back);
}

void setmat_(const int* front, const int* back) {
  vexosc_(RoutineClass::Picture, "vSetMaterialIndex");
  MaterialTable& table = materialtable_;
  // The numbers go into the table before they are checked, so the comparison that raises the flag
  // sees them as the program gave them.
  choose(&MaterialChoice::index, *front, *back);
  // Works on the table's own entries, which is why the record below is made from the table and not
  // from the arguments.
  zeroOrWarn(Message::BadMaterialIndex, -1, kMaterialCount, table.front.index, table.back.index);
  recordMaterials(MaterialRecord::Indexes, table.front.index, table.back.index);
  sendPendingMaterials();
}

void matatq_(int* frontColour, int* backColour, int* frontIndex, int* backIndex) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqMaterialAttribs");
  *frontColour = materialtable_.front.colour;
  *backColour = materialtable_.back.colour;
  *frontIndex = materialtable_.front.index;
  *backIndex = materialtable_.back.index;
}

void facfil_(const int* style) {
  vexosc_(RoutineClass::Picture, "vSetFacetFillStyle");
  int32_t checked = *style;
  // The check is made on a copy, and the record and the table both take that copy.
  zeroOrWarn(Message::BadFacetFillStyle, kOutlineFill, kSolidFill, checked);
  recordFacetAttribute(FacetAttributeRecord::FillStyle, std::array{checked});
  setFacetFillStyle(checked);
}

void facfiq_(int* style) {
  vexosc_(RoutineClass::Picture, "vEnqFacetFillStyle");
  *style = materialtable_.facetFillStyle;
}

void facosm_(const int* mode) {
  vexosc_(RoutineClass::Picture, "vSetFacetOffsetMode");
  // A reference to the table's field, so that the check below acts on the stored mode and the
  // device is offered the same value.
  int32_t& stored = materialtable_.facetOffsetMode = *mode;
  zeroOrWarn(Message::BadFacetOffsetMode, -kLargestOffsetMode, kLargestOffsetMode, stored);
  offerToRenderer(DriverOp::PolygonOffset, std::array{stored});
}

void facosq_(int* mode) {
  vexosc_(RoutineClass::Picture, "vEnqFacetOffsetMode");
  *mode = materialtable_.facetOffsetMode;
}

void facmat_(const int* face, const int* ambient, const int* diffuse, const int* specular, const int* emission,
             const float* shine, const float* translucence) {
  vexosc_(RoutineClass::Picture, "vSetFacetMaterialProps");
  FaceProperties* const properties = faceNumbered(*face);
  // With a bad face number nothing is stored, recorded or sent.
  if (!properties) return;
  *properties = {*ambient, *diffuse, *specular, *emission, *shine, *translucence};
  // The record holds the colour numbers of the program; sendFaceProperties converts them for the
  // device in use.
  recordFacetAttribute(FacetAttributeRecord::FaceProperties,
                       std::array{*face, *ambient, *diffuse, *specular, *emission}, std::array{*shine, *translucence});
  sendFaceProperties(*face, *properties);
}

void facmaq_(const int* face, int* ambient, int* diffuse, int* specular, int* emission, float* shine,
             float* translucence) {
  vexosc_(RoutineClass::Picture, "vEnqFacetMaterialProps");
  const FaceProperties* const properties = faceNumbered(*face);
  // As in matenq_, the results are left untouched after the error.
  if (!properties) return;
  *ambient = properties->ambientColour;
  *diffuse = properties->diffuseColour;
  *specular = properties->specularColour;
  *emission = properties->emissionColour;
  *shine = properties->shine;
  *translucence = properties->translucence;
}
