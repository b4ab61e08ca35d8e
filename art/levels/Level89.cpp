// Level 89: a motorbike, a bicycle and a car.

#include "art/kit/Kit.h"
#include "art/levels/TapOrder.h"

namespace art {
namespace {

/// The vehicle on a stretch of road, with a tree behind it.
Drawing onTheRoad(std::string_view vehicle, std::string_view scenery) {
  const Path window = rectangle({216, 204}, 14);
  const Drawing view = window.fill(downwards(palette::paleBlue, palette::white)) +
                       icon("cloud", 64).at({-58, 72}) + icon(scenery, 120).standingOn({52, -36}) +
                       rectangle({216, 24}).at({0, -44}).fill(palette::green) +
                       rectangle({216, 48}).at({0, -78}).fill(palette::grey.lighter(0.4F)) +
                       line({-108, -92}, {108, -92}).stroke(palette::white, {.width = 4, .dash = 20});
  return (view + icon(vehicle, 184).outlined(palette::white, 2).standingOn({0, -84})).clipped(window);
}

void draw(Sheet& sheet) {
  const Drawing bike = orderButton(onTheRoad("motorcycle", "evergreen-tree"), "Bike", 292);
  const Drawing bicycle = orderButton(onTheRoad("bicycle", "deciduous-tree"), "Bicycle", 300);
  const Drawing car = orderButton(onTheRoad("automobile", "palm-tree"), "Car", 303);
  sheet.picture("L89_1-Bike_Button.png", bike);
  sheet.picture("L89_2-Cycle_Button-.png", bicycle);
  sheet.picture("L89_3-Car_Button.png", car);
  sheet.hint(89, tapOrder(bicycle, bike, car), "“Thrice” means three times.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
