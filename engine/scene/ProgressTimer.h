#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that is uncovered like a clock face, clockwise from twelve.
class ProgressTimer final : public Sprite {
 public:
  using Sprite::Sprite;

  float percentage() const { return percentage_; }

  /// Runs an action that uncovers the picture up to `target` per cent.
  void progressTo(Seconds duration, float target);

 private:
  void draw(Graphics& graphics, const Transform& toPixels) override;

  float percentage_ = 0;
};

}  // namespace engine
