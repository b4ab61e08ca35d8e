#include "Classes/levels/choice_tagged/AnswerRow.h"
#include "Classes/levels/choice_tagged/Level35Layout.h"

namespace quillby {
namespace {

/// A chain that repeats star, heart, clover, but for one heart too many.
class Playarea_Level_35 final : public AnswerRow {
  Puzzle puzzle() const override {
    std::vector<Picture> chain;
    for (const auto& [kind, at] : level35::elements) {
      chain.push_back({numbered("L35_Element-%d.png", kind), at});
    }
    return {.question = {"Press the element which breaks the \n pattern in the sequence.", {536, 605}},
            .pictures = {{"L35_Necklace.png", level35::necklaceCentre}},
            .answers = chain,
            .right = level35::misfit,
            .logs = {"Right Answer", "Wrong Answer"}};
  }
};

REGISTER_LEVEL(Playarea_Level_35);

}  // namespace
}  // namespace quillby
