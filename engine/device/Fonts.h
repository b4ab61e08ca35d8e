#pragma once

#include <memory>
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

  explicit Fonts(const Assets& assets);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  void setFaces(std::vector<Face> faces);

  /// The box of the text in design units. Text in a font that cannot be read has no size.
  Size measure(const std::string& text, const TextStyle& style);

  /// The text, centred in an image that leaves room around its box for an outline. No background suits every
  /// colour, so light text gets a dark outline and pure blue a white one.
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
