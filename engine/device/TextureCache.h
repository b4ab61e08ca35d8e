#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/device/Texture.h"

namespace engine {

class Assets;
class Graphics;
class PictureLoader;

/// The pictures in use, each loaded once.
class TextureCache {
 public:
  explicit TextureCache(const Assets& assets);
  ~TextureCache();

  /// The picture of that name. One that cannot be read is reported, has no size and draws nothing.
  std::shared_ptr<const Texture> picture(const std::string& name);

  /// Starts decoding the pictures that `graphics` does not hold yet. Backdrops, the pictures
  /// that cover the whole design area, are most of a scene's memory: on a screen with about one pixel for
  /// each unit they are kept at that.
  void startLoading(const Graphics& graphics, Size designSize);

  /// Waits for what was started, and hands it to `graphics`.
  void finishLoading(Graphics& graphics);

  /// Lets go of the pictures that nothing else holds.
  void dropUnused();

 private:
  const Assets& assets_;
  std::map<std::string, std::shared_ptr<Texture>> pictures_;
  bool coarse_ = false;
  std::unique_ptr<PictureLoader> loader_;
};

}  // namespace engine
