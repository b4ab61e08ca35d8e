// Level 42: four pinwheels, of which the last is the mirror image of the others.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

Drawing pinwheel(float turn) {
  const Path blade("M0 0 C-42 34 -26 108 58 82 C14 78 14 40 0 0 Z");
  Drawing wheel;
  for (int i = 0; i < 6; ++i) {
    const Colour colour = i % 2 == 0 ? purple : orange;
    wheel += blade.transformed(Transform::turning(turn + 60.0F * static_cast<float>(i), {}))
                 .fill(colour, colour.darker(0.4F), 3);
  }
  return (wheel + circle(15).fill(yellow, ink, 3)).around({}).sized({208, 208});
}

Drawing onCard(const Drawing& wheel) { return card({300, 236}, wheel); }

void draw(Sheet& sheet) {
  const Drawing odd = pinwheel(10).mirrored();
  // The game's four points are not quite square, so each card is drawn a little off its own.
  const auto answer = [](const Drawing& wheel, Point nudge) { return onCard(wheel).at(nudge).around({}); };
  sheet.pictures("Level42_Shape-%d.png", {answer(pinwheel(0), {-2, 0}), answer(pinwheel(35), {0, 1}),
                                          answer(pinwheel(75), {2, -4}), answer(odd, {0, 4})});
  const auto curling = [](const Drawing& wheel, float way) {
    return column(
        {arrow({-70 * way, 0}, {70 * way, 0}, {.colour = way > 0 ? white : yellow, .bend = 20 * way}),
         card({236, 236}, wheel), way > 0 ? blank({70, 70}) : tickMark(70)},
        12);
  };
  sheet.hint(
      42,
      row({curling(pinwheel(0), 1), curling(pinwheel(35), 1), curling(pinwheel(75), 1), curling(odd, -1)}),
      "The last one curls the other way.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
