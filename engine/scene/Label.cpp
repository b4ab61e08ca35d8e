/*
 * Keeps a text, its style and its texture in step: a change of text or font size measures the text
 * and replaces the texture, which the next draw then fills.
 */
#include "engine/scene/Label.h"

#include "engine/Services.h"
#include "engine/device/Graphics.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
  layOut();
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setFontSize(float size) {
  if (size == style_.size) return;
  style_.size = size;
  layOut();
}

void Label::layOut() {
  setSize(fonts().measure(text_, style_));
  const float margins = 2 * Fonts::margin(style_);
  // The texture is larger than the node: a text 100 wide with a margin of 4 gets 108, and `draw`
  // centres that on the node.
  texture_ = Texture({size().width + margins, size().height + margins});
}

void Label::draw(Graphics& graphics, const Transform& toPixels) {
  if (!graphics.isLoaded(texture_)) graphics.load(texture_, fonts().rasterise(text_, style_));
  graphics.drawQuad(toPixels,
                    {Rect::around(size().centre(), texture_.size()), &texture_, {.alpha = opacity()}});
}

}  // namespace engine
