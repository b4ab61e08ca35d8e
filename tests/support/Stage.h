#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "tools/Driver.h"

namespace support {

/// The engine with no game on it: one empty layer in a frame of one pixel for each unit.
class Stage {
 public:
  static constexpr int side = 200;

  explicit Stage(const std::string& assetsFolder = quillby::builtAssetsFolder());

  template <class Kind>
  Kind& add(std::shared_ptr<Kind> node, engine::Point at = {}, int z = 0) {
    node->setPosition(at);
    return layer->addChild(std::move(node), z);
  }

  void wait(engine::Seconds duration);
  void touch(engine::TouchPhase phase, engine::ScreenPoint at, int finger = 0);
  void tap(engine::ScreenPoint at);

  /// Draws the frame and reads it, four bytes a pixel.
  std::vector<std::uint8_t> frame();

  /// Draws the frame and reads the pixel at a point, y up.
  engine::Colour colourAt(int x, int y);

  std::vector<std::string> missing;
  engine::Engine engine;
  std::shared_ptr<engine::Layer> layer;
};

}  // namespace support
