#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/data/Parsed.h"

namespace engine {

/// One value of an XML property list: a dictionary, an array or a leaf. Every leaf is kept as text, whatever
/// its element, with true and false as "1" and "0".
///
/// Looking up what is not there gives an absent value, which has no items and converts to nothing, so a path
/// needs one check only: `list["metadata"]["format"].toInt()`.
class PropertyList {
 public:
  /// The root value of a document.
  static Parsed<PropertyList> parse(std::string_view xml);

  /// The root value of an asset, or nothing (after reporting it) if that is missing or malformed.
  static std::optional<PropertyList> load(const Assets& assets, const std::string& name);

  bool exists() const { return kind_ != Kind::absent; }
  bool isDictionary() const { return kind_ == Kind::dictionary; }
  bool isArray() const { return kind_ == Kind::array; }

  /// A dictionary's value for `key`; the later one if the key stands twice.
  const PropertyList& operator[](std::string_view key) const;

  /// The values of an array or a dictionary, in file order.
  const std::vector<PropertyList>& items() const { return items_; }

  /// The key that this value has in its dictionary.
  const std::string& key() const { return key_; }

  /// A leaf as it was written.
  std::optional<std::string> toText() const;

  /// A leaf as a decimal number that fits an int, without its fraction.
  std::optional<int> toInt() const;

  /// A leaf as a finite decimal number.
  std::optional<float> toFloat() const;

  /// A leaf of the form "{x,y}".
  std::optional<Point> toPoint() const;

 private:
  enum class Kind { absent, leaf, array, dictionary };
  class Reader;

  Kind kind_ = Kind::absent;
  std::string key_;
  std::string text_;
  std::vector<PropertyList> items_;
};

}  // namespace engine
