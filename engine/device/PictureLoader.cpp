/*
 * Decodes pictures on up to three threads and uploads them on the thread that calls `finish`. The
 * two sides meet in one queue: `decode` cuts a picture into strips and `put` adds them, while
 * `take` removes them in the same order. Strips of different pictures may mix, but a single thread
 * decodes each picture, so its own strips arrive from the top down.
 */
#include "engine/device/PictureLoader.h"

#include <SDL.h>

#include <algorithm>

#include "engine/data/Assets.h"
#include "engine/device/Graphics.h"
#include "engine/device/PngReader.h"

namespace engine {
namespace {

constexpr int pixelsPerStrip = 60'000;
constexpr std::size_t mostStripsWaiting = 12;

// The one thread that uploads cannot keep up with more.
constexpr std::size_t mostDecoders = 3;

// Rounds up, so 5 becomes 3 and a side of 1 stays 1.
int halved(int pixels) { return (pixels + 1) / 2; }

}  // namespace

PictureLoader::PictureLoader(const Assets& assets, std::vector<Job> jobs)
    : assets_(assets), jobs_(std::move(jobs)) {
  // The largest picture decides how long this takes, so it goes first.
  std::ranges::sort(jobs_, std::greater{},
                    [](const Job& job) { return job.texture->size().width * job.texture->size().height; });
  while (decoders_.size() < std::min(jobs_.size(), mostDecoders)) {
    decoders_.emplace_back([this](const std::stop_token& stop) {
      // The atomic step gives each job to one thread only.
      for (std::size_t job = nextJob_++; job < jobs_.size(); job = nextJob_++) decode(jobs_[job], stop);
    });
  }
}

void PictureLoader::decode(const Job& job, const std::stop_token& stop) {
  PngReader file(assets_.path(job.name));
  const auto kept = [&](int pixels) { return job.halve ? halved(pixels) : pixels; };
  // An even number, so that halving never has to blend across two strips.
  const int rowsPerStrip = 2 * std::max(1, pixelsPerStrip / std::max(file.width(), 1) / 2);

  // A picture 1000 wide and 150 high goes out as strips of 60, 60 and 30 rows; halved, they start
  // at rows 0, 30 and 60.
  for (int top = 0; !stop.stop_requested(); top += rowsPerStrip) {
    Image rows = file.readRows(std::min(rowsPerStrip, file.height() - top));
    if (rows && job.halve) rows = resized(*rows, halved(rows->w), halved(rows->h));
    const bool isLast = !rows || top + rowsPerStrip >= file.height();
    put({&job, std::move(rows), kept(top), kept(file.height()), isLast, file.error()}, stop);
    if (isLast) return;
  }
}

void PictureLoader::put(Strip strip, const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // Until uploading begins the decoders run ahead freely: the window may still be opening.
  hasRoom_.wait(lock, stop, [this] { return !uploading_ || strips_.size() < mostStripsWaiting; });
  // A stop ends the wait as well, and the strip then goes in above the limit, so no decoder is
  // left hanging.
  strips_.push_back(std::move(strip));
  hasStrips_.notify_one();
}

PictureLoader::Strip PictureLoader::take() {
  std::unique_lock lock(mutex_);
  hasStrips_.wait(lock, [this] { return !strips_.empty(); });
  Strip strip = std::move(strips_.front());
  strips_.pop_front();
  hasRoom_.notify_one();
  return strip;
}

void PictureLoader::finish(Graphics& graphics) {
  {
    const std::lock_guard lock(mutex_);
    uploading_ = true;
  }
  graphics.releaseDroppedTextures();
  for (std::size_t picturesLeft = jobs_.size(); picturesLeft > 0;) {
    const Strip strip = take();
    Texture& texture = *strip.job->texture;
    if (strip.rows) {
      graphics.loadRows(texture, strip.rows, strip.top, strip.pictureHeight);
    } else {
      assets_.reportMissing(strip.job->name, strip.error);
      graphics.load(texture, nullptr);
    }
    // A failed picture sends its empty strip as the last one, so the count still reaches zero.
    if (strip.isLast) --picturesLeft;
  }
}

}  // namespace engine
