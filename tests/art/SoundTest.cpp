// The sounds as a player hears them: decoded and mixed by the library that plays them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <latch>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "tests/support/Scratch.h"

namespace {

constexpr int sampleRate = 44100;

using Samples = std::span<const float>;

double seconds(Samples sound) { return static_cast<double>(sound.size()) / sampleRate; }

// The projection compares magnitudes but the maximum returned is the sample itself, sign included,
// hence the outer call. For -0.5 and 0.3 it finds -0.5 and gives 0.5. The sound must not be empty.
float peak(Samples sound) {
  return std::abs(std::ranges::max(sound, {}, [](float x) { return std::abs(x); }));
}

/// The root mean square, in decibels below full scale.
double loudness(Samples sound) {
  // Ten times the logarithm of the mean square equals twenty times that of its root. A steady 0.1
  // gives 0.01 and so -20 dB. Pure silence gives minus infinity, which fails any lower bound.
  return 10 * std::log10(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) /
                         static_cast<double>(sound.size()));
}

/// How sharply the wave bends at each sample. A click is a sharp bend.
std::vector<float> bends(Samples sound) {
  std::vector<float> result;
  // This is the second difference: a straight slope gives 0, while a jump such as 0, 0, 1 gives 1.
  // The result is two samples shorter than the sound.
  for (std::size_t i = 2; i < sound.size(); ++i) result.push_back(sound[i] - 2 * sound[i - 1] + sound[i - 2]);
  return result;
}

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    // The last 0 allows the device no change of format, so the mixer converts everything to mono
    // floats at this rate. The casts to float below depend on that.
    ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Set while the test object is built, hence before SetUp opens the device.
  support::ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};

  static std::vector<float> decode(const std::string& name) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV((QUILLBY_ASSETS "/" + name).c_str()), Mix_FreeChunk);
    // An empty result fails the length check of the caller before it looks at any sample.
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    // The length is in bytes. The samples are copied out before the chunk is freed.
    return {samples, samples + chunk->alen / sizeof(float)};
  }

  /// The first `count` samples that reach the device when the music loops, starting `from` seconds in.
  static std::vector<float> recordLooping(const std::string& name, double from, std::size_t count) {
    struct Recorder {
      std::size_t wanted;
      std::vector<float> samples;
      std::latch full{1};
    } recorder{count};
    const auto record = [](void* data, Uint8* stream, int bytes) {
      // Runs on SDL's audio thread. Once enough samples are in, it leaves the vector alone, and
      // the latch hands the vector to the waiting test, so no lock is needed.
      auto& [wanted, samples, full] = *static_cast<Recorder*>(data);
      if (samples.size() >= wanted) return;
      std::copy_n(reinterpret_cast<const float*>(stream), bytes / sizeof(float), std::back_inserter(samples));
      if (samples.size() >= wanted) full.count_down();
    };

    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(
        Mix_LoadMUS((QUILLBY_ASSETS "/" + name).c_str()), Mix_FreeMusic);
    if (Mix_FadeInMusicPos(music.get(), -1, 0, from) != 0) return {};
    Mix_SetPostMix(record, &recorder);
    recorder.full.wait();
    // The recorder lives on this stack, so the callback has to go before the function returns.
    Mix_SetPostMix(nullptr, nullptr);
    // Sound arrives in whole blocks, so the last one usually overshoots the count.
    recorder.samples.resize(count);
    return recorder.samples;
  }
};

TEST_F(SoundTest, EffectsAreShortSoftPromptAndFreeOfClicks) {
  const std::pair<const char*, double> longest[] = {
      {"QUILLBY.mp3", 1.7},          {"tap button.mp3", 0.2},   {"Other button.mp3", 0.4},
      {"play button.mp3", 2},        {"Particle.mp3", 2},       {"wrong buzzer.mp3", 1},
      {"level23_down.mp3", 0.5},     {"level23_jump.mp3", 0.5}, {"level64_tap button.mp3", 0.2},
      {"parts joint_2830.mp3", 0.6}, {"put tap_8288.mp3", 0.2}};
  // 44 samples, rounded down from 44.1.
  constexpr std::size_t millisecond = sampleRate / 1000;
  for (const auto& [name, limit] : longest) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = decode(name);
    const Samples sound = samples;
    ASSERT_GT(seconds(sound), 0.05);
    EXPECT_LT(seconds(sound), limit);
    EXPECT_LT(peak(sound), 0.6) << "leaves no room for the music";
    EXPECT_NEAR(loudness(sound), -19, 5);
    EXPECT_GT(peak(sound.first(25 * millisecond)), 0.03) << "lags behind the finger";
    EXPECT_LT(std::abs(sound.front()), 0.01);
    EXPECT_LT(peak(sound.last(millisecond)), 0.01);
  }
}

TEST_F(SoundTest, MusicLoopsWithoutAGapOrAClick) {
  const std::vector<float> music = decode("MAIN SCREEN.mp3");
  ASSERT_GT(seconds(music), 20);
  EXPECT_LT(peak(music), 0.8);
  EXPECT_NEAR(loudness(music), -17, 3);

  // A tenth of a second to each side of the seam, leaving out the abrupt start of the recording.
  const std::vector<float> recording =
      recordLooping("MAIN SCREEN.mp3", seconds(music) - 0.3, sampleRate * 4 / 10);
  ASSERT_FALSE(recording.empty()) << Mix_GetError();
  // The recording starts 0.3 s before the end and lasts 0.4 s. Its last 0.2 s therefore have the
  // seam in the middle, 0.1 s from each end.
  const Samples seam = Samples(recording).last(sampleRate / 5);
  // Slices of 220 samples, about 5 ms, are short enough that a brief gap cannot hide in the
  // average of louder sound around it.
  constexpr std::size_t slice = sampleRate / 200;
  for (std::size_t at = 0; at + slice <= seam.size(); at += slice) {
    EXPECT_GT(loudness(seam.subspan(at, slice)), -50) << "a gap at sample " << at;
  }
  // The music's own sharpest bend is the yardstick, since a fixed limit would depend on the tune.
  EXPECT_LT(peak(bends(seam)), 1.2 * peak(bends(music))) << "a click";
}

}  // namespace
