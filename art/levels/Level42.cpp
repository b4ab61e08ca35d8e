// Level 42: four pinwheels, of which the last is the mirror image of the others.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

Drawing pinwheel(float turn) {
  const Path blade("M0 0 C-34 30 -34 84 34 98 C8 72 34 36 0 0 Z");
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
  sheet.pictures("Level42_Shape-%d.png",
                 {onCard(pinwheel(0)), onCard(pinwheel(35)), onCard(pinwheel(75)), onCard(odd)});
  const auto curling = [](const Drawing& wheel, float way) {
    return column({arrow({-70 * way, 0}, {70 * way, 0}, {.bend = 20 * way}), wheel}, 8);
  };
  sheet.hint(42, row({curling(onCard(pinwheel(0)), 1), curling(ticked(onCard(odd)), -1)}, 30),
             "The last one curls the other way.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
