/*
 * Passes requests for sound by asset name on to a mixer, once a file of that name has been found.
 * Without a mixer, the music's name and the volumes are still kept and missing files still
 * reported.
 */
#include "engine/device/Audio.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/data/Assets.h"
#include "engine/device/Mixer.h"

namespace engine {

Audio::Audio(const Assets& assets, AudioDef def)
    : assets_(assets),
      onEffect_(std::move(def.onEffect)),
      mixer_(def.enabled ? std::make_unique<Mixer>() : nullptr) {}

// Stands here because the unique_ptr can delete a Mixer only where its type is complete.
Audio::~Audio() = default;

void Audio::playEffect(const std::string& name) {
  if (onEffect_) onEffect_(name);
  // The file is looked for first, so that a missing one is reported even with sound disabled.
  if (isPresent(name) && mixer_) mixer_->playEffect(assets_.path(name));
}

void Audio::stopAllEffects() {
  if (mixer_) mixer_->stopAllEffects();
}

void Audio::playMusic(const std::string& name) {
  music_ = name;
  if (isPresent(name) && mixer_) mixer_->playMusic(assets_.path(name));
}

void Audio::setMusicVolume(float volume) {
  // Clamped before it is stored, so the getter gives the volume in force.
  musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
  if (mixer_) mixer_->setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
  if (mixer_) mixer_->setEffectsVolume(effectsVolume_);
}

// The answer is remembered, so that a missing sound is reported once and not at every tap.
bool Audio::isPresent(const std::string& name) {
  const auto [entry, isNew] = presence_.try_emplace(name, false);
  if (isNew) {
    const std::ifstream file(assets_.path(name));
    entry->second = file.is_open();
    if (!entry->second) assets_.reportMissing(name, std::strerror(errno));
  }
  return entry->second;
}

}  // namespace engine
