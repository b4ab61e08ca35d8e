// Level 29: an animal plus an instrument makes a musician.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size cardSize{190, 230};
constexpr Point equalsSign{651, 500};
constexpr Point result{781, 500};

struct Animal {
  const char* face;
  Colour coat;
  Colour limbs;
};

constexpr Animal panda{"panda", palette::white, rgb(0x3B3548)};
constexpr Animal fox{"fox", palette::orange, palette::brown};

Drawing body(const Animal& animal) {
  const Drawing leg = Path("M20 -66 V-90 H30").stroke(animal.limbs, 25);
  return leg + leg.mirrored().at({-leg.centre().x, leg.centre().y}) +
         ellipse({90, 100}).at({0, -30}).fill(animal.coat, animal.limbs, 3);
}

Drawing head(const Animal& animal) { return icon(animal.face, 100).outlined(animal.limbs, 2).at({0, 50}); }

Drawing onStage(const Drawing& performer) {
  return card(cardSize).with((circle(82).fill(palette::paleBlue) + performer).scaled(0.92F), {0, 5});
}

Drawing waiting(const Animal& animal) {
  const Drawing arms = Path("M-34 -4 Q-56 -16 -62 -40 M34 -4 Q56 -16 62 -40").stroke(animal.limbs, 21);
  return onStage(arms + body(animal) + head(animal));
}

Drawing playing(const Animal& animal, std::string_view instrument) {
  const Drawing arms = Path("M-34 -4 Q-58 -14 -54 -36 M34 -4 Q54 -30 48 -30").stroke(animal.limbs, 21);
  const Drawing held = icon(instrument, 118).rotated(20).trimmed().outlined(palette::cream, 2).at({4, -36});
  const Drawing paws =
      circle(10).fill(animal.limbs).at({-48, -38}) + circle(10).fill(animal.limbs).at({40, -26});
  return onStage(arms + body(animal) + head(animal) + held + paws);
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
  sheet.pictures("L29_%d.png",
                 {playing(panda, "violin"), right, playing(fox, "guitar"), playing(panda, "banjo")});
  sheet.hint(29, row({waiting(panda), sign("+"), guitar, sign("="), ticked(right)}),
             "The same panda plays the same guitar.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
