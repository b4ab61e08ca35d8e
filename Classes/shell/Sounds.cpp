/*
 * Passes sound calls on to the engine's audio service. The sound switch works through the volumes,
 * and the global music holds its state as 1 or 0 for screens to read.
 */
#include "Classes/shell/Sounds.h"

#include "Classes/shell/Globals.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/device/Audio.h"

namespace quillby {
namespace {

constexpr float musicVolume = 0.3F;

}  // namespace

using engine::audio;

void playEffect(const char* name) { audio().playEffect(name); }
void TapSound() { playEffect(sound::tap); }
void stopAllEffects() { audio().stopAllEffects(); }

void startMusic() {
  audio().setMusicVolume(musicVolume);
  audio().playMusic(sound::backgroundMusic);
}

void switchSound(bool on) {
  // Logs music before it is updated below, so the number shown is the previous state.
  engine::log(on ? " Music ON :%d " : " Music OFF :%d ", music);
  audio().setMusicVolume(on ? musicVolume : 0);
  audio().setEffectsVolume(on ? 1 : 0);
  music = on ? 1 : 0;
}

}  // namespace quillby
