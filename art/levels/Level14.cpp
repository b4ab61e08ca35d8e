// Level 14: balloons with numbers made of the same three digits.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

Drawing balloon(int number, Colour colour) {
  const Path skin(
      "M0 -100 C-50 -92 -92 -40 -92 14 C-92 70 -52 104 0 104 C52 104 92 70 92 14 C92 -40 50 -92 0 -100 Z");
  return Path("M0 -108 C-24 -140 24 -160 0 -200").stroke(white, 4) +
         polygon({{0, -92}, {-15, -116}, {15, -116}}, 4).fill(colour.darker()) +
         skin.fill(downwards(colour.lighter(0.2F), colour)) +
         arc(74, -62, -28).moved({0, 14}).stroke(white.withAlpha(0.6F), 10) +
         rectangle({152, 80}, 34).fill(cream).with(text(std::to_string(number), 68));
}

void draw(Sheet& sheet) {
  const Drawing smallest = balloon(468, orange);
  // The game shrinks the last two. They are drawn larger by as much, so that no balloon is the smallest to
  // look at.
  sheet.pictures("Level14_%d.png", {balloon(648, red), smallest, balloon(486, green).scaled(1 / 0.85F),
                                    balloon(684, pink).scaled(1 / 0.9F)});
  sheet.hint(14, ticked(smallest), "From the smallest: 468, 486, 648, 684.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
