#pragma once

#include <memory>
#include <vector>

#include "engine/device/Texture.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A transparent sheet that keeps the prints of the sprites stamped on it.
class RenderTexture final : public Node {
 public:
  explicit RenderTexture(Size size);

  /// Prints `sprite` as it stands now, taking its parent's space for the sheet's own.
  void stamp(const Sprite& sprite);

  void clear();

 private:
  struct Stamp {
    Transform toSheet;
    Rect rect;
    std::shared_ptr<const Texture> texture;
    Colour colour;
  };

  void draw(Graphics& graphics, const Transform& toPixels) override;

  Texture sheet_;
  std::vector<Stamp> stamps_;  ///< All of them, so that the sheet survives the loss of the drawing surface.
  std::size_t printed_ = 0;
};

}  // namespace engine
