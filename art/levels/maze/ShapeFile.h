#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "art/kit/Plane.h"

namespace art {

/// A property list of solid, frictionless physics bodies, in design units from each body's centre.
class ShapeFile {
 public:
  explicit ShapeFile(float unitsPerMetre);

  /// Each polygon is convex and has 3 to 8 corners.
  void addPolygons(const char* body, const std::vector<std::vector<Point>>& polygons);
  void addCircle(const char* body, float radius);

  std::string text() const;

 private:
  pugi::xml_node addFixture(const char* body, const char* type);

  pugi::xml_document document_;
  pugi::xml_node bodies_;
};

}  // namespace art
