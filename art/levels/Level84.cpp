// Level 84: a dog weighs as much as two rabbits, and a rabbit as much as three chicks.

#include "art/levels/scenes/Props.h"

namespace art {
namespace {

using namespace props;

// Draws three balanced scales, the last with an unknown load, then six answer cards and a hint.
// weighings() is handed what goes on the last pan: a question badge for the puzzle, the right
// flock for the hint. The two ratios feed both the scales and the answer, 2 * 3 = 6. flock()
// supplies the chicks for pans and cards alike.
constexpr Point boardCentre{512, 384};
constexpr int rabbitsInADog = 2;
constexpr int chicksInARabbit = 3;

/// Sitting, and looking straight out.
Drawing dog() {
  constexpr Colour fur = rgb(0xE8A45C);
  const Drawing body = strokes("M30 14 Q52 20 48 46", fur, 9) + oval({0, 16}, {80, 32}, fur.darker(0.12F)) +
                       slab({-25, 2, 50, 68}, fur, 20) + oval({0, 38}, {24, 36}, palette::cream) +
                       copies(oval({}, {22, 13}, palette::cream), {{-13, 6}, {13, 6}}) +
                       strokes("M-18 57 Q0 48 18 57", palette::red, 6);
  const Drawing head =
      oval({0, 84}, {62, 56}, fur) + ellipse({20, 42}).fill(bark).rotated(16).at({-32, 84}) +
      ellipse({20, 42}).fill(bark).rotated(-16).at({32, 84}) + oval({0, 72}, {32, 24}, palette::cream) +
      oval({0, 64}, {9, 12}, palette::pink) + strokes("M-9 70 Q-3 65 0 72 Q3 65 9 70", palette::ink, 2) +
      oval({0, 78}, {12, 8}, palette::ink) + copies(dot({}, 4, palette::ink), {{-12, 91}, {12, 91}});
  return (body + head).around({0, 56}).outlined(bark, 1.2F).trimmed();
}

Drawing rabbit() { return icon("rabbit", 62).outlined(palette::grey, 1.5F); }

Drawing chick() {
  // Body, head and tuft are joined first because they share one outline; wings, eyes and beak are
  // laid on top without it.
  const Drawing down = oval({0, 22}, {38, 34}, palette::yellow) + dot({0, 41}, 15, palette::yellow) +
                       strokes("M0 54 l-3 6 M1 54 l4 5", palette::yellow, 3);
  return strokes("M-7 8 V1 h-4 M7 8 V1 h4", palette::orange.darker(), 3) +
         down.outlined(palette::orange.darker(), 1.2F) +
         strokes("M-13 26 Q-13 17 -7 16 M13 26 Q13 17 7 16", palette::orange, 2) +
         copies(dot({}, 2.4F, palette::ink), {{-6, 44}, {6, 44}}) +
         shape("M-5 39 H5 L0 32 Z", palette::red.lighter(0.15F));
}

Drawing several(int count, const Drawing& animal) { return row(std::vector(count, animal), 6); }

/// In two rows, if there are more than three.
Drawing flock(int count) {
  if (count <= 3) return several(count, chick());
  // The second row takes the odd one: 5 chicks become 2 and 3, while 6 become 3 and 3.
  return column({several(count / 2, chick()), several(count - count / 2, chick())}, 4);
}

Drawing pan(float x, const Drawing& load) {
  const Drawing dish = Path("M-68 0 H68 Q62 -16 40 -16 H-40 Q-62 -16 -68 0 Z").fill(palette::orange);
  // The load stands at -1, just below the rim at 0, and the dish is added after it, so that the
  // rim covers its feet. The limit of 134 keeps a load within the dish, which is 136 wide.
  return (line({0, -16}, {0, -38}).stroke(palette::navy, 8) + load.shrunkTo({134, 116}).standingOn({0, -1}) +
          dish)
      .moved({x, 0});
}

/// A pair of scales in balance.
Drawing scales(const Drawing& left, const Drawing& right, Colour ground) {
  const Drawing stand = polygon({{0, -26}, {34, -74}, {-34, -74}}, 8).fill(palette::purple);
  // The beam is fixed level and its height, -38, is where the pans' rods end. Nothing here tilts,
  // so both loads must weigh the same.
  const Drawing beam = line({-76, -38}, {76, -38}).stroke(palette::navy, 10);
  const Drawing pivot = circle(19).fill(palette::yellow, palette::navy, 3).with(text("=", 34)).at({0, -42});
  return tile({306, 216}, ground).at({0, 17}) + stand + beam + pan(-75, left) + pan(75, right) + pivot;
}

Drawing weighings(const Drawing& missingChicks) {
  // The first two scales state the facts; the third, on a cream ground, asks.
  return row({scales(dog(), several(rabbitsInADog, rabbit()), palette::paleBlue),
              scales(rabbit(), flock(chicksInARabbit), palette::paleBlue),
              scales(dog(), missingChicks, palette::cream)},
             10);
}

Drawing answer(int count) {
  // Flocks of 2 to 8 chicks have to fit beside the number.
  const Drawing chicks = flock(count).shrunkTo({146, 100});
  return card({230, 128}).with(text(std::to_string(count), 68), {-78, 5}).with(chicks, {28, 5});
}

void draw(Sheet& sheet) {
  const int right = rabbitsInADog * chicksInARabbit;
  sheet.picture("L84_copy.png", weighings(questionBadge(92)).at({boardCentre.x, 502}).around(boardCentre));
  // With right at 6 the cards show 3, 8, 6, 5, 2 and 4. The lowest is right - 4, so right must
  // stay above 4 for that card to hold a chick.
  sheet.pictures("L84_Answer-Button-%d.png", {answer(right - 3), answer(right + 2), answer(right),
                                              answer(right - 1), answer(right - 4), answer(right - 2)});
  // flock(6) makes two rows of three, the 3 + 3 of the words. The words are fixed text and must
  // follow the two ratios.
  sheet.hint(84, column({weighings(flock(right)), ticked(answer(right).scaled(1.3F))}, 10),
             "1 dog = 2 rabbits = 3 + 3 chicks.");
}

// draw() is local to this file, so other files cannot name it; this object passes it on.
const Registration registration{draw};

}  // namespace
}  // namespace art
