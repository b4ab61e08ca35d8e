#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Assets;
class Mixer;

struct AudioDef {
  /// When false no sound device is opened, and everything else behaves as usual.
  bool enabled = true;
  /// Told of each effect that is asked for.
  std::function<void(const std::string& name)> onEffect;
};

/// Music and sound effects, by asset name. No call waits for the sound device or for a decoder.
class Audio {
 public:
  Audio(const Assets& assets, AudioDef def);
  ~Audio();

  /// Plays an effect once, over whatever else is playing.
  void playEffect(const std::string& name);
  void stopAllEffects();

  /// Plays music in an endless loop, in place of the music before it.
  void playMusic(const std::string& name);

  /// The name of the music that was last asked for.
  const std::string& music() const { return music_; }

  /// Volumes run from 0 to 1, start at 1, and also apply to what is already playing.
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }

 private:
  bool isPresent(const std::string& name);

  const Assets& assets_;
  std::function<void(const std::string& name)> onEffect_;
  std::unique_ptr<Mixer> mixer_;
  std::map<std::string, bool> presence_;
  std::string music_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
