#include "engine/effects/QuadBatch.h"

#include "engine/Services.h"
#include "engine/device/TextureCache.h"

namespace engine {

QuadBatch::QuadBatch(const std::string& picture, std::size_t capacity)
    : texture_(textureCache().picture(picture)) {
  vertices_.reserve(4 * capacity);
  indices_.reserve(6 * capacity);
}

void QuadBatch::add(const Transform& transform, Size size, Rect region, Colour colour) {
  const auto first = static_cast<int>(vertices_.size());
  const auto [x, y] = size.centre();
  vertices_.push_back({transform.apply({-x, y}), colour, {region.x, region.y}});
  vertices_.push_back({transform.apply({x, y}), colour, {region.maxX(), region.y}});
  vertices_.push_back({transform.apply({x, -y}), colour, {region.maxX(), region.maxY()}});
  vertices_.push_back({transform.apply({-x, -y}), colour, {region.x, region.maxY()}});
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void QuadBatch::flush(Graphics& graphics, const Transform& toPixels) {
  if (!vertices_.empty()) graphics.draw(toPixels, {vertices_, indices_, texture_.get()});
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
