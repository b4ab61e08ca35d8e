#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Graphics.h"

namespace engine {

/// Gathers regions of one picture and draws them in a single call. It keeps its memory from frame to frame.
class QuadBatch {
 public:
  QuadBatch(const std::string& picture, std::size_t capacity);

  /// Adds `region` (in fractions of the picture, from its top left), centred on the origin of `transform`.
  void add(const Transform& transform, Size size, Rect region, Colour colour);

  /// Draws what was added, and empties the batch.
  void flush(Graphics& graphics, const Transform& toPixels);

 private:
  std::shared_ptr<const Texture> texture_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
