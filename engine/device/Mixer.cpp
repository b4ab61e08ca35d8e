/*
 * Plays sound through SDL_mixer on a thread of its own. The public calls only wrap their arguments
 * in a command and queue it; `run` takes the commands off one by one and carries them out on a
 * `Device`, which opens the audio, keeps decoded effects and holds the current music. The device
 * lives inside `run`, so its opening, use and closing all happen on that thread.
 */
#include "engine/device/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
constexpr int simultaneousEffects = 16;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;
constexpr int forEver = -1;

// Maps 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64.
int toMixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void reportUndecodable(const std::string& file) {
  reportFault("Cannot load %s: %s", file.c_str(), Mix_GetError());
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Left to itself, ALSA prints a screenful about a missing sound card where one line of ours will do.
void silenceAlsa() {
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  if (!alsa) return;
  using SetHandler = int(decltype(ignoreAlsaError)*);
  auto* setHandler = reinterpret_cast<SetHandler*>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(ignoreAlsaError);
}

}  // namespace

class Mixer::Device {
 public:
  Device() {
    silenceAlsa();
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = started_ && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, samplesPerBuffer) == 0;
    if (open_) {
      Mix_AllocateChannels(simultaneousEffects);
    } else {
      reportFault("No sound device, so playing silently (%s).", SDL_GetError());
    }
  }

  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  ~Device() {
    // Effects and music are freed while the audio is still open, because SDL_mixer must not be
    // closed under them.
    effects_.clear();
    music_.reset();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL frees a thread's error text by itself only on the threads that it started.
    SDL_TLSCleanup();
  }

  bool isOpen() const { return open_; }

  void playEffect(const std::string& file) {
    // A file that failed keeps its empty entry, so it is reported once and not tried again.
    const auto [entry, isNew] = effects_.try_emplace(file);
    auto& effect = entry->second;
    if (isNew) {
      // Left to close the file itself, the mixer forgets to when it cannot decode it.
      const std::unique_ptr<SDL_RWops, Free> source(SDL_RWFromFile(file.c_str(), "rb"));
      if (source) effect.reset(Mix_LoadWAV_RW(source.get(), /*freesrc=*/0));
      if (!effect) reportUndecodable(file);
    }
    // With all 16 channels busy the effect is dropped.
    if (effect) Mix_PlayChannel(anyChannel, effect.get(), 0);
  }

  void playMusic(const std::string& file) {
    // The new music is loaded before the old is freed, and freeing the old stops it. If loading
    // fails, silence follows.
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), forEver) != 0) reportUndecodable(file);
  }

 private:
  struct Free {
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  bool started_ = false;
  bool open_ = false;
  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
  std::unique_ptr<Mix_Music, Free> music_;
};

// `thread_` is the last member, so the queue and its lock exist before `run` uses them and outlive
// it.
Mixer::Mixer() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

void Mixer::playEffect(const std::string& file) {
  post([file](Device& device) { device.playEffect(file); });
}

void Mixer::stopAllEffects() {
  post([](Device&) { Mix_HaltChannel(allChannels); });
}

void Mixer::playMusic(const std::string& file) {
  post([file](Device& device) { device.playMusic(file); });
}

void Mixer::setMusicVolume(float volume) {
  post([volume](Device&) { Mix_VolumeMusic(toMixerVolume(volume)); });
}

void Mixer::setEffectsVolume(float volume) {
  post([volume](Device&) { Mix_Volume(allChannels, toMixerVolume(volume)); });
}

void Mixer::post(Command command) {
  const std::lock_guard lock(mutex_);
  commands_.push(std::move(command));
  posted_.notify_one();
}

Mixer::Command Mixer::awaitCommand(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait fails only when a stop finds the queue empty, so commands already posted are still
  // carried out. The empty command then ends the loop in `run`.
  if (!posted_.wait(lock, stop, [this] { return !commands_.empty(); })) return {};
  Command command = std::move(commands_.front());
  commands_.pop();
  return command;
}

void Mixer::run(const std::stop_token& stop) {
  Device device;
  while (const Command command = awaitCommand(stop)) {
    // Commands are taken off even without a device, so the queue does not grow.
    if (device.isOpen()) command(device);
  }
}

}  // namespace engine
