// What all the levels with fixed answers have in common.
#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// Their frame, which keeps the whole timer above the puzzle.
inline FrameDef fixedChoiceFrame(Caption question, bool puzzleAfterTimer = false) {
  return {.question = std::move(question), .timerFrameZ = 10, .puzzleAfterTimer = puzzleAfterTimer};
}

inline constexpr Seconds halfPulse = 0.15;
inline constexpr Seconds spinTime = 0.2;

/// The scales that a tapped answer goes through.
struct Pulse {
  float start = baseScale;
  float low = 0.9F;
  float end = baseScale;
};

/// Pulses an answer, cutting short whatever it was doing: it may still be popping in.
inline void restartPulse(Node& answer, Pulse pulse = {}) {
  answer.stopAllActions();
  answer.setScale(pulse.start);
  answerPulse(answer, halfPulse, pulse.low, pulse.end);
}

}  // namespace quillby
