// Level 85: the jumbled letters spell a river.

#include "art/kit/Kit.h"
#include "art/motifs/Anagram.h"

namespace art {
namespace {

/// A river that winds down from the hills.
Drawing river() {
  // The circle is both the sky and the final clip, so the hills, the banks and the ripples can run
  // past its edge without being trimmed by hand.
  const Path view = circle(70);
  const Path water(
      "M2 16 Q-34 4 -8 -12 Q4 -22 -24 -38 Q-46 -52 -40 -72 H40 Q10 -54 34 -34 Q52 -16 18 -4 Q-2 4 12 16 Z");
  const Drawing ripples =
      Path("M-14 -54 q6 -4 12 0 M6 -34 q6 -4 12 0 M8 -16 q5 -3 10 0").stroke(palette::white, 2.5F);
  // Later parts cover earlier ones: sky, sun, hills, bank, water, then trees. The bank's top edge
  // is at -70 + 86 = 16, where the water path also starts, so the river begins exactly on the
  // skyline. Move one and the other must follow.
  return (view.fill(palette::paleBlue) + circle(11).fill(palette::yellow).at({8, 50}) +
          ellipse({100, 70}).fill(palette::green.darker()).at({-42, 8}) +
          ellipse({90, 56}).fill(palette::green.darker()).at({50, 8}) +
          rectangleOver({-70, -70, 140, 86}).fill(palette::green.lighter(0.2F)) + water.fill(palette::blue) +
          ripples + icon("evergreen-tree", 44).standingOn({-44, -24}) +
          icon("evergreen-tree", 30).standingOn({48, -6}))
      .clipped(view);
}

/// An icon in a round scene like the river's, so that no card stands out.
Drawing vignette(std::string_view name, Colour above, Colour below) {
  // Keep this the same size as the circle in `river`, or the right card would stand out.
  const Path view = circle(70);
  // The ground is a wide ellipse whose top is at -62 + 35 = -27, so only a shallow curve of it
  // shows inside the circle.
  return (view.fill(above) + ellipse({220, 70}).fill(below).at({0, -62}) + icon(name, 98)).clipped(view);
}

Drawing answer(const Drawing& picture, std::string_view kind) {
  return pictureCard({194, 226}, picture, kind);
}

void draw(Sheet& sheet) {
  const Drawing right = answer(river(), "River");
  // The right card is second in the list. It is kept in a variable because the hint shows the same
  // drawing again with a tick.
  sheet.pictures(
      "L85_Answer-Button-%d.png",
      {answer(vignette("ringed-planet", palette::navy, palette::purple), "Planet"), right,
       answer(vignette("watermelon", palette::yellow.lighter(0.5F), palette::orange.lighter()), "Fruit"),
       answer(vignette("sunflower", palette::paleBlue, palette::green.lighter(0.4F)), "Flower")});
  sheet.hint(85, row({unscrambled("NUDSHO", "HUDSON"), ticked(right)}, 20),
             "The Hudson is a river in America.");
}

// Nothing else in the file calls `draw`; it is handed over when this constant is constructed
// during static initialisation.
const Registration registration{draw};

}  // namespace
}  // namespace art
