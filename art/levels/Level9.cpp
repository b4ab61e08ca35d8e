// Level 9: 10, 30, 60, 100: each step is ten more than the last.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// The value at a place in the row, from 1.
constexpr int term(int place) { return 5 * place * (place + 1); }
// The place that the player must work out: `term(5)` is 5 * 5 * 6 = 150. It also ends the hint's
// row, where its tile is green.
constexpr int asked = 5;

Drawing airship(int number, Colour colour) {
  const Path hull(
      "M-128 0 C-100 46 -40 70 24 70 C96 70 146 40 146 0 C146 -40 96 -70 24 -70 C-40 -70 -100 -46 -128 0 Z");
  const Colour trim = colour.darker(0.25F);
  const Drawing fins =
      polygon({{-70, 34}, {-112, 66}, {-148, 66}, {-126, 0}, {-148, -66}, {-112, -66}, {-70, -34}}, 7)
          .fill(trim);
  const Drawing cabin = polygon({{-30, -60}, {76, -60}, {62, -100}, {-20, -100}}, 10).fill(cream) +
                        row(std::vector(3, circle(8).fill(navy)), 9).at({22, -84});
  // The bands at the nose and tail are plain rectangles that overrun the hull, and the clip on the
  // last line gives them its curve. The nose band, for instance, reaches x = 154 while the hull
  // stops at 146.
  const Drawing skin = hull.fill(colour) + hull.scaled(1, 0.62F).fill(cream) +
                       Path("M-50 48 Q0 63 56 58").stroke(white.withAlpha(0.5F), 5) +
                       rectangleOver({124, -40, 30, 80}).fill(trim) +
                       rectangleOver({-130, -40, 34, 80}).fill(trim);
  // The fins and the cabin are painted before the skin, which hides where they join it.
  return fins + cabin + skin.clipped(hull) + text(std::to_string(number), 76).at({18, 0});
}

Drawing steps() {
  Drawing all;
  for (int place = 1; place <= asked; ++place) {
    const float x = 140.0F * static_cast<float>(place);
    // The heading is twice the place, so place 3 reads "6 =" above a tile of 60.
    all += outlinedText(std::to_string(2 * place) + " =", 40).at({x, 86});
    all += wordTile({116, 100}, std::to_string(term(place)), place == asked ? green : cream, 52).at({x, 0});
    // The first tile has nothing before it, so it gets no arrow.
    if (place == 1) continue;
    // Tiles are 140 apart, so the arrow starts 15 past the centre of the tile before and stops 15
    // short of this one. The label sits midway, at `x - 70`.
    all += arrow({x - 125, -60}, {x - 15, -60}, {.width = 7, .bend = -22});
    // The steps come from the terms themselves: +20, +30, +40 and +50.
    all += outlinedText("+" + std::to_string(term(place) - term(place - 1)), 38, yellow).at({x - 70, -116});
  }
  return all;
}

void draw(Sheet& sheet) {
  // There must be a colour for each error in the loop below, because the number of ships made so
  // far is the index.
  const Colour colours[]{red.lighter(0.12F), orange, green, yellow, pink, purple.lighter(0.15F)};
  std::vector<Drawing> ships;
  // The airships read 120, 150, 140, 200, 110 and 160. The error of 0 makes the second one right.
  for (const int error : {-30, 0, -10, 50, -40, 10})
    ships.push_back(airship(term(asked) + error, colours[ships.size()]));
  sheet.pictures("Level9_%d.png", ships);
  sheet.hint(9, steps(), "Each jump is 10 bigger than the last.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
