// Level 8: three digit keys, and three displays that they fill.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// How far above the middle of its stand a display shows its digit.
constexpr float displayHeight = 98;

/// A key from a keyboard. The game stands the three at different heights, which `lift` makes up for.
Drawing key(std::string_view digit, Colour colour, float lift) {
  const Drawing top = rectangle({122, 112}, 18).fill(downwards(colour.lighter(0.1F), colour.lighter(0.35F)));
  const Drawing figure = text(digit, {.size = 104, .colour = white, .outline = colour.darker(0.4F)});
  return blank({160, 170}).with(tile({160, 152}, colour).with(top.with(figure), {0, 10}), {0, lift});
}

/// A little screen on a stand, with a dashed place for the digit.
Drawing display() {
  const Drawing stand =
      rectangle({56, 50}).at({0, -14}).fill(edge.darker(0.15F)) + card({130, 26}).at({0, -38});
  const Drawing screen = rectangle({206, 178}, 14).fill(downwards(ink, navy)) +
                         rectangle({124, 116}, 16).dashed(paleBlue.withAlpha(0.7F)) +
                         text("?", 84, paleBlue.withAlpha(0.7F));
  return stand + card({232, 214}).at({0, displayHeight - 5}) + screen.at({0, displayHeight});
}

void draw(Sheet& sheet) {
  const Drawing nine = key("9", purple, 0);
  sheet.pictures("Level8_%d.png", {nine, key("4", orange, -5), key("7", red.lighter(0.12F), 8)});
  sheet.picture("Level8_Text-Area.png", display().around({}));
  const Drawing filled = display() + nine.at({0, displayHeight});
  sheet.hint(8, row({filled, filled, filled}, 24), "You can press the same key again: 999!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
