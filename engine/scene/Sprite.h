#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A picture, the size of its file.
class Sprite : public Node {
 public:
  static std::shared_ptr<Sprite> create(const std::string& picture) {
    return std::make_shared<Sprite>(picture);
  }

  explicit Sprite(const std::string& picture);

  const std::string& picture() const { return picture_; }

  /// Shows another picture in the same rectangle.
  void setPicture(const std::string& picture);

  /// Multiplies the picture's colours.
  void setTint(Colour tint) { tint_ = tint; }

 protected:
  void draw(Graphics& graphics, const Transform& toPixels) override;

  const Texture& texture() const { return *texture_; }
  Colour vertexColour() const { return {tint_.red, tint_.green, tint_.blue, opacity()}; }

 private:
  friend class RenderTexture;

  std::string picture_;
  std::shared_ptr<const Texture> texture_;
  Colour tint_;
};

/// A picture stretched to any size: its corners, a third of it each way, keep their shape.
class NineSlice final : public Sprite {
 public:
  NineSlice(const std::string& picture, Size size);

 private:
  void draw(Graphics& graphics, const Transform& toPixels) override;
};

}  // namespace engine
