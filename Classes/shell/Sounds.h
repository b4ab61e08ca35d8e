#pragma once

namespace quillby {

namespace sound {
inline constexpr const char* backgroundMusic = "MAIN SCREEN.mp3";
inline constexpr const char* jingle = "QUILLBY.mp3";
inline constexpr const char* play = "play button.mp3";
inline constexpr const char* tap = "tap button.mp3";
inline constexpr const char* button = "Other button.mp3";
inline constexpr const char* success = "Particle.mp3";
inline constexpr const char* failure = "wrong buzzer.mp3";
inline constexpr const char* put = "put tap_8288.mp3";
inline constexpr const char* joint = "parts joint_2830.mp3";
inline constexpr const char* jump = "level23_jump.mp3";
inline constexpr const char* grab = "level23_down.mp3";
inline constexpr const char* blockTap = "level64_tap button.mp3";
}  // namespace sound

void playEffect(const char* name);
void TapSound();
void stopAllEffects();

/// Starts the music, which then loops for as long as the game runs.
void startMusic();

/// Sets the sound switch. Off only turns the volumes down: the music plays on, unheard.
void switchSound(bool on);

}  // namespace quillby
