// Level 84: a dog weighs as much as two rabbits, and a rabbit as much as three chicks.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Point boardCentre{512, 384};
constexpr int rabbitsInADog = 2;
constexpr int chicksInARabbit = 3;

Drawing dog() { return icon("dog", 114).mirrored(); }
Drawing rabbit() { return icon("rabbit", 66).outlined(palette::grey, 1.5F); }
Drawing chick() { return icon("front-facing-baby-chick", 42).outlined(palette::brown, 1.2F); }

Drawing several(int count, const Drawing& animal) { return row(std::vector(count, animal), 0); }

/// In two rows, if there are more than three.
Drawing flock(int count) {
  if (count <= 3) return several(count, chick());
  return column({several(count / 2, chick()), several(count - count / 2, chick())}, 2);
}

Drawing pan(float x, const Drawing& load) {
  const Drawing dish = Path("M-68 0 H68 Q62 -16 40 -16 H-40 Q-62 -16 -68 0 Z").fill(palette::orange);
  return (line({0, -16}, {0, -38}).stroke(palette::navy, 8) + load.standingOn({0, -1}) + dish).moved({x, 0});
}

/// A pair of scales in balance.
Drawing scales(const Drawing& left, const Drawing& right, Colour ground) {
  const Drawing stand = polygon({{0, -26}, {40, -92}, {-40, -92}}, 8).fill(palette::purple);
  const Drawing beam = line({-76, -38}, {76, -38}).stroke(palette::navy, 10);
  const Drawing pivot = circle(19).fill(palette::yellow, palette::navy, 3).with(text("=", 34)).at({0, -42});
  return tile({316, 240}, ground).at({0, 14}) + stand + beam + pan(-76, left) + pan(76, right) + pivot;
}

Drawing weighings(const Drawing& missingChicks) {
  return row({scales(dog(), several(rabbitsInADog, rabbit()), palette::paleBlue),
              scales(rabbit(), flock(chicksInARabbit), palette::paleBlue),
              scales(dog(), missingChicks, palette::cream)},
             12);
}

Drawing answer(int count) {
  const Drawing chicks = flock(count).shrunkTo({140, 92});
  return card({226, 126}).with(text(std::to_string(count), 68), {-76, 5}).with(chicks, {28, 5});
}

void draw(Sheet& sheet) {
  const int right = rabbitsInADog * chicksInARabbit;
  sheet.picture("L84_copy.png", weighings(questionBadge(92)).at({boardCentre.x, 514}).around(boardCentre));
  sheet.pictures("L84_Answer-Button-%d.png", {answer(right - 3), answer(right + 2), answer(right),
                                              answer(right - 1), answer(right - 4), answer(right - 2)});
  sheet.hint(84, column({weighings(flock(right)), ticked(answer(right).scaled(1.3F))}, 10),
             "1 dog = 2 rabbits = 3 + 3 chicks.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
