/*
 * Describes a four-way question as data for AnswerButtonTap and registers the level. The buttons
 * stand in one row and are numbered from 1, so the right one, 4, is the rightmost, at {872, 255}.
 */
#include "Classes/levels/choice_tagged/ButtonChoice.h"

namespace quillby {
namespace {

/// A trick question: survivors are not buried at all.
class Playarea_Level_91 final : public AnswerButtonTap {
  Puzzle puzzle() const override {
    return {
        .question =
            Caption{
                "It`s 20 years ago and a plane crashes from \n 40,000 feet over Germany (At that time "
                "Germany \n was divided into East and West Germany). \n Where would you bury the survivors?",
                {516, 550}},
        .answers = "level91_Answer-Button-%d.png",
        .answerPoints = {{139, 255}, {371, 255}, {638, 255}, {872, 255}},
        .right = 4};
  }
};

REGISTER_LEVEL(Playarea_Level_91);

}  // namespace
}  // namespace quillby
