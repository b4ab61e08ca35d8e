// Level 19: a leaf grows on a twig as a finger grows on a hand.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// Bare, so that no leaf gives the answer away.
Drawing twig() {
  return Path("M-52 -62 Q-20 -30 -4 0 Q10 28 44 58").stroke(brown, 11) +
         Path("M-22 -28 Q-40 0 -36 30 M-8 -8 Q24 -14 52 0 M10 22 Q0 42 4 62").stroke(brown, 7) +
         Path("M-37 4 L-54 16 M26 -8 L40 -26").stroke(brown, 5) +
         Path("M-50 -57 Q-30 -37 -20 -22").stroke(brown.lighter(), 3);
}

// The leaf is drawn upright with its stalk at the origin and turned before it is moved, so the
// stalk end lands exactly on the given point. Positive degrees lean it to the right; 80 lays it
// almost flat.
Drawing leaf(Point stalk, float degrees) {
  const Drawing upright =
      Path("M0 0 Q-26 22 0 52 Q26 22 0 0 Z").fill(green) + line({}, {0, 36}).stroke(green.darker(), 2.5F);
  return upright.transformed(Transform::turning(degrees, {})).moved(stalk);
}

Drawing acorn() {
  const Path cap("M-46 8 C-50 54 50 54 46 8 Q0 -4 -46 8 Z");
  Drawing scales;
  // Eight crosses, each 44 wide and 18 apart, run from -80 to beyond the cap's right edge at 46.
  // They start well outside the left edge, so the lattice is as dense there as in the middle, and
  // the clipping below trims the surplus.
  for (float x = -80; x < 50; x += 18)
    scales += (line({x, 0}, {x + 44, 44}) + line({x + 44, 0}, {x, 44})).stroke(brown.darker(0.45F), 2);
  // The nut reaches up to 10, a little above the cap's lower edge, so the cap must be painted
  // after it to leave no gap.
  return Path("M0 38 Q0 54 10 60").stroke(brown.darker(0.45F), 8) +
         Path("M-38 10 C-42 -34 -20 -54 0 -64 C20 -54 42 -34 38 10 Z").fill(rgb(0xDDA04F)) +
         Path("M-25 -8 Q-24 -28 -14 -38").stroke(white.withAlpha(0.5F), 6) + cap.fill(brown) +
         scales.clipped(cap);
}

Drawing caterpillar() {
  Drawing all;
  bool pale = false;
  // The segments run from the tail to the head, each overlapping the one before. `pale` flips
  // before its use, so the first is pale and the sixth green, which sets off the pale head.
  for (const Point at : {Point{-58, 0}, {-40, 10}, {-20, 16}, {0, 6}, {20, 2}, {34, 18}}) {
    pale = !pale;
    // The leg ends 23 below the centre of a circle of radius 17, so only its lowest part shows.
    all += line(at, at - Point{0, 23}).stroke(green.darker(0.5F), 5) +
           circle(17).fill(pale ? rgb(0x9BDB4D) : green).at(at) +
           circle(4).fill(yellow).at(at + Point{-4, 6});
  }
  Drawing head = circle(25).fill(rgb(0x9BDB4D)) + Path("M-9 -8 Q0 -18 9 -8").stroke(ink, 3);
  for (const float side : {-1.0F, 1.0F}) {
    head += ellipse({7, 10}).fill(ink).at({side * 9, 4}) +
            line({side * 9, 24}, {side * 16, 40}).stroke(green.darker(0.5F), 3) +
            circle(5).fill(orange).at({side * 16, 41});
  }
  return all + head.moved({40, 48});
}

/// The lettering is small enough for the longest name to keep clear of the edges.
Drawing answer(const Drawing& picture, std::string_view name) {
  // Fitting gives pictures of unlike sizes the same room. The box ends at 26 - 63 = -37, which
  // leaves space for the name at -67.
  return card({180, 210}).with(picture.fitted({136, 126}), {0, 26}).with(text(name, 27), {0, -67});
}

void draw(Sheet& sheet) {
  sheet.pictures(
      "Level19_main_answer_%d.png",
      {answer(twig(), "Twig"), answer(icon("cloud-with-rain"), "Rain"), answer(icon("mushroom"), "Mushroom"),
       answer(acorn(), "Acorn"), answer(caterpillar(), "Caterpillar")});
  // The four stalk points are the ends of strokes in `twig`: -36 30, 4 62, 44 58 and 52 0. If
  // those strokes change, the leaves must move with them or they will float.
  const Drawing inLeaf =
      twig() + leaf({-36, 30}, -15) + leaf({4, 62}, 0) + leaf({44, 58}, 45) + leaf({52, 0}, 80);
  sheet.hint(
      19,
      row({answer(icon("hand-with-fingers-splayed"), "Hand").padded(20), ticked(answer(inLeaf, "Twig"))}, 30),
      "Fingers on a hand, leaves on a twig.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
