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
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
      const Rect uv{static_cast<float>(column) * third, static_cast<float>(2 - row) * third, third, third};
      graphics.drawQuad(toPixels, {slice, &texture(), vertexColour(), uv});
    }
  }
}

}  // namespace engine
