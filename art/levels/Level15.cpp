// Level 15: an apple is eaten, bite by bite.

#include <cmath>

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

constexpr Colour flesh = rgb(0xFFE9A8);

Path appleShape() {
  return Path(
      "M0 42 C30 66 68 48 66 4 C64 -36 40 -70 18 -64 Q0 -58 -18 -64 C-40 -70 -64 -36 -66 4 C-68 48 -30 66 0 "
      "42 Z");
}

/// The apple with a mouthful gone at each of `bites`. The teeth take more of the skin than of the flesh.
Drawing apple(const std::vector<Point>& bites) {
  Drawing inside = appleShape().fill(flesh);
  Drawing skin = appleShape().fill(downwards(red.lighter(0.12F), red.darker(0.12F))) +
                 Path("M-50 8 Q-50 34 -28 38").stroke(white.withAlpha(0.55F), 7);
  for (const Point bite : bites) {
    for (const float tooth : {-1.0F, 0.0F, 1.0F}) {
      const Point at = bite + Point{std::copysign(tooth * tooth * 7, bite.x), tooth * 14};
      inside = inside.without(circle(16).at(at))
                   .without(circle(21).at(at + Point{std::copysign(18.0F, bite.x), 0}));
      skin = skin.without(circle(27).at(at));
    }
  }
  const Drawing stalk = Path("M0 40 Q-1 60 -10 72").stroke(brown, 8);
  const Drawing leaf = Path("M0 56 Q10 84 42 76 Q32 50 0 56 Z").fill(green);
  return stalk + leaf + inside + skin;
}

Drawing core() {
  const Drawing pip = Path("M0 9 C7 0 6 -7 0 -7 C-6 -7 -7 0 0 9 Z").fill(brown.darker(0.4F));
  const Drawing gnawed = apple({{34, -6}, {58, 14}, {54, -26}, {-34, -6}, {-58, 14}, {-54, -26}});
  return gnawed + rectangle({44, 74}, 12).fill(flesh).at({0, -6}).within(gnawed) + pip.at({-7, 2}) +
         pip.at({7, -12});
}

Drawing photo(const Drawing& stage) {
  const Drawing plate = ellipse({150, 30}).fill(white, paleBlue.darker(0.12F), 3).at({0, -62});
  const Drawing view = rectangle({160, 170}, 12).fill(paleBlue) + (plate + stage).moved({0, -2});
  return card({176, 194}).with(view, {0, 5});
}

/// The place for a picture, with an arrow that leads into it: four in a row show the way that the story runs.
Drawing place() {
  const Drawing pointer = polygon({{-122, 17}, {-101, 0}, {-122, -17}}, 3).fill(yellow);
  return (rectangle({192, 210}, 24).fill(navy) + pointer).around({});
}

void draw(Sheet& sheet) {
  const std::vector<Drawing> story{photo(apple({})), photo(apple({{62, 14}})),
                                   photo(apple({{34, -6}, {58, 14}, {54, -26}, {-62, 6}})), photo(core())};
  sheet.pictures("Level15_Apple-%d.png", story);
  sheet.picture("Object-background-1.png", place());
  sheet.picture("Level15_Advice.png", adviceCard({560, 58}, "Drop a picture on another to swap them", 26));

  std::vector<Drawing> steps;
  for (const Drawing& picture : story) steps.push_back(place().with(picture));
  sheet.hint(15, grid(steps, 4, {225, 0}), "Drag to swap the pictures, then tap OK.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
