/*
 * Describes a fill-the-gap puzzle as data for TextBoxAnswer, with zero-opacity idle boxes laid
 * over the dashes, and adds two hooks that reach into the answer boxes by index.
 */
#include "Classes/levels/mixed/TextBoxAnswer.h"

namespace quillby {
namespace {

/// Four words with letters missing, and a box over each gap.
class Playarea_Level_13 final : public TextBoxAnswer {
  Puzzle puzzle() const override {
    // Clue 3 has an r between its two gaps, so it needs two narrow boxes. Four clues therefore
    // make five boxes, and box indexes cannot simply follow clue numbers.
    constexpr Size oneLetter{45, 65};
    constexpr Size twoLetters{75, 65};
    return {
        .question = "Seek the hidden word by filling \n in the dashes.",
        .board = "Level13_Clues.png",
        .look = {.background = "Level13_Textbox.png",
                 .style = {.size = 40, .colour = {255, 255, 255}},
                 .idleOpacity = 0},
        .clues = {{"1. Ch_ _r", {225, 527}, {{{273, 527}, twoLetters, {"ai"}}}},
                  {"2. Pe_ _il", {654, 522}, {{{695, 524}, twoLetters, {"nc", "nv", "mc"}}}},
                  {"3.N_r_e", {223, 435}, {{{227, 437}, oneLetter, {"u"}}, {{269, 437}, oneLetter, {"s"}}}},
                  {"4. Qu_ _n", {650, 433}, {{{694, 433}, twoLetters, {"ee"}}}}},
        .overClues = {{"Level13_Wells.png", {475, 476}}}};
  }

  void willPressFrameButton() override { answerBoxes[3].endEditing(); }
  void willJudge() override { log("%s", answerBoxes[2].text().c_str()); }
};

REGISTER_LEVEL(Playarea_Level_13);

}  // namespace
}  // namespace quillby
