// The ways from one screen to another.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace quillby {

inline constexpr int levelCount = 100;

constexpr bool isLevel(int n) { return n >= 1 && n <= levelCount; }

using SceneFactory = std::shared_ptr<engine::Scene> (*)();

/// Fills level n's row of the router's table. Each level does so for itself when the library is loaded.
bool registerLevel(int n, SceneFactory factory) noexcept;

/// Stores n as the level that Play starts and, if there is such a level, shows it.
void ReplaceScene(int n);

void showTitle();

/// A new scene that holds `screen`.
std::shared_ptr<engine::Scene> sceneHolding(std::shared_ptr<engine::Node> screen);

}  // namespace quillby
