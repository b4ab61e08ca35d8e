// Level 91: a divided country, and survivors who need no burying on either side.

#include "art/levels/scenes/Props.h"
#include "art/motifs/Classmates.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace props;

/// An orange sign on a post that stands on the origin.
Drawing signpost(const Path& board, const Drawing& legend) {
  // The post is painted first and ends at 60, behind the board, which is centred at 66. Boards and
  // legends are therefore drawn round the origin.
  return strokes("M0 0 V60", bark, 7) + board.fill(orange, white, 3).with(legend).at({0, 66});
}

// The tip is on the right, which suits east. For west, `draw` mirrors the board alone, so the
// letter on it still reads the right way round.
Path pointer() { return polygon({{-36, 20}, {18, 20}, {40, 0}, {18, -20}, {-36, -20}}, 3); }

/// A half-timbered house that stands on the origin.
Drawing cottage(Colour roof) {
  // The roof comes after the timbers, because the posts reach 54 and the eaves are at 52.
  return slab({-30, 0, 60, 54}, cream) +
         strokes("M-30 0 V54 M30 0 V54 M-30 30 H30 M-30 30 L-14 54 M30 30 L14 54", bark, 3) +
         polygon({{-40, 52}, {0, 96}, {40, 52}}, 3).fill(roof) + slab({-20, 0, 15, 23}, roof.darker(), 3) +
         copies(rectangle({13, 13}, 2).fill(sky), {{13, 15}, {0, 42}}) + dot({0, 68}, 6, cream);
}

/// A castle that stands on the origin.
Drawing castle() {
  // `x` is the middle of the tower and `height` leaves out the roof, which adds 30.
  const auto tower = [](float x, float height) {
    return slab({x - 11, 0, 22, height}, white) + slab({x - 3, height - 20, 6, 12}, navy, 3) +
           polygon({{x - 15, height}, {x, height + 30}, {x + 15, height}}, 2).fill(purple);
  };
  // The tall middle tower is behind the wall, and the two side towers are in front of its ends.
  // Their order in this sum is what sets the depth.
  return tower(0, 74) + slab({-26, 0, 52, 38}, sand) + tower(-27, 52) + tower(27, 52) +
         slab({-8, 0, 16, 24}, bark, 6);
}

Drawing barrier() {
  const Path pole = line({-74, -22}, {80, -22});
  // The road widens from 24 at the top to 96 at the bottom, so it seems to come towards the
  // viewer.
  return shape("M-8 -4 H16 L56 -80 H-40 Z", sand) + strokes("M-66 -52 V-22 M72 -52 V-22", navy, 8) +
         pole.stroke(white, 11) + pole.stroke(red, {.width = 11, .dash = 16, .sharp = true});
}

// The sights are placed in the window's coordinates, where the grass reaches up to y = -4. They
// are painted over the shared country, so the four cards differ only in their sights and names.
Drawing answer(const Drawing& sights, std::string_view place) {
  constexpr Rect window{-96, -80, 192, 166};
  const Drawing country = slab(window, downwards(rgb(0x8FD6FF), rgb(0xE9F8FF))) + cloud(54).at({4, 64}) +
                          oval({-60, -14}, {190, 70}, rgb(0xA9E08A)) +
                          oval({70, -16}, {170, 60}, rgb(0xA9E08A)) +
                          slab({-96, -80, 192, 76}, downwards(rgb(0x86D672), green));
  return card({216, 276}).with(print(country + sights, window), {0, 43}).with(text(place, 30), {0, -83});
}

Drawing parachutist(std::size_t who, Colour colour) {
  // This outline is used twice, to fill the canopy and to clip the white panel, an ellipse that
  // would otherwise hang out below the scalloped hem.
  const Path canopy("M-78 64 C-72 150 72 150 78 64 Q52 80 26 64 Q0 80 -26 64 Q-52 80 -78 64 Z");
  // The cords come first and the child last, so the child hangs in front of them.
  return strokes("M-76 64 L-44 4 L-26 64 M76 64 L44 4 L26 64", white, 2) +
         (canopy.fill(colour) + oval({0, 60}, {54, 140}, white)).clipped(canopy) + cheeringClassmate(who);
}

void draw(Sheet& sheet) {
  const Drawing west =
      castle().moved({48, -34}) + signpost(pointer().mirrored(), text("W", 30)).moved({-46, -62});
  const Drawing east = cottage(red).moved({-48, -36}) + signpost(pointer(), text("E", 30)).moved({46, -62});
  // The barrier comes last because its pole crosses in front of the signpost and the foot of the
  // tree.
  const Drawing border = signpost(rectangle({84, 40}, 6), text("W | E", 26)).moved({-40, -44}) +
                         icon("evergreen-tree", 76).standingOn({60, -10}) + barrier();
  // The sign here has a butterfly in place of a letter, so this card names neither side.
  const Drawing meadow = icon("deciduous-tree", 96).standingOn({-48, -30}) +
                         copies(flower(white), {{-66, -58}, {-30, -64}, {4, -48}}) +
                         signpost(circle(27), icon("butterfly", 36).silhouette(white)).moved({48, -62});
  // The right answer is kept apart because the hint shows it again with a tick.
  const Drawing nowhere = answer(meadow, "Nowhere\nat all");
  sheet.pictures("level91_Answer-Button-%d.png",
                 {answer(west, "West\nGermany"), answer(east, "East\nGermany"),
                  answer(border, "On the\nborder"), nowhere});
  // The outer two lean by equal and opposite angles and hang 80 lower than the middle one.
  const Drawing survivors = parachutist(0, red).rotated(-6).at({-150, -30}) +
                            parachutist(1, green).at({0, 50}) +
                            parachutist(2, yellow).rotated(6).at({150, -30});
  sheet.hint(91, row({survivors, ticked(nowhere)}, 0), "Survivors are alive. Nobody buries them!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
