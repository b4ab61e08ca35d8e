#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/device/Image.h"

namespace engine {

class Assets;

struct TextStyle {
  std::string font;
  float size = 24;
  Colour colour;
};

/// Measures and rasterises text. Lines are centred on each other.
class Fonts {
 public:
  /// The file that stands in for a font name. The row without a name serves all other names.
  struct Face {
    std::string name;
    std::string file;
  };

  /// The colour of the outline around text of a colour, if it has one.
  using OutlineRule = std::function<std::optional<Colour>(Colour text)>;

  explicit Fonts(const Assets& assets);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  void setFaces(std::vector<Face> faces);
  /// Text has no outline until it is given a rule.
  void setOutlines(OutlineRule rule);

  /// The box of the text in design units. Text in a font that cannot be read has no size.
  Size measure(const std::string& text, const TextStyle& style);

  /// The text, centred in an image that leaves room around its box for an outline, which it gets where the
  /// rule gives its colour one.
  Image rasterise(const std::string& text, const TextStyle& style);

  /// How far the image of a text reaches beyond its box on each side, in design units.
  static float margin(const TextStyle& style);

  /// Closes the sizes that have not been used since the last call, and their glyphs with them.
  void dropUnused();

  /// How many texts have been rasterised so far.
  int rasterisedCount() const { return rasterisedCount_; }

 private:
  class Library;
  std::unique_ptr<Library> library_;
  int rasterisedCount_ = 0;
};

}  // namespace engine
