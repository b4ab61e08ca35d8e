#pragma once

#include <memory>

#include "engine/core/Geometry.h"

struct SDL_Texture;

namespace engine {

/// Something to draw with. It knows its size from the start, and gets its pixels from Graphics only when a
/// frame is really drawn, so a game that is never drawn decodes nothing.
class Texture {
 public:
  explicit Texture(Size size = {}) : size_(size) {}

  /// In design units.
  Size size() const { return size_; }

 private:
  friend class Graphics;

  Size size_;
  std::shared_ptr<SDL_Texture> pixels_;
  int generation_ = 0;
};

}  // namespace engine
