// What all the levels with fixed answers have in common.
#pragma once

#include "Classes/frame/LevelFrame.h"

namespace quillby {

/// Their frame, which keeps the whole timer above the puzzle.
inline FrameDef fixedChoiceFrame(Caption question, bool puzzleAfterTimer = false) {
  return {.question = std::move(question), .timerFrameZ = 10, .puzzleAfterTimer = puzzleAfterTimer};
}

}  // namespace quillby
