/*
 * Collects quads as shared vertices and indices, then submits them with one texture and starts
 * afresh. The capacity only reserves memory and does not limit how many quads may be added.
 */
#include "engine/effects/QuadBatch.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/device/TextureCache.h"

namespace engine {

QuadBatch::QuadBatch(const std::string& picture, std::size_t capacity)
    : texture_(textureCache().picture(picture)) {
  vertices_.reserve(4 * capacity);
  indices_.reserve(6 * capacity);
}

void QuadBatch::add(const Transform& transform, Size size, Rect region, Colour colour) {
  // Taken before the vertices are pushed, as the new indices count from it.
  const auto first = static_cast<int>(vertices_.size());
  const auto [x, y] = size.centre();
  // Rounding can carry a region a hair past the picture's edge, and then the whole batch would be refused.
  const float right = std::min(region.maxX(), 1.0F);
  const float bottom = std::min(region.maxY(), 1.0F);
  // Up is positive y here while region y runs downwards, so the upper corners take region.y.
  vertices_.push_back({transform.apply({-x, y}), colour, {region.x, region.y}});
  vertices_.push_back({transform.apply({x, y}), colour, {right, region.y}});
  vertices_.push_back({transform.apply({x, -y}), colour, {right, bottom}});
  vertices_.push_back({transform.apply({-x, -y}), colour, {region.x, bottom}});
  // Two triangles share the diagonal: for the second quad they are 4, 5, 6 and 4, 6, 7.
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void QuadBatch::flush(Graphics& graphics, const Transform& toPixels) {
  if (!vertices_.empty()) graphics.draw(toPixels, {vertices_, indices_, texture_.get()});
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
