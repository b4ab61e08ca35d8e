/*
 * Shares one texture for each picture name, and parts learning its size from decoding its pixels.
 * Asking for a picture takes only the width and height from its file. Later startLoading gathers
 * what lacks pixels into a PictureLoader, and finishLoading hands the results to the graphics.
 */
#include "engine/device/TextureCache.h"

#include <utility>

#include "engine/data/Assets.h"
#include "engine/device/Graphics.h"
#include "engine/device/PictureLoader.h"
#include "engine/device/PngReader.h"

namespace engine {
namespace {

Size measure(const Assets& assets, const std::string& name) {
  const PngReader file(assets.path(name));
  if (!file.error().empty()) assets.reportMissing(name, file.error());
  return {static_cast<float>(file.width()) / pixelsPerUnit,
          static_cast<float>(file.height()) / pixelsPerUnit};
}

}  // namespace

TextureCache::TextureCache(const Assets& assets) : assets_(assets) {}
TextureCache::~TextureCache() = default;

std::shared_ptr<const Texture> TextureCache::picture(const std::string& name) {
  std::shared_ptr<Texture>& texture = pictures_[name];
  if (!texture) texture = std::make_shared<Texture>(measure(assets_, name));
  return texture;
}

void TextureCache::startLoading(const Graphics& graphics, Size designSize) {
  // With a design height of 640 the limit is 800: a target 768 pixels high is coarse, one of 800
  // is not.
  const bool coarse = graphics.targetSize().height < 1.25F * designSize.height;
  const bool densityChanged = std::exchange(coarse_, coarse) != coarse;

  std::vector<PictureLoader::Job> jobs;
  for (const auto& [name, texture] : pictures_) {
    const Size size = texture->size();
    const bool isBackdrop = size.width >= designSize.width && size.height >= designSize.height;
    // A backdrop that is already loaded is decoded again when the density changes, because its
    // detail depends on it.
    const bool pending = !graphics.isLoaded(*texture) || (isBackdrop && densityChanged);
    if (pending && size != Size{}) jobs.push_back({name, texture, isBackdrop && coarse});
  }
  if (!jobs.empty()) loader_ = std::make_unique<PictureLoader>(assets_, std::move(jobs));
}

void TextureCache::finishLoading(Graphics& graphics) {
  if (loader_) std::exchange(loader_, nullptr)->finish(graphics);
}

void TextureCache::dropUnused() {
  // A count of 1 is the map's own reference.
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
