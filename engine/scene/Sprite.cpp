/*
 * Draws a picture as one quad over the node's rectangle, or as nine slices where it has to stretch
 * without distorting its corners. The constructor takes the node's size from the texture, and a
 * later change of picture leaves that size alone. Both ways of drawing colour the vertices with
 * the tint and the node's opacity.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/Services.h"
#include "engine/device/Graphics.h"
#include "engine/device/TextureCache.h"

namespace engine {
namespace {

/// Where the three slices of one axis begin and end.
std::array<float, 4> cuts(float length, float pictureLength) {
  // A picture 30 wide stretched to 100 is cut at 0, 10, 90 and 100. At a length of 12 the corners
  // shrink to 6 each and the middle is empty, so the cuts do not cross.
  const float corner = std::min(pictureLength / 3, length / 2);
  return {0, corner, length - corner, length};
}

}  // namespace

Sprite::Sprite(const std::string& picture) {
  setPicture(picture);
  setSize(texture_->size());
}

void Sprite::setPicture(const std::string& picture) {
  texture_ = textureCache().picture(picture);
  picture_ = picture;
}

void Sprite::draw(Graphics& graphics, const Transform& toPixels) {
  if (opacity() > 0) graphics.drawQuad(toPixels, {rect(), texture_.get(), vertexColour()});
}

NineSlice::NineSlice(const std::string& picture, Size size) : Sprite(picture) { setSize(size); }

void NineSlice::draw(Graphics& graphics, const Transform& toPixels) {
  constexpr float third = 1.0F / 3;
  const auto x = cuts(size().width, texture().size().width);
  const auto y = cuts(size().height, texture().size().height);
  // On whole pixels: the software renderer rounds each slice by itself, which would open cracks between them.
  const auto corner = [&](int column, int row) {
    const Point pixel = toPixels.apply({x[column], y[row]});
    // Rows count upwards but v runs downwards: row 0, the bottom edge, has v = 1.
    const Point uv{static_cast<float>(column) * third, static_cast<float>(3 - row) * third};
    return Vertex{{std::round(pixel.x), std::round(pixel.y)}, vertexColour(), uv};
  };
  static constexpr std::array indices{0, 1, 2, 0, 2, 3};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const std::array slice{corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row),
                             corner(column, row)};
      // The corners are already in pixels, so `toPixels` must not be applied again.
      graphics.draw({}, {slice, indices, &texture()});
    }
  }
}

}  // namespace engine
