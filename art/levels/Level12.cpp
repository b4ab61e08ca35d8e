// Level 12: four scrambled words.

#include "art/kit/Kit.h"
#include "art/motifs/WordClues.h"

namespace art {
namespace {

using namespace palette;

// The axe is drawn upright about the origin, then turned, moved and only then cropped, because the
// crop box is level with the log. Its lower edge at -25 cuts off the part of the blade that is
// sunk in the wood, and the dark line along the same height marks the split. Moving the axe or the
// log means moving both.
Drawing axeInLog() {
  const Colour wood = rgb(0xE9B877);
  const Drawing stump = Path("M-56 -22 V-54 C-56 -72 28 -72 28 -54 V-22 Z").fill(brown.darker(0.2F)) +
                        ellipse({84, 28}).fill(wood, brown.darker(0.2F), 3).at({-14, -22});
  const Drawing head =
      Path("M-13 40 H13 V16 Q15 0 28 -18 Q0 -32 -28 -18 Q-15 0 -13 16 Z").fill(grey, ink, 3) +
      Path("M-18 -15 Q0 -23 18 -15").stroke(white, 4);
  const Drawing axe = rectangleOver({-22, 19, 112, 14}, 7).fill(orange, ink, 3) + head;
  return stump + axe.transformed(Transform::turning(-20, {})).moved({-20, -4}).cropped({-70, -25, 135, 90}) +
         Path("M-36 -25 H8").stroke(brown.darker(0.4F), 3);
}

// The egg reaches down to about -27 while the cup's rim is at 0, so the cup must be drawn after it
// to hide the bottom.
Drawing eggInCup() {
  const Drawing egg =
      Path("M0 62 C22 62 36 26 36 4 C36 -38 -36 -38 -36 4 C-36 26 -22 62 0 62 Z").fill(rgb(0xF6C28B)) +
      Path("M-22 22 Q-19 40 -9 48").stroke(white.withAlpha(0.7F), 5);
  const Path cup(
      "M-40 0 H40 C40 -26 24 -38 9 -42 Q10 -52 26 -58 H-26 Q-10 -52 -9 -42 C-24 -38 -40 -26 -40 0 Z");
  return egg + cup.fill(blue, blue, 3) + row(std::vector(3, circle(5).fill(white)), 11).at({0, -16});
}

Drawing eye() {
  const Path lids("M-60 0 C-30 44 30 44 60 0 C30 -40 -30 -40 -60 0 Z");
  const Drawing iris = circle(27).fill(blue) + circle(14).fill(ink) + circle(6).fill(white).at({10, 11});
  // The lids are stroked after the white and the iris, so neither covers the inner half of the
  // line.
  return lids.fill(white) + iris.clipped(lids) + lids.stroke(ink, 5) +
         Path("M0 34 V50 M-22 30 L-28 45 M22 30 L28 45 M-42 19 L-53 32 M42 19 L53 32").stroke(ink, 5);
}

Drawing waterPistol() {
  // The drop's point is on its right, facing the pistol. The outer two sit 18 above and below the
  // middle one and are turned by equal and opposite angles.
  const Drawing drop = Path("M10 0 Q-8 12 -9 0 Q-8 -12 10 0 Z").fill(sky);
  return icon("water-pistol") + drop.at({-62, 24}) + drop.rotated(35).at({-60, 42}) +
         drop.rotated(-35).at({-60, 6});
}

void draw(Sheet& sheet) {
  // One table feeds both the board and the hint, so their order cannot differ. The two strings of
  // an entry are equal because the whole word is typed here.
  const WordClues clues{{{axeInLog(), "axe", "axe"},
                         {eggInCup(), "egg", "egg"},
                         {eye(), "eye", "eye"},
                         {waterPistol(), "gun", "gun"}}};
  sheet.picture("Level12_Clues.png", clueBoard(clues));
  sheet.picture("Level12_Clear_Button.png", button({170, 84}, "Clear", orange));
  sheet.picture("Level12_Textbox.png", rectangle({51, 51}, 13).fill(white, edge, 3));
  sheet.hint(12, clueAnswers(clues), "Tap a box, type its word, then tap OK.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
