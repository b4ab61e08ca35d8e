/*
 * Builds a property list in XML that describes bodies for a physics engine, and gives it out as
 * text. The constructor writes the head and an empty dictionary of bodies. addPolygons and
 * addCircle then add a body to it through addFixture, and append their shape to the fixture they
 * get back. The nodes are pugixml handles into document_, so they can be passed by value and still
 * change it.
 */
#include "art/levels/maze/ShapeFile.h"

#include <fmt/core.h>

#include <sstream>

namespace art {
namespace {

// A dictionary in a property list is a flat run of keys, each followed by its value, so the two
// have to be appended together. The value is returned for the caller to fill or to nest more
// entries in.
pugi::xml_node entry(pugi::xml_node dictionary, const char* key, const char* kind) {
  dictionary.append_child("key").text() = key;
  return dictionary.append_child(kind);
}

void write(pugi::xml_node leaf, Point point) {
  // Doubled braces stand for plain ones: 3 and -1.5 become {3.00,-1.50}.
  leaf.text() = fmt::format("{{{:.2f},{:.2f}}}", point.x, point.y).c_str();
}

}  // namespace

ShapeFile::ShapeFile(float unitsPerMetre) {
  pugi::xml_node list = document_.append_child("plist");
  list.append_attribute("version") = "1.0";
  const pugi::xml_node root = list.append_child("dict");
  const pugi::xml_node metadata = entry(root, "metadata", "dict");
  entry(metadata, "format", "integer").text() = 1;
  // The ratio is only recorded. Corners and radii are written in the caller's units and not
  // divided by it.
  entry(metadata, "ptm_ratio", "real").text() = unitsPerMetre;
  bodies_ = entry(root, "bodies", "dict");
}

// The polygons share one body and one fixture. Another call starts a new body, so the outlines of
// one body have to come together.
void ShapeFile::addPolygons(const char* body, const std::vector<std::vector<Point>>& polygons) {
  pugi::xml_node list = entry(addFixture(body, "POLYGON"), "polygons", "array");
  for (const std::vector<Point>& polygon : polygons) {
    pugi::xml_node corners = list.append_child("array");
    for (const Point corner : polygon) write(corners.append_child("string"), corner);
  }
}

void ShapeFile::addCircle(const char* body, float radius) {
  const pugi::xml_node circle = entry(addFixture(body, "CIRCLE"), "circle", "dict");
  entry(circle, "radius", "real").text() = radius;
  // The circle is centred on the origin of its body.
  write(entry(circle, "position", "string"), {0, 0});
}

std::string ShapeFile::text() const {
  std::ostringstream stream;
  document_.save(stream);
  return stream.str();
}

// Returns the fixture with its common entries but no shape yet; the caller must add the one that
// fits the type.
pugi::xml_node ShapeFile::addFixture(const char* body, const char* type) {
  const pugi::xml_node definition = entry(bodies_, body, "dict");
  write(entry(definition, "anchorpoint", "string"), {0.5F, 0.5F});
  const pugi::xml_node fixture = entry(definition, "fixtures", "array").append_child("dict");
  entry(fixture, "density", "real").text() = 1;
  // Without friction or bounce, a body slides along another instead of sticking or springing back.
  entry(fixture, "friction", "real").text() = 0;
  entry(fixture, "restitution", "real").text() = 0;
  entry(fixture, "filter_categoryBits", "integer").text() = 1;
  // With its 16 bits set, the mask shuts out no category.
  entry(fixture, "filter_maskBits", "integer").text() = 0xFFFF;
  entry(fixture, "filter_groupIndex", "integer").text() = 0;
  entry(fixture, "isSensor", "integer").text() = 0;
  entry(fixture, "fixture_type", "string").text() = type;
  return fixture;
}

}  // namespace art
