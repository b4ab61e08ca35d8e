// Level 45: a padlock with a hollow in the shape of the first key.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// The length of each tooth, from the handle to the tip.
using Teeth = std::array<float, 3>;
constexpr Teeth fitting{54, 18, 36};

/// Starts at the origin and points to the right.
Path blade(const Teeth& teeth) {
  std::vector<Point> corners{{0, 10}, {0, -10}};
  float x = 30;
  for (const float tooth : teeth) {
    corners.insert(corners.end(), {{x, -10}, {x, -10 - tooth}, {x + 20, -10 - tooth}, {x + 20, -10}});
    x += 32;
  }
  corners.insert(corners.end(), {{x, -10}, {x, 10}});
  return polygon(corners, 2);
}

Drawing key(const Teeth& teeth) {
  const Drawing metal = blade(teeth).fill(yellow) + circle(27).at({-32, 0}).stroke(yellow, 18);
  return metal.outlined(orange.darker(0.4F), 3);
}

Drawing padlock() {
  const Path shackle("M-72 60 V100 C-72 190 72 190 72 100 V60");
  Drawing lock = shackle.stroke(grey, 34) + shackle.stroke(grey.lighter(0.65F), 20) + tile({290, 176}, red) +
                 rectangle({230, 124}, 16).at({0, 5}).fill(cream);
  for (const Point at : {Point{-129, 72}, {129, 72}, {-129, -62}, {129, -62}})
    lock += circle(6).at(at).fill(yellow);
  return lock + key(fitting).silhouette(ink).at({0, 5});
}

void draw(Sheet& sheet) {
  const auto answer = [](const Teeth& teeth) { return card({234, 160}, key(teeth)); };
  sheet.picture("Level45_Main-Lock.png", padlock());
  sheet.pictures("Level45_Key-%d.png", {answer(fitting), answer({36, 18, 54}), answer({54, 36, 18})});
  sheet.hint(45,
             padlock() + key(fitting).at({-350, 5}) + arrow({-232, 5}, {-162, 5}) + tickMark().at({-330, 90}),
             "The teeth go long, short, medium.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
