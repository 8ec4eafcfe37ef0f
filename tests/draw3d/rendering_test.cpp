// Facets, the rendering state, and the option lists that carry them.

#include <climits>

#include "draw3d/render/lights.h"
#include "kernel/colour/colour_table.h"
#include "kernel/geometry/polygon.h"
#include "tests/draw3d/space.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;

// Seen from above, the corners run anticlockwise, so the facet normal is (0, 0, 1). The area is 20
// * 20 / 2 = 200, and the last vertex differs from the others in each of these tables, which lets
// a test tell whose data it got.
constexpr VPoint3D kTriangle[] = {{10, 10, 1}, {30, 10, 1}, {10, 30, 1}};
constexpr VPoint3D kNormals[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
constexpr VPoint3D kTexture[] = {{2, 3, 4}, {5, 6, 7}, {8, 9, 0}};
constexpr VColour kColours[] = {{0, 0, 1}, {0, 1, 0}, {0.5f, 0.25f, 0}};

// The second integer is the vertex count, so dividing the reals by it gives the reals per vertex.
// With 18 reals and 3 vertices, the last 6 are returned.
Reals lastVertex(const DeviceCall& facet) {
  return {facet.reals.end() - std::ssize(facet.reals) / facet.ints[1], facet.reals.end()};
}

TEST_F(Device3D, EachKindOfFacetIsLaidOutForTheDevice) {
  const auto expectFacet = [this](int kind, const Reals& vertex) {
    const DeviceCall facet = device.last(DriverOp::Facet);
    EXPECT_EQ(Ints(facet.ints.begin(), facet.ints.begin() + 3), (Ints{kind, 3, 1}));
    EXPECT_EQ(lastVertex(facet), vertex);
  };
  const int colours[] = {2, 3, 0x1ff0000};
  vDrawFacet(3, kTriangle, 0);
  // The pending material and light state goes out ahead of the first facet, and the counts at the
  // end of the test show that later facets do not send it again.
  EXPECT_THAT(device.ops(), ElementsAre(DriverOp::MaterialAttributes, DriverOp::LightSwitch, DriverOp::Facet));
  // With no normals given, the normal of the facet's plane is put after each position.
  expectFacet(1, {10, 30, 1, 0, 0, 1});
  vDrawFacet(3, kTriangle, V_VERTEX_NORMALS, kNormals, V_VERTEX_COLOURS, colours, 0);
  // The vertex normal follows the position; the colours have no place among the reals.
  expectFacet(2, {10, 30, 1, -1, 0, 0});
  vDrawFacet(3, kTriangle, V_TEXTURE_COORDS, kTexture, 0);
  // Texture coordinates come between the position and the normal, which is that of the plane
  // unless vertex normals are given, as in the next call.
  expectFacet(3, {10, 30, 1, 8, 9, 0, 0, 0, 1});
  vDrawFacet(3, kTriangle, V_VERTEX_NORMALS, kNormals, V_TEXTURE_COORDS, kTexture, 0);
  expectFacet(3, {10, 30, 1, 8, 9, 0, -1, 0, 0});
  vDrawFacet(3, kTriangle, V_VERTEX_COLOURS, colours, 0);
  // Colours alone leave only the position among the reals. They travel as integers after the first
  // three, so the third vertex's colour is at 5, already turned into a device colour.
  expectFacet(4, {10, 30, 1});
  EXPECT_EQ(device.last(DriverOp::Facet).ints.at(5), devicecolour_(colours[2]));
  vDrawShadedPolylineTo3D(3, kTriangle, kColours, 0);
  // A shaded polyline carries a normal as well as red, green and blue; without normals its place
  // is filled with zeros.
  expectFacet(5, {10, 30, 1, 0, 0, 0, 0.5f, 0.25f, 0});
  vDrawShadedPolylineTo3D(3, kTriangle, kColours, V_NORMALS, kNormals, 0);
  expectFacet(5, {10, 30, 1, -1, 0, 0, 0.5f, 0.25f, 0});
  const VPoint3D straight[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  vDrawFacet(3, straight, 0);
  // Points on one line span no plane, so the normal sent is zero.
  expectFacet(1, {3, 3, 3, 0, 0, 0});
  EXPECT_EQ(device.count(DriverOp::MaterialAttributes), 1);
  EXPECT_EQ(device.count(DriverOp::LightSwitch), 1);
}

TEST_F(Device3D, VertexCountsHaveTheirLimits) {
  // One more than the largest count accepted below. The limit is on the reals sent, not on the
  // vertices: 87381 * 6 and 174762 * 3 both make 524286.
  const std::vector<VPoint3D> many(174763);
  const std::vector<int> colours(many.size());
  vDrawFacet(87381, many.data(), 0);
  vDrawFacet(174762, many.data(), V_VERTEX_COLOURS, colours.data(), 0);
  // An empty facet is neither reported nor sent, which is why the device counts three facets after
  // these four calls.
  vDrawFacet(0, nullptr, 0);
  vDrawShadedPolylineTo3D(2, kTriangle, kColours, 0);
  EXPECT_TRUE(messages.empty());
  for (const int count : {2, 87382, INT_MIN}) vDrawFacet(count, many.data(), 0);
  // At 9 reals for a vertex this makes 524295, which is over the limit although the count is far
  // below the 87381 that plain facets may have.
  vDrawFacet(58255, many.data(), V_TEXTURE_COORDS, many.data(), 0);
  vDrawShadedPolylineTo3D(1, kTriangle, kColours, 0);
  EXPECT_EQ(messages.take(), (Reports{210, 210, 210, 210, 228}));
  EXPECT_EQ(device.count(DriverOp::Facet), 3);

  // A count that no array could have is refused before any copy of it is tried.
  vDrawFacet(INT_MAX, kTriangle, 0);
  vDrawFacet(INT_MAX, kTriangle, V_VERTEX_COLOURS, colours.data(), 0);
  vDrawFacet(INT_MAX, kTriangle, V_VERTEX_NORMALS, kNormals, V_TEXTURE_COORDS, kNormals, 0);
  vDrawShadedPolylineTo3D(INT_MAX, kTriangle, kColours, 0);
  EXPECT_EQ(messages.take(), (Reports{210, 210, 210, 228}));
  EXPECT_EQ(device.count(DriverOp::Facet), 3);
}

TEST_F(FlatDevice, PlanarNormalFollowsTheRightHandRuleAtAnySize) {
  // The third case starts with a repeated point. The fourth is not flat: its normal is that of the
  // whole loop, the cross product of the diagonals (1, 1, 0) and (-1, 1, 1), not the (0, 0, 1) of
  // its first three points. The last two have no usable plane and give -1 in each coordinate.
  const std::pair<std::vector<VPoint3D>, Point3> cases[] = {
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 1}},
      {{{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}, {0, 0, -1}},
      {{{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 0, 0}},
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {0.408f, -0.408f, 0.816f}},
      {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {-1, -1, -1}},
      {{{0, 0, 0}, {1, 0, 0}, {2, 1e-9f, 0}}, {-1, -1, -1}},
  };
  // The nearly straight case must be refused and the squares accepted at each size, so what counts
  // as straight has to be judged against the polygon's own size, not by a fixed area.
  for (const float size : {1e-6f, 1e-4f, 1.0f, 1e5f}) {
    // Taken by value, since the points are scaled in place and the next size must start from the
    // original ones.
    for (auto [polygon, expected] : cases) {
      for (VPoint3D& p : polygon) p = {p.x * size, p.y * size, p.z * size};
      VPoint3D normal;
      vReturnPlanarNormal(static_cast<int>(polygon.size()), polygon.data(), &normal);
      EXPECT_TRUE(near(pointOf(normal), expected)) << "size " << size << ", expected " << expected.z;
    }
  }
}

TEST_F(FlatDevice, FacetIsFilledFlatInTheLineStyleOfItsMaterial) {
  const VLineStyle style = {.visibility = 1, .colour = 7, .width = 0.2f};
  vDefineLineStyle(5, &style);
  vSetMaterialColour(5, 1);
  vDrawFacet(3, kTriangle, V_TEXTURE_COORDS, kTexture, 0);
  EXPECT_NEAR(std::abs(signedArea(device.last(DriverOp::PolygonFill).polygons.at(0))), 200, 0.1);
  // The material colour is 5, yet it picks no line style until the index is set to 2 below. From
  // then on 5 means style 5, whose own colour is 7.
  EXPECT_EQ(device.last(DriverOp::PolygonFill).pen.colour, 1);
  vSetMaterialIndex(2, 0);
  vDrawFacet(3, kTriangle, 0);
  EXPECT_EQ(device.last(DriverOp::PolygonFill).pen.colour, 7);
  // Neither of these numbers picks a usable line style, so the pen falls back to colour 1.
  for (const int colour : {-3, 257}) {
    vSetMaterialColour(colour, 1);
    vDrawFacet(3, kTriangle, 0);
    EXPECT_EQ(device.last(DriverOp::PolygonFill).pen.colour, 1);
  }
  vSetFacetFillStyle(-1);
  vDrawFacet(3, kTriangle, 0);
  // This fill style draws the three edges as lines in place of a fill.
  EXPECT_EQ(device.lines().size(), 3u);
  EXPECT_EQ(device.count(DriverOp::Facet), 0);
}

TEST_F(Device3D, DeclinedFacetsAreDrawnInSoftwareAndRecordedOnce) {
  device.decline({DriverOp::Facet});
  const ListeningStore store;
  vDrawShadedPolylineTo3D(3, kTriangle, kColours, 0);
  // Three points make two lines, open from the first point to the last, whereas the facet below is
  // passed on as a filled polygon in space.
  ASSERT_EQ(device.lines().size(), 2u);
  EXPECT_EQ(device.lines()[0].from, (Point2{10, 10}));
  EXPECT_EQ(device.lines()[1].to, (Point2{10, 30}));
  vDrawFacet(3, kTriangle, 0);
  EXPECT_EQ(device.count(DriverOp::PolygonFill3D), 1);
  // Only the two facets are in the store, without the lines and the fill that stood in for them,
  // so a replay can again offer them to a device as facets.
  ASSERT_THAT(store.ops(), ElementsAre(StoreOp::Facet, StoreOp::Facet));
  EXPECT_EQ(store.requests[0].value, 5);
  EXPECT_EQ(store.requests[0].ints, (Ints{3, 1}));
}

TEST_F(Device3D, MaterialsGoOutWhenTheyChange) {
  Reals values = {1.5f, -1, 0.5f, 150, NAN};
  vDefineMaterial(3, values.data());
  vDefineMaterial(257, values.data());
  vEnqMaterial(3, values.data());
  // Values are brought into range, not refused: 1.5 becomes 1, -1 becomes 0, 150 becomes 100 and
  // the value that is not a number becomes 0.
  EXPECT_EQ(values, (Reals{1, 0, 0.5f, 100, 0}));
  vSetMaterialIndex(3, 300);
  EXPECT_EQ(messages.take(), (Reports{-213, -213}));
  // Five reals for each of the two materials. The second index, 300, was reported and taken as 0,
  // whose values are all zero here.
  EXPECT_EQ(device.last(DriverOp::MaterialAttributes).reals, (Reals{1, 0, 0.5f, 100, 0, 0, 0, 0, 0, 0}));

  vSetMaterialIndex(3, 0);
  vSetMaterialColour(2, 4);
  // Still the one call from before: 3 and 0 are the indices already held, and the new colours wait
  // for the next facet.
  EXPECT_EQ(device.count(DriverOp::MaterialAttributes), 1);
  vDrawFacet(3, kTriangle, 0);
  EXPECT_EQ(device.last(DriverOp::MaterialAttributes).ints, (Ints{3, 0, devicecolour_(2), devicecolour_(4)}));
  Ints held(4);
  vEnqMaterialAttribs(&held[0], &held[1], &held[2], &held[3]);
  EXPECT_EQ(held, (Ints{2, 4, 3, 0}));

  vSetMaterialColour(5, 5);
  vSetFacetMaterialProps(2, 1, 2, 3, 4, 50, 0.5f);  // takes the place of the pending colours
  vSetFacetMaterialProps(3, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(messages.take(), Reports{error(Message::BadFace)});
  vDrawFacet(3, kTriangle, 0);
  // The facet has sent no attributes beyond the earlier two, because the properties replaced the
  // colours 5 and 5 that were waiting.
  EXPECT_EQ(device.count(DriverOp::MaterialAttributes), 2);
  EXPECT_EQ(device.last(DriverOp::MaterialProperties).reals, (Reals{50, 0.5f}));
  vEnqFacetMaterialProps(2, &held[0], &held[1], &held[2], &held[3], &values[0], &values[1]);
  EXPECT_EQ(held, (Ints{1, 2, 3, 4}));
}

TEST_F(Device3D, LightOptionsChooseTheTypeAndSurviveForeignKeys) {
  const VPoint3D at = {1, 2, 3}, towards = {4, 5, 6};
  const auto expectLight = [this](size_t ints, int type, const Reals& reals) {
    const DeviceCall call = device.last(DriverOp::LightDefinition);
    EXPECT_EQ(call.ints.size(), ints);
    EXPECT_EQ(call.ints.at(1), type);
    EXPECT_EQ(call.reals, reals);
  };
  vDefineLightSource(3, 2, 0);
  // The options given decide the type: none makes 1, a direction 2, a position 3 and both 4. The
  // reals grow with it, from none to ten.
  expectLight(3, 1, {});
  vDefineLightSource(3, 2, V_LIGHT_DIRECTION, towards, 0);
  expectLight(4, 2, {0, 0, 0, 4, 5, 6});
  EXPECT_EQ(device.last(DriverOp::LightDefinition).ints[3], devicecolour_(0x1ffffff));
  vDefineLightSource(3, 2, V_LIGHT_POSITION, at, 0);
  expectLight(4, 3, {1, 2, 3, 0, 0, 0, 1, 0});
  // More values than there are registers for, of either kind.
  vDefineLightSource(3, 2, V_WIDTH, 99.0, V_LIGHT_VALUE_1, 98.0, 12345, 7, V_LIGHT_POSITION, at, V_ANGLE_X, 97.0,
                     V_LIGHT_VALUE_2, 8.0, V_LIGHT_SECOND_COLOUR, -4, V_FOG_START, 96.0, V_LIGHT_DIRECTION, towards,
                     V_LIGHT_VALUE_1, 7.0, V_LIGHT_VALUE_3, 9.0, 0);
  // The later of two values for the same key wins, so 7 and not 98. Unknown keys must still be
  // read past with a value of the right size and kind, or the options after them would be misread.
  // The fourth value was not given and is 180.
  expectLight(4, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 180});
  // The second colour was given as -4, and its sign is dropped.
  EXPECT_EQ(device.last(DriverOp::LightDefinition).ints[3], devicecolour_(4));

  VLightAttribs light;
  vEnqLightAttribs(3, &light);
  // Defining a light stores it but does not switch it on.
  EXPECT_EQ((Ints{light.on, light.type, light.colour, light.secondColour}), (Ints{0, 4, 2, 4}));
  EXPECT_EQ((Reals{light.position.z, light.direction.x, light.values[3]}), (Reals{3, 4, 180}));

  vDefineFog(1, 2, V_LIGHT_POSITION, at, V_FOG_START, 10.0, V_LIGHT_DIRECTION, at, V_FOG_END, 2.0, 0);
  // The start 10 and end 2 were given the wrong way round and go out in rising order, after the
  // density.
  EXPECT_EQ(device.last(DriverOp::FogAttributes).reals, (Reals{0.0025f, 2, 10}));
  vDrawFacet(3, kTriangle, V_LIGHT_POSITION, at, V_DEPTH, 1.0, V_VERTEX_NORMALS, kNormals, 0);
  // Kind 2 shows that the normals were found, although a point and a real under keys of no use to
  // a facet stood before them.
  EXPECT_EQ(device.last(DriverOp::Facet).ints[0], 2);
}

TEST_F(Device3D, LightTableFollowsWhatTheDeviceAccepts) {
  vSetLightSwitch(2, 1);
  vSetLightSwitch(5, 1);
  vSetLightSwitch(9, 1);
  EXPECT_EQ(messages.take(), (Reports{-212, 211}));
  device.clear();
  // Switches off what the table holds as on. A single call goes out, for light 2, so neither 5 nor
  // 9 was entered.
  lightswitchout_(false);
  ASSERT_EQ(device.count(DriverOp::LightSwitch), 1);
  EXPECT_EQ(device.last(DriverOp::LightSwitch).ints, (Ints{2, 0}));

  device.decline({DriverOp::LightDefinition, DriverOp::LightSwitch});
  vDefineLightSource(2, 5, 0);
  vSetLightSwitch(2, 0);
  VLightAttribs light;
  vEnqLightAttribs(2, &light);
  // The table keeps its entry when the device declines: the light is still on and has neither the
  // colour 5 nor the type 1 that an accepted definition without options would have left.
  EXPECT_EQ((Ints{light.on, light.type, light.colour}), (Ints{1, 2, 10}));
  vEnqLightAttribs(0, &light);
  EXPECT_EQ(messages.take(), Reports{-211});
  EXPECT_EQ((Reals{light.direction.z, light.values[0], light.values[1]}), (Reals{0, 0, 1}));
}

TEST_F(Device3D, ModesOutOfRangeBecomeZeroWithOneWarning) {
  vSetShadingMode(5, V_SHADING_WORD_2, 1, V_SHADING_WORD_3, 9, V_SHADING_WORD_4, V_CLOCKWISE, 0);
  // The bad words 5 and 9 become 0, while the good ones beside them are kept. The clockwise code
  // goes out as 1 but is enquired in the form it was given.
  EXPECT_EQ(device.last(DriverOp::ShadingModes).ints, (Ints{0, 1, 0, 1}));
  Ints words(7);
  EXPECT_EQ(vEnqShadingMode(words.data()), V_CLOCKWISE);
  vSetDepthMode(V_DEPTH_MODE_3, 2);
  vSetDepthMode(32752, 0);
  EXPECT_EQ(device.last(DriverOp::DepthTest).ints, Ints{3});
  EXPECT_EQ(device.last(DriverOp::DepthTest).reals, (Reals{1, 0, 1}));
  vSetFacetFillStyle(1);
  vSetFacetOffsetMode(-3);
  EXPECT_EQ(device.last(DriverOp::PolygonOffset).ints, Ints{0});
  vSetTextureMappingMode(-3, V_TEXTURE_FILTER_1, 2, V_TEXTURE_FILTER_2, 7, V_TEXTURE_FILTER_3, 2, V_TEXTURE_FILTER_4, 9,
                         V_TEXTURE_FILTER_COLOUR, 6, V_TEXTURE_MODE_COLOUR, 8, 0);
  EXPECT_EQ(device.count(DriverOp::TextureFilter), 1);
  EXPECT_EQ(vEnqTextureMappingMode(words.data()), 6);
  EXPECT_EQ(words, (Ints{0, 8, 0, 0, 2, 0, 6}));
  vSetTextureCoordGeneration(4, 0);
  vDefineFog(4, 0, 0);
  // No number comes twice, although vSetShadingMode was handed two bad words.
  EXPECT_EQ(messages.take(), (Reports{-208, -214, -215, -223, -216, -217, -218, -219, -221}));
}

TEST_F(Device3D, TexturesGoStraightToTheDevice) {
  std::vector<int> texels(1024 * 1024, 1);
  // A last texel unlike the rest shows that the whole million arrived. Five integers of heading go
  // before the texels.
  texels.back() = 2;
  vDefineTexture(0, 1024, 1024, 0, 5, texels.data());
  const Ints sent = device.last(DriverOp::TextureMap).ints;
  ASSERT_EQ(sent.size(), texels.size() + 5);
  EXPECT_EQ(Ints(sent.begin(), sent.begin() + 6), (Ints{0, 1024, 1024, 0, 3, devicecolour_(1)}));
  EXPECT_EQ(sent.back(), devicecolour_(2));
  // Each side must be checked by itself: 65536 * 65536 does not fit in 32 bits, and -1 * -1 gives
  // a harmless 1.
  for (const int side : {1025, 65536, -1}) vDefineTexture(0, side, side, 0, 3, texels.data());
  EXPECT_EQ(messages.take(), (Reports{220, 220, 220}));

  const VTexturePlane first = {0, {1, 2, 3, 4}}, third = {V_TEXTURE_GEN_2, {5, 6, 7, 8}};
  // The planes are given out of order and sent by coordinate, four reals for each. A coordinate
  // without a plane sends zeros, and a plane of kind 0 is sent as 1, which tells it from one not
  // given.
  vSetTextureCoordGeneration(2, V_TEXTURE_COORD_3, &third, V_TEXTURE_COORD_1, &first, 0);
  EXPECT_EQ(device.last(DriverOp::TextureGeneration).ints, (Ints{1, 0, 2, 0}));
  EXPECT_EQ(device.last(DriverOp::TextureGeneration).reals, (Reals{1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 0, 0, 0, 0}));
  int mode = 0;
  VTexturePlane held;
  vEnqTextureCoordGeneration(&mode, V_TEXTURE_COORD_3, &held, 0);
  EXPECT_EQ((Ints{mode, held.kind}), (Ints{1, V_TEXTURE_GEN_2}));
  EXPECT_THAT(held.plane, ElementsAre(5, 6, 7, 8));
}

TEST_F(FlatDevice, OtherDevicesKeepTheSettingsButAreNotSentThem) {
  const VLimits3D box = {0, 1, 0, 1, -30, 50};
  const VLimits2D picture = {0, 100, 0, 100};
  // The box is 80 deep, from -30 to 50, and that is the fog end expected below, where none was
  // given.
  vSetViewport3D(&box, &picture);
  vDefineFog(2, 3, V_FOG_DENSITY, -1.0, 0);
  vSetDepthMode(4, 0.5f);
  vSetTextureMappingMode(1, 0);
  vDefineLightSource(4, 1, V_LIGHT_POSITION, VPoint3D{1, 2, 3}, 0);
  vSetLightSwitch(4, 1);
  // Depends on the order of DriverOp: the operations that only a full 3D device is sent must stand
  // at ShadingModes or after it.
  EXPECT_THAT(device.ops(), testing::Each(testing::Lt(DriverOp::ShadingModes)));
  VLightAttribs light;
  vEnqLightAttribs(4, &light);
  EXPECT_EQ((Ints{light.on, light.type, light.colour}), (Ints{1, 3, 1}));
  EXPECT_EQ(light.position.z, 3);

  VFog fog;
  vEnqFog(&fog);
  EXPECT_EQ((Ints{fog.mode, fog.colour}), (Ints{2, 3}));
  EXPECT_EQ((Reals{fog.density, fog.start, fog.end}), (Reals{0, 0, 80}));
  int mode = 0;
  float initial = 0;
  vEnqDepthMode(&mode, &initial);
  EXPECT_EQ(mode, 4);
  EXPECT_EQ(initial, 0.5f);
}

}  // namespace
}  // namespace vexo::test
