/*
 * Sets up a silent, seeded engine with one layer for tests that need no game. Nodes go on the
 * layer, time moves only by stepped frames, and results are read from the drawn pixels.
 */
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

#include "engine/device/Fonts.h"

namespace support {

using namespace engine;

Stage::Stage(const std::string& assetsFolder)
    : engine({.assetsFolder = assetsFolder,
              .sound = false,
              .random = Random::seeded(1),
              .onMissingAsset = [this](const std::string& name) { missing.push_back(name); }}) {
  engine.setFrameSize({side, side});
  fonts().setFaces({{.file = "Fredoka-Medium.ttf"}});
  layer = std::make_shared<Layer>();
  director().runningScene().addChild(layer);
}

void Stage::wait(Seconds duration) {
  // Rounds to whole frames: 0.5 seconds gives 30, and less than half a frame gives none.
  for (auto frames = std::lround(duration * 60); frames > 0; --frames) engine.update(1.0 / 60);
}

void Stage::touch(TouchPhase phase, ScreenPoint at, int finger) {
  engine.touch(phase, finger, director().toPixels(at));
}

void Stage::tap(ScreenPoint at) {
  touch(TouchPhase::began, at);
  touch(TouchPhase::ended, at);
}

std::vector<std::uint8_t> Stage::frame() {
  std::vector<std::uint8_t> rgba(std::size_t{4} * side * side);
  EXPECT_TRUE(engine.draw() && engine.readPixels(rgba));
  return rgba;
}

Colour Stage::colourAt(int x, int y) {
  const std::vector<std::uint8_t> rgba = frame();
  // Rows run from the top while y runs up, so y = 0 is row 199 and the pixel at (10, 0) starts at
  // byte 159240.
  const std::size_t at = std::size_t{4} * ((side - 1 - y) * side + x);
  return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

}  // namespace support
