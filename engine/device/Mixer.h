#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <thread>

namespace engine {

/// The sound device, worked from a thread of its own because opening it and decoding both outlast a frame.
/// Calls are carried out in order. Without a device they do nothing.
///
/// SDL cannot start two subsystems at once, so a host opens its window before it makes a mixer.
class Mixer {
 public:
  Mixer();

  void playEffect(const std::string& file);
  void stopAllEffects();
  void playMusic(const std::string& file);
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);

 private:
  class Device;
  using Command = std::function<void(Device&)>;

  void post(Command command);
  Command awaitCommand(const std::stop_token& stop);
  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::queue<Command> commands_;
  std::jthread thread_;
};

}  // namespace engine
