/*
 * Plays small generated WAV files through Audio and inspects the samples that SDL would have sent
 * to a device. The disk driver writes them to a file in the scratch folder, which the tests read
 * again until the expected run of equal samples appears. Steady levels make volume and mixing
 * plain arithmetic. Other tests look at the reported faults, the effects announced and the missing
 * files.
 */
#include "engine/device/Audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/data/Assets.h"
#include "tests/support/Eventually.h"
#include "tests/support/Scratch.h"

namespace engine {
namespace {

using support::eventually;
using support::ScopedVariable;
using testing::ElementsAre;
using testing::HasSubstr;
using Samples = std::vector<std::int16_t>;

template <typename... Numbers>
std::string bytesOf(Numbers... numbers) {
  // Joins the numbers' raw bytes in the order given. The type sets the width: an int adds four
  // bytes and an int16_t two. WAV wants the low byte first, as a little-endian machine stores it.
  return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// A 16-bit stereo WAV file at 44.1 kHz, whose every sample is `level`.
std::string steadySound(std::int16_t level, int samples) {
  // `samples` counts the values of both channels, so 3000 are 1500 stereo frames, or 34 ms, and
  // fill 6000 bytes. The RIFF size adds the 36 bytes of header that follow it.
  std::string file =
      "RIFF" + bytesOf(36 + 2 * samples) + "WAVEfmt " +
      bytesOf(16, std::int16_t{1}, std::int16_t{2}, 44100, 4 * 44100, std::int16_t{4}, std::int16_t{16}) +
      "data" + bytesOf(2 * samples);
  for (int i = 0; i < samples; ++i) file += bytesOf(level);
  return file;
}

/// Listens through SDL's disk driver, which writes to a file what it would play.
class AudioTest : public testing::Test {
 protected:
  Samples heard() const {
    const std::string bytes = folder.read("heard.raw");
    // The file may still be growing, and halving its size leaves out an odd last byte.
    Samples samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

  bool hears(std::int16_t level, int samples) const {
    return eventually([&] {
      const Samples all = heard();
      // Demands that many equal samples in a row, so one gap or wrong value breaks the run.
      return std::search_n(all.begin(), all.end(), samples, level) != all.end();
    });
  }

  // Comes first because the driver's file and the assets below take their paths from it.
  support::ScratchFolder folder;
  support::FaultRecorder faults;
  ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
  ScopedVariable output{"SDL_DISKAUDIOFILE", folder.path("heard.raw")};
  std::vector<std::string> missing;
  Assets assets{folder.path(), [this](const std::string& name) { missing.push_back(name); }};
};

TEST_F(AudioTest, MusicLoopsWithoutAGapAndEffectsPlayOverItEachAtItsVolume) {
  folder.write("music.wav", steadySound(1000, 3000));
  folder.write("effect.wav", steadySound(8000, 3000));
  Audio audio(assets, {});
  audio.setMusicVolume(0.5F);
  audio.setEffectsVolume(0.25F);

  audio.playMusic("music.wav");
  // 1000 at half volume is 500. A run of 10,000 is more than three times the length of the file,
  // so it must cross the seam several times.
  EXPECT_TRUE(hears(500, 10'000));
  audio.playEffect("effect.wav");
  // The effect adds 8000 * 0.25 = 2000 to the music's 500 for its whole length.
  EXPECT_TRUE(hears(500 + 2000, 3000));
}

TEST_F(AudioTest, MalformedSoundsAreReportedOnce) {
  folder.write("effect.mp3", "not a sound");
  folder.write("music.mp3", "");
  {
    Audio audio(assets, {});
    audio.playEffect("effect.mp3");
    audio.playEffect("effect.mp3");
    audio.playMusic("music.mp3");
  }
  // Two plays of the same bad effect give one line.
  EXPECT_THAT(faults.lines(), ElementsAre(HasSubstr("effect.mp3"), HasSubstr("music.mp3")));
}

TEST_F(AudioTest, WithoutADeviceOneLineSaysSo) {
  // These override the disk driver of the test class and point ALSA at a card that does not exist.
  const ScopedVariable alsa("SDL_AUDIODRIVER", "alsa");
  const ScopedVariable card("AUDIODEV", "no-such-card");
  folder.write("effect.wav", steadySound(1, 2));
  testing::internal::CaptureStderr();
  Audio(assets, {}).playEffect("effect.wav");
  // ALSA's own messages would land on stderr, so this checks that the reported fault is all that
  // is said.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(faults.lines(), ElementsAre(HasSubstr("No sound device")));
}

TEST_F(AudioTest, DisabledItOpensNothingButStillTellsOfEffectsAndMissingFiles) {
  folder.write("here.wav", steadySound(1, 2));
  std::vector<std::string> effects;
  {
    Audio audio(assets,
                {.enabled = false, .onEffect = [&](const std::string& name) { effects.push_back(name); }});
    for (const char* name : {"here.wav", "gone.wav", "gone.wav"}) audio.playEffect(name);
    audio.playMusic("tune.wav");
  }
  EXPECT_THAT(effects, ElementsAre("here.wav", "gone.wav", "gone.wav"));
  // Every play is announced, but a file that is missing is reported at its first play only.
  EXPECT_THAT(missing, ElementsAre("gone.wav", "tune.wav"));
  // The disk driver creates this file when a device opens, so its absence shows that none did.
  EXPECT_FALSE(std::filesystem::exists(folder.path("heard.raw")));
}

}  // namespace
}  // namespace engine
