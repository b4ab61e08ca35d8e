/*
 * Supplies a word problem with four answers for PulseChoice to build and judge.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A story sum about umbrellas.
class Playarea_Level_55 final : public PulseChoice {
  Puzzle puzzle() const override {
    // Of 20 people, 7 + 11 = 18 have an umbrella, open or closed, which leaves 2. The right number
    // below is a place in the answers list and only happens to equal that result.
    return {.question = {"I can see 20 people in the street.7 have open \n"
                         " umbrellas and 11 have closed umbrellas. \n"
                         " How many don't have an umbrella at all?",
                         {536, 580}},
            .answers = {{"Level55_Answer-Button-1.png", {200, 225}},
                        {"Level55_ANswer-Button-2.png", {400, 225}},
                        {"Level55_Answer-Button-3.png", {600, 225}},
                        {"Level55_ANswer-Button-4.png", {800, 225}}},
            .right = 2,
            .completionLog = ""};
  }
};

REGISTER_LEVEL(Playarea_Level_55);

}  // namespace
}  // namespace quillby
