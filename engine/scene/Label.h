#pragma once

#include <memory>
#include <string>

#include "engine/device/Fonts.h"
#include "engine/device/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A text of centred lines. It is rasterised when it is first drawn, and again only after it has changed.
class Label final : public Node {
 public:
  static std::shared_ptr<Label> create(std::string text, TextStyle style) {
    return std::make_shared<Label>(std::move(text), std::move(style));
  }

  Label(std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  void setText(const std::string& text);

  const TextStyle& style() const { return style_; }
  void setFontSize(float size);

 private:
  void layOut();
  void draw(Graphics& graphics, const Transform& toPixels) override;

  std::string text_;
  TextStyle style_;
  Texture texture_;
};

}  // namespace engine
