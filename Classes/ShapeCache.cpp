/*
 * Turns property-list text into Box2D fixture definitions kept by body name, and later creates
 * fixtures from them on live bodies. For one body entry at a time, a short-lived BodyReader
 * converts pixels to metres and checks amounts and shapes before the result enters bodyDefs.
 * Shapes are checked again when they are put on a body, since stretching or the body's type can
 * make a sound shape unusable. Files have to be added before their bodies are asked for; an
 * unknown name is reported and adds nothing.
 */
#include "Classes/ShapeCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/data/PropertyList.h"

namespace quillby {
namespace {

using engine::Point;
using engine::PropertyList;

constexpr int supportedFormat = 1;

/// Further out than this many metres, a float is too coarse for Box2D's tolerances.
constexpr float maxReach = 1000;

bool inReach(b2Vec2 point) { return std::abs(point.x) <= maxReach && std::abs(point.y) <= maxReach; }

/// Whether a density, friction or restitution is one that Box2D can multiply and divide by.
bool isSoundAmount(float amount) { return amount == 0 || (amount >= 1e-6F && amount <= 1e6F); }

/// Whether every edge has all other corners clearly on its left (`side` 1) or on its right (`side` -1).
bool turnsOneWay(std::span<const b2Vec2> corners, float side) {
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    b2Vec2 along = corners[(i + 1) % count] - corners[i];
    if (along.Normalize() < b2_linearSlop) return false;
    // Corners i and i + 1 lie on the edge itself, so the others start two ahead. With four
    // corners, the edge from corner 3 to corner 0 is tested against 1 and 2.
    for (std::size_t ahead = 2; ahead < count; ++ahead) {
      // As `along` has unit length, the cross product is the corner's distance from the edge's
      // line, positive on the left. A counter-clockwise square of 1 m gives 1, while a corner on
      // the line gives 0 and fails.
      if (side * b2Cross(along, corners[(i + ahead) % count] - corners[i]) < b2_linearSlop) return false;
    }
  }
  return true;
}

/// The polygon with these corners, unless they are too few, too many or not those of a convex area.
std::optional<b2PolygonShape> makePolygon(std::span<const b2Vec2> corners) {
  if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return std::nullopt;
  if (!std::ranges::all_of(corners, inReach)) return std::nullopt;
  // Either winding will do, because Set puts the corners in counter-clockwise order itself.
  if (!turnsOneWay(corners, 1) && !turnsOneWay(corners, -1)) return std::nullopt;
  b2PolygonShape polygon;
  polygon.Set(corners.data(), static_cast<int>(corners.size()));
  return polygon;
}

// Builds a new polygon instead of scaling m_vertices in place, because the normals and the
// centroid depend on the corners too. The result is empty if the corners no longer pass
// makePolygon: a factor of 0, for one, flattens them onto a line.
std::optional<b2PolygonShape> stretched(const b2PolygonShape& polygon, engine::Size factors) {
  if (factors == engine::Size{1, 1}) return polygon;
  std::vector<b2Vec2> corners(polygon.m_vertices, polygon.m_vertices + polygon.m_count);
  for (b2Vec2& corner : corners) corner.Set(corner.x * factors.width, corner.y * factors.height);
  return makePolygon(corners);
}

/// Box2D finds a body's inertia as the difference of two numbers, and insists that it is positive. For a
/// speck far from the body's origin, that difference is lost in rounding.
bool hasSoundInertia(const b2Shape& shape) {
  b2MassData data{};
  shape.ComputeMass(&data, 1);
  // Taking mass times squared distance off the inertia about the body's origin leaves the inertia
  // about the shape's own centre. For a circle of radius 0.1 m that is 0.005 per unit of mass. At
  // 5 m from the origin the limit is about 0.0025 and the circle passes; at 10 m it is about 0.01
  // and the circle fails.
  return data.I - data.mass * data.center.LengthSquared() > 1e-4F * data.I;
}

bool createFixture(b2Body& body, b2FixtureDef fixture, const b2Shape& shape) {
  // Only a dynamic body takes its mass and inertia from its fixtures, and a fixture of density 0
  // adds nothing to them, so the other cases need no check.
  if (body.GetType() == b2_dynamicBody && fixture.density > 0 && !hasSoundInertia(shape)) return false;
  // CreateFixture clones the shape, so this pointer has to hold only for the call. `fixture` is a
  // copy, and the stored definition never gets the pointer.
  fixture.shape = &shape;
  body.CreateFixture(&fixture);
  return true;
}

/// Reads one body's entry of a shape file.
class BodyReader {
 public:
  BodyReader(const std::string& fileName, const PropertyList& entry, float ptmRatio)
      : sourceName(fileName), bodyEntry(entry), pixelsPerMetre(ptmRatio) {}

  std::optional<BodyDef> read() {
    const Point anchorPoint = required(bodyEntry, "anchorpoint", &PropertyList::toPoint);
    // Tested before the fixtures are read, because readFixture resets the flag for its own keys.
    if (lacksKey) return std::nullopt;
    for (const PropertyList& fixture : bodyEntry["fixtures"].items()) readFixture(fixture);
    return BodyDef{.fixtures = std::move(fixtures), .anchorPoint = anchorPoint};
  }

 private:
  void readFixture(const PropertyList& entry) {
    // Starts afresh, so that a key missing from one fixture does not drop those after it.
    lacksKey = false;
    const FixtureDef common = {.fixture = readMaterial(entry),
                               .callbackValue = entry["userdataCbValue"].toInt().value_or(0)};
    const std::string type = required(entry, "fixture_type", &PropertyList::toText);
    if (lacksKey) return;

    const b2FixtureDef& material = common.fixture;
    if (!std::ranges::all_of(std::array{material.friction, material.density, material.restitution},
                             isSoundAmount)) {
      report("a friction, density or restitution is out of range");
    } else if (type == "POLYGON") {
      // Box2D polygons are convex, so a concave outline has to come as several. Each sound one
      // becomes a FixtureDef with the same material, and a bad one drops out alone.
      for (const PropertyList& polygon : entry["polygons"].items()) add(common, readPolygon(polygon));
    } else if (type == "CIRCLE") {
      add(common, readCircle(entry["circle"]));
    } else {
      report("Unknown fixtureType");
    }
  }

  b2FixtureDef readMaterial(const PropertyList& entry) {
    const auto integer = [&](const char* key) { return required(entry, key, &PropertyList::toInt); };
    const auto amount = [&](const char* key) { return required(entry, key, &PropertyList::toFloat); };
    b2FixtureDef fixture;
    // The casts keep the low 16 bits: a mask of -1 becomes 65535, which matches every category,
    // and a group index of 65535 becomes -1.
    fixture.filter.categoryBits = static_cast<uint16>(integer("filter_categoryBits"));
    fixture.filter.maskBits = static_cast<uint16>(integer("filter_maskBits"));
    fixture.filter.groupIndex = static_cast<int16>(integer("filter_groupIndex"));
    fixture.friction = amount("friction");
    fixture.density = amount("density");
    fixture.restitution = amount("restitution");
    fixture.isSensor = integer("isSensor") != 0;
    return fixture;
  }

  std::optional<b2PolygonShape> readPolygon(const PropertyList& entry) const {
    std::vector<b2Vec2> corners;
    for (const PropertyList& item : entry.items()) {
      if (const std::optional<Point> point = item.toPoint()) corners.push_back(inMetres(*point));
    }
    // An item that is not a point was left out above, so the counts are compared. Otherwise four
    // items with one malformed could pass as a triangle.
    auto polygon = corners.size() == entry.items().size() ? makePolygon(corners) : std::nullopt;
    if (!polygon) report("a polygon is not 3 to 8 points around a convex area of a workable size");
    return polygon;
  }

  std::optional<b2CircleShape> readCircle(const PropertyList& entry) {
    b2CircleShape circle;
    circle.m_radius = required(entry, "radius", &PropertyList::toFloat) / pixelsPerMetre;
    circle.m_p = inMetres(required(entry, "position", &PropertyList::toPoint));
    if (lacksKey) return std::nullopt;
    if (circle.m_radius >= b2_linearSlop && circle.m_radius <= maxReach && inReach(circle.m_p)) return circle;
    report("a circle is not of a workable size");
    return std::nullopt;
  }

  template <typename Shape>
  void add(FixtureDef fixture, const std::optional<Shape>& shape) {
    if (!shape) return;
    fixture.shape = *shape;
    fixtures.push_back(std::move(fixture));
  }

  /// The value of a key that must be there. If it is not, the result is a stand-in and `lacksKey` is set.
  template <typename Value>
  Value required(const PropertyList& entry, const char* key,
                 std::optional<Value> (PropertyList::*convert)() const) {
    const std::optional<Value> value = (entry[key].*convert)();
    // Only the first missing key of a fixture is reported; the flag then silences the others.
    if (!value && !lacksKey) report(std::string("\"") + key + "\" is missing or malformed");
    lacksKey |= !value;
    return value.value_or(Value{});
  }

  b2Vec2 inMetres(Point pixels) const { return {pixels.x / pixelsPerMetre, pixels.y / pixelsPerMetre}; }

  void report(const std::string& cause) const {
    engine::reportFault("%s: body \"%s\": %s", sourceName.c_str(), bodyEntry.key().c_str(), cause.c_str());
  }

  const std::string& sourceName;
  const PropertyList& bodyEntry;
  float pixelsPerMetre;
  std::vector<FixtureDef> fixtures;
  bool lacksKey = false;
};

}  // namespace

ShapeCache& ShapeCache::sharedShapeCache() {
  static ShapeCache cache;
  return cache;
}

void ShapeCache::addShapesWithFile(const std::string& fileName) {
  if (const std::optional<std::string> xml = engine::assets().read(fileName)) {
    addShapesWithText(*xml, fileName);
  } else {
    engine::reportFault("%s: Shape-file not found", fileName.c_str());
  }
}

void ShapeCache::addShapesWithText(std::string_view xml, const std::string& fileName) {
  const auto report = [&](const char* cause) { engine::reportFault("%s: %s", fileName.c_str(), cause); };

  const engine::Parsed<PropertyList> parsed = PropertyList::parse(xml);
  if (!xml.empty() && !parsed.value) return report(parsed.error.c_str());
  // Past the check above, a text that is not empty has a parsed value, so the dereference is
  // reached only when there is one.
  if (xml.empty() || parsed.value->items().empty()) return report("plist file empty or not existing");
  const PropertyList& root = *parsed.value;

  const std::optional<int> format = root["metadata"]["format"].toInt();
  const std::optional<float> ratio = root["metadata"]["ptm_ratio"].toFloat();
  if (!format) return report("\"format\" is missing or malformed");
  if (!ratio || *ratio <= 0) return report("\"ptm_ratio\" is missing or not a positive number");
  ptmRatio = *ratio;
  engine::log("ptmRatio = %f", ptmRatio);
  if (*format != supportedFormat) report("Format not supported");

  for (const PropertyList& entry : root["bodies"].items()) {
    if (std::optional<BodyDef> body = BodyReader(fileName, entry, ptmRatio).read()) {
      // A body that could not be read leaves an earlier one of the same name in place. One that
      // could be read replaces it whole, without merging fixtures.
      bodyDefs.insert_or_assign(entry.key(), std::move(*body));
    }
  }
}

void ShapeCache::addFixturesToBody(b2Body& body, const std::string& name, engine::Size windowFactors) const {
  const BodyDef* definition = find(name);
  if (!definition) return;
  for (const FixtureDef& stored : definition->fixtures) {
    bool created = false;
    // A Box2D circle cannot become an ellipse, so the factors do not reach it.
    if (const auto* circle = std::get_if<b2CircleShape>(&stored.shape)) {
      created = createFixture(body, stored.fixture, *circle);
    } else if (const auto polygon = stretched(std::get<b2PolygonShape>(stored.shape), windowFactors)) {
      created = createFixture(body, stored.fixture, *polygon);
    }
    if (!created) engine::reportFault("body \"%s\": a shape is not of a workable size", name.c_str());
  }
}

std::optional<Point> ShapeCache::anchorPointForShape(const std::string& name) const {
  const BodyDef* definition = find(name);
  // Handed out as the file has it: unlike corners and circles, the anchor point is not divided by
  // the ratio.
  return definition ? std::optional(definition->anchorPoint) : std::nullopt;
}

// The pointer leads into bodyDefs: reset() ends it, and reading the same body again overwrites
// what it points to.
const BodyDef* ShapeCache::find(const std::string& name) const {
  const auto found = bodyDefs.find(name);
  if (found != bodyDefs.end()) return &found->second;
  engine::reportFault("body \"%s\" is in no shape file", name.c_str());
  return nullptr;
}

}  // namespace quillby
