// Level 31: a burger, a bottle of ketchup and a hot dog.

#include "art/kit/Kit.h"
#include "art/motifs/TapOrder.h"

namespace art {
namespace {

using namespace palette;

Drawing ketchupBottle() {
  const Path body(
      "M-44 -100 L44 -100 Q56 -100 56 -86 L56 6 C56 40 28 46 26 76 L-26 76 C-28 46 -56 40 -56 6 L-56 -86 "
      "Q-56 -100 -44 -100 Z");
  // The nozzle starts at 96, under the cap's top at 99, and the cap is painted over it. The cap in
  // turn starts at 73 and overlaps the neck, which ends at 76, so no gap shows.
  const Drawing cap = polygon({{-11, 96}, {11, 96}, {4, 128}, {-4, 128}}, 3).fill(yellow.darker(0.12F)) +
                      rectangle({62, 26}, 7).at({0, 86}).fill(yellow);
  const Drawing shine = Path("M-44 -80 L-44 4 Q-43 22 -32 36").stroke(white.withAlpha(0.35F), 7);
  const Drawing label = rectangle({76, 84}, 18).fill(white).with(icon("tomato", 58));
  // The label spans x = -34 to 42, which leaves the shine along x = -44 uncovered.
  return body.fill(rightwards(red, red.darker(0.18F))) + shine + cap + label.at({4, -36});
}

void draw(Sheet& sheet) {
  const Drawing burger = orderButton(icon("hamburger").padded(6), "Burger", 292);
  const Drawing ketchup = orderButton(ketchupBottle(), "Ketchup", 300);
  const Drawing hotDog = orderButton(icon("hot-dog").padded(6), "Hotdog", 303);
  sheet.picture("L31_1-Burger_Button.png", burger);
  sheet.picture("L31_2-Catch-up-_Button.png", ketchup);
  sheet.picture("L31_3-Hot-Dog_Button.png", hotDog);
  // Ketchup comes first here, although its picture is numbered second. The hint shows the very
  // buttons of the game.
  sheet.hint(31, tapOrder(ketchup, burger, hotDog), "“Thrice” means three times.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
