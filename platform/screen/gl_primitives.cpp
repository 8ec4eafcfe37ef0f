// Lines, polygons and facets, drawn by OpenGL.

#include <algorithm>
#include <cmath>

#include "platform/screen/gl.h"
#include "platform/screen/gl_scene.h"

namespace vexo::screen {
namespace {

using Vertices = std::span<const FacetVertex>;

Vector difference(Vector a, Vector b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vector scaled(Vector v, float factor) { return {v[0] * factor, v[1] * factor, v[2] * factor}; }
float dot(Vector a, Vector b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

/// The normal of a triangle, twice as long as its area, on the side from which it is anticlockwise.
Vector normalOf(const FacetVertex& a, const FacetVertex& b, const FacetVertex& c) {
  const Vector u = difference(b.position, a.position);
  const Vector v = difference(c.position, a.position);
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

/// The unit normal of a polygon, on the same side; zero when it has no area.
Vector normalOf(Vertices polygon) {
  Vector sum{};
  for (size_t i = 2; i < polygon.size(); ++i) sum = difference(sum, normalOf(polygon[0], polygon[i], polygon[i - 1]));
  const float length = std::hypot(sum[0], sum[1], sum[2]);
  return std::isnormal(length) ? scaled(sum, 1 / length) : Vector{};
}

/// Whether the triangle of the fan that ends at this vertex runs the same way as its polygon.
bool followsPolygon(Vertices polygon, size_t last, Vector normal) {
  return dot(normalOf(polygon[0], polygon[last - 1], polygon[last]), normal) >= 0;
}

bool isPlainFan(Vertices polygon, Vector normal) {
  for (size_t i = 2; i < polygon.size(); ++i) {
    if (!followsPolygon(polygon, i, normal)) return false;
  }
  return polygon.size() == 3 || normal != Vector{};
}

bool isPlain(const Brush& brush) { return brush.pass >= Pass::Mark || brush.pen.ink == Ink::ExclusiveOr; }

void applyDepthTest(Pass pass) {
  const DepthSettings& depth = scene.depth;
  switchGl(GL_DEPTH_TEST, scene.modes.shading != Shading::None);
  if (pass == Pass::Erase) {
    glDepthFunc(GL_ALWAYS);
    glDepthRange(depth.initial, depth.initial);
    return;
  }
  const bool again = pass != Pass::First && depth.test != 0;
  glDepthFunc(GL_NEVER + ((depth.test | (again ? kIfEqual : 0)) & kAlways));
  glDepthRange(depth.nearEnd, depth.farEnd);
}

/// Sets OpenGL up to draw in the pen's colour, unlit and from both sides.
void applyBrush(const Brush& brush) {
  applyDepthTest(brush.pass);
  for (const GLenum off : {GL_LIGHTING, GL_COLOR_MATERIAL, GL_TEXTURE_2D, GL_CULL_FACE, GL_BLEND}) glDisable(off);
  switchGl(GL_FOG, scene.foggy && !isPlain(brush));
  switchGl(GL_COLOR_LOGIC_OP, brush.pen.ink == Ink::ExclusiveOr);
  glPolygonMode(GL_FRONT_AND_BACK, brush.outline ? GL_LINE : GL_FILL);
  glLineWidth(static_cast<float>(std::max(brush.pen.width, 1)));
  glColor4fv(rgbaOf(brush.pen.colour).data());
}

/// Runs `paint` for just the pixels that `shape` covers an odd number of times.
template <class Shape, class Paint>
void throughEvenOddStencil(Shape shape, Paint paint) {
  const auto mark = [&](GLenum change) {
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 1);
    glStencilOp(change, change, change);
    shape();
    glPopAttrib();
  };
  glEnable(GL_STENCIL_TEST);
  mark(GL_INVERT);
  glStencilFunc(GL_EQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_ZERO, GL_ZERO);
  paint();
  mark(GL_ZERO);
  glDisable(GL_STENCIL_TEST);
}

void applySurface(GLenum face, const Surface& surface, bool lit) {
  constexpr float kShiniest = 128;
  constexpr Rgba kNone = {0, 0, 0, 1};
  glMaterialfv(face, GL_AMBIENT, (lit ? surface.ambient : kNone).data());
  glMaterialfv(face, GL_DIFFUSE, (lit ? surface.diffuse : Rgba{0, 0, 0, surface.diffuse[3]}).data());
  glMaterialfv(face, GL_SPECULAR, (lit ? surface.specular : kNone).data());
  glMaterialfv(face, GL_EMISSION, (lit ? surface.emission : surface.unlit).data());
  glMaterialf(face, GL_SHININESS, surface.shine > 0 ? std::min(surface.shine, kShiniest) : 0);
}

/// Only lighting tells a facet's two sides apart, so one that is not lit is made to glow in its own colours.
void applyFacetLook(const Facet& facet) {
  const bool hasNormals = !facet.polyline || facet.vertices.front().normal != Vector{};
  const bool lit = scene.modes.shading != Shading::None && scene.lightsOn.any() && hasNormals;
  glEnable(GL_LIGHTING);
  applySurface(GL_FRONT, facet.sides[0], lit);
  applySurface(GL_BACK, facet.sides[1], lit);
  if (facet.coloured) {
    glColorMaterial(GL_FRONT_AND_BACK, lit ? GL_AMBIENT_AND_DIFFUSE : GL_EMISSION);
    glEnable(GL_COLOR_MATERIAL);
  }
  glShadeModel(scene.modes.shading == Shading::Flat && !facet.coloured ? GL_FLAT : GL_SMOOTH);
  switchGl(GL_BLEND, scene.modes.blending != Blending::None);

  const bool generated = std::ranges::any_of(scene.generation, [](auto& g) { return g.mode != Generation::Off; });
  switchGl(GL_TEXTURE_2D, scene.textureMode != TextureMode::Off && scene.hasTexels && (facet.textured || generated));
}

/// What lights a flat facet: the one normal that all its vertices were given, turned to the side of the polygon's own,
/// or else that. Vertices that were projected already span a bent normal, while the given one is the surface's.
Vector flatNormal(const Facet& facet, Vector normal) {
  const Vector given = facet.vertices.front().normal;
  const auto shares = [&given](const FacetVertex& vertex) { return vertex.normal == given; };
  if (given == Vector{} || !std::ranges::all_of(facet.vertices, shares)) return normal;
  return scaled(given, dot(given, normal) < 0 ? -1 : 1);
}

/// Gives OpenGL the vertices of one facet, with normals that stand on its front whichever way they were given.
class FacetSender {
 public:
  FacetSender(const Facet& facet, Vector normal, bool plain)
      : flat_(scene.modes.shading == Shading::Flat && !facet.polyline),
        front_(scaled(flat_ ? flatNormal(facet, normal) : normal, scene.modes.clockwiseFront ? -1 : 1)),
        opacity_(facet.sides[0].diffuse[3]),
        coloured_(facet.coloured && !plain) {
    float agreement = 0;
    for (const FacetVertex& vertex : facet.vertices) agreement += dot(vertex.normal, front_);
    sign_ = agreement < 0 ? -1 : 1;
  }

  void operator()(const FacetVertex& vertex) const {
    glNormal3fv((flat_ || vertex.normal == Vector{} ? front_ : scaled(vertex.normal, sign_)).data());
    glTexCoord3fv(vertex.texture.data());
    if (coloured_) glColor4f(vertex.colour[0], vertex.colour[1], vertex.colour[2], opacity_);
    glVertex3fv(vertex.position.data());
  }

  void all(GLenum primitive, Vertices vertices) const {
    glBegin(primitive);
    for (const FacetVertex& vertex : vertices) (*this)(vertex);
    glEnd();
  }

 private:
  bool flat_;
  Vector front_;
  float opacity_;
  bool coloured_;
  float sign_;
};

/// The triangles that run against a concave polygon would be lit as its other side, and the rest cover it. A polygon
/// that crosses itself has parts that only they cover, so they come last.
void paintTangledFan(Vertices polygon, Vector normal, const FacetSender& send) {
  glBegin(GL_TRIANGLES);
  for (const bool following : {true, false}) {
    for (size_t i = 2; i < polygon.size(); ++i) {
      if (followsPolygon(polygon, i, normal) != following) continue;
      for (const size_t corner : {size_t{0}, following ? i - 1 : i, following ? i : i - 1}) send(polygon[corner]);
    }
  }
  glEnd();
}

}  // namespace

void drawLine(Vector from, Vector to, const Brush& brush) {
  applyBrush(brush);
  const auto send = [](GLenum primitive, std::initializer_list<Vector> points) {
    glBegin(primitive);
    for (const Vector& point : points) glVertex3fv(point.data());
    glEnd();
  };
  send(GL_LINES, {from, to});
  // OpenGL leaves out the last pixel.
  if (brush.pen.width <= 1 && brush.pen.ink != Ink::ExclusiveOr) send(GL_POINTS, {to});
}

void drawPolygons(const Outlines<Vector>& outlines, const Brush& brush) {
  applyBrush(brush);
  const auto send = [&] {
    const Vector* vertex = outlines.vertices.data();
    for (const int32_t count : outlines.counts) {
      glBegin(GL_POLYGON);
      for (int32_t i = 0; i < count; ++i) glVertex3fv(vertex++->data());
      glEnd();
    }
  };
  if (brush.outline || outlines.counts.size() == 1) return send();
  throughEvenOddStencil(send, send);
}

void drawFacet(const Facet& facet, const Brush& brush) {
  const Vertices vertices = facet.vertices;
  if (vertices.empty()) return;
  applyBrush(brush);
  if (!isPlain(brush)) applyFacetLook(facet);
  const Vector normal = facet.polyline ? Vector{} : normalOf(vertices);
  const FacetSender send(facet, normal, isPlain(brush));
  if (facet.polyline) return send.all(GL_LINE_STRIP, vertices);

  switchGl(GL_CULL_FACE, scene.modes.culling != Culling::None);
  glFrontFace(scene.modes.clockwiseFront != scene.mirrored ? GL_CCW : GL_CW);  // the picture is upside down
  if (brush.outline || isPlainFan(vertices, normal)) return send.all(GL_POLYGON, vertices);
  throughEvenOddStencil([&] { send.all(GL_TRIANGLE_FAN, vertices); }, [&] { paintTangledFan(vertices, normal, send); });
}

}  // namespace vexo::screen
