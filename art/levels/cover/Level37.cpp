// Level 37: a dog made of whole blocks.

#include "art/kit/Kit.h"
#include "art/levels/cover/CoveredBoard.h"

namespace art {
namespace {

using namespace palette;

/// Drawn within the dog's head and neck, so that it covers nothing more.
Drawing face() {
  const Drawing eye = circle(12).fill(white) + circle(7).at({-2, 0}).fill(ink);
  // Blocks of 62 around the origin put the head between -155 and -31 across and between 31 and 155
  // up. The collar, 62 wide at -62, just spans the neck. These places are fixed, so a new plan or
  // side means moving them.
  return eye.at({-92, 122}) + rectangle({30, 70}, 15).at({-50, 110}).fill(brown) +
         ellipse({26, 20}).at({-138, 84}).fill(ink) + Path("M-138 76 Q-130 46 -98 60").stroke(ink, 4) +
         rectangle({62, 12}, 3).at({-62, 25}).fill(red) + circle(8).at({-62, 14}).fill(yellow);
}

void draw(Sheet& sheet) {
  // From the top the rows cover 2, 3, 4, 4 and 2 blocks, 15 in all.
  const CoveredBoard dog{{".......",  //
                          ".##....",  //
                          ".##..#.",  //
                          "..####.",  //
                          "..####.",  //
                          "..#..#.",  //
                          "......."},
                         62,
                         orange};
  // 13, 16, 14 and 15, so the last is right.
  const std::vector<Drawing> answers = dog.answers({-2, 1, -1, 0});
  sheet.picture("Level37_1-Main-Object.png",
                card({466, 474}, dog.picture() + face()).at({0, -24}).around({}));
  // The names follow no single pattern, so they are written one by one: the third answer belongs
  // to button 4, and the fourth to button 3, which has no hyphen before its number.
  sheet.picture("Level37_Answer-Button-1.png", answers[0]);
  sheet.picture("Level37_Answer-Button-2.png", answers[1]);
  sheet.picture("Level37_Answer-Button-4.png", answers[2]);
  sheet.picture("Level37_Answer-Button3.png", answers[3]);
  sheet.hint(37, row({dog.picture() + dog.counting(), ticked(dog.answer(0))}, 50),
             "Count the blocks row by row.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
