/*
 * Supplies four answers on backing pictures for PulseChoice to build and judge, then adds the
 * figures of the puzzle itself.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// In each row, four of one shape make the figure beside it.
class Playarea_Level_41 final : public PulseChoice {
  Puzzle puzzle() const override {
    constexpr const char* answerBack = "Level41_Shape-background.png";
    // A judged wrong answer dips from baseScale to 0.6 and settles at 0.7, so it stays smaller;
    // the right one dips as far but returns to baseScale.
    constexpr Pulse staysSmall{.low = 0.6F, .end = 0.7F};
    return {.question = {"Tap the shape that will replace \n the questionmark.", {536, 675}},
            .pictures = {{answerBack, {205, 175}},
                         {answerBack, {405, 175}},
                         {answerBack, {605, 175}},
                         {answerBack, {805, 175}}},
            .answers = {{"Level41_Shape-Button-1.png", {205, 175}, staysSmall},
                        {"Level41_Shape-Button-2.png", {405, 175}, staysSmall},
                        {"Level41_Shape-Button-3.png", {805, 175}, staysSmall},
                        {"Level41_Shape-Button-4.png", {605, 175}, {.low = 0.6F}}},
            .right = 4,
            .completionLog = "",
            .popsIn = false};
  }

  void Create_PlayArea() override {
    // The base call adds the backings and answers first. The four pictures below come after them
    // and stay out of mainPictures, which holds only the backings.
    PulseChoice::Create_PlayArea();
    addPictures({{"Level41_Shape-1.png", {400, 539}},
                 {"Level41_Shape-2.png", {593, 535}},
                 {"Level41_Question-Mark.png", {394, 371}},
                 {"Level41_Shape-4.png", {610, 374}}});
  }
};

REGISTER_LEVEL(Playarea_Level_41);

}  // namespace
}  // namespace quillby
