// The background music: a slow waltz in C major, 32 bars in the form A A' B A'.
#include <string_view>
#include <vector>

#include "art/kit/Sheet.h"
#include "art/sound/Instruments.h"
#include "art/sound/Mp3.h"

namespace art {
namespace {

// At 108 beats a minute a beat lasts 0.556 seconds, so a bar of three lasts 1.667.
constexpr double beat = 60.0 / 108;
constexpr int beatsInBar = 3;

// The bass plays `root`; the harp strums `voices` in the order given, here from low to high.
struct Chord {
  std::string_view root;
  std::vector<std::string_view> voices;
};

const Chord cMajor = {"C3", {"G3", "C4", "E4"}};
const Chord dMinor = {"D3", {"A3", "D4", "F4"}};
const Chord eMinor = {"E2", {"G3", "B3", "E4"}};
const Chord fMajor = {"F2", {"A3", "C4", "F4"}};
const Chord gMajor = {"G2", {"G3", "B3", "D4"}};
const Chord aMinor = {"A2", {"A3", "C4", "E4"}};

struct Tone {
  std::string_view pitch;
  double beats = 1;
};

// The tones' beats have to add up to `beatsInBar`. The next bar starts on time whatever they come
// to, so a longer melody would run into it and a shorter one leave a gap.
struct Bar {
  Chord chord;
  std::vector<Tone> melody;
};

using Phrase = std::vector<Bar>;

const Phrase theme = {{cMajor, {{"E5", 1.5}, {"D5", 0.5}, {"C5"}}},  //
                      {gMajor, {{"D5"}, {"G4", 2}}},
                      {aMinor, {{"C5", 1.5}, {"B4", 0.5}, {"A4"}}},
                      {eMinor, {{"B4", 2}, {"G4"}}},
                      {fMajor, {{"A4"}, {"C5"}, {"F5"}}},
                      {cMajor, {{"E5", 1.5}, {"D5", 0.5}, {"C5"}}}};

const Phrase openEnding = {{dMinor, {{"D5"}, {"F5"}, {"E5"}}}, {gMajor, {{"D5", 3}}}};

const Phrase homeEnding = {{gMajor, {{"D5"}, {"G4"}, {"B4"}}}, {cMajor, {{"C5", 3}}}};

const Phrase bridge = {{fMajor, {{"A5", 2}, {"F5"}}},
                       {cMajor, {{"G5", 2}, {"E5"}}},
                       {dMinor, {{"F5"}, {"E5", 0.5}, {"F5", 0.5}, {"D5"}}},
                       {aMinor, {{"E5", 2}, {"C5"}}},
                       {fMajor, {{"A5", 1.5}, {"G5", 0.5}, {"F5"}}},
                       {cMajor, {{"G5"}, {"E5"}, {"C5"}}},
                       {dMinor, {{"D5"}, {"E5"}, {"F5"}}},
                       {gMajor, {{"G5", 2}, {"F5"}}}};

/// Plays phrases one after another: the bass on the first beat, a strummed chord on the other two.
class Waltz {
 public:
  Waltz& play(const Phrase& phrase, const Instrument& lead, double leadLevel) {
    for (const Bar& bar : phrase) {
      accompany(bar.chord);
      sing(bar.melody, lead, leadLevel);
      barStart_ += beatsInBar * beat;
    }
    return *this;
  }

  // The echo comes first, so that `loop` folds its tail over the start too, and the level is set
  // last, because folding adds samples together. This alters `track_` itself, so it is called
  // once, after the last phrase.
  Track asLoop() { return track_.reverberate(0.35, 1.4).loop(barStart_).normalise(0.7); }

 private:
  void accompany(const Chord& chord) {
    constexpr double strum = 0.018;
    // 2.5 beats and the bass's release of 0.25 seconds make 1.64 seconds, so the note is gone just
    // before the next bar.
    track_.play(bass, {.pitch = chord.root, .at = barStart_, .length = 2.5 * beat, .level = 0.4});
    track_.run(harp, chord.voices, strum, {.at = barStart_ + beat, .length = 0.8 * beat, .level = 0.17});
    track_.run(harp, chord.voices, strum, {.at = barStart_ + 2 * beat, .length = 0.6 * beat, .level = 0.12});
  }

  void sing(const std::vector<Tone>& melody, const Instrument& lead, double level) {
    double at = barStart_;
    for (const Tone& tone : melody) {
      // `at` starts as a copy of `barStart_` and then only grows, so an exact comparison finds the
      // first tone.
      const double stress = at == barStart_ ? 1 : 0.85;
      track_.play(
          lead, {.pitch = tone.pitch, .at = at, .length = 0.9 * tone.beats * beat, .level = level * stress});
      at += tone.beats * beat;
    }
  }

  Track track_;
  double barStart_ = 0;
};

// The phrases have 6 + 2 + 6 + 2 + 8 + 6 + 2 = 32 bars, which last 53.3 seconds.
Track music() {
  // A flute holds its notes, so it needs less level than the music box to sound as loud.
  constexpr double plucked = 0.8;
  constexpr double blown = 0.45;
  return Waltz()
      .play(theme, musicBox, plucked)
      .play(openEnding, musicBox, plucked)
      .play(theme, musicBox, plucked)
      .play(homeEnding, musicBox, plucked)
      .play(bridge, flute, blown)
      .play(theme, musicBox, plucked)
      .play(homeEnding, musicBox, plucked)
      .asLoop();
}

void synthesise(Sheet& sheet) { sheet.file("MAIN SCREEN.mp3", encodeMp3(music())); }

// Objects in one file are built from top to bottom, so the chords and phrases are ready when this
// hands over `synthesise`.
const Registration registration{synthesise};

}  // namespace
}  // namespace art
