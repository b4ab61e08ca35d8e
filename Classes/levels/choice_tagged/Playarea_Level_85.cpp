/*
 * Describes an anagram question as data, with four answers listed in one row.
 */
#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

namespace quillby {
namespace {

/// An anagram of HUDSON, a river.
class Playarea_Level_85 final : public ShuffledAnswerRow {
  // Answer 2 is the picture L85_Answer-Button-2.png, since the series counts from 1.
  Puzzle puzzle() const override {
    return {
        .question = {"If you rearrange the letters \"NUDSHO\" \n you would have the name of a:", {536, 570}},
        .answers = series("L85_Answer-Button-%d.png", {{175, 300}, {390, 300}, {605, 300}, {820, 300}}),
        .right = 2,
        .failsAtOnce = true,
        .logsTouchMoves = false};
  }
};

REGISTER_LEVEL(Playarea_Level_85);

}  // namespace
}  // namespace quillby
