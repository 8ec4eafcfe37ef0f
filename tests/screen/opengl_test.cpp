// What only the OpenGL window shows, checked against arithmetic.

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <numbers>

#include "tests/screen/windows.h"
#include "tests/support/pixel_scene.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

using Quad = std::array<VPoint3D, 4>;

/// Facing the viewer.
Quad square(float x, float y, float z, float half) {
  // The corners run anticlockwise as the viewer sees them, which the culling test relies on.
  return {{{x - half, y - half, z}, {x + half, y - half, z}, {x + half, y + half, z}, {x - half, y + half, z}}};
}
Quad reversed(Quad quad) { return {quad[3], quad[2], quad[1], quad[0]}; }

// The line colour stays set afterwards, so later calls in a test inherit it unless they set their
// own. The closing 0 ends the facet's list of options.
void draw(int colour, const Quad& quad) {
  vSetLineColour(colour);
  vDrawFacet(4, quad.data(), 0);
}

// Compares each channel of a 0xRRGGBB pixel with a part of 255 and allows 2 either way for
// rounding: 0.6 is 153, so 151 to 155 pass.
testing::AssertionResult isColour(int32_t pixel, double red, double green, double blue) {
  const auto near = [pixel](int shift, double part) { return std::abs((pixel >> shift & 255) - 255 * part) <= 2; };
  if (near(16, red) && near(8, green) && near(0, blue)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "pixel " << (testing::Message() << std::hex << pixel) << " is not " << red
                                     << ", " << green << ", " << blue;
}

class OpenGl : public WindowFixture {
 protected:
  /// The unit is the pixel, and the origin is in the middle.
  void SetUp() override {
    WindowFixture::SetUp();
    open();
  }
  // Kept apart from SetUp so that a test can nominate the window again halfway through, after wild
  // settings or with another colour depth.
  static void open() {
    vWoglao(0, 0, 401, 401);
    // From -200 to 200 there are 401 whole positions, one for each pixel of the side. The depth
    // also runs from -200 to 200, so the front of the viewport is at z = 200, which the fog test
    // counts from.
    const VLimits3D box = {-200, 200, -200, 200, -200, 200};
    const VLimits2D picture = {0, 100, 0, 100};
    vSetViewport3D(&box, &picture);
    vSetShadingMode(V_SHADING_FLAT, 0);
  }
  // Takes user coordinates. Image rows count from the top, so y is subtracted: (-30, 10) is column
  // 170, row 190.
  static int32_t at(const Image& image, float x, float y) {
    return image.at(200 + static_cast<int>(std::lround(x)), 200 - static_cast<int>(std::lround(y)));
  }
  static int32_t centre() { return at(look(), 0, 0); }
};

TEST_F(OpenGl, ALitFacetFollowsLambertsLaw) {
  const float material[] = {0.2f, 0.7f, 0, 30, 1};
  vDefineMaterial(4, material);
  // The two colours are for the front and the back. They take precedence over the line colour, so
  // the green given to draw() must not appear.
  vSetMaterialColour(vTrueCol(1, 0.6f, 0), kBlue);
  vSetMaterialIndex(4, 4);
  draw(kGreen, square(0, 0, 0, 50));
  EXPECT_TRUE(isColour(centre(), 1, 0.6, 0)) << "unlit while no light is on";

  vSetLightSwitch(1, 1);
  vSetLightSwitch(2, 1);
  for (const float degrees : {0.0f, 30.0f, 60.0f, 80.0f, 150.0f}) {
    vNewDrawing();
    vRotate3D(2, degrees);
    // Scaling stretches the normals as well; the shade must stay that of normals of length one.
    vScale3D(2, 2, 2);
    draw(kGreen, square(0, 0, 0, 50));
    // Undoes the turn and the scaling, which would otherwise add to those of the next pass.
    vSetTransform(-1);
    // The material's 0.2 is there at any angle and its 0.7 goes with the cosine: 0.55 at 60
    // degrees. At 150 degrees the back faces the viewer, and blue shows at about 0.81.
    const double shade = 0.2 + 0.7 * std::abs(std::cos(degrees * std::numbers::pi / 180));
    EXPECT_TRUE(degrees < 90 ? isColour(centre(), shade, 0.6 * shade, 0) : isColour(centre(), 0, 0, shade)) << degrees;
  }
}

TEST_F(OpenGl, LightsStandInTheWorldWhateverTheViewAndMirrorsKeepFacetsLit) {
  // The direction has length 5 and the square faces along z, so the cosine is 4/5, the 0.8
  // expected below. The view from the side must not change it.
  vDefineLightSource(3, kWhite, V_LIGHT_DIRECTION, VPoint3D{0, 3, 4}, 0);
  vSetLightSwitch(3, 1);
  vDefinePerspView(300, 200, 500, -3, -2, -5, 600);
  vUpdateView();
  // Mirroring reverses the order of the corners on the picture; a normal taken from that order
  // would point away from the light.
  vScale3D(-1, 1, 1);
  draw(kRed, square(0, 0, 0, 50));
  EXPECT_TRUE(isColour(centre(), 0.8, 0, 0));
}

TEST_F(OpenGl, LightsStandInTheWorldAlsoWhenTheViewIsPartOfTheTransformation) {
  vDefineLightSource(3, kWhite, V_LIGHT_DIRECTION, VPoint3D{0, 3, 4}, 0);
  vSetLightSwitch(3, 1);
  for (const bool generated : {false, true}) {
    vNewDrawing();
    vDefinePerspView(400, 0, 300, -4, 0, -3, 500);
    vPosViewCentre(120, -80);
    generated ? vGenerateView() : vUpdateView();
    vRotate3D(1, 20);
    draw(kRed, square(0, 0, 0, 50));
    // Turned by 20 degrees about x, the normal is (0, -sin 20, cos 20). Its product with the
    // light's direction (0, 0.6, 0.8) is about 0.55.
    const double facing = std::cos(20 * std::numbers::pi / 180) * 0.8 - std::sin(20 * std::numbers::pi / 180) * 0.6;
    EXPECT_TRUE(isColour(at(look(), 120, -80), facing, 0, 0)) << generated;
    // Both the transformation and the view are put back, because vGenerateView places the view in
    // the transformation itself and the next pass must start without either.
    vSetTransform(-1);
    vInitView();
  }
}

TEST_F(OpenGl, PointLightsFadeSpotsEndAndHighlightsShine) {
  vSetShadingMode(V_SHADING_SMOOTH, 0);
  // The light fades as 1 / (1 + 0.01 d); at a distance of 100 that is one half. The facet is kept
  // small so that distance and angle hardly vary over it.
  vDefineLightSource(3, kWhite, V_LIGHT_POSITION, VPoint3D{0, 0, 100}, V_LIGHT_VALUE_2, 0.01, 0);
  vSetLightSwitch(3, 1);
  draw(kRed, square(0, 0, 0, 3));
  EXPECT_TRUE(isColour(centre(), 0.5, 0, 0));

  // The 60 degrees are the full opening of the cone, 30 to each side of its axis. From 100 above,
  // x = 50 lies at about 27 degrees and is lit, while x = 65 lies at about 33 degrees and stays
  // black.
  vDefineLightSource(3, kWhite, V_LIGHT_POSITION, VPoint3D{0, 100, 100}, V_LIGHT_DIRECTION, VPoint3D{0, 0, -1},
                     V_LIGHT_VALUE_4, 60.0, 0);
  draw(kGreen, square(50, 100, 0, 3));
  draw(kGreen, square(65, 100, 0, 3));
  EXPECT_TRUE(isColour(at(look(), 50, 100), 0, 100 / std::hypot(100, 50), 0));
  EXPECT_TRUE(isColour(at(look(), 65, 100), 0, 0, 0));

  vSetLightSwitch(3, 0);
  vSetLightSwitch(2, 1);
  // The first two colours are black, so neither they nor the red of draw() may show. Green and
  // blue from the other two add up to cyan.
  vSetFacetMaterialProps(1, kBlack, kBlack, kGreen, kBlue, 50, 1);
  draw(kRed, square(-100, 0, 0, 10));
  EXPECT_TRUE(isColour(at(look(), -100, 0), 0, 1, 1));
}

TEST_F(OpenGl, OverlappingFacetsHideAlikeInEitherOrder) {
  const Quad level = square(0, 0, 0, 80);
  // Its depth is 5/6 of x, so it passes through the level square at x = 0: behind it on the left,
  // before it on the right.
  const Quad tilted = {{{-60, -60, -50}, {60, -60, 50}, {60, 60, 50}, {-60, 60, -50}}};
  for (const bool perspective : {false, true}) {
    if (perspective) vDefinePerspView(0, 0, 400, 0, 0, -1, 400);
    if (perspective) vUpdateView();
    vNewDrawing();
    draw(kRed, level);
    draw(kBlue, tilted);
    const Image first = look();
    vNewDrawing();
    draw(kBlue, tilted);
    draw(kRed, level);
    const Image second = look();
    EXPECT_EQ(at(first, -30, 0), kRedPixel);
    EXPECT_EQ(at(first, 30, 0), kBluePixel);
    // At x = 0 the depths are equal and the order of drawing may decide. The tilted facet is 121
    // pixels high there, hence the allowance of 125.
    EXPECT_NEAR(first.count(kBluePixel), second.count(kBluePixel), 125) << "they tie along one column";
    EXPECT_EQ(at(second, -2, 0), kRedPixel);
    EXPECT_EQ(at(second, 2, 0), kBluePixel);
  }
}

TEST_F(OpenGl, TheDepthTestYieldsToItsModeAClearedViewportAndNoShading) {
  draw(kRed, square(0, 0, 50, 50));
  vSetLineColour(kGreen);
  // The line lies at depth 0, behind the red square, and comes out from it only beyond x = 50.
  line(-100, 0, 100, 0);
  EXPECT_EQ(centre(), kRedPixel);
  EXPECT_EQ(at(look(), 100, 0), kGreenPixel);
  vSetDepthMode(V_DEPTH_FARTHER, 1);
  draw(kBlue, square(0, 0, 20, 50));
  EXPECT_EQ(centre(), kBluePixel);
  vSetDepthMode(V_DEPTH_NEARER, 1);
  // Black is drawn at the same depth as the blue before it. A plain test for nearer would refuse
  // it, and the offset forwards lets it win.
  vSetFacetOffsetMode(V_OFFSET_FORWARDS);
  draw(kBlack, square(0, 0, 20, 50));
  EXPECT_EQ(centre(), kBlackPixel);
  vClearViewport();
  // Behind all that was drawn before, so it can show only if vClearViewport cleared the depths
  // along with the colours.
  draw(kGreen, square(0, 0, -50, 50));
  EXPECT_EQ(centre(), kGreenPixel);
  vSetShadingMode(V_SHADING_NONE, 0);
  draw(kRed, square(0, 0, -100, 50));
  EXPECT_EQ(centre(), kRedPixel);
}

TEST_F(OpenGl, CullingFollowsTheWindingAndTranslucentFacetsBlend) {
  for (const int winding : {V_ANTICLOCKWISE, V_CLOCKWISE}) {
    vNewDrawing();
    vSetShadingMode(V_SHADING_FLAT, V_SHADING_WORD_2, V_CULL_BACK, V_SHADING_WORD_4, winding, 0);
    draw(kRed, square(-50, 0, 0, 20));
    draw(kRed, reversed(square(50, 0, 0, 20)));
    // Comparing the two truths checks both cases at once: the facet appears with one winding and
    // is missing with the other.
    EXPECT_EQ(at(look(), -50, 0) == kRedPixel, winding == V_ANTICLOCKWISE);
    EXPECT_EQ(at(look(), 50, 0) == kRedPixel, winding == V_CLOCKWISE);
  }
  vSetShadingMode(V_SHADING_FLAT, V_SHADING_WORD_3, V_BLEND_TRANSLUCENT, 0);
  vSetFacetMaterialProps(1, kBlue, kBlue, kBlack, kBlack, 0, 0.25f);
  draw(kRed, square(0, 0, 0, 20));
  // A quarter of blue over three quarters of the white ground gives 0.75, 0.75, 1. Centred between
  // the squares drawn before, it touches neither.
  EXPECT_TRUE(isColour(centre(), 0.75, 0.75, 1));
}

TEST_F(OpenGl, FacetsMayBeConcaveOutlinedOrColouredAndFillsMayHaveHoles) {
  vSetLightSwitch(2, 1);
  vSetLineColour(kRed);
  // A square of 100 with a notch 40 wide and 70 high cut in from below; filling its convex hull
  // would colour (-100, 80).
  const VPoint3D arch[] = {{-150, 50, 0}, {-120, 50, 0}, {-120, 120, 0}, {-80, 120, 0},
                           {-80, 50, 0},  {-50, 50, 0},  {-50, 150, 0},  {-150, 150, 0}};
  vDrawFacet(8, arch, 0);
  Quad outer = square(100, 100, 0, 50), hole = square(100, 100, 0, 20);
  const VPolyline3D rings[] = {{4, outer.data()}, {4, hole.data()}};
  vFillPolygonSet3D(0, 0, 0, 2, rings);
  const int colours[] = {kRed, kBlue, kBlue, kRed};
  vDrawFacet(4, square(-100, -100, 0, 50).data(), V_VERTEX_COLOURS, colours, 0);
  const VPoint3D ends[] = {{-100, 0, 0}, {100, 0, 0}};
  const VColour shades[] = {{0, 1, 0}, {0, 0, 1}};
  vDrawShadedPolylineTo3D(2, ends, shades, 0);
  // From here facets are drawn as outlines only: 4 sides of 100 pixels give the 400 green ones
  // counted below.
  vSetFacetFillStyle(-1);
  draw(kGreen, square(100, -100, 0, 50));

  const Image image = look();
  // 7200 pixels for the arch and 8400 for the ring. The allowance covers pixels along their edges
  // and the few pure red ones where the shaded facet begins.
  EXPECT_NEAR(image.count(kRedPixel), (100 * 100 - 40 * 70) + (100 * 100 - 40 * 40), 210);
  EXPECT_EQ(at(image, -100, 80), kWhitePixel);
  EXPECT_EQ(at(image, 100, 100), kWhitePixel);
  // Colours run from red at x = -150 to blue at x = -50, and x = -75 is three quarters of the way.
  // The polyline runs from green at -100 to blue at 100, so x = -50 is a quarter of its way.
  EXPECT_TRUE(isColour(at(image, -75, -100), 0.25, 0, 0.75));
  EXPECT_TRUE(isColour(at(image, -50, 0), 0, 0.75, 0.25));
  EXPECT_NEAR(image.count(kGreenPixel), 400, 4);
}

TEST_F(OpenGl, TexturesMatchArithmetic) {
  const int texels[] = {kRed, kGreen, kBlue, kWhite};
  vDefineTexture(0, 2, 2, 0, 3, texels);
  // Coordinates up to 2 over 200 pixels repeat the texture twice each way, so a texel is 50 pixels
  // wide. At (175, 25) they are 1.75 and 0.25, which is the green texel again.
  const VPoint3D twice[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  const auto textured = [&](auto... options) {
    vNewDrawing();
    vSetTextureMappingMode(options..., 0);
    vSetLineColour(vTrueCol(0.6f, 0.4f, 0.2f));
    vDrawFacet(4, square(100, 100, 0, 100).data(), V_TEXTURE_COORDS, twice, 0);
    return look();
  };
  Image image = textured(V_TEXTURE_REPLACE);
  EXPECT_EQ(at(image, 25, 25), kRedPixel);
  EXPECT_EQ(at(image, 175, 25), kGreenPixel);
  EXPECT_EQ(at(image, 25, 75), kBluePixel);
  image = textured(V_TEXTURE_MODULATE);
  // The texel here is green. Multiplied by the colour (0.6, 0.4, 0.2) it leaves 0.4 green;
  // blended, each channel moves from that colour towards white by the texel's share, so only green
  // becomes 1.
  EXPECT_TRUE(isColour(at(image, 75, 25), 0, 0.4, 0));
  image = textured(V_TEXTURE_BLEND, V_TEXTURE_MODE_COLOUR, kWhite);
  EXPECT_TRUE(isColour(at(image, 75, 25), 0.6, 1, 0.2));
  image = textured(V_TEXTURE_REPLACE, V_TEXTURE_FILTER_1, V_WRAP_BORDER, V_TEXTURE_FILTER_3, V_FILTER_LINEAR,
                   V_TEXTURE_FILTER_COLOUR, kBlack);
  // Across, the coordinate is 0.35, a fifth of the way from the red texel's centre at 0.25 to the
  // green one's at 0.75. Upwards it still repeats, as only the first direction has a border;
  // beyond 1 across, the border's black shows.
  EXPECT_TRUE(isColour(at(image, 35, 125), 0.8, 0.2, 0));
  EXPECT_EQ(at(image, 175, 25), kBlackPixel);

  const VTexturePlane alongY = {V_TEXTURE_GEN_1, {0, 0.01f, 0, 0}}, alongX = {V_TEXTURE_GEN_2, {0.01f, 0, 0, 0}};
  vSetTextureCoordGeneration(V_GENERATE_FROM_PLANES, V_TEXTURE_COORD_1, &alongY, V_TEXTURE_COORD_2, &alongX, 0);
  // The shift tells the two kinds of plane apart. Pixel (25, 25) is the facet's own point (75,
  // 75): the first plane uses y before the shift and gives 0.75, the second uses x after it and
  // gives 0.25, which meets the green texel.
  vShift3D(-50, -50, 0);
  image = textured(V_TEXTURE_REPLACE);
  EXPECT_EQ(at(image, 25, 25), kGreenPixel);
}

TEST_F(OpenGl, ARedrawnSegmentShowsItsTexturesAndLeavesTheModeAlone) {
  const int texels[] = {kRed, kGreen, kBlue, kWhite};
  vDefineTexture(0, 2, 2, 0, 3, texels);
  const VPoint3D twice[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  vSetSegMode(1);
  vSetLineColour(kBlack);
  vOpenSeg(1);
  vSetTextureMappingMode(V_TEXTURE_REPLACE, 0);
  vDrawFacet(4, square(100, 100, 0, 100).data(), V_TEXTURE_COORDS, twice, 0);
  // The mode changes in the middle of the segment, so a redraw has to replay both settings, each
  // before its own facet.
  vSetTextureMappingMode(0, 0);
  vDrawFacet(4, square(-100, -100, 0, 100).data(), V_TEXTURE_COORDS, twice, 0);
  vCloseSeg();
  const Image live = look();
  EXPECT_EQ(at(live, 25, 25), kRedPixel);
  EXPECT_EQ(at(live, -25, -25), kBlackPixel);

  vSetTextureMappingMode(V_TEXTURE_REPLACE, 0);
  // Hiding and showing the segment forces it to be redrawn. Its last recorded mode is 0, whereas
  // the program has chosen V_TEXTURE_REPLACE since, and that must be in force again afterwards.
  vSetSegVis(1, 0);
  vSetSegVis(1, 1);
  EXPECT_EQ(look(), live);
  vDrawFacet(4, square(-100, 100, 0, 50).data(), V_TEXTURE_COORDS, twice, 0);
  EXPECT_EQ(at(look(), -135, 65), kRedPixel) << "the program's mode is back after the redraw";
  int words[7];
  EXPECT_EQ((vEnqTextureMappingMode(words), words[0]), V_TEXTURE_REPLACE);
}

TEST_F(OpenGl, FogMatchesArithmetic) {
  const auto fogged = [](int mode) {
    vNewDrawing();
    vDefineFog(mode, kBlue, V_FOG_START, 100.0, V_FOG_END, 900.0, V_FOG_DENSITY, 0.002, 0);
    draw(kRed, square(0, 0, -100, 50));
    return centre();
  };
  // The facet at z = -100 lies 300 behind the front at z = 200, and (900 - 300) / 800 leaves 0.75
  // of its red.
  EXPECT_TRUE(isColour(fogged(V_FOG_LINEAR), 0.75, 0, 0.25)) << "300 from the front of the viewport";
  // The eye is now at z = 600, so the distance is 700. Linear fog keeps (900 - 700) / 800 = 0.25,
  // and the exponents come from 0.002 * 700 = 1.4.
  vDefinePerspView(0, 0, 600, 0, 0, -1, 250);
  vUpdateView();
  const std::pair<int, double> cases[] = {{V_FOG_LINEAR, 0.25},
                                          {V_FOG_EXPONENTIAL, std::exp(-1.4)},
                                          {V_FOG_EXPONENTIAL_SQUARED, std::exp(-1.4 * 1.4)},
                                          {V_FOG_OFF, 1}};
  for (const auto& [mode, kept] : cases) EXPECT_TRUE(isColour(fogged(mode), kept, 0, 1 - kept)) << mode;
  vGenerateView();
  EXPECT_TRUE(isColour(fogged(V_FOG_LINEAR), 0.25, 0, 0.75)) << "with the view in the current transformation";
}

TEST_F(OpenGl, APerspectiveCubesCornersAreWhereTheLibraryPutsThem) {
  vDefinePerspView(250, 180, 400, -250, -180, -400, 450);
  vPosViewCentre(15, -20);
  vUpdateView();
  vRotate3D(3, 20);
  vShift3D(10, 0, -15);
  for (const int shading : {V_SHADING_NONE, V_SHADING_FLAT}) {
    vSetShadingMode(shading, 0);
    for (int corner = 0; corner < 8; ++corner) {
      // The bits 1, 2 and 4 of the corner's number choose the sides in x, y and z: corner 5 is
      // (80, -80, 80).
      const auto side = [corner](int bit) { return corner & bit ? 80.0f : -80.0f; };
      vNewDrawing();
      vMoveTo3D(side(1), side(2), side(4));
      // A line back to its own start marks a single pixel, whose place can be read from the image
      // without doubt.
      vDrawLineTo3D(side(1), side(2), side(4));
      VPoint3D expected;
      vTransformPoint3D(side(1), side(2), side(4), &expected);
      EXPECT_EQ(messages.take(), Reports{warning(Message::PointUnderPerspective)});
      const Image image = look();
      ASSERT_EQ(image.count(kBlackPixel), 1);
      const auto index = std::ranges::find(image.pixels, kBlackPixel) - image.pixels.begin();
      // The index runs row by row over 401 columns, from the top left. The allowance is half a
      // pixel of rounding and a little more.
      EXPECT_NEAR(index % 401 - 200, expected.x, 0.6) << corner;
      EXPECT_NEAR(200 - index / 401, expected.y, 0.6) << corner;
    }
  }
}

TEST_F(OpenGl, TheLibraryTransformingShowsTheSameLitAndHiddenSolids) {
  const auto scene = [](int mode, bool mirrored) {
    vSetViewTransformMode(mode);
    vNewDrawing();
    vSetLightSwitch(2, 1);
    vDefinePerspView(250, 180, 400, -250, -180, -400, 600);
    vUpdateView();
    vRotate3D(3, 20);
    if (mirrored) vScale3D(-1, 1, 1);
    vSetLineColour(kRed);
    vDrawSphere(0, 0, 0, 60, V_STEPS_1, 24, V_STEPS_2, 13, 0);
    vSetLineColour(kGreen);
    vDrawCube(40, 40, 40, 50, 0);
    vSetTransform(-1);
    return look();
  };
  for (const bool mirrored : {false, true}) {
    const Image device = scene(0, mirrored);
    const Image library = scene(1, mirrored);
    int differing = 0;
    for (size_t i = 0; i < device.pixels.size(); ++i) {
      const auto channel = [](int32_t pixel, int shift) { return pixel >> shift & 255; };
      const int32_t a = device.pixels[i], b = library.pixels[i];
      // Red and green suffice: a red solid differs from the white ground in green, and a green
      // solid in red.
      differing += std::abs(channel(a, 16) - channel(b, 16)) + std::abs(channel(a, 8) - channel(b, 8)) > 8;
    }
    const int drawn = 401 * 401 - device.count(kWhitePixel);
    EXPECT_GT(drawn, 10000);
    EXPECT_LT(differing, drawn / 100) << "of " << drawn << " pixels drawn, mirrored " << mirrored;
  }
}

/// A glossy sphere and cube under an ambient, a directional and a point light, seen from off centre: the highlights
/// and shades show where the lights stand against the surfaces.
TEST_F(OpenGl, OneLitSceneLooksTheSameWhoeverTransformsAndHoweverTheViewIsInForce) {
  const auto scene = [](bool perspective, bool generated, int mode) {
    // Every setting the picture depends on is made anew in each call, since the settings of the
    // call before are still in force.
    vSetViewTransformMode(mode);
    vNewDrawing();
    vSetShadingMode(V_SHADING_SMOOTH, 0);
    const float plastic[5] = {0.2f, 0.6f, 0.9f, 40, 1};
    vDefineMaterial(4, plastic);
    vSetMaterialColour(kRed, kRed);
    vSetMaterialIndex(4, 4);
    vDefineLightSource(1, vTrueCol(0.2f, 0.2f, 0.2f), 0);
    vDefineLightSource(2, kWhite, V_LIGHT_DIRECTION, VPoint3D{1, 2, 3}, 0);
    vDefineLightSource(3, kWhite, V_LIGHT_POSITION, VPoint3D{-150, 100, 200}, 0);
    for (const int light : {1, 2, 3}) vSetLightSwitch(light, 1);
    if (perspective) {
      vDefinePerspView(250, 180, 400, -250, -180, -400, 600);
    } else {
      vDefineParallelView(250, 180, 400, -250, -180, -400);
    }
    vPosViewCentre(60, -40);
    generated ? vGenerateView() : vUpdateView();
    vRotate3D(3, 20);
    vDrawSphere(0, 0, 0, 60, V_STEPS_1, 24, V_STEPS_2, 13, 0);
    vDrawCube(40, 40, 40, 50, 0);
    vSetTransform(-1);
    return look();
  };
  const auto differing = [](const Image& a, const Image& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
      int difference = 0;
      for (const int shift : {0, 8, 16})
        difference += std::abs((a.pixels[i] >> shift & 255) - (b.pixels[i] >> shift & 255));
      // The differences of the three channels are added up before the comparison, so small
      // roundings in each do not count as a different pixel.
      count += difference > 8;
    }
    return count;
  };
  for (const bool perspective : {false, true}) {
    const Image own = scene(perspective, false, 0);
    const int drawn = 401 * 401 - own.count(kWhitePixel);
    EXPECT_GT(drawn, 10000);
    // The remaining combination, an updated view with mode 0, is the reference picture itself.
    for (const auto& [generated, mode] : {std::pair{true, 0}, {false, 1}, {true, 1}}) {
      EXPECT_LT(differing(own, scene(perspective, generated, mode)), drawn / 1000)
          << "of " << drawn << " pixels drawn; perspective " << perspective << ", generated " << generated << ", mode "
          << mode;
    }
  }
}

TEST_F(OpenGl, FacetsObeyWindowsAndMasksAndShareThePictureWithText) {
  const VLimits3D box = {-50, 50, -20, 20, -10, 200};
  vSetWindow3D(&box);
  // Cut in x and y only: the z limits cut lines, and a PNG of the same facet shows all that lies in x and y.
  draw(kRed, {{{-100, -100, -100}, {100, -100, 100}, {100, 100, 100}, {-100, 100, -100}}});
  // The window holds -50 to 50 by -20 to 20, both ends included: 101 by 41 pixels.
  EXPECT_NEAR(look().count(kRedPixel), 101 * 41, 41);
  vNewDrawing();
  vSetLineColour(kBlack);
  vMoveTo3D(-100, 0, -100);
  vDrawLineTo3D(100, 0, 100);
  // Along this line z equals x. It enters where z reaches -10 and leaves at x = 50, which makes 61
  // pixels.
  EXPECT_NEAR(look().count(kBlackPixel), 61, 2) << "a line is cut where z leaves the window";

  vSetWindowMode(0);
  vNewDrawing();
  const VLimits2D mask = {-20, 20, -20, 20};
  vSetMask2D(&mask);
  // The mask stays where it was set while the facet moves to -30 to 90. The middle thus stays
  // white and x = 85 is blue.
  vShift3D(30, 0, 0);
  draw(kBlue, square(0, 0, 0, 60));
  EXPECT_EQ(centre(), kWhitePixel);
  EXPECT_EQ(at(look(), 85, 0), kBluePixel);

  vSetMaskMode(0);
  vSetLineColour(kBlack);
  vMoveTo2D(-100, 100);
  vDisplayStr("between");
  const int letters = look().count(kBlackPixel);
  EXPECT_GT(letters, 0);
  // The shift by 30 is still in force, so this facet appears in the middle. Drawing it after the
  // text must cost the text none of its pixels.
  draw(kGreen, square(-30, 0, 0, 10));
  const Image image = look();
  EXPECT_EQ(at(image, 0, 0), kGreenPixel);
  EXPECT_EQ(at(image, 85, 0), kBluePixel);
  EXPECT_EQ(image.count(kBlackPixel), letters);
}

/// A lit cube in perspective, and after it a caption drawn with the transformation switched off: words, a rule and a
/// pointer, which cross the cube although they lie behind it. The user unit is the pixel, with the origin in the middle
/// of the 400 by 300 pixels at the top left.
void drawCaptionedModel() {
  VPoint2D low, high;
  // The corners are asked of the current device, so the box covers the same 400 by 300 pixels on
  // PNG and on the window, whatever their page units are.
  vEnqPosOfPixel(0, 299, &low);
  vEnqPosOfPixel(399, 0, &high);
  const VLimits3D box = {-200, 199, -150, 149, -200, 200};
  const VLimits2D picture = {low.x, high.x, low.y, high.y};
  vSetViewport3D(&box, &picture);
  vSetShadingMode(V_SHADING_SMOOTH, 0);
  vDefineLightSource(1, vTrueCol(0.3f, 0.3f, 0.3f), 0);
  vSetLightSwitch(1, 1);
  vSetLightSwitch(2, 1);
  vDefinePerspView(150, 200, 500, -150, -200, -500, 600);
  vUpdateView();
  vSetLineColour(kRed);
  vDrawCube(0, 0, 0, 120, 0);

  vSetTransform(0);
  vSetLineColour(kBlack);
  vSetSoftChars();
  vSetCharSize(20, 30);
  vMoveTo2D(-150, -15);
  vDisplayStr("A CUBE");
  vMoveTo2D(-160, -30);
  vDrawLineTo2D(100, -30);
  // The fill starts at the current position, so these two points and (20, -10) form a triangle.
  const VPoint2D pointer[] = {{30, -60}, {10, -60}};
  vMoveTo2D(20, -10);
  vFillPolygonTo2D(0, 0, 0, 2, pointer);
  // Switched on again for whatever is drawn next; the caption test calls this function twice.
  vSetTransform(1);
}

/// Black, and what is not black as white.
Image blackOf(Image image) {
  // Leaves the caption alone to be compared, as the shades of the lit cube may differ slightly
  // between the devices.
  for (int32_t& pixel : image.pixels) pixel = pixel == kBlackPixel ? kBlackPixel : kWhitePixel;
  return image;
}

TEST_F(OpenGl, ACaptionLiesOverTheModelAsItDoesOnPng) {
  vPng();
  vSetDeviceFilename("caption.png", 0);
  drawCaptionedModel();
  vWoglao(0, 0, 400, 300);
  drawCaptionedModel();
  const Image seen = look();
  const Image expected = loadImage("caption.png");
  EXPECT_GT(expected.count(kRedPixel), 10000) << "the cube";
  EXPECT_GT(blackOf(expected).count(kBlackPixel), 1000) << "the caption";
  // Compared both ways round, so that black missing from the window and black added to it are both
  // found.
  EXPECT_THAT(strays(blackOf(seen), blackOf(expected)), testing::IsEmpty());
  EXPECT_THAT(strays(blackOf(expected), blackOf(seen)), testing::IsEmpty());
}

TEST_F(OpenGl, ALitSegmentCanBeMarkedMovedAndHidden) {
  vSetSegMode(1);
  vSetLightSwitch(2, 1);
  vOpenSeg(1);
  draw(kRed, square(0, 0, 0, 20));
  vCloseSeg();
  vMarkSeg(1, 1);
  EXPECT_EQ(centre(), 0xFF00FF);
  vMarkSeg(1, 0);
  EXPECT_EQ(centre(), kRedPixel);
  vMoveSegBy2D(1, 100, 0);
  EXPECT_EQ(centre(), kWhitePixel);
  EXPECT_EQ(at(look(), 100, 0), kRedPixel);
  vSetSegVis(1, 0);
  EXPECT_EQ(look().count(kWhitePixel), 401 * 401);
  // It lies behind the place where the segment was. If hiding the segment left its depths behind,
  // this square would be refused there.
  draw(kBlue, square(100, 0, -50, 20));
  EXPECT_EQ(at(look(), 100, 0), kBluePixel);
}

TEST_F(OpenGl, HidingASegmentLeavesWhatLiesInFrontOfIt) {
  vSetSegMode(1);
  // Hiding 2, the larger square behind, must leave red whole and clear the rim at x = 60. Hiding 1
  // must uncover the blue behind it.
  for (const int hidden : {2, 1}) {
    vNewDrawing();
    vOpenSeg(1);
    draw(kRed, square(0, 0, 50, 40));
    vCloseSeg();
    vOpenSeg(2);
    draw(kBlue, square(0, 0, -50, 80));
    vCloseSeg();
    vOpenSeg(3);
    draw(kGreen, square(150, 150, 0, 20));
    vCloseSeg();
    EXPECT_EQ(centre(), kRedPixel);
    vSetSegVis(hidden, 0);
    const Image image = look();
    EXPECT_EQ(at(image, 0, 0), hidden == 1 ? kBluePixel : kRedPixel) << hidden;
    EXPECT_EQ(at(image, 60, 0), hidden == 1 ? kBluePixel : kWhitePixel) << hidden;
    EXPECT_EQ(at(image, 150, 150), kGreenPixel);
  }
}

TEST_F(OpenGl, WildSettingsDoNotSpoilTheNextDrawing) {
  vSetErrorMode(0);
  const int texels[] = {INT32_MIN, INT32_MAX, -1, 0};
  for (const float wild : {1e30f, -1e30f, NAN, INFINITY, 0.0f}) {
    const VPoint3D point = {wild, wild, wild};
    vDefineLightSource(3, INT32_MIN, V_LIGHT_POSITION, point, V_LIGHT_DIRECTION, point, V_LIGHT_VALUE_1, wild,
                       V_LIGHT_VALUE_4, wild, 0);
    vSetLightSwitch(3, 1);
    vDefineFog(V_FOG_LINEAR, INT32_MAX, V_FOG_START, wild, V_FOG_END, wild, 0);
    vSetFacetMaterialProps(1, -1, -1, -1, -1, wild, wild);
    // For a wild value of 0 the texture is 0 texels wide; otherwise its width of 4 matches the
    // four texels given.
    vDefineTexture(INT32_MIN, wild == 0 ? 0 : 4, 1, INT32_MIN, 1, texels);
    vSetTextureMappingMode(INT32_MAX, 0);
    const Quad quad = {{{0, 0, 0}, {wild, 0, 0}, point, {0, 50, wild}}};
    vDrawFacet(4, quad.data(), V_VERTEX_NORMALS, quad.data(), V_TEXTURE_COORDS, quad.data(), 0);
    vFillPolygonTo3D(0, 0, 0, 4, quad.data());
    vDrawLineTo3D(wild, 0, wild);
    // Makes each pass reach the window, so the wild values are really drawn with before the next
    // ones replace them.
    vFlushGraphics();
  }
  messages.take();
  // The window is nominated anew, after which an ordinary facet must come out unlit, without fog
  // and in its exact colour.
  open();
  draw(kRed, square(0, 0, 0, 20));
  EXPECT_EQ(centre(), kRedPixel);
}

TEST_F(OpenGl, ANewNominationForgetsTheSceneAndReadsTheColourDepth) {
  vDefineFog(V_FOG_EXPONENTIAL, kBlue, 0);
  vSetLightSwitch(1, 1);
  for (const auto& [depth, exact] : {std::pair{" 16", false}, {"16x", true}, {"24", true}}) {
    // Has to come before open(), as the depth is read at nomination. With 16 bits 0x0D5B95 can
    // only be approximated; \"16x\" is not taken for 16 and leaves the colour exact, and so does
    // 24.
    setenv("WOGLDEPTH", depth, 1);
    open();
    draw(0x1000000 | 0x0D5B95, square(0, 0, 0, 20));
    EXPECT_EQ(centre() == 0x0D5B95, exact) << depth;
  }
}

TEST_F(OpenGl, TheFramedWindowCountsPixelsUntilItIsToldOtherwise) {
  vOglwin();
  fill(kRed, {10, 19, 10, 19});
  EXPECT_EQ(look().count(kRedPixel), 100);
  // User y = 10 is row 599 - 10 in the window of 600 rows.
  EXPECT_EQ(look().at(10, 589), kRedPixel);

  const int width = 301, height = 201;
  const float two = 2, origin = -50;
  VPoint2D limits;
  int mode = 0;
  // A resolution that is zero or not finite must leave the window as it was, so the limit is still
  // 799.
  for (const float useless : {0.0f, NAN, INFINITY}) owinfs_(&width, &height, &useless, &two, &origin, &origin);
  vEnqDrawingLimits(&limits, &mode);
  EXPECT_EQ(limits.x, 799);

  owinfs_(&width, &height, &two, &two, &origin, &origin);
  vEnqDrawingLimits(&limits, &mode);
  // 300 steps of half a unit make 150, and 200 make 100. With the origin at -50, the point (0, 0)
  // is column 100 and row 100, and the square of 10 units is 20 by 20 pixels.
  EXPECT_EQ(std::pair(limits.x, limits.y), std::pair(150.0f, 100.0f));
  float tolerance = 0;
  vSetArcTolerance(1e-6f);
  vEnqArcState(&mode, &mode, &tolerance);
  EXPECT_NEAR(tolerance, 0.25f, 1e-4f) << "half of the new pixel";
  vNewDrawing();
  draw(kBlue, square(0, 0, 0, 5));
  const Image image = look();
  EXPECT_EQ(image.width, 301);
  EXPECT_EQ(image.at(100, 100), kBluePixel);
  EXPECT_EQ(image.count(kBluePixel), 400);
}

TEST_F(OpenGl, ASegmentRedrawnAfterTheResolutionChangesKeepsItsPixelsAsNewDrawingDoes) {
  const int width = 401, height = 401;
  const auto describe = [&](float resolution) {
    const float origin = 0;
    owinfs_(&width, &height, &resolution, &resolution, &origin, &origin);
  };
  const auto ruleAndText = [] {
    vSetLineColour(kRed);
    line(10, 10, 60, 10);
    vSetLineColour(kBlue);
    vMoveTo2D(10, 20);
    vDisplayStr("HH");
  };
  describe(2);
  vSetSegMode(1);
  vSetLineWidth(3);
  vSetSoftChars();
  vSetCharSize(10, 10);
  vOpenSeg(1);
  ruleAndText();
  vCloseSeg();
  describe(1);
  const int own = 0;
  // Empties the window, so that only what vDrawSeg brings back is counted; the same is done before
  // the fresh drawing.
  woglc3_(&own);
  vDrawSeg(-1);
  const Image redrawn = look();
  woglc3_(&own);
  ruleAndText();
  const Image fresh = look();
  // The width of 3 was set at 2 pixels to the unit and keeps its 6 pixels at the new resolution.
  // The bound of 5 leaves room at the edges.
  EXPECT_GT(fresh.count(kRedPixel), 50 * 5) << "a rule 6 pixels wide";
  EXPECT_EQ(redrawn.count(kRedPixel), fresh.count(kRedPixel));
  EXPECT_EQ(redrawn.count(kBluePixel), fresh.count(kBluePixel));
}

TEST_F(OpenGl, FurtherWindowsKeepPicturesOfTheirOwn) {
  draw(kRed, square(0, 0, 0, 20));
  const int own = 0, second = 7, place = 500, side = 401;
  int status = -1, width = 0, height = 0, depth = 0;
  wogls3_(&second, &width, &height, &depth, &status);
  // The status is 1 while window 7 does not exist and 0 once it has been opened.
  EXPECT_EQ(status, 1);
  woglo3_(&second, &own, &place, &place, &side, &side, &status);
  wogls3_(&second, &width, &height, &depth, &status);
  EXPECT_EQ(std::tuple(status, width, depth), std::tuple(0, 401, 32));
  // Deeper than the red square in the first window: it shows because the new window has depths of
  // its own.
  draw(kBlue, square(0, 0, -50, 10));
  EXPECT_EQ(centre(), kBluePixel);
  EXPECT_EQ(look().count(kRedPixel), 0);
  woglc3_(&second);
  EXPECT_EQ(centre(), kWhitePixel);
  // Deleting the window makes the first one current again with its picture unharmed. Deleting it a
  // second time is reported as an error.
  wogld3_(&second);
  EXPECT_EQ(centre(), kRedPixel);
  wogld3_(&second);
  EXPECT_EQ(messages.take(), Reports{error(Message::BadDrawingArea)});
}

}  // namespace
}  // namespace vexo::test
