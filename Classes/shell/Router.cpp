/*
 * Keeps a table of scene factories by level number, and swaps the director's scene for a level or
 * for the title.
 */
#include "Classes/shell/Router.h"

#include <array>

#include "Classes/shell/Progress.h"
#include "Classes/shell/QuillbyTheam.h"
#include "engine/Services.h"
#include "engine/scene/Director.h"

namespace quillby {
namespace {

// Constant-initialised, so the table is ready before static initialisers in other files register
// their levels. Row 0 is spare because levels count from 1.
constinit std::array<SceneFactory, levelCount + 1> levelScenes{};

}  // namespace

bool registerLevel(int n, SceneFactory factory) noexcept {
  levelScenes[n] = factory;
  return true;
}

void ReplaceScene(int n) {
  store(setting::levelToPlay, n);
  if (isLevel(n) && levelScenes[n] != nullptr) engine::director().replaceScene(levelScenes[n]());
}

void showTitle() { engine::director().replaceScene(QuillbyTheam::scene()); }

std::shared_ptr<engine::Scene> sceneHolding(std::shared_ptr<engine::Node> screen) {
  auto scene = std::make_shared<engine::Scene>();
  scene->addChild(std::move(screen));
  return scene;
}

}  // namespace quillby
