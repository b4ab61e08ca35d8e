// The band that plays the music and most effects, so that they all sound like one game.
#pragma once

#include "art/sound/Synth.h"

namespace art {

/// A plucked steel tooth: bright for a moment, then a pure tone that rings on.
inline const Instrument musicBox = {
    .overtones = {{1, 1, 0.45}, {2, 0.28, 0.22}, {3, 0.09, 0.12}, {5.4, 0.04, 0.03}},
    .attack = 0.004,
    .release = 0.3};

/// A wooden bar under a soft mallet.
inline const Instrument marimba = {
    .overtones = {{1, 1, 0.08}, {4, 0.22, 0.022}, {9.2, 0.04, 0.008}}, .attack = 0.002, .release = 0.1};

inline const Instrument chime = {.overtones = {{1, 1, 0.16}, {2.76, 0.12, 0.05}}, .release = 0.25};

inline const Instrument flute = {.overtones = {{1, 1, 2.5}, {2, 0.2, 2}, {3, 0.07, 1.5}},
                                 .attack = 0.07,
                                 .release = 0.18,
                                 .vibrato = 0.08};

/// Rich in overtones, which are all that a phone's loudspeaker can play of a low note.
inline const Instrument bass = {.overtones = {{1, 1, 0.6}, {2, 0.6, 0.4}, {3, 0.3, 0.25}, {4, 0.12, 0.15}},
                                .attack = 0.012,
                                .release = 0.25};

inline const Instrument harp = {
    .overtones = {{1, 1, 0.25}, {2, 0.3, 0.12}, {3, 0.1, 0.07}}, .attack = 0.012, .release = 0.25};

}  // namespace art
