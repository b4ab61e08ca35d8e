// Level 8: three digit keys that may be pressed again and again, and three displays that they fill.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// How far above the middle of its stand a display shows its digit.
constexpr float displayHeight = 98;

/// Two arrows that chase each other round.
Drawing againSign(float radius, float width, Colour colour) {
  const Drawing tip =
      polygon({{-width * 0.4F, width * 1.4F}, {width * 1.8F, 0}, {-width * 0.4F, -width * 1.4F}}, 1)
          .fill(colour)
          .moved({0, radius});
  const Drawing half = arc(radius, -140, 0).stroke(colour, width) + tip;
  return half.transformed(Transform::turning(60, {})) + half.transformed(Transform::turning(240, {}));
}

Drawing key(std::string_view digit, Colour colour) {
  return disc(164, colour).with(againSign(62, 7, colour.lighter(0.6F)) + text(digit, 108, white), {0, 5});
}

/// A little screen on a stand, with a dashed place for the digit.
Drawing display() {
  const Colour glow = paleBlue.withAlpha(0.8F);
  const Drawing stand =
      rectangle({56, 50}).at({0, -14}).fill(edge.darker(0.15F)) + card({130, 26}).at({0, -38});
  const Drawing screen = rectangle({206, 178}, 14).fill(downwards(ink, navy)) + circle(70).dashed(glow) +
                         text("?", 76, glow).at({0, 16}) + text("any key", 25, glow).at({0, -32});
  return stand + card({232, 214}).at({0, displayHeight - 5}) + screen.at({0, displayHeight});
}

/// Every display brings along the label of the key below it.
Drawing keyLabel() {
  return card({240, 76}, row({againSign(18, 5, green.darker()), text("Use me again\nand again!", 26)}, 12))
      .at({2, -310});
}

void draw(Sheet& sheet) {
  const Drawing nine = key("9", purple);
  sheet.pictures("Level8_%d.png", {nine, key("4", orange.darker(0.12F)), key("7", red.lighter(0.12F))});
  sheet.picture("Level8_Text-Area.png", (display() + keyLabel()).around({}));
  const Drawing filled = display() + nine.at({0, displayHeight});
  sheet.hint(8, row({filled, filled, filled}, 24), "Press the same key three times: 999!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
