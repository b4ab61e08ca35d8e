// Level 43: seven robots that differ in head, aerials or badge. The game shows the fourth twice.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Builds robots from three choices, head, aerials and badge, and sets seven of the eight
// combinations on cards; a round head with one aerial and a heart is the one left out. Parts are
// added from back to front, so that the body and head cover the ends of the limbs and aerials. The
// hint shows the fourth robot beside itself.
enum class Head { square, round };
enum class Badge { heart, star };

Drawing robot(Head head, int aerials, Badge badge) {
  // The colour follows the head, so it is never a difference of its own.
  const Colour colour = head == Head::square ? teal : purple;
  const Colour dark = colour.darker(0.35F);
  Drawing all;
  // Any count other than 1 gives two aerials. Each starts at half its x, so a pair leans outwards,
  // from 14 to 28.
  for (const float x : aerials == 1 ? std::vector{0.0F} : std::vector{-28.0F, 28.0F}) {
    all += line({x / 2, 70}, {x, 98}).stroke(ink, 4) + circle(9).at({x, 102}).fill(orange);
  }
  for (const float side : {-1.0F, 1.0F}) {
    all += Path().moveTo({side * 40, -8}).quadTo({side * 68, -14}, {side * 64, -46}).stroke(grey, 11) +
           circle(11).at({side * 64, -52}).fill(dark);
    all += line({side * 20, -66}, {side * 20, -90}).stroke(grey, 13) +
           rectangle({36, 16}, 7).at({side * 23, -95}).fill(dark);
  }
  // The neck spans 0 to 16 and bridges the gap between the body's top at 3 and the head, which
  // starts at 10 or 13.
  all += rectangle({24, 16}).at({0, 8}).fill(grey) + rectangle({88, 76}, 14).at({0, -35}).fill(colour);
  all += circle(28)
             .fill(white)
             .with(badge == Badge::heart ? heart(38).fill(red) : star(23).fill(orange))
             .at({0, -35});
  all += (head == Head::square ? rectangle({88, 66}, 7) : ellipse({92, 72})).at({0, 46}).fill(colour);
  const Drawing eye = circle(12).fill(white) + circle(6).fill(ink);
  all += eye.at({-18, 53}) + eye.at({18, 53}) + Path("M-14 31 Q0 19 14 31").stroke(ink, 4);
  return card({184, 244}, all);
}

void draw(Sheet& sheet) {
  // Kept by name so that the hint repeats the very drawing used fourth in the list below.
  const Drawing twin = robot(Head::round, 2, Badge::star);
  sheet.pictures("Level43_Object-%d.png",
                 {robot(Head::square, 1, Badge::heart), robot(Head::round, 1, Badge::star),
                  robot(Head::square, 2, Badge::star), twin, robot(Head::square, 2, Badge::heart),
                  robot(Head::square, 1, Badge::star), robot(Head::round, 2, Badge::heart)});
  sheet.hint(43, row({twin, outlinedText("=", 80), twin}, 30), "A round head, two balls on top and a star.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
