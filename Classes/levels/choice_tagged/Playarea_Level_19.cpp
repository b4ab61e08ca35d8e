#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// A finger grows on a hand as a leaf grows on a twig.
class Playarea_Level_19 final : public SelectThenJudge {
  Puzzle puzzle() const override {
    return {
        .question = Caption{"Which one of the five choices makes \n the best comparison?", {536, 580}, 50},
        .captions = {{"\"Finger is to hand as leaf is to :\"", {536, 410}, 50, captionBlue}},
        .answers = "Level19_main_answer_%d.png",
        .answerPoints = {{100, 225}, {300, 225}, {500, 225}, {700, 225}, {900, 225}},
        .right = 1,
        .tapSounds = TapSounds::onSelection};
  }
};

REGISTER_LEVEL(Playarea_Level_19);

}  // namespace
}  // namespace quillby
