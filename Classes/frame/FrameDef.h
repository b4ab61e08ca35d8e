// The plain data that a level is made from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/shell/Basics.h"

namespace quillby {

/// Pictures that several families use.
namespace picture {
inline constexpr const char* okButton = "Level12_OK_Button.png";
inline constexpr const char* digitPanel = "main_Digit-Penal.png";
}  // namespace picture

struct Picture {
  std::string name;
  designPoint at;
  int z = 0;
};

/// A text in the game's font, placed by its centre. It stands where a question does unless told otherwise.
struct Caption {
  std::string text;
  designPoint at{536, 650};
  float size = 40;
  Colour colour;
  int z = 0;
};

/// How one level's frame differs from the plain one.
struct FrameDef {
  /// Which taps on the frame's buttons click, besides the sound of the overlay that they open.
  struct ButtonSounds {
    bool pause = false;
    bool hint = false;
    bool noHintLeft = true;
  };

  std::optional<Caption> question;
  std::vector<Caption> captions;  ///< Further texts, added right after the question.

  int timerFrameZ = 0;
  int timerBarZ = 10;
  int levelPanelZ = 0;  ///< Its digits stand two above it.
  designPoint levelTotalAt{535, 750};
  bool puzzleAfterTimer = false;  ///< Builds the level panel and the puzzle after the timer, not before it.

  float buttonsY = 705;
  std::optional<designPoint> hintButtonParkedAt;  ///< Keeps the hint button away until `unparkHintButton`.
  ButtonSounds buttonSounds;

  bool staysSqueezed = false;  ///< A rescale by the host keeps ScaleingRatio, not the full width.

  std::string startLog;  ///< Logged when the level is built, with its number for "%d".
  bool logsTouchMoves = false;
  bool logsTouchEndFirst = false;  ///< Logs a lifted finger before the puzzle hears of it, not after.
  bool logsTimeUpOnce = false;
};

}  // namespace quillby
