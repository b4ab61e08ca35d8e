/*
 * Describes a word-unscrambling puzzle as data for TextBoxAnswer: each of the four clues has one
 * box and one accepted word, and keyboards are hidden from the touch hook.
 */
#include "Classes/levels/mixed/TextBoxAnswer.h"

namespace quillby {
namespace {

/// Four words of three letters, scrambled.
class Playarea_Level_12 final : public TextBoxAnswer {
  Puzzle puzzle() const override {
    // The boxes share this size, so the clues differ in position, word and mode.
    constexpr Size word{150, 55};
    return {.question = " Arrange the scrambled letters \n and find the word.",
            .board = "Level12_Clues.png",
            .look = {.background = "Level12_Textbox.png"},
            .clues = {{"1. exa", {155, 527}, {{{342, 522}, word, {"axe"}, Mode::singleLine}}},
                      {"2. geg", {584, 522}, {{{800, 522}, word, {"egg"}, Mode::singleLine}}},
                      {"3. eey", {153, 435}, {{{342, 430}, word, {"eye"}}}},
                      {"4. ung", {580, 433}, {{{800, 430}, word, {"gun"}}}}}};
  }

  void willHandleTouch() override { hideKeyboards(); }
};

REGISTER_LEVEL(Playarea_Level_12);

}  // namespace
}  // namespace quillby
