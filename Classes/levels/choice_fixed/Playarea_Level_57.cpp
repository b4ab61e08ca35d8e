/*
 * Supplies a riddle with four answers for PulseChoice to build and judge.
 */
#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// A riddle: the sisters all have the same brother.
class Playarea_Level_57 final : public PulseChoice {
  Puzzle puzzle() const override {
    // One brother is shared by all the sisters, so there are 4 + 1 = 5 children and not 4 + 4 = 8.
    // The right number below is the first place in the answers list, not the count.
    return {.question = {"If there are 4 sisters in a family, each \n"
                         " with 1 brother, how many children are \n"
                         " there in the family altogether ?",
                         {536, 575}},
            .answers = {{"Level57_Answer-Button-1.png", {200, 225}},
                        {"Level57_Answer-Button-2.png", {400, 225}},
                        {"Level57_Answer-Button-3.png", {600, 225}},
                        {"Level57_ANswer-Button-4.png", {800, 225}}},
            .right = 1,
            .completionLog = ""};
  }
};

REGISTER_LEVEL(Playarea_Level_57);

}  // namespace
}  // namespace quillby
