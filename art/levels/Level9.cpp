// Level 9: 10, 30, 60, 100: each step is ten more than the last.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// The value at a place in the row, from 1.
constexpr int term(int place) { return 5 * place * (place + 1); }
constexpr int asked = 5;

Drawing numberCloud(int number) {
  const Drawing puffs = rectangle({280, 104}, 52).at({0, -30}).fill(white) +
                        circle(70).at({-30, 20}).fill(white) + circle(52).at({58, 12}).fill(white);
  return (puffs.silhouette(paleBlue).moved({0, -8}) + puffs).with(text(std::to_string(number), 84), {0, -14});
}

Drawing steps() {
  Drawing all;
  for (int place = 1; place <= asked; ++place) {
    const float x = 140.0F * static_cast<float>(place);
    all += outlinedText(std::to_string(2 * place) + " =", 40).at({x, 86});
    all += wordTile({116, 100}, std::to_string(term(place)), place == asked ? green : cream, 52).at({x, 0});
    if (place == 1) continue;
    all += arrow({x - 125, -60}, {x - 15, -60}, {.width = 7, .bend = -22});
    all += outlinedText("+" + std::to_string(term(place) - term(place - 1)), 38, yellow).at({x - 70, -116});
  }
  return all;
}

void draw(Sheet& sheet) {
  std::vector<Drawing> clouds;
  for (const int error : {-30, 0, -10, 50, -40, 10}) clouds.push_back(numberCloud(term(asked) + error));
  sheet.pictures("Level9_%d.png", clouds);
  sheet.hint(9, steps(), "Each jump is 10 bigger than the last.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
