#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/Image.h"
#include "engine/device/Texture.h"

namespace engine {

class Assets;
class Graphics;

/// Gets pictures from their files into their textures. Other threads decode them in thin strips while the
/// rendering thread uploads those, so no picture is ever in memory twice. That saves time as well: touching
/// fresh memory takes longer than decoding does.
class PictureLoader {
 public:
  struct Job {
    std::string name;
    std::shared_ptr<Texture> texture;
    bool halve = false;  ///< Keeps the picture at half its pixels each way.
  };

  /// Starts decoding.
  PictureLoader(const Assets& assets, std::vector<Job> jobs);

  /// Uploads until every picture is done. One that turns out to be damaged is reported and draws nothing.
  void finish(Graphics& graphics);

 private:
  struct Strip {
    const Job* job = nullptr;
    Image rows;  ///< Without any, the picture has failed.
    int top = 0;
    int pictureHeight = 0;
    bool isLast = true;
    std::string error;
  };

  void decode(const Job& job, const std::stop_token& stop);
  void put(Strip strip, const std::stop_token& stop);
  Strip take();

  const Assets& assets_;
  std::vector<Job> jobs_;
  std::atomic<std::size_t> nextJob_ = 0;

  std::mutex mutex_;
  std::condition_variable_any hasStrips_;
  std::condition_variable_any hasRoom_;
  std::deque<Strip> strips_;
  bool uploading_ = false;

  std::vector<std::jthread> decoders_;
};

}  // namespace engine
