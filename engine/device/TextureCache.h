#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/device/Texture.h"

namespace engine {

class Assets;
class Graphics;

/// The pictures in use, each loaded once.
class TextureCache {
 public:
  explicit TextureCache(const Assets& assets);

  /// The picture of that name. One that cannot be read is reported, has no size and draws nothing.
  std::shared_ptr<const Texture> picture(const std::string& name);

  /// Decodes, on all cores, the pictures that `graphics` does not hold yet.
  /// Backdrops, the pictures that cover the whole design area, are most of a scene's memory. On a screen with
  /// about one pixel for each unit they are kept at that.
  void loadPending(Graphics& graphics, Size designSize);

  /// Lets go of the pictures that nothing else holds.
  void dropUnused();

 private:
  const Assets& assets_;
  std::map<std::string, std::shared_ptr<Texture>> pictures_;
  bool coarse_ = false;
};

}  // namespace engine
