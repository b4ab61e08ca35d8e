/*
 * Feeds plist text to a ShapeCache and checks the Box2D fixtures that come out. Small helpers nest
 * strings into a whole file, from one key up to metadata and bodies. The test class passes that
 * text to the cache, builds a named body in its own world and hands back the fixtures. Complaints
 * arrive through the engine's fault sink in a list that each read empties, so an expectation on
 * that list covers the last read and the builds after it. Tests of bad input also load something
 * good, to show that it survives.
 */
#include "Classes/ShapeCache.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "tools/Driver.h"

namespace quillby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string leaf(const std::string& key, const std::string& value) {
  return fmt::format("<key>{}</key><string>{}</string>", key, value);
}

std::string dictionary(const std::string& key, const std::string& content) {
  return fmt::format("<key>{}</key><dict>{}</dict>", key, content);
}

/// A later key overrides an earlier one, so `content` can also change the material.
std::string fixture(const std::string& content) {
  // 65538 is 0x10002, which does not fit the 16 bits of a Box2D category. The tests expect its low
  // half, 2.
  return "<dict>" + leaf("filter_categoryBits", "65538") + leaf("filter_maskBits", "65535") +
         leaf("filter_groupIndex", "-1") + leaf("friction", "0.25") + leaf("density", "2") +
         leaf("restitution", "0.5") + leaf("isSensor", "0") + content + "</dict>";
}

// With the file's ptm_ratio of 32, the defaults make a radius of 16 / 32 = 0.5 m and a centre at
// (1, -2).
std::string circle(const std::string& radius = "16", const std::string& position = "{32,-64}") {
  return leaf("fixture_type", "CIRCLE") +
         dictionary("circle", leaf("radius", radius) + leaf("position", position));
}

std::string polygons(const std::vector<std::vector<const char*>>& outlines) {
  std::string xml = leaf("fixture_type", "POLYGON") + "<key>polygons</key><array>";
  for (const auto& outline : outlines) {
    xml += "<array>";
    // In a format string a doubled brace prints one brace, so the point "64,0" becomes {64,0}.
    for (const char* point : outline) xml += fmt::format("<string>{{{}}}</string>", point);
    xml += "</array>";
  }
  return xml + "</array>";
}

std::string body(const std::string& name, const std::string& fixtures) {
  return dictionary(name,
                    leaf("anchorpoint", "{0.5,0.25}") + "<key>fixtures</key><array>" + fixtures + "</array>");
}

std::string file(const std::string& bodies, const std::string& metadata = "") {
  // The extra metadata comes after the defaults. A test can therefore pass a second format or
  // ptm_ratio, and the later one counts.
  return "<plist><dict>" + dictionary("metadata", leaf("format", "1") + leaf("ptm_ratio", "32") + metadata) +
         dictionary("bodies", bodies) + "</dict></plist>";
}

class ShapeCacheTest : public testing::Test {
 protected:
  ShapeCacheTest() {
    // The sink captures this object, so the destructor must take it out again before the fault
    // list is gone.
    engine::setFaultSink([this](std::string_view line) { faults.emplace_back(line); });
  }
  ~ShapeCacheTest() override { engine::setFaultSink({}); }

  void read(const std::string& xml) {
    // Without this, faults of an earlier read would count against the exact lists that the tests
    // expect.
    faults.clear();
    cache.addShapesWithText(xml, "shapes.plist");
  }

  /// The fixtures that a new dynamic body gets, in order of creation.
  std::vector<const b2Fixture*> build(const std::string& name, engine::Size windowFactors = {1, 1}) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    b2Body& made = *world.CreateBody(&definition);
    cache.addFixturesToBody(made, name, windowFactors);
    std::vector<const b2Fixture*> fixtures;
    // Box2D puts each new fixture at the head of the body's list, so the walk meets the newest
    // first and the result has to be reversed.
    for (const b2Fixture* each = made.GetFixtureList(); each; each = each->GetNext())
      fixtures.push_back(each);
    std::ranges::reverse(fixtures);
    return fixtures;
  }

  ShapeCache cache;
  b2World world{{0, 0}};
  std::vector<std::string> faults;
};

TEST_F(ShapeCacheTest, BuildsFixturesInMetresAndInFileOrder) {
  // The circle's second isSensor overrides the 0 from the common keys. Being 2, it also shows that
  // a number other than 1 counts as true.
  read(file(body("cart", fixture(polygons({{"0,0", "64,0", "64,32"}, {"0,0", "0,32", "32,32", "32,0"}})) +
                             fixture(circle() + leaf("isSensor", "2")))));
  const auto fixtures = build("cart");
  ASSERT_EQ(fixtures.size(), 3U);
  for (const b2Fixture* each : fixtures) {
    EXPECT_EQ(std::tuple(each->GetFriction(), each->GetDensity(), each->GetRestitution()),
              std::tuple(0.25F, 2.F, 0.5F));
    const b2Filter filter = each->GetFilterData();
    EXPECT_EQ(std::tuple(filter.categoryBits, filter.maskBits, filter.groupIndex), std::tuple(2, 0xFFFF, -1));
    // Only the circle, created last, is a sensor.
    EXPECT_EQ(each->IsSensor(), each == fixtures[2]);
  }
  // The areas in square metres are 2 * 1 / 2 = 1 for the triangle, 1 * 1 for the square and pi *
  // 0.5 * 0.5 for the circle. The density of 2 multiplies their sum. A sensor has mass too.
  EXPECT_EQ(fixtures[0]->GetBody()->GetMass(), 2 * (1 + 1 + 0.25F * b2_pi));
  EXPECT_EQ(cache.anchorPointForShape("cart"), (engine::Point{0.5F, 0.25F}));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(ShapeCacheTest, StretchesPolygonsButNotCirclesToTheWindow) {
  read(file(body("cart", fixture(polygons({{"0,0", "64,0", "64,32"}})) + fixture(circle()))));
  // The stretched build comes first, so the plain one after it would show if the factors had
  // changed the cached shapes.
  for (const engine::Size factors : {engine::Size{1.5F, 1.25F}, engine::Size{1, 1}}) {
    const auto fixtures = build("cart", factors);
    ASSERT_EQ(fixtures.size(), 2U);
    const auto& triangle = dynamic_cast<const b2PolygonShape&>(*fixtures[0]->GetShape());
    // The corner 64,32 is (2, 1) in metres, so factors of 1.5 and 1.25 take it to (3, 1.25). Box2D
    // may reorder the vertices, so the corner is looked for among all three.
    EXPECT_EQ(
        std::count(triangle.m_vertices, triangle.m_vertices + 3, b2Vec2(2 * factors.width, factors.height)),
        1);
    const auto& wheel = dynamic_cast<const b2CircleShape&>(*fixtures[1]->GetShape());
    EXPECT_EQ(wheel.m_radius, 0.5F);
    EXPECT_EQ(wheel.m_p, b2Vec2(1, -2));
  }
}

TEST_F(ShapeCacheTest, ALaterFileReplacesBodiesByNameEvenInAnotherFormat) {
  read(file(body("kept", fixture(circle())) + body("emptied", fixture(circle()))));
  // The second file has an unsupported format and gives its body no fixtures. One fault is
  // expected, yet the body still replaces its namesake, while the body that the file does not name
  // stays.
  read(file(dictionary("emptied", leaf("anchorpoint", "{0,0}")), leaf("format", "2")));
  EXPECT_EQ(build("kept").size(), 1U);
  EXPECT_THAT(build("emptied"), IsEmpty());
  EXPECT_THAT(faults, ElementsAre(HasSubstr("Format not supported")));
}

TEST_F(ShapeCacheTest, ReportsABodyThatItDoesNotHave) {
  read(file(body("ball", fixture(circle()))));
  cache.reset();
  EXPECT_THAT(build("ball"), IsEmpty());
  EXPECT_FALSE(cache.anchorPointForShape("ball"));
  // One fault comes from building the body and one from asking for its anchor point.
  EXPECT_THAT(faults, ElementsAre(HasSubstr("ball"), HasSubstr("ball")));
}

TEST_F(ShapeCacheTest, AMissingFileIsReportedAndLeavesEarlierBodies) {
  const Driver withAssets;
  cache.addShapesWithFile("Level3Physics.plist");
  cache.addShapesWithFile("Nowhere.plist");
  EXPECT_THAT(build("Train_font_circle"), testing::Not(IsEmpty()));
  EXPECT_THAT(faults, testing::Contains("Nowhere.plist: Shape-file not found"));
}

TEST_F(ShapeCacheTest, ABadFileOrBodyIsReportedAndLeavesEarlierBodies) {
  // This body has the name of the good one but no fixtures. If a bad file got through, the build
  // below would give 0 fixtures and not 1.
  const std::string emptied = body("ball", "");
  // Each text has one cause to name. Cutting at 90 characters ends the XML in mid-document, and
  // the name with a line break must come out with a question mark, which keeps a fault on one
  // line.
  const std::pair<std::string, const char*> cases[] = {
      {"", "plist file empty or not existing"},
      {"<plist><dict/></plist>", "plist file empty or not existing"},
      {file(emptied).substr(0, 90), "bad XML"},
      {file(emptied, leaf("format", "")), "format"},
      {file(emptied, leaf("ptm_ratio", "0")), "ptm_ratio"},
      {file(emptied, leaf("ptm_ratio", "-32")), "ptm_ratio"},
      {file(emptied, leaf("ptm_ratio", "nan")), "ptm_ratio"},
      {file(dictionary("ball", "")), "anchorpoint"},
      {file(dictionary("two\nlines", "")), "two?lines"},
  };
  read(file(body("ball", fixture(circle()))));
  for (const auto& [xml, cause] : cases) {
    SCOPED_TRACE(xml);
    read(xml);
    EXPECT_EQ(build("ball").size(), 1U);
    EXPECT_THAT(faults, ElementsAre(testing::AllOf(HasSubstr("shapes.plist"), HasSubstr(cause))));
  }
}

TEST_F(ShapeCacheTest, ABadFixtureIsReportedAndSkippedBetweenItsNeighbours) {
  // Each fixture breaks one rule. Among the polygons are two points, nine points where Box2D takes
  // at most eight, three in a line, a sliver, an outline that crosses itself, coordinates too
  // large and one that is no number. The density 1e-44 is above zero but too small for a normal
  // float.
  const std::pair<std::string, const char*> cases[] = {
      {"<dict>" + circle() + "</dict>", "filter_categoryBits"},
      {fixture(circle() + leaf("fixture_type", "polygon")), "Unknown fixtureType"},
      {fixture(circle() + leaf("density", "-2")), "density"},
      {fixture(circle() + leaf("density", "1e-44")), "density"},
      {fixture(leaf("fixture_type", "CIRCLE")), "radius"},
      {fixture(circle("0")), "circle"},
      {fixture(circle("1e30")), "circle"},
      {fixture(circle("0.2", "{30000,0}")), "workable size"},
      {fixture(polygons({{"0,0", "9,0"}})), "polygon"},
      {fixture(polygons({{"0,0", "9,1", "16,4", "21,9", "24,16", "25,25", "24,34", "21,41", "16,46"}})),
       "polygon"},
      {fixture(polygons({{"0,0", "9,9", "18,18"}})), "polygon"},
      {fixture(polygons({{"0,0", "9,0", "9,0.01"}})), "polygon"},
      {fixture(polygons({{"0,0", "9,9", "9,0", "0,9"}})), "polygon"},
      {fixture(polygons({{"0,0", "1e30,0", "0,1e30"}})), "polygon"},
      {fixture(polygons({{"0,0", "9,0", "9,9", "0,nine"}})), "polygon"},
  };
  for (const auto& [bad, cause] : cases) {
    SCOPED_TRACE(bad);
    read(file(body("cart", fixture(circle()) + bad + fixture(circle()))));
    // The good circles before and after the bad fixture must both be there, so reading goes on
    // after a fault.
    EXPECT_EQ(build("cart").size(), 2U);
    EXPECT_THAT(faults, ElementsAre(HasSubstr(cause)));
  }
}

}  // namespace
}  // namespace quillby
