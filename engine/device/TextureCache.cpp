#include "engine/device/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/device/Graphics.h"

namespace engine {
namespace {

constexpr std::uint32_t largestSide = 8192;

/// Reads a picture's size in design units from the first bytes of its PNG file.
Size measure(const Assets& assets, const std::string& name) {
  static constexpr std::string_view signature("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  std::array<char, signature.size() + 8> header{};
  std::ifstream file(assets.path(name), std::ios::binary);
  if (!file) {
    assets.reportMissing(name, std::strerror(errno));
    return {};
  }
  file.read(header.data(), header.size());

  std::array<std::uint32_t, 2> sides{};
  std::memcpy(sides.data(), &header[signature.size()], sizeof sides);
  const std::uint32_t width = SDL_SwapBE32(sides[0]);
  const std::uint32_t height = SDL_SwapBE32(sides[1]);
  if (!file || std::string_view(header.data(), signature.size()) != signature ||
      std::min(width, height) == 0 || std::max(width, height) > largestSide) {
    assets.reportMissing(name, "not a PNG picture of a usable size");
    return {};
  }
  return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

}  // namespace

TextureCache::TextureCache(const Assets& assets) : assets_(assets) { IMG_Init(IMG_INIT_PNG); }

std::shared_ptr<const Texture> TextureCache::picture(const std::string& name) {
  std::shared_ptr<Texture>& texture = pictures_[name];
  if (!texture) texture = std::make_shared<Texture>(measure(assets_, name));
  return texture;
}

void TextureCache::startLoading(const Graphics& graphics, Size designSize) {
  const bool coarse = graphics.targetSize().height < 1.25F * designSize.height;
  const bool densityChanged = std::exchange(coarse_, coarse) != coarse;

  std::vector<Job> jobs;
  for (const auto& [name, texture] : pictures_) {
    const Size size = texture->size();
    const bool isBackdrop = size.width >= designSize.width && size.height >= designSize.height;
    const bool pending = !graphics.isLoaded(*texture) || (isBackdrop && densityChanged);
    if (pending && size != Size{}) jobs.push_back({name, texture, isBackdrop && coarse});
  }
  if (!jobs.empty()) decoding_ = std::async(std::launch::async, &TextureCache::decode, this, std::move(jobs));
}

std::vector<TextureCache::Job> TextureCache::decode(std::vector<Job> jobs) const {
  // The largest picture decides how long this takes, so it goes first.
  std::ranges::sort(jobs, std::greater{},
                    [](const Job& job) { return job.texture->size().width * job.texture->size().height; });
  const auto decodeOne = [this](Job& job) {
    job.image.reset(IMG_Load(assets_.path(job.name).c_str()));
    if (job.image && job.halve) job.image = resized(*job.image, job.image->w / 2, job.image->h / 2);
    if (job.image) return;
    job.error = IMG_GetError();
    SDL_TLSCleanup();  // SDL frees a thread's error text by itself only on the threads that it started.
  };

  // A backdrop is briefly in memory at its full size, so nothing else is decoded beside it.
  std::atomic<std::size_t> next = 0;
  while (next < jobs.size() && jobs[next].halve) decodeOne(jobs[next++]);

  const auto work = [&] {
    for (std::size_t index = next++; index < jobs.size(); index = next++) decodeOne(jobs[index]);
  };
  std::vector<std::jthread> workers;
  const std::size_t threads = std::min<std::size_t>(jobs.size(), std::thread::hardware_concurrency());
  while (workers.size() + 1 < threads) workers.emplace_back(work);
  work();
  workers.clear();
  return jobs;
}

void TextureCache::finishLoading(Graphics& graphics) {
  if (!decoding_.valid()) return;
  graphics.releaseDroppedTextures();
  for (Job& job : decoding_.get()) {
    if (!job.image) assets_.reportMissing(job.name, job.error);
    graphics.load(*job.texture, job.image);
    job.image.reset();
  }
}

void TextureCache::dropUnused() {
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
