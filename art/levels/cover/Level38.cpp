// Level 38: a heart made of whole and half blocks.

#include "art/kit/Kit.h"
#include "art/levels/cover/CoveredBoard.h"

namespace art {
namespace {

using namespace palette;

Drawing face() {
  const Drawing eye = circle(9).fill(ink) + circle(3).at({3, 3}).fill(white);
  // With six blocks of 66 to a side, the block middles nearest the centre lie 33 from it, so the
  // eyes sit on the two inner blocks of the full row.
  return eye.at({-33, 30}) + eye.at({33, 30}) + Path("M-26 -14 Q0 -44 26 -14").stroke(ink, 5);
}

/// Two halves make a whole.
Drawing legend() {
  // Colour, rim and slant are those of a half on the board, so the legend reads as a piece of it.
  // Turned by 180 degrees, the same half fills the other corner of the square.
  const Drawing half = polygon({{-18, -18}, {18, 18}, {18, -18}}).fill(pink, pink.darker(0.55F), 2.5F);
  return row({half, text("+", 36), half.rotated(180), text("=", 36),
              rectangle({36, 36}).fill(pink, pink.darker(0.55F), 2.5F), text("1 block", 30)},
             14);
}

void draw(Sheet& sheet) {
  const CoveredBoard shape{{"......",  //
                            ".abab.",  //
                            ".####.",  //
                            ".c##d.",  //
                            "..cd..",  //
                            "......"},
                           66,
                           pink};
  sheet.picture("Level38_1 Main-Object.png",
                card({416, 468}, column({shape.picture() + face(), legend()}, 12)).at({0, -34}).around({}));
  // 12, 9, 10 and 8, so the third is right.
  sheet.pictures("Level38_Answer-Button-%d.png", shape.answers({2, -1, 0, -2}));
  // The numbers on the board come from the plan, but the counts in the words are written out and
  // must be kept in step with it by hand.
  sheet.hint(38, row({shape.picture() + shape.counting(), ticked(shape.answer(0))}, 50),
             "6 whole blocks and 4 pairs of halves make 10.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
