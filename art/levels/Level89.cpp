// Level 89: a motorbike, a bicycle and a car.

#include "art/kit/Kit.h"
#include "art/levels/scenes/Props.h"
#include "art/motifs/TapOrder.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace props;

Drawing spokedWheel() {
  Drawing wheel;
  // Twelve spokes stand 30 degrees apart. They end at 32, under the rim, which is painted
  // afterwards and covers from 31 to 37.
  for (int i = 0; i < 12; ++i) wheel += line({}, polar(32, 30.0F * static_cast<float>(i))).stroke(navy, 1.2F);
  return wheel + circle(34).stroke(ink, 6) + dot({}, 4.5F, ink);
}

Drawing pushBike() {
  // The wheels go first so that the frame and forks lie over them. The frame's path ends at (-56,
  // 0) and (56, 0), the two hubs, so moving a wheel means changing the path too.
  return copies(spokedWheel(), {{-56, 0}, {56, 0}}) + strokes("M24 46 L28 62 M-38 56 L-34 76 H-16", ink, 5) +
         strokes("M-56 0 L-38 58 M-41 48 H22 L8 0 H56 L22 48 M-44 40 L8 0", orange.darker(0.1F), 7) +
         shape("M10 68 Q26 66 40 71 Q48 60 34 59 Q18 60 10 64 Z", bark) + dot({8, 0}, 10, navy) +
         strokes("M8 0 L0 -16 M-7 -16 H7", ink, 4) + dot({-26, 82}, 5, yellow);
}

/// The vehicle on a country road, under an open sky.
Drawing onTheRoad(const Drawing& vehicle) {
  // Everything is laid out in this window's coordinates. The road fills its lowest 52, from -102
  // to -50, and the vehicle stands at -80, between the dashed line and the far edge of the road.
  constexpr Rect window{-108, -102, 216, 204};
  const Drawing view = slab(window, downwards(rgb(0x9EDBFF), white)) + cloud(64).at({-56, 72}) +
                       dot({74, 72}, 17, yellow) + oval({-60, -50}, {220, 90}, rgb(0xCBEEB0)) +
                       oval({80, -50}, {190, 64}, rgb(0xB3E594)) +
                       slab({-108, -102, 216, 52}, grey.lighter(0.5F)) +
                       line({-108, -92}, {108, -92}).stroke(white, {.width = 4, .dash = 20});
  return print(view + standing(vehicle, {0, -80}), window);
}

void draw(Sheet& sheet) {
  // Each button is drawn once and used both for its own picture and in the hint, so the two match.
  const Drawing bike = orderButton(onTheRoad(recolouredIcon("motorcycle", 184, purple)), "Bike", 292);
  const Drawing bicycle = orderButton(onTheRoad(pushBike()), "Bicycle", 300);
  const Drawing car = orderButton(onTheRoad(icon("automobile", 172)), "Car", 303);
  sheet.picture("L89_1-Bike_Button.png", bike);
  sheet.picture("L89_2-Cycle_Button-.png", bicycle);
  sheet.picture("L89_3-Car_Button.png", car);
  // The tapping order is bicycle, motorbike, car. It differs on purpose from the numbers in the
  // file names, which put the motorbike first.
  sheet.hint(89, tapOrder(bicycle, bike, car), "“Thrice” means three times.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
