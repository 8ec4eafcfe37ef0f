// The view, lights, texture and fog, as OpenGL's state.

#include <cmath>
#include <utility>
#include <vector>

#include "platform/screen/gl.h"
#include "platform/screen/gl_scene.h"

namespace vexo::screen {
namespace {

/// OpenGL ignores a setting that is out of its range, which would leave the earlier one in force.
float heldTo(float value, float lowest, float highest) { return value >= lowest ? std::min(value, highest) : lowest; }

// An ambient light puts its colour into the ambient term alone, the other kinds into the diffuse
// and specular terms. The model-view matrix must hold just the eye here, because OpenGL transforms
// the position and the spot direction by it.
void placeLight(GLenum name, const LightSource& light) {
  constexpr float kAllRound = 180;
  constexpr float kSharpest = 128;
  const bool ambient = light.kind == LightKind::Ambient;
  const bool spot = light.kind == LightKind::Spot;
  const bool local = spot || light.kind == LightKind::Point;
  glLightfv(name, GL_AMBIENT, rgbaOf(ambient ? light.colour : kBlack).data());
  glLightfv(name, GL_DIFFUSE, rgbaOf(ambient ? kBlack : light.colour).data());
  glLightfv(name, GL_SPECULAR, rgbaOf(ambient ? kBlack : light.highlight).data());

  const auto [x, y, z] = local ? light.position : light.direction;
  // A last component of 0 makes OpenGL take the vector as the way towards an infinitely distant
  // light, which it doesn't attenuate; 1 makes it a point.
  glLightfv(name, GL_POSITION, std::array{x, y, z, local ? 1.0f : 0.0f}.data());
  glLightfv(name, GL_SPOT_DIRECTION, light.direction.data());
  glLightf(name, GL_SPOT_EXPONENT, spot ? heldTo(light.concentration, 0, kSharpest) : 0);
  // OpenGL wants half the cone's angle, from 0 to 90, or exactly 180 for no cone: a spread of 60
  // gives 30, and one of 400 is held to 180 and gives 90.
  glLightf(name, GL_SPOT_CUTOFF, spot ? heldTo(light.spread, 0, kAllRound) / 2 : kAllRound);

  const float constant = heldTo(light.constantAttenuation, 0, INFINITY);
  const float linear = heldTo(light.linearAttenuation, 0, INFINITY);
  // OpenGL divides by the attenuation, so two zeros would divide by zero at every distance; a
  // constant of 1 then leaves the light at full strength.
  glLightf(name, GL_CONSTANT_ATTENUATION, constant + linear > 0 ? constant : 1);
  glLightf(name, GL_LINEAR_ATTENUATION, linear);
}

void placeGeneration(GLenum index, const CoordinateGeneration& generation) {
  constexpr GLint kModes[] = {GL_OBJECT_LINEAR, GL_OBJECT_LINEAR, GL_EYE_LINEAR, GL_SPHERE_MAP};
  const bool possible = generation.mode != Generation::Sphere || index < 2;  // a sphere gives only s and t
  switchGl(GL_TEXTURE_GEN_S + index, generation.mode != Generation::Off && possible);
  // OpenGL would refuse a sphere map for r and q, so their generation stays off and nothing more
  // is set.
  if (!possible) return;
  glTexGeni(GL_S + index, GL_TEXTURE_GEN_MODE, kModes[static_cast<size_t>(generation.mode) % std::size(kModes)]);
  glTexGenfv(GL_S + index, GL_OBJECT_PLANE, generation.plane.data());
  // The eye plane is stored after multiplying by the inverse of the current model-view matrix, so
  // the eye must be loaded by now and the model not yet; the object plane is stored as given.
  glTexGenfv(GL_S + index, GL_EYE_PLANE, generation.plane.data());
}

/// Keeps what has a depth on this side of the limit; `side` is 1 for farther and -1 for nearer.
void clipAtDepth(GLenum plane, const Matrix& projection, double limit, double side) {
  // The matrix is stored by columns, so elements 2, 6, 10 and 14 yield a point's z and 3, 7, 11
  // and 15 its w. OpenGL keeps points where the equation isn't negative: with limit 0.25, z 0.5
  // and w 1 give 0.25 for side 1 and stay, but -0.25 for side -1 and are cut off.
  std::array<GLdouble, 4> equation;
  for (size_t i = 0; i < equation.size(); ++i)
    equation[i] = side * (projection[4 * i + 2] - limit * projection[4 * i + 3]);
  glClipPlane(plane, equation.data());
}

void applyClipping(const View& view, Size size) {
  const Area area = view.clip.within(Area::at({}, size));
  // A negative size is an error to glScissor and would leave the earlier box in force; 0 lets no
  // pixel through.
  const auto length = [&](int64_t pixels) { return area.empty() ? 0 : static_cast<GLsizei>(pixels); };
  glScissor(area.left, area.top, length(area.width()), length(area.height()));
  for (const GLenum plane : {GL_CLIP_PLANE0, GL_CLIP_PLANE1}) switchGl(plane, view.depthClip.has_value());
  if (!view.depthClip) return;
  clipAtDepth(GL_CLIP_PLANE0, view.projection, view.depthClip->nearest, 1);
  clipAtDepth(GL_CLIP_PLANE1, view.projection, view.depthClip->farthest, -1);
}

// The determinant of the upper 3 by 3 part is negative for a reflection: scaling by (-1, 1, 1)
// gives -1 and true, by (-1, -1, 1) gives 1 and false.
bool mirrors(const Matrix& m) {
  return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9]) +
             m[8] * (m[1] * m[6] - m[2] * m[5]) <
         0;
}

// Emptying the size is what takes the next applyView past its early return; clearing `placed`
// alone would have no effect until the view or the size changed.
void replaceLater() {
  scene.placed = false;
  scene.size = {};
}

}  // namespace

void beginScene() {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  // Has to precede glGenTextures, as it also zeroes the texture name.
  scene = {};
  for (const GLenum on :
       {GL_SCISSOR_TEST, GL_NORMALIZE, GL_DEPTH_CLAMP, GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE}) {
    glEnable(on);
  }
  glDisable(GL_DITHER);
  glLogicOp(GL_XOR);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, rgbaOf(kBlack).data());
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glHint(GL_FOG_HINT, GL_NICEST);
  glGenTextures(1, &scene.texture);
  glBindTexture(GL_TEXTURE_2D, scene.texture);
  woglsettextmapfilter_({});
}

void endScene() {
  glDeleteTextures(1, &scene.texture);
  glPopAttrib();
}

void woglsetviewentry_(const View& view) {
  // Lights and texture planes depend on the eye alone, so a change of model or projection leaves
  // them in place.
  if (view.eye != scene.view.eye) scene.placed = false;
  scene.view = view;
  scene.size = {};
}

void applyView(Size size) {
  if (std::exchange(scene.size, size) == size) return;
  const View& view = scene.view;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Half a pixel of shift puts whole coordinates on pixel centres: with a width of 100 the range
  // is -0.5 to 99.5, and x = 0 falls in the middle of the first column. Near 1 and far -1 leave z
  // unchanged.
  glOrtho(-0.5, size.width - 0.5, -0.5, size.height - 0.5, 1, -1);
  glMultMatrixf(view.projection.data());

  // OpenGL fixes planes and lights by the matrix of the moment at which it is given them.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Under the identity the clip planes stay in the space that the projection matrix starts from,
  // which is where clipAtDepth works them out.
  applyClipping(view, size);
  glLoadMatrixf(view.eye.data());
  if (!std::exchange(scene.placed, true)) {
    for (GLenum i = 0; i < scene.lights.size(); ++i) placeLight(GL_LIGHT0 + i, scene.lights[i]);
    for (GLenum i = 0; i < scene.generation.size(); ++i) placeGeneration(i, scene.generation[i]);
  }
  // The model comes last so that it moves the things drawn but not the lights.
  glMultMatrixf(view.model.data());
  scene.mirrored = mirrors(view.model);
}

void woglsetshadingmode_(const ShadingModes& modes) {
  scene.modes = modes;
  const bool glossy = modes.shading == Shading::Glossy;
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, glossy);
  // A separate highlight is added after texturing, so the texture can't darken it.
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, glossy ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR);
  glCullFace(modes.culling == Culling::Front ? GL_FRONT : GL_BACK);
  glBlendFunc(GL_SRC_ALPHA, modes.blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void woglsetdepthsettings_(const DepthSettings& settings) { scene.depth = settings; }

void woglsetpolyoffset_(int32_t offset) { glPolygonOffset(static_cast<float>(offset), 2 * static_cast<float>(offset)); }

void wogldefinelight_(size_t index, const LightSource& light) {
  if (index >= kLightSources) return;
  scene.lights[index] = light;
  replaceLater();
}

void wogllightswitch_(size_t index, bool on) {
  if (index >= kLightSources) return;
  scene.lightsOn[index] = on;
  switchGl(GL_LIGHT0 + static_cast<GLenum>(index), on);
}

void woglsettextmapmode_(TextureMode mode, Colour colour) {
  scene.textureMode = mode;
  const GLint function = mode == TextureMode::Replace ? GL_REPLACE
                         : mode == TextureMode::Blend ? GL_BLEND
                                                      : GL_MODULATE;
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, function);
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, rgbaOf(colour).data());
}

void woglsettextmapfilter_(const TextureFilter& filter) {
  constexpr GLint kFilters[] = {GL_NEAREST,
                                GL_LINEAR,
                                GL_NEAREST_MIPMAP_NEAREST,
                                GL_LINEAR_MIPMAP_NEAREST,
                                GL_NEAREST_MIPMAP_LINEAR,
                                GL_LINEAR_MIPMAP_LINEAR};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, filter.clamped[0] ? GL_CLAMP_TO_BORDER : GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, filter.clamped[1] ? GL_CLAMP_TO_BORDER : GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, kFilters[filter.magnify & 1]);  // reduced copies play no part
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  kFilters[static_cast<size_t>(filter.minify) % std::size(kFilters)]);
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, rgbaOf(filter.border).data());
}

void woglsettextgeneration_(const TextureGeneration& generation) {
  scene.generation = generation;
  replaceLater();
}

void woglsettextmap_(Size size, bool grey, std::span<const Colour> texels) {
  GLint longest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longest);
  scene.hasTexels = !texels.empty();
  if (!scene.hasTexels) return;

  // A texture that is too long for OpenGL loses texels evenly.
  const Size kept = {std::min(size.width, longest), std::min(size.height, longest)};
  std::vector<Colour> image;
  for (int64_t y = 0; y < kept.height; ++y) {
    for (int64_t x = 0; x < kept.width; ++x) {
      // Each kept position is scaled back to the full image: with 8 columns cut to 4, x = 1 reads
      // column 2 and x = 3 column 6. The 64-bit counters keep the products from overflowing 32
      // bits. There must be width times height texels.
      const Colour texel = texels[y * size.height / kept.height * size.width + x * size.width / kept.width];
      // The mean goes into all three channels: 0x30, 0x60 and 0x90 give 0x60, and multiplying
      // makes 0x606060.
      image.push_back(grey ? ((texel >> 16 & 0xFF) + (texel >> 8 & 0xFF) + (texel & 0xFF)) / 3 * 0x010101 : texel);
    }
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, kept.width, kept.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, image.data());
  // Has to follow each upload, since some of the minifying filters read the reduced copies.
  glGenerateMipmap(GL_TEXTURE_2D);
}

void woglsetfogattributes_(const Fog& fog) {
  scene.foggy = fog.mode != FogMode::Off;
  glFogi(GL_FOG_MODE, fog.mode == FogMode::Linear ? GL_LINEAR : fog.mode == FogMode::Exponential ? GL_EXP : GL_EXP2);
  glFogfv(GL_FOG_COLOR, rgbaOf(fog.colour).data());
  glFogf(GL_FOG_DENSITY, heldTo(fog.density, 0, INFINITY));
  glFogf(GL_FOG_START, fog.start);
  glFogf(GL_FOG_END, fog.end);
}

}  // namespace vexo::screen
