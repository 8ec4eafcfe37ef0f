// The C routines for facets and for the rendering state: shading, depth, materials, lights, textures and fog.

#include "capi/convert.h"
#include "capi/option_list.h"

using namespace vexo;

namespace {

/// The most vertices that a facet of any kind takes (one with a colour for each); the routine itself reports a count
/// above its own limit, and a copy of more would only fail or waste memory first.
constexpr int kMostFacetVertices = 174762;

/// The vertices to copy for the routine: none when the count is past every limit.
int copiedCount(int count) { return count > kMostFacetVertices ? 0 : count; }

// The place of a key in this array is the coordinate's index in modes and in plane(), so the order
// matters: V_TEXTURE_COORD_3 is coordinate 2.
constexpr int kCoordinateKeys[] = {V_TEXTURE_COORD_1, V_TEXTURE_COORD_2, V_TEXTURE_COORD_3, V_TEXTURE_COORD_4};

/// The arguments of txmgen_ and txmgeq_.
struct TextureGenerations {
  // The zeros are used when setting: a coordinate that the caller leaves out goes to the routine
  // with mode 0 and a plane of zeros.
  int modes[4] = {};
  float planes[4 * 4] = {};
  // The four coefficients of a coordinate lie together, so coordinate 2 starts at planes[8]. The
  // index must be from 0 to 3.
  float* plane(int coordinate) { return planes + 4 * coordinate; }
};

// The caller must have called va_start and still has to call va_end. Setting and enquiring share
// this list, so both know the same four keys.
OptionList texturePlaneOptions(va_list arguments) {
  return {arguments, {V_TEXTURE_COORD_1, V_TEXTURE_COORD_2, V_TEXTURE_COORD_3, V_TEXTURE_COORD_4}};
}

// A value that is neither constant is returned as it is, so plain codes such as 0 and 1 can be
// given too unless they equal one of the constants.
int windingCode(int winding) {
  if (winding == V_ANTICLOCKWISE) return 0;
  return winding == V_CLOCKWISE ? 1 : winding;
}

int depthModeCode(int mode) {
  constexpr int kModes[] = {V_DEPTH_MODE_0, V_DEPTH_MODE_1, V_DEPTH_MODE_2, V_DEPTH_MODE_3,
                            V_DEPTH_MODE_4, V_DEPTH_MODE_5, V_DEPTH_MODE_6, V_DEPTH_MODE_7};
  // The position in the array is the code, so V_DEPTH_MODE_3 gives 3. A mode that isn't listed is
  // passed on unchanged.
  const int* found = std::ranges::find(kModes, mode);
  return found == std::end(kModes) ? mode : static_cast<int>(found - kModes);
}

// Asks the kernel for the colour value of full red, green and blue, so that no particular colour
// encoding is assumed here.
int white() {
  const float full = 1;
  int colour = 0;
  trucol_(&full, &full, &full, &colour);
  return colour;
}

}  // namespace

void vDrawFacet(int count, const VPoint3D* points, ...) {
  va_list arguments;
  va_start(arguments, points);
  const OptionList options(arguments, {V_VERTEX_COLOURS, V_VERTEX_NORMALS, V_TEXTURE_COORDS});
  va_end(arguments);
  const auto* const normals = options.pointer<const VPoint3D>(V_VERTEX_NORMALS);
  const auto* const texture = options.pointer<const VPoint3D>(V_TEXTURE_COORDS);
  const auto* const colours = options.pointer<const int>(V_VERTEX_COLOURS);

  // Only the copying is limited. For a count of 200000 nothing is copied, yet the routine still
  // receives 200000 and can report it.
  const int copied = copiedCount(count);
  // An attribute that wasn't given is gathered with a count of 0, so its null pointer is never
  // read and the test below depends on the arrays that were given.
  const Coordinates3D at(points, copied), n(normals, normals ? copied : 0), t(texture, texture ? copied : 0);
  if (!at || !n || !t) return;
  // The order of these tests sets the precedence. Normals and texture coordinates can be combined,
  // but vertex colours are used only when both of the others are absent.
  if (normals && texture) return facetx_(at.x(), at.y(), at.z(), n.x(), n.y(), n.z(), t.x(), t.y(), t.z(), &count);
  if (normals) return facetn_(at.x(), at.y(), at.z(), n.x(), n.y(), n.z(), &count);
  if (texture) return facett_(at.x(), at.y(), at.z(), t.x(), t.y(), t.z(), &count);
  if (colours) return facetc_(at.x(), at.y(), at.z(), colours, &count);
  facet_(at.x(), at.y(), at.z(), &count);
}

void vDrawShadedPolylineTo3D(int count, const VPoint3D* points, const VColour* colours, ...) {
  va_list arguments;
  va_start(arguments, colours);
  // The list is a temporary that ends with this statement. Only the pointer to the caller's array
  // is taken out of it, and that remains usable below.
  const auto* const normals = OptionList(arguments, {V_NORMALS}).pointer<const VPoint3D>(V_NORMALS);
  va_end(arguments);

  const int copied = copiedCount(count);
  // The third object is working space without source points: its x, y and z arrays will hold red,
  // green and blue.
  const Coordinates3D at(points, copied), n(normals, normals ? copied : 0), rgb(copied);
  // Missing colours matter only when there are vertices to copy. With a copied count of 0 the loop
  // doesn't run, and the routine is still called with the original count.
  if (!at || !n || !rgb || (copied > 0 && !colours)) return;
  for (int i = 0; i < copied; ++i) {
    rgb.x()[i] = colours[i].red;
    rgb.y()[i] = colours[i].green;
    rgb.z()[i] = colours[i].blue;
  }
  if (normals) return potto3_(at.x(), at.y(), at.z(), rgb.x(), rgb.y(), rgb.z(), n.x(), n.y(), n.z(), &count);
  posto3_(at.x(), at.y(), at.z(), rgb.x(), rgb.y(), rgb.z(), &count);
}

void vReturnPlanarNormal(int count, const VPoint3D* points, VPoint3D* normal) {
  const Coordinates3D at(points, count);
  // When the points can't be gathered, the caller's normal is left untouched.
  if (at) calnor_(at.x(), at.y(), at.z(), &count, &normal->x, &normal->y, &normal->z);
}

void vSetShadingMode(int shading, ...) {
  va_list arguments;
  va_start(arguments, shading);
  const OptionList options(arguments, {V_SHADING_WORD_2, V_SHADING_WORD_3, V_SHADING_WORD_4});
  va_end(arguments);
  // Every call sends all four words, so an option that is left out goes back to 0 and does not
  // keep its earlier setting.
  const int culling = options.integer(V_SHADING_WORD_2, 0);
  const int blending = options.integer(V_SHADING_WORD_3, 0);
  const int winding = windingCode(options.integer(V_SHADING_WORD_4, 0));
  shamod_(&shading, &culling, &blending, &winding);
}

int vEnqShadingMode(int words[4]) {
  shaenq_(&words[0], &words[1], &words[2], &words[3]);
  // The stored code is turned back into a constant, the reverse of windingCode for 0 and 1. The
  // translated value is both left in words[3] and returned.
  return words[3] = words[3] == 0 ? V_ANTICLOCKWISE : V_CLOCKWISE;
}

void vSetDepthMode(int mode, float initial) {
  const int code = depthModeCode(mode);
  // The depth range is always sent as 0 to 1; callers can choose only the mode and the initial
  // depth.
  const float nearDepth = 0, farDepth = 1;
  depmod_(&code, &initial, &nearDepth, &farDepth);
}

void vEnqDepthMode(int* mode, float* initial) {
  // The routine also returns the depth range, which has no place in this interface and is dropped.
  float nearDepth = 0, farDepth = 0;
  depenq_(mode, initial, &nearDepth, &farDepth);
}

void vDefineMaterial(int material, const float values[5]) {
  matdef_(&material, &values[0], &values[1], &values[2], &values[3], &values[4]);
}

void vEnqMaterial(int material, float values[5]) {
  matenq_(&material, &values[0], &values[1], &values[2], &values[3], &values[4]);
}

void vSetMaterialIndex(int front, int back) { setmat_(&front, &back); }
void vSetMaterialColour(int front, int back) { matcol_(&front, &back); }

int vEnqMaterialAttribs(int* frontColour, int* backColour, int* frontIndex, int* backIndex) {
  matatq_(frontColour, backColour, frontIndex, backIndex);
  return *backIndex;
}

void vSetFacetFillStyle(int style) { facfil_(&style); }
void vSetFacetOffsetMode(int mode) { facosm_(&mode); }

int vEnqFacetFillStyle(int* style) {
  facfiq_(style);
  return *style;
}

int vEnqFacetOffsetMode(int* mode) {
  facosq_(mode);
  return *mode;
}

void vSetFacetMaterialProps(int face, int ambient, int diffuse, int specular, int emission, float shine,
                            float translucence) {
  facmat_(&face, &ambient, &diffuse, &specular, &emission, &shine, &translucence);
}

void vEnqFacetMaterialProps(int face, int* ambient, int* diffuse, int* specular, int* emission, float* shine,
                            float* translucence) {
  facmaq_(&face, ambient, diffuse, specular, emission, shine, translucence);
}

void vDefineLightSource(int light, int colour, ...) {
  va_list arguments;
  va_start(arguments, colour);
  const OptionList options(arguments, {V_LIGHT_POSITION, V_LIGHT_DIRECTION, V_LIGHT_VALUE_1, V_LIGHT_VALUE_2,
                                       V_LIGHT_VALUE_3, V_LIGHT_VALUE_4, V_LIGHT_SECOND_COLOUR});
  va_end(arguments);
  const std::optional<VPoint3D> at = options.point(V_LIGHT_POSITION);
  const std::optional<VPoint3D> towards = options.point(V_LIGHT_DIRECTION);
  // These defaults give a light that keeps its strength with distance, as the constant term is 1
  // and the linear term is 0, with the spread at 180.
  const float constant = options.real(V_LIGHT_VALUE_1, 1);
  const float linear = options.real(V_LIGHT_VALUE_2, 0);
  const float concentration = options.real(V_LIGHT_VALUE_3, 0);
  const float spread = options.real(V_LIGHT_VALUE_4, 180);

  // The presence of the key is tested, not its value, so a given colour of 0 is kept and white is
  // looked up only when no second colour was passed.
  const int secondColour = options.has(V_LIGHT_SECOND_COLOUR) ? options.integer(V_LIGHT_SECOND_COLOUR, 0) : white();
  litspc_(&light, &secondColour);  // first, because the definition sends it
  // The options given decide the kind of light: position and direction together call litspt_, a
  // position alone litpnt_, a direction alone litdir_, and neither litamb_. The later tests rely
  // on this one having returned when both are present.
  if (at && towards) {
    return litspt_(&light, &colour, &at->x, &at->y, &at->z, &towards->x, &towards->y, &towards->z, &constant, &linear,
                   &concentration, &spread);
  }
  if (at) return litpnt_(&light, &colour, &at->x, &at->y, &at->z, &constant, &linear);
  // A light without a position has no use for the four light values, so any that were passed are
  // ignored here and in the ambient case.
  if (towards) return litdir_(&light, &colour, &towards->x, &towards->y, &towards->z);
  litamb_(&light, &colour);
}

void vSetLightSwitch(int light, int on) { litswi_(&light, &on); }

void vEnqLightAttribs(int light, VLightAttribs* attributes) {
  VLightAttribs& a = *attributes;
  litenq_(&light, &a.on, &a.type, &a.colour, &a.secondColour, &a.position.x, &a.position.y, &a.position.z,
          &a.direction.x, &a.direction.y, &a.direction.z, &a.values[0], &a.values[1], &a.values[2], &a.values[3]);
}

void vSetTextureMappingMode(int mode, ...) {
  va_list arguments;
  va_start(arguments, mode);
  const OptionList options(arguments, {V_TEXTURE_MODE_COLOUR, V_TEXTURE_FILTER_1, V_TEXTURE_FILTER_2,
                                       V_TEXTURE_FILTER_3, V_TEXTURE_FILTER_4, V_TEXTURE_FILTER_COLOUR});
  va_end(arguments);
  const int colour = options.integer(V_TEXTURE_MODE_COLOUR, 0);
  const int filter[] = {options.integer(V_TEXTURE_FILTER_1, 0), options.integer(V_TEXTURE_FILTER_2, 0),
                        options.integer(V_TEXTURE_FILTER_3, 0), options.integer(V_TEXTURE_FILTER_4, 0),
                        options.integer(V_TEXTURE_FILTER_COLOUR, 0)};
  // The mode and the filters are held by two routines, and both are called each time. Options left
  // out are therefore set to 0.
  txmmod_(&mode, &colour);
  txmatt_(&filter[0], &filter[1], &filter[2], &filter[3], &filter[4]);
}

int vEnqTextureMappingMode(int words[7]) {
  // The seven words follow the order used for setting: mode and colour first, then the four
  // filters and the filter colour.
  txmenq_(&words[0], &words[1]);
  txmatq_(&words[2], &words[3], &words[4], &words[5], &words[6]);
  return words[6];
}

void vSetTextureCoordGeneration(int mode, ...) {
  va_list arguments;
  va_start(arguments, mode);
  const OptionList options = texturePlaneOptions(arguments);
  va_end(arguments);

  TextureGenerations wanted;
  for (int i = 0; i < 4; ++i) {
    // Any mode other than 1 or 2 applies to all four coordinates, with zero planes, and the
    // options are ignored.
    if (mode != 1 && mode != 2) {
      wanted.modes[i] = mode;
    } else if (const auto* const given = options.pointer<const VTexturePlane>(kCoordinateKeys[i])) {
      // For modes 1 and 2 the kind in each given plane decides, not the mode argument. If only
      // V_TEXTURE_COORD_2 is given and its kind is V_TEXTURE_GEN_2, the modes are 0, 2, 0, 0 and
      // its coefficients fill planes[4] to planes[7].
      wanted.modes[i] = given->kind == V_TEXTURE_GEN_2 ? 2 : 1;
      std::ranges::copy(given->plane, wanted.plane(i));
    }
  }
  txmgen_(wanted.modes, wanted.planes);
}

void vEnqTextureCoordGeneration(int* mode, ...) {
  va_list arguments;
  va_start(arguments, mode);
  const OptionList options = texturePlaneOptions(arguments);
  va_end(arguments);

  // The held mode is the index, so it must lie between 0 and 3. Modes 0 and 3 have no plane kind
  // and give 0.
  constexpr int kKindOfMode[] = {0, V_TEXTURE_GEN_1, V_TEXTURE_GEN_2, 0};
  TextureGenerations held;
  txmgeq_(held.modes, held.planes);
  *mode = std::max(held.modes[0], held.modes[1]);
  for (int i = 0; i < 4; ++i) {
    // Here the options are places for results: only the coordinates whose key was passed are
    // filled, each with its kind and its four coefficients.
    if (auto* const result = options.pointer<VTexturePlane>(kCoordinateKeys[i])) {
      result->kind = kKindOfMode[held.modes[i]];
      std::copy_n(held.plane(i), 4, result->plane);
    }
  }
}

void vDefineTexture(int level, int width, int height, int border, int components, const int* texels) {
  // Null texels stop the call only when both sizes are at least 1. With a size below 1 the routine
  // is called even without texels, so it can deal with the size itself.
  if (texels || width < 1 || height < 1) txmmap_(&level, &width, &height, &border, &components, texels);
}

void vDefineFog(int mode, int colour, ...) {
  va_list arguments;
  va_start(arguments, colour);
  const OptionList options(arguments, {V_FOG_START, V_FOG_END, V_FOG_DENSITY});
  va_end(arguments);

  VLimits3D box;
  VLimits2D picture;
  // The viewport supplies the default fog end, the depth of the box: zmin 2 and zmax 12 give 10.
  // The picture limits are fetched only because the enquiry returns them too.
  vEnqViewport3D(&box, &picture);
  const float density = options.real(V_FOG_DENSITY, 0.0025f);
  const float start = options.real(V_FOG_START, 0);
  const float end = options.real(V_FOG_END, box.zmax - box.zmin);
  // As both routines are called every time, a fog option that is left out returns to its default.
  fogmod_(&mode, &colour);
  fogatt_(&density, &start, &end);
}

void vEnqFog(VFog* fog) { fogenq_(&fog->mode, &fog->colour, &fog->density, &fog->start, &fog->end); }
