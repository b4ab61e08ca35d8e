// Level 8: three digit keys that may be pressed again and again, and three displays that they fill.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// How far above the middle of its stand a display shows its digit.
constexpr float displayHeight = 98;

Drawing key(std::string_view digit, Colour colour) {
  const Drawing top = rectangle({118, 110}, 18).fill(downwards(colour.lighter(0.25F), colour));
  return tile({148, 148}, colour.darker(0.2F)).with(top.with(text(digit, 104, white)), {0, 8});
}

/// A little screen on a stand, waiting for its digit.
Drawing display() {
  const Drawing stand =
      rectangle({56, 40}).at({0, -10}).fill(edge.darker(0.15F)) + card({130, 22}).at({0, -27});
  const Drawing screen = rectangle({208, 166}, 14).fill(downwards(ink, navy)).with(text("?", 110, paleBlue));
  return stand + card({232, 196}).at({0, displayHeight - 3}) + screen.at({0, displayHeight});
}

void draw(Sheet& sheet) {
  const Drawing nine = key("9", purple);
  sheet.pictures("Level8_%d.png", {nine, key("4", orange.darker(0.12F)), key("7", red.lighter(0.12F))});
  sheet.picture("Level8_Text-Area.png", display().around({}));
  sheet.picture("Level8_Desk.png", wordCard({900, 56}, "You can use a key more than once!", 32));
  const Drawing filled = display() + nine.at({0, displayHeight});
  sheet.hint(8, row({filled, filled, filled}, 24), "Press the same key three times: 999!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
