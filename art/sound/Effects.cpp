// The sound effects. Those with a pitch keep to the music's key, since they are heard over it.
#include "art/kit/Sheet.h"
#include "art/sound/Instruments.h"
#include "art/sound/Mp3.h"

namespace art {
namespace {

const Instrument bubble = {.overtones = {{1, 1, 0.03}, {2, 0.12, 0.015}}, .release = 0.04};

const Instrument woodBlock = {.overtones = {{1, 1, 0.016}, {1.58, 0.5, 0.01}, {2.9, 0.3, 0.005}},
                              .attack = 0.001};

/// "Quill-by!": a run up, then the name's two syllables over a chord.
Track titleJingle() {
  return Track()
      .run(marimba, {"C5", "E5", "G5"}, 0.11, {.length = 0.2, .level = 0.8})
      .play(musicBox, {.pitch = "A5", .at = 0.36, .length = 0.12})
      .play(musicBox, {.pitch = "C6", .at = 0.6, .length = 0.35})
      .run(harp, {"C4", "G4", "E5"}, 0.02, {.at = 0.6, .length = 0.35, .level = 0.35})
      .reverberate(0.25, 0.35)
      .normalise(0.5);
}

/// The most heard sound of all, and so the slightest.
Track pop() { return Track().play(bubble, {.pitch = "C5", .length = 0.05, .glide = 9}).normalise(0.4); }

Track menuButton() { return Track().run(marimba, {"G5", "C6"}, 0.06, {.length = 0.1}).normalise(0.35); }

/// A slide whistle, and off we go.
Track playButton() {
  return Track()
      .play(flute, {.pitch = "G4", .length = 0.22, .level = 0.5, .glide = 12})
      .run(marimba, {"C5", "G5", "C6"}, 0.09, {.at = 0.27, .length = 0.25})
      .reverberate(0.25, 0.3)
      .normalise(0.45);
}

/// A fanfare, and the sparks of the fireworks coming down.
Track success() {
  return Track()
      .run(marimba, {"G4", "C5", "E5", "G5"}, 0.085, {.length = 0.2})
      .run(musicBox, {"C5", "E5", "G5", "C6"}, 0.012, {.at = 0.36, .length = 0.6, .level = 0.45})
      .run(chime, {"E7", "C7", "G6", "D7", "A6", "E6", "G6", "C7"}, 0.075,
           {.at = 0.5, .length = 0.15, .level = 0.2})
      .reverberate(0.3, 0.4)
      .normalise(0.55);
}

/// A friendly "uh-oh" on a muted horn: a child should want to try again.
Track failure() {
  const Instrument horn = {.overtones = {{1, 1, 0.5}, {2, 0.45, 0.3}, {3, 0.25, 0.2}, {4, 0.08, 0.15}},
                           .attack = 0.03,
                           .release = 0.12,
                           .vibrato = 0.12};
  return Track()
      .play(horn, {.pitch = "G4", .length = 0.12})
      .play(horn, {.pitch = "E4", .at = 0.25, .length = 0.36, .glide = -1})
      .normalise(0.3);
}

/// A finger dipped into the river.
Track splash() {
  return Track()
      .play(bubble, {.pitch = "G4", .length = 0.07, .glide = -7})
      .run(bubble, {"E5", "A5", "D5", "C6"}, 0.05, {.at = 0.06, .length = 0.04, .level = 0.4, .glide = 7})
      .normalise(0.4);
}

Track boing() {
  const Instrument spring = {.overtones = {{1, 1, 0.11}, {2, 0.4, 0.08}, {3, 0.2, 0.05}},
                             .release = 0.12,
                             .vibrato = 1.5,
                             .vibratoRate = 19};
  return Track().play(spring, {.pitch = "A3", .length = 0.26, .glide = 12}).normalise(0.38);
}

Track knock() { return Track().play(woodBlock, {.pitch = "A5", .length = 0.05}).normalise(0.45); }

/// Two parts click together, and a bell says that they fit.
Track snap() {
  return Track()
      .run(woodBlock, {"E6", "G5"}, 0.045, {.length = 0.03})
      .play(chime, {.pitch = "G6", .at = 0.09, .length = 0.15, .level = 0.7})
      .normalise(0.48);
}

/// Something soft put down on a table.
Track pat() {
  return Track()
      .play(bubble, {.pitch = "A4", .length = 0.07, .glide = -9})
      .play(woodBlock, {.pitch = "D5", .length = 0.03, .level = 0.35})
      .normalise(0.45);
}

void synthesise(Sheet& sheet) {
  sheet.file("QUILLBY.mp3", encodeMp3(titleJingle()));
  sheet.file("tap button.mp3", encodeMp3(pop()));
  sheet.file("Other button.mp3", encodeMp3(menuButton()));
  sheet.file("play button.mp3", encodeMp3(playButton()));
  sheet.file("Particle.mp3", encodeMp3(success()));
  sheet.file("wrong buzzer.mp3", encodeMp3(failure()));
  sheet.file("level23_down.mp3", encodeMp3(splash()));
  sheet.file("level23_jump.mp3", encodeMp3(boing()));
  sheet.file("level64_tap button.mp3", encodeMp3(knock()));
  sheet.file("parts joint_2830.mp3", encodeMp3(snap()));
  sheet.file("put tap_8288.mp3", encodeMp3(pat()));
}

const Registration registration{synthesise};

}  // namespace
}  // namespace art
