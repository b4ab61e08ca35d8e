// Level 76: RING - R + K = KING.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size answerSize{210, 220};

Drawing king() {
  const Drawing robe = Path("M-66 -84 Q-62 -28 0 -28 Q62 -28 66 -84 Z").fill(palette::red);
  const Drawing head =
      ellipse({96, 24}).fill(rgb(0xF2B48A)).at({0, 6}) + circle(41).fill(rgb(0xFFD0A8)).at({0, 8});
  const Drawing beard =
      Path("M-41 6 Q-30 -10 0 -6 Q30 -10 41 6 Q46 -46 0 -68 Q-46 -46 -41 6 Z").fill(palette::brown);
  const Drawing eye = ellipse({8, 11}).fill(palette::ink);
  const Drawing face = eye.at({-16, 14}) + eye.at({16, 14}) + circle(7).fill(rgb(0xF29B7A)).at({0, -1}) +
                       Path("M-13 -18 Q0 -36 13 -18 Z").fill(palette::white);
  return robe + head + beard + face + icon("crown", 90).standingOn({0, 28});
}

void draw(Sheet& sheet) {
  const Drawing ring = iconCard({200, 200}, "ring");
  const Drawing right = pictureCard(answerSize, king(), "King");
  sheet.picture("level76_Ring.png", ring);
  sheet.pictures("level76_Answer-Button_main-%d.png",
                 {iconCard(answerSize, "kite", "Kite"), iconCard(answerSize, "bell", "Bell"), right,
                  iconCard(answerSize, "key", "Key")});
  sheet.hint(76, row({iconCard(answerSize, "ring", "Ring"), arrow({}, {90, 0}), ticked(right)}, 24),
             "RING - R + K = KING");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
