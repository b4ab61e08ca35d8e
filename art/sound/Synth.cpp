/*
 * Turns notes into samples by adding up sine waves, then treats the track as a whole. `play` mixes
 * a note into `samples_`, which grows as needed, so notes may overlap and come in any order; `run`
 * is a row of such calls. `reverberate`, `loop` and `normalise` rewrite the whole buffer and
 * affect only what has been played before them. `normalise` belongs at the end, since the others
 * add to samples and so change the peak.
 */
#include "art/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace art {
namespace {

using std::numbers::pi;

// Rounds to the nearest sample: 0.018 seconds are 793.8 samples, which gives 794. Times must not
// be negative, as the result is unsigned.
std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }

double intervalRatio(double semitones) { return std::exp2(semitones / 12); }

// The last character is the octave and the rest a name from the table, which has sharps but no
// flats. "C4" gives 0 + 0 - 9 = -9 semitones from A4, or 261.6 Hz. An empty pitch matches no name
// and throws too.
double frequencyOf(std::string_view pitch) {
  constexpr std::array<std::string_view, 12> names = {"C",  "C#", "D",  "D#", "E",  "F",
                                                      "F#", "G",  "G#", "A",  "A#", "B"};
  const auto name = std::ranges::find(names, pitch.substr(0, pitch.size() - 1));
  if (name == names.end()) throw std::invalid_argument("no such pitch: " + std::string(pitch));
  const int octave = pitch.back() - '0';
  const int semitonesFromA4 = (octave - 4) * 12 + static_cast<int>(name - names.begin()) - 9;
  return 440 * intervalRatio(semitonesFromA4);
}

/// Rises from 0 to 1 without a corner at either end, since a corner is heard as a click.
double ramp(double progress) { return progress >= 1 ? 1 : (1 - std::cos(pi * progress)) / 2; }

/// Adds to each sample `gain` times the result of `delay` samples earlier: a row of fading echoes.
std::vector<float> echoed(std::vector<float> sound, std::size_t delay, double gain) {
  // Has to run forwards: the earlier sample already holds its own echoes, so a single 1 comes back
  // as `gain`, then `gain` squared, and so on.
  for (std::size_t i = delay; i < sound.size(); ++i) sound[i] += static_cast<float>(gain) * sound[i - delay];
  return sound;
}

}  // namespace

Track& Track::play(const Instrument& instrument, const Note& note) {
  const double duration = note.length + instrument.release;
  const std::size_t start = samplesIn(note.at);
  const std::size_t count = samplesIn(duration);
  samples_.resize(std::max(samples_.size(), start + count));

  const double frequency = frequencyOf(note.pitch);
  // Summed step by step, because the frequency changes during the note and time multiplied by the
  // current frequency would jump. It is not wrapped at a full turn, which would break overtones
  // with a ratio such as 5.4.
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / sampleRate;
    double wave = 0;
    for (const Overtone& overtone : instrument.overtones) {
      wave += overtone.level * std::exp2(-time / overtone.halfLife) * std::sin(phase * overtone.ratio);
    }
    // The second ramp stays at 1 until `length` is up. Attack, release and length must be above 0,
    // or the divisions here and below can give 0 / 0.
    const double envelope = ramp(time / instrument.attack) * ramp((duration - time) / instrument.release);
    samples_[start + i] += static_cast<float>(note.level * envelope * wave);

    const double bend = note.glide * ramp(time / note.length) +
                        instrument.vibrato * std::sin(2 * pi * instrument.vibratoRate * time);
    phase += 2 * pi * frequency * intervalRatio(bend) / sampleRate;
  }
  return *this;
}

Track& Track::run(const Instrument& instrument, const std::vector<std::string_view>& pitches, double step,
                  Note first) {
  for (const std::string_view pitch : pitches) {
    first.pitch = pitch;
    play(instrument, first);
    first.at += step;
  }
  return *this;
}

Track& Track::reverberate(double level, double seconds) {
  // The delays are primes, so that the echoes never fall together and ring at a pitch of their own.
  constexpr std::array<std::size_t, 6> delays = {1019, 1277, 1499, 1783, 2053, 2351};
  constexpr double inaudible = 0.001;

  samples_.resize(samples_.size() + samplesIn(seconds));
  const std::vector<float> dry = samples_;
  for (const std::size_t delay : delays) {
    // Chosen so that each row of echoes falls to a thousandth after `seconds`, whatever its delay.
    // Over 1.4 seconds, a delay of 1019 gets 0.89 and one of 2351 gets 0.77.
    const double gain = std::pow(inaudible, static_cast<double>(delay) / sampleRate / seconds);
    const std::vector<float> wet = echoed(dry, delay, gain);
    for (std::size_t i = delay; i < samples_.size(); ++i) {
      samples_[i] += static_cast<float>(level / delays.size()) * wet[i - delay];
    }
  }
  return *this;
}

Track& Track::loop(double seconds) {
  const std::size_t length = samplesIn(seconds);
  // The remainder folds a tail longer than the loop over it several times. A track shorter than
  // `seconds` skips this and is filled up with silence below.
  for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
  samples_.resize(length);
  return *this;
}

Track& Track::normalise(double peak) {
  // The peak may lie on either side of zero: with -0.9 and 0.6 it is 0.9. The track needs at least
  // one sample that is not 0, since the gain divides by the peak.
  const auto [lowest, highest] = std::ranges::minmax(samples_);
  const float gain = static_cast<float>(peak) / std::max(-lowest, highest);
  for (float& sample : samples_) sample *= gain;
  return *this;
}

}  // namespace art
