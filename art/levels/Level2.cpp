// Level 2: four tiles make one round flower, each a quarter turn from the last.

#include "Classes/levels/choice_fixed/Level2Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr float side = 170;
constexpr Size tileSize{side, side};
constexpr float panelScale = 0.84F;

/// The tile for the gap at the lower right: the flower's middle is its upper left corner.
Drawing quarter(int petals, const Drawing& cornerMark) {
  Drawing flower = circle(140).fill(purple) + circle(120).fill(paleBlue);
  for (int dot = 0; dot < 8; ++dot) {
    flower += circle(4.5F).at(polar(130, 90 + 11.25F * (static_cast<float>(dot) + 0.5F))).fill(white);
  }
  for (int petal = 0; petal < petals; ++petal) {
    const float angle = 90 + 90 * (static_cast<float>(petal) + 0.5F) / static_cast<float>(petals);
    flower += ellipse({90 / static_cast<float>(petals), 80})
                  .fill(orange, orange.darker(), 3)
                  .rotated(angle)
                  .at(polar(72, angle));
  }
  flower += circle(40).fill(yellow, orange.darker(), 3);
  const Path outline = rectangle(tileSize, 10);
  return (outline.fill(cream) + flower.moved({-side / 2, side / 2}) + cornerMark.rotated(135).at({48, -48}) +
          outline.stroke(white, 6))
      .clipped(outline);
}

void draw(Sheet& sheet) {
  const Drawing redHeart = heart(50).fill(red);
  const Drawing right = quarter(3, redHeart);
  const std::vector<Drawing> choices{quarter(3, star(30).fill(green)), right.rotated(180),
                                     quarter(2, redHeart), right, right.rotated(90)};
  std::vector<Drawing> panels;
  for (const Drawing& choice : choices)
    panels.push_back(choice.scaled(panelScale).shadowed().at({0, -10}).around({}));
  sheet.pictures("Level2_Panel_%d.png", panels);
  sheet.pictures("level2_panel_main_Use_Image_%d.png", choices);

  // The game hides the fourth tile, so its neighbour carries the mark of the gap.
  const auto [first, second, third, gap] = quillby::level2::tilePoints;
  const Drawing gapMark = skySlot({side - 6, side - 6}).with(questionBadge(80)).at(gap);
  sheet.pictures("Level2_Main_%d.png", {right.rotated(180), right.rotated(270),
                                        (right.rotated(90).at(third) + gapMark).around(third), right});
  sheet.hint(2,
             right.rotated(180).at(first) + right.rotated(270).at(second) + right.rotated(90).at(third) +
                 right.at(gap) + tickMark().at(gap + Point{side / 2 + 12, 0}),
             "Three petals, heart at the bottom right.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
