/*
 * Draws children from a table of looks, in which the index given by the caller picks the row. Both
 * public functions share `head`, so a child has the same face in either pose. The parts are
 * stacked from back to front, and the outline is added once round the finished figure.
 */
#include "art/motifs/Classmates.h"

#include <array>

#include "art/levels/scenes/Props.h"

namespace art {
namespace {

using namespace palette;
using namespace props;

enum class Hair { cropped, bunches, curls, bob, bun };

// `glasses` comes last and has a default, so rows for children without them can leave it out.
struct Looks {
  Colour skin;
  Hair style;
  Colour hair;
  Colour shirt;
  bool glasses = false;
};

constexpr Colour fair = rgb(0xFFD9BE);
constexpr Colour tan = rgb(0xE9B184);
constexpr Colour deep = rgb(0xB97C55);
constexpr Colour raven = rgb(0x35293A);
constexpr Colour chestnut = rgb(0x7B4526);
constexpr Colour ginger = rgb(0xE8742C);
constexpr Colour blond = rgb(0xF5C242);

// The position in this table is the number that callers pass, so moving a row changes who appears,
// and new children belong at the end.
constexpr std::array<Looks, 11> everyone{{{fair, Hair::bunches, ginger, purple},
                                          {deep, Hair::curls, raven, yellow},
                                          {fair, Hair::cropped, blond, orange, true},
                                          {tan, Hair::bob, raven, pink},
                                          {tan, Hair::cropped, chestnut, yellow},
                                          {deep, Hair::bun, raven, orange},
                                          {fair, Hair::curls, ginger, grey},
                                          {fair, Hair::bob, blond, purple},
                                          {deep, Hair::cropped, raven, pink, true},
                                          {tan, Hair::bunches, raven, yellow},
                                          {fair, Hair::bun, chestnut, pink, true}}};

// The part of the hair that lies behind the face. `head` paints it first, so shapes may run under
// the face, whose radius is 22, and what shows is the part that reaches beyond it, such as bunches
// centred 27 to either side.
Drawing hairBehind(const Looks& looks) {
  const auto puff = [&](float radius) { return dot({}, radius, looks.hair); };
  switch (looks.style) {
    case Hair::bunches:
      return copies(oval({}, {15, 26}, looks.hair), {{-27, -2}, {27, -2}});
    case Hair::curls:
      return copies(puff(10), {{-21, 6}, {-17, 18}, {-6, 23}, {6, 23}, {17, 18}, {21, 6}});
    case Hair::bob:
      return slab({-27, -22, 54, 48}, looks.hair, 18);
    case Hair::bun:
      return puff(9).at({0, 26});
    case Hair::cropped:
      return shape("M-12 20 L-8 31 L-2 24 L5 32 L8 23 L16 27 L16 14 Z", looks.hair);
  }
  return {};
}

Drawing head(const Looks& looks) {
  // Tied-up hair gets a fringe parted in the middle, and the other styles one swept to the side.
  const bool parted = looks.style == Hair::bunches || looks.style == Hair::bun;
  const Drawing fringe = shape(parted ? "M-23 2 C-26 32 26 32 23 2 Q8 6 0 16 Q-8 6 -23 2 Z"
                                      : "M-23 2 C-26 32 26 32 23 2 Q18 8 14 14 Q0 8 -17 11 Z",
                               looks.hair);
  // The order matters: hair, ears, face, fringe, then the features on top. The ears are the ends
  // of one oval 52 wide, which sticks out 4 on either side of the face.
  Drawing all = hairBehind(looks) + oval({0, -2}, {52, 11}, looks.skin) + dot({}, 22, looks.skin) + fringe +
                copies(oval({}, {8, 5}, red.withAlpha(0.22F)), {{-14, -9}, {14, -9}}) +
                copies(oval({}, {5, 6.5F}, ink), {{-8.5F, -1}, {8.5F, -1}}) +
                shape("M-7 -9 H7 C6 -19 -6 -19 -7 -9 Z", rgb(0x9E2B3A)) + slab({-5, -11.5F, 10, 2.5F}, white);
  // The rings share their centres with the eyes, so the two must be moved together.
  if (looks.glasses) all += copies(circle(7.5F).stroke(ink, 1.6F), {{-8.5F, -1}, {8.5F, -1}});
  return all;
}

}  // namespace

Drawing classmate(std::size_t who) {
  // `at` checks the index and throws `std::out_of_range` from 11 on.
  const Looks& looks = everyone.at(who);
  // The shoulders come first so that the chin lies over them.
  return (shape("M-20 -33 C-20 -14 20 -14 20 -33 Z", looks.shirt) + head(looks)).outlined(ink, 1.5F);
}

Drawing cheeringClassmate(std::size_t who) {
  const Looks& looks = everyone.at(who);
  // Painted from back to front: legs, shoes, arms, hands, body, head. The parts overlap so that no
  // gap opens between them. The legs start at -54, inside a body that ends at -58, and the body
  // reaches up to -18, behind a chin at -22.
  return (strokes("M-8 -54 L-13 -80 M8 -54 L15 -78", navy, 13) +
          copies(oval({}, {20, 11}, white), {{-16, -86}, {19, -84}}) +
          strokes("M-44 2 Q-36 -26 -12 -28 H12 Q36 -26 44 2", looks.shirt, 11) +
          copies(dot({}, 7, looks.skin), {{-44, 4}, {44, 4}}) + slab({-17, -58, 34, 40}, looks.shirt, 8) +
          head(looks))
      .outlined(ink, 1.5F);
}

}  // namespace art
