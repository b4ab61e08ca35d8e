/*
 * Records each stamped sprite as a transform, rectangle, texture and colour, and prints the
 * records onto a sheet when it is next drawn. `printed_` counts those already printed, so with 5
 * stamps and 3 printed only the last two are added.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/device/Graphics.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : sheet_(size) { setSize(size); }

void RenderTexture::stamp(const Sprite& sprite) {
  stamps_.push_back({sprite.toParent(), sprite.rect(), sprite.texture_, sprite.vertexColour()});
}

void RenderTexture::clear() {
  stamps_.clear();
  sheet_ = Texture(size());
}

void RenderTexture::draw(Graphics& graphics, const Transform& toPixels) {
  if (stamps_.empty()) return;
  // Counting starts over for a sheet that is not loaded, so every stamp is printed again.
  if (!graphics.isLoaded(sheet_)) printed_ = 0;
  if (printed_ < stamps_.size()) {
    graphics.drawInto(sheet_, [&](const Transform& sheetToPixels) {
      for (const Stamp& print : std::span(stamps_).subspan(printed_)) {
        graphics.drawQuad(sheetToPixels * print.toSheet, {print.rect, print.texture.get(), print.colour});
      }
    });
    printed_ = stamps_.size();
  }
  graphics.drawQuad(toPixels, {rect(), &sheet_, {.alpha = opacity()}});
}

}  // namespace engine
