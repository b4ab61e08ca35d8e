// Level 19: a leaf grows on a twig as a finger grows on a hand.

#include "art/kit/Kit.h"

namespace art {
namespace {

/// Bare, so that no leaf gives the answer away.
Drawing twig() {
  return Path("M-52 -62 Q-20 -30 -4 0 Q10 28 44 58").stroke(palette::brown, 11) +
         Path("M-22 -28 Q-40 0 -36 30 M-8 -8 Q24 -14 52 0 M10 22 Q0 42 4 62").stroke(palette::brown, 7) +
         Path("M-37 4 L-54 16 M26 -8 L40 -26").stroke(palette::brown, 5) +
         Path("M-50 -57 Q-30 -37 -20 -22").stroke(palette::brown.lighter(), 3);
}

Drawing leaf(Point stalk, float degrees) {
  const Drawing upright = Path("M0 0 Q-26 22 0 52 Q26 22 0 0 Z").fill(palette::green) +
                          line({}, {0, 36}).stroke(palette::green.darker(), 2.5F);
  return upright.transformed(Transform::turning(degrees, {})).moved(stalk);
}

Drawing answer(const Drawing& picture, std::string_view name) {
  return pictureCard({180, 210}, picture, name);
}

void draw(Sheet& sheet) {
  sheet.pictures(
      "Level19_main_answer_%d.png",
      {answer(twig(), "Twig"), answer(icon("cloud-with-rain"), "Rain"), answer(icon("mushroom"), "Mushroom"),
       answer(icon("chestnut"), "Nut"), answer(icon("bug"), "Caterpillar")});
  const Drawing inLeaf =
      twig() + leaf({-36, 30}, -15) + leaf({4, 62}, 0) + leaf({44, 58}, 45) + leaf({52, 0}, 80);
  sheet.hint(
      19,
      row({answer(icon("hand-with-fingers-splayed"), "Hand").padded(20), ticked(answer(inLeaf, "Twig"))}, 30),
      "Fingers grow on a hand, leaves grow on a twig.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
