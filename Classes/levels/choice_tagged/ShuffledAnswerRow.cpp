/*
 * Lets AnswerRow build the answers, then deals them onto their own points by a random table row.
 */
#include "Classes/levels/choice_tagged/ShuffledAnswerRow.h"

#include <array>

#include "engine/Services.h"
#include "engine/core/Random.h"

namespace quillby {
namespace {

/// Each row names the slots of answers 1 to 4.
constexpr std::array<std::array<int, 4>, 4> AnswerPlacementTable{{
    {1, 2, 3, 4},
    {1, 4, 3, 2},
    {2, 3, 4, 1},
    {3, 2, 1, 4},
}};

}  // namespace

void ShuffledAnswerRow::Create_PlayArea() {
  AnswerRow::Create_PlayArea();

  // Copied before anything moves, since setPosition would overwrite points still to be dealt.
  std::vector<Point> answerSlots;
  for (const Sprite* answer : answerButtons) answerSlots.push_back(answer->position());

  const auto placementRow = engine::randomSource().next() % AnswerPlacementTable.size();
  // Row {2, 3, 4, 1} puts answer 1 on slot 2 and answer 4 on slot 1.
  for (int number = 1; const int slot : AnswerPlacementTable[placementRow]) {
    answerButtons[number++].setPosition(answerSlots.at(slot - 1));
  }
}

}  // namespace quillby
