/*
 * Draws sea animals from a right half and its mirror image, with a shared eye and smile. Limbs
 * come first, then the body over their roots, then the face.
 */
#include "art/motifs/SeaLife.h"

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Mirrors about x = 0, so the half must be drawn at its final distance from that axis.
Drawing bothSides(const Drawing& right) { return right + right.transformed(Transform::scaling(-1, 1, {})); }

Drawing eye(Point at) {
  return circle(9).fill(white).with(circle(5.5F).fill(ink)).with(circle(2).fill(white), {2, 2}).at(at);
}

Drawing smile(float y) {
  return (Path("M-9 0 Q0 -11 9 0").stroke(ink, 3) + bothSides(circle(5).at({20, 0}).fill(pink.lighter())))
      .moved({0, y});
}

}  // namespace

Drawing smilingOctopus(Colour colour) {
  // Each path holds two arms, so two paths and their mirror images make eight. The darker pair
  // goes behind.
  const Path back("M20 0 Q42 -14 45 6 M8 -8 Q22 -48 33 -34");
  const Path front("M16 -4 Q36 -32 45 -17 M5 -8 Q3 -34 11 -42");
  return (bothSides(back.stroke(colour.darker(0.15F), 10) + front.stroke(colour, 10)) +
          ellipse({66, 62}).at({0, 17}).fill(colour) + bothSides(eye({13, 20})) + smile(5))
      .at({});
}

Drawing smilingCrab() {
  constexpr Colour shell = rgb(0xFF5A47);
  // Three legs, then the arm that ends at the claw and the stalk under the eye, which must move
  // along with them.
  const Path limbs(
      "M24 -12 Q42 -10 47 -20 M22 -20 Q38 -22 40 -33 M16 -24 Q28 -30 28 -39 M24 -4 Q40 2 38 18 "
      "M11 4 L12 18");
  const Drawing claw = sector(14, 25, 335).moved({37, 26}).fill(shell, shell, 2);
  return (bothSides(limbs.stroke(shell.darker(), 6) + claw) + ellipse({66, 44}).at({0, -10}).fill(shell) +
          bothSides(eye({12, 20})) + smile(-8))
      .at({});
}

}  // namespace art
