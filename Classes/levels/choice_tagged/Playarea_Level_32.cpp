/*
 * Describes a month series as data: six captions, a question mark and four answer pictures.
 */
#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

namespace quillby {
namespace {

/// A series of months in which each jump is one month longer than the last.
class Playarea_Level_32 final : public ShuffledAnswerRow {
  // The jumps are 1, 2, 3, 4 and 5 months, the last running over the year's end from November to
  // April. Six months after April comes October, the fourth answer in the list.
  Puzzle puzzle() const override {
    // Sets the colour that all six captions share, so that the entries differ only in name and
    // place.
    const auto month = [](const char* name, Point at) {
      return Caption{.text = name, .at = at, .colour = captionBlue};
    };
    return {
        .question = {"What comes next?", {536, 693}},
        .captions = {month("January", {499, 594}), month("February", {499, 532}), month("April", {507, 469}),
                     month("July", {507, 406}), month("November", {507, 342}), month("April", {511, 278})},
        .pictures = {{"L26_Question-Mark.png", {520, 213}}},
        .answers = {{"L32_April_Button.png", {198, 534}},
                    {"L32_July_Button.png", {827, 542}},
                    {"L32_November_Button.png", {214, 263}},
                    {"L32_October_Button.png", {853, 284}}},
        .right = 4};
  }
};

REGISTER_LEVEL(Playarea_Level_32);

}  // namespace
}  // namespace quillby
