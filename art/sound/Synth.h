// A small additive synthesiser: instruments are sums of fading sine waves, played onto a mono track.
#pragma once

#include <string_view>
#include <vector>

namespace art {

inline constexpr int sampleRate = 44100;

/// One sine wave of an instrument.
struct Overtone {
  double ratio = 1;  ///< Its frequency, as a multiple of the note's.
  double level = 1;
  double halfLife = 0.1;  ///< The seconds in which it falls to half its level.
};

struct Instrument {
  std::vector<Overtone> overtones;
  double attack = 0.003;  ///< The seconds in which a note swells from silence.
  double release = 0.05;  ///< The seconds in which it fades to silence once its length is up.
  double vibrato = 0;     ///< How far the pitch wavers each way, in semitones.
  double vibratoRate = 5;
};

struct Note {
  std::string_view pitch;  ///< Such as "C4", which is middle C, or "F#5".
  double at = 0;
  double length = 0.1;
  double level = 1;
  double glide = 0;  ///< The semitones by which the pitch has risen when the length is up.
};

/// Sound being put together. It grows to hold whatever is played on it.
class Track {
 public:
  Track& play(const Instrument& instrument, const Note& note);

  /// Plays the pitches one after another, `step` seconds apart, each otherwise like `first`.
  Track& run(const Instrument& instrument, const std::vector<std::string_view>& pitches, double step,
             Note first);

  /// Adds the echo of a room, at `level` of the sound itself, which dies away within `seconds`.
  Track& reverberate(double level, double seconds);

  /// Cuts the track to `seconds` and lets whatever rang on beyond them ring over its start.
  Track& loop(double seconds);

  /// Scales the track so that its largest sample is `peak`, where 1 would clip.
  Track& normalise(double peak);

  const std::vector<float>& samples() const { return samples_; }

 private:
  std::vector<float> samples_;
};

}  // namespace art
