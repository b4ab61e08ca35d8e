#pragma once

#include <box2d/box2d.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace quillby {

/// One fixture of a body in a shape file, in metres.
struct FixtureDef {
  b2FixtureDef fixture;  ///< All but the shape, which it could only point to.
  std::variant<b2PolygonShape, b2CircleShape> shape;
  int callbackValue = 0;
};

/// One named body of a shape file.
struct BodyDef {
  std::vector<FixtureDef> fixtures;
  engine::Point anchorPoint;
};

/// Reads physics shapes from property lists, keeps them by name and puts them on Box2D bodies.
///
/// Box2D aborts on a shape that it cannot work with, so whatever is missing or unsound is reported and
/// skipped here: a polygon, a fixture, a body or the whole file, whichever is the least.
class ShapeCache {
 public:
  /// The cache that the whole game shares.
  static ShapeCache& sharedShapeCache();

  /// Adds the bodies of a shape file, in place of any earlier ones of the same names.
  void addShapesWithFile(const std::string& fileName);

  /// As `addShapesWithFile`, given the file's content. The name is for reports.
  void addShapesWithText(std::string_view xml, const std::string& fileName);

  /// Gives `body` the fixtures of the named one. Polygons, but not circles, are stretched by the factors from
  /// the design size to the window's.
  void addFixturesToBody(b2Body& body, const std::string& name, engine::Size windowFactors = {1, 1}) const;

  /// The named body's anchor point, if there is such a body.
  std::optional<engine::Point> anchorPointForShape(const std::string& name) const;

  /// Forgets every body.
  void reset() { bodyDefs.clear(); }

 private:
  const BodyDef* find(const std::string& name) const;

  std::map<std::string, BodyDef> bodyDefs;
  float ptmRatio = 0;  ///< The pixels per metre of the last file read.
};

}  // namespace quillby
