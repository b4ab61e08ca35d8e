// Level 27: each answer is a postcard of a bus, with girls inside and cats in the backpacks on its roof.

#include "art/kit/Kit.h"
#include "art/levels/scenes/Props.h"

namespace art {
namespace {

using namespace palette;
using namespace props;

// Both discs share one centre, so the cream one is painted second, as the hub.
Drawing wheel(float x) { return dot({x, -44}, 17, ink) + dot({x, -44}, 8, cream); }

// Glass and passenger are put together round the origin and clipped there, so the pane cuts off
// what sticks out of it. Only then are they moved to their place.
Drawing window(float x, std::string_view passenger) {
  const Path glass = rectangle({40, 42}, 7);
  return (glass.fill(white) + icon(passenger, 36).at({0, -3})).clipped(glass).at({x, 12});
}

Drawing catInBackpack(float x, Colour colour) {
  const Drawing bag = strokes("M-17 26 Q-29 16 -17 5", colour.darker(0.4F), 4) +
                      slab({-19, 0, 38, 34}, colour, 9) + slab({-12, 5, 24, 15}, colour.lighter(0.5F), 4) +
                      strokes("M-8 15 H8", colour.darker(0.4F), 2);
  // The bag starts at 0 and is lifted by 42, the height of the bus's roof, so it stands on the
  // roof. Added after the face, it covers the face's lower edge.
  return (icon("cat-face", 36).at({0, 48}) + bag).moved({x, 42});
}

/// The windscreen is left clear, so that no passenger seems to drive.
Drawing bus(Colour paint) {
  const Drawing body = shape(
      "M-90 -34 V26 Q-90 42 -74 42 H62 Q80 42 84 22 L90 -10 V-34 Q90 -44 80 -44 H-80 "
      "Q-90 -44 -90 -34 Z",
      paint);
  // The windscreen runs to x = 96, past the nose at 90, so it has to be held in by the body's
  // outline.
  const Drawing trim = slab({-90, -44, 180, 12}, paint.darker(0.25F)) + slab({-90, -22, 180, 5}, white) +
                       slab({56, -9, 40, 42}, paleBlue, 7) + oval({88, -25}, {14, 14}, yellow);
  return catInBackpack(-54, pink) + catInBackpack(-4, teal) + catInBackpack(46, purple.lighter(0.15F)) +
         body + trim.within(body) + window(-62, "girl-medium") + window(-17, "girl-light") +
         window(28, "girl-dark") + wheel(-50) + wheel(50);
}

Drawing outing(Colour paint) {
  const Drawing country = slab({-100, -84, 200, 216}, downwards(rgb(0x9ADCFF), white)) +
                          oval({-60, -40}, {220, 130}, green.lighter(0.4F)) +
                          oval({80, -40}, {180, 100}, green) + slab({-100, -84, 200, 42}, rgb(0x69738C)) +
                          lined(slab({0, 0, 24, 4}, white, 2), {-80, -73}, {80, -73}, 5);
  // The scenery is 200 wide and the print 198, so no bare edge shows at the sides.
  return print(country + bus(paint), {-99, -84, 198, 212});
}

Drawing answer(int legs, Colour paint) {
  return card({218, 312}).with(outing(paint), {0, 40}).with(text(std::to_string(legs), 62), {0, -105});
}

void draw(Sheet& sheet) {
  // The number of legs makes both the file's name and the text on the card.
  for (const auto& [legs, paint] : {std::pair{0, red}, {70, blue}, {140, orange}, {10990, purple}}) {
    sheet.picture("L27_" + std::to_string(legs) + ".png", answer(legs, paint));
  }
  // These two points repeat the wheels' places in bus(), and must move with them. The rings join
  // the bus before the scaling, so both grow alike.
  const Drawing wheels = copies(ringMark({54, 54}, yellow), {{-50, -44}, {50, -44}});
  sheet.hint(
      27, row({(bus(red).outlined(white, 3) + wheels).scaled(1.7F), ticked(answer(0, red).padded(14))}, 40),
      "A bus has wheels, not legs!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
