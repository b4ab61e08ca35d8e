// Level 29: an animal plus an instrument makes a musician.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size cardSize{190, 230};
// The two points are 130 apart at the same height. They matter only relative to each other, as one
// picture holds both the sign and the empty card.
constexpr Point equalsSign{651, 500};
constexpr Point result{781, 500};

struct Animal {
  const char* face;
  Colour coat;
  Colour limbs;
};

constexpr Animal panda{"panda", palette::white, rgb(0x3B3548)};
constexpr Animal bear{"bear", rgb(0xD9A066), rgb(0x7D4533)};

Drawing body(const Animal& animal) {
  // The second leg is the first one mirrored and put at the opposite x. The belly is painted over
  // both, so that only their lower ends stick out.
  const Drawing leg = Path("M20 -66 V-90 H30").stroke(animal.limbs, 25);
  return leg + leg.mirrored().at({-leg.centre().x, leg.centre().y}) +
         ellipse({90, 100}).at({0, -30}).fill(animal.coat, animal.limbs, 3);
}

Drawing head(const Animal& animal) { return icon(animal.face, 100).outlined(animal.limbs, 2).at({0, 50}); }

// Performers are drawn at full size. They shrink together with the disc behind them, so their
// coordinates are those before the scaling.
Drawing onStage(const Drawing& performer) {
  return card(cardSize).with((circle(82).fill(palette::paleBlue) + performer).scaled(0.92F), {0, 5});
}

Drawing waiting(const Animal& animal) {
  const Drawing arms = Path("M-34 -4 Q-56 -16 -62 -40 M34 -4 Q56 -16 62 -40").stroke(animal.limbs, 21);
  return onStage(arms + body(animal) + head(animal));
}

/// One arm strums over the instrument, and the other comes up from behind its neck.
Drawing playing(const Animal& animal, std::string_view instrument) {
  const auto arm = [&animal](std::string_view course) { return Path(course).stroke(animal.limbs, 20); };
  // Trimmed after the turn, so that it is placed by the middle of what can be seen.
  const Drawing held = icon(instrument, 124).rotated(22).trimmed().outlined(palette::cream, 2).at({10, -42});
  const Drawing notes = icon("musical-note", 26).silhouette(palette::purple);
  // One arm is made of two strokes that meet at (52, -48): the first goes behind body and
  // instrument, the second over the neck. Keep that point the same in both.
  return onStage(arm("M34 -4 Q58 -22 52 -48") + body(animal) + held + arm("M52 -48 Q46 -44 42 -34") +
                 arm("M-32 -2 Q-62 -22 -34 -42") + head(animal) + notes.at({72, 30}) + notes.at({-72, 52}));
}

Drawing sign(std::string_view symbol) { return outlinedText(symbol, 96, palette::yellow).trimmed(); }

void draw(Sheet& sheet) {
  const Drawing guitar = iconCard({160, 190}, "guitar");
  const Drawing right = playing(panda, "guitar");
  const Drawing vacancy =
      skySlot({cardSize.width - 6, cardSize.height - 6}).with(questionBadge(96)).at(result);
  sheet.picture("L29_1_Character.png", waiting(panda));
  sheet.picture("L29_2-Plus-SIgn.png", sign("+"));
  sheet.picture("L29_3_Guitar.png", guitar);
  sheet.picture("L29_4_Equal-Sign.png", (sign("=").at(equalsSign) + vacancy).around(equalsSign));
  // The second one is right. The first has both the wrong animal and the wrong instrument, and the
  // other two have one of them wrong.
  sheet.pictures("L29_%d.png",
                 {playing(bear, "banjo"), right, playing(bear, "guitar"), playing(panda, "banjo")});
  sheet.hint(29, row({waiting(panda), sign("+"), guitar, sign("="), ticked(right)}),
             "The same panda plays the same guitar.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
