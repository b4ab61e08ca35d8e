// Level 18: a green cat and a red cat, beside a cat and a dog that only come close.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// A sitting animal without its head, with its paws on the origin.
Drawing body(Colour fur, const char* tail) {
  // The tail is given in the body's own coordinates and should start inside the trunk, as at 44 14
  // for the cat, because the trunk painted next hides its root.
  Drawing all = Path(tail).stroke(fur.darker(0.15F), 16);
  all += Path("M-30 104 C-52 70 -62 30 -50 4 H50 C62 30 52 70 30 104 Z").fill(fur.darker(0.1F));
  all += ellipse({46, 66}).fill(fur.lighter(0.6F)).at({0, 58});
  // A side of -1 or 1 mirrors each leg about x = 0. The paws come after the legs, to cover their
  // lower ends.
  for (const float side : {-1.0F, 1.0F}) {
    all += line({side * 21, 52}, {side * 19, 10}).stroke(fur, 22) +
           ellipse({32, 20}).fill(fur.lighter(0.6F)).at({side * 20, 6});
  }
  return all;
}

// The mirror line is x = 0, so the half must be placed off centre before it gets here: an eye at x
// = 25 gains a twin at -25. Everything in it is mirrored, even the glint in the eye.
Drawing withItsMirrorImage(const Drawing& half) {
  return half + half.transformed(Transform::scaling(-1, 1, {}));
}

Drawing eye() {
  return circle(12).fill(white) + ellipse({13, 17}).fill(ink) + circle(3).fill(white).at({3, 4});
}

// The ears are painted before the face, which covers their bases, and the nose comes last, over
// the top of the mouth line at -16. The head's lower edge, at 132 - 48 = 84, overlaps the trunk,
// whose top is at 104, so no neck is needed.
Drawing cat(Colour fur) {
  const Drawing ear = polygon({{14, 38}, {54, 76}, {56, 14}}, 6).fill(fur) +
                      polygon({{28, 38}, {48, 59}, {49, 28}}, 3).fill(pink.lighter());
  const Drawing cheek = eye().at({25, 6}) + Path("M0 -16 Q6 -30 16 -22").stroke(ink, 3) +
                        Path("M34 -14 L78 -6 M35 -20 L80 -21 M33 -26 L74 -36").stroke(ink, 2.5F);
  const Drawing head = withItsMirrorImage(ear) + ellipse({124, 96}).fill(fur) +
                       ellipse({52, 32}).fill(fur.lighter(0.7F)).at({0, -21}) +
                       Path("M0 44 V28 M-14 42 L-12 31 M14 42 L12 31").stroke(fur.darker(0.3F), 5) +
                       withItsMirrorImage(cheek) +
                       polygon({{-9, -8}, {9, -8}, {0, -18}}, 2).fill(pink.darker(0.15F));
  return body(fur, "M44 14 C96 10 62 62 86 82") + head.moved({0, 132});
}

// Unlike the cat's, these ears are painted after the face, since they hang over its sides. The
// tongue goes in before the mouth line, which then runs across its upper end.
Drawing dog(Colour fur) {
  const Drawing ear = Path("M26 48 C66 60 86 10 76 -22 C66 -40 46 -24 44 4 Z").fill(fur.darker(0.45F));
  const Drawing cheek = eye().at({21, 14}) + Path("M0 -14 V-24 Q12 -36 24 -24").stroke(ink, 3);
  const Drawing head = ellipse({104, 108}).fill(fur) + withItsMirrorImage(ear) +
                       ellipse({70, 54}).fill(fur.lighter(0.7F)).at({0, -24}) +
                       rectangle({20, 28}, 10).fill(pink).at({0, -42}) + withItsMirrorImage(cheek) +
                       ellipse({28, 19}).fill(ink).at({0, -9});
  // The collar and its tag go on before the head, so the chin overlaps the collar's upper edge.
  return body(fur, "M46 20 Q74 26 78 54") + rectangle({68, 14}, 7).fill(orange).at({0, 86}) +
         circle(8).fill(yellow).at({0, 76}) + head.moved({0, 142});
}

// The rug is centred on the paws, at the pet's origin, and both move down together. The cat's ear
// tips, the highest point, reach 76 + 132 - 94 = 114, within the card's upper edge at 130.
Drawing onARug(const Drawing& pet) {
  return card({230, 260}) + (ellipse({186, 30}).fill(sand) + pet).moved({0, -94});
}

void draw(Sheet& sheet) {
  // A light green and a dark red, for a child who cannot tell the hues apart.
  constexpr Colour lime = rgb(0x74DB5C);
  const Drawing greenCat = onARug(cat(lime));
  const Drawing redCat = onARug(cat(rgb(0xD91F2A)));
  // Each wrong card shares one trait with a right one: the dog has the green cat's colour, and the
  // blue cat has the right shape.
  sheet.pictures("Level18_main_answer_%d.png", {greenCat, redCat, onARug(dog(lime)), onARug(cat(blue))});
  sheet.hint(18, row({greenCat, arrow({}, {90, 0}, {.width = 14}), redCat}, 24),
             "First the green cat, then the red cat.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
