/*
 * Draws the name cards and the answer row that says how often to tap each.
 */
#include "art/motifs/TapOrder.h"

#include "art/kit/Kit.h"

namespace art {

// Centred on height 298 but framed about spriteY: with a spriteY of 310 the card lies 12 below its
// picture's middle.
Drawing orderButton(const Drawing& picture, std::string_view name, float spriteY) {
  constexpr float rowY = 298;
  return pictureCard({256, 290}, picture, name).at({0, rowY}).around({0, spriteY});
}

Drawing tapOrder(const Drawing& thrice, const Drawing& next, const Drawing& last) {
  const auto step = [](const Drawing& button, std::string_view taps) {
    return column({button.trimmed(), wordTile({190, 84}, taps, palette::yellow, 52)}, 14);
  };
  const Drawing then = arrow({}, {64, 0}, {.width = 14});
  return row({step(thrice, "3 taps"), then, step(next, "1 tap"), then, step(last, "1 tap")}, 12);
}

}  // namespace art
