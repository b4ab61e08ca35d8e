// Level 21: four kites with numbers on them.

#include <algorithm>
#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Draws four numbered kites, and a hint that shows them again from the biggest number down, joined
// by arrows. Each row of the table goes through `picture`, which joins tail and sail, leans them,
// adds the number and fits the result to a common size. `draw` sorts a copy for the hint, 82, 74,
// 47, 28, so the table's own order still decides that of the answers.
struct Kite {
  int number;
  Colour colour;
  float lean;  ///< Clockwise. A kite that leans left is the mirror image of one that leans right.
};

constexpr std::array<Kite, 4> kites{{{74, purple, 14}, {82, red, -12}, {28, green, 16}, {47, orange, -14}}};

Drawing sail(Colour colour) {
  constexpr std::array<Point, 4> corners{{{0, 84}, {88, 8}, {0, -112}, {-88, 8}}};
  const Path outline = polygon({corners.begin(), corners.end()}, 8);
  Drawing panels;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Four triangles fan out from 0 8, the point where the sticks would cross. The remainder joins
    // the last corner to the first, and even panels take the kite's colour, so equal colours lie
    // diagonally opposite.
    panels +=
        polygon({{0, 8}, corners[i], corners[(i + 1) % corners.size()]}).fill(i % 2 == 0 ? colour : yellow);
  }
  // The panels have sharp corners, so they are clipped to the rounded outline.
  return panels.clipped(outline) + outline.stroke(white, 5);
}

Drawing tail(Colour colour) {
  // The corners are listed crosswise, so the outline crosses itself in the middle and fills as two
  // triangles, the loops of a bow.
  const Drawing bow = polygon({{-8, 13}, {8, 13}, {-8, -13}, {8, -13}}).fill(colour, white, 2);
  return Path("M0 -110 C10 -134 40 -130 60 -110 C76 -94 92 -92 112 -100").stroke(white, 3) +
         bow.rotated(-15).at({38, -123}) + bow.rotated(-30).at({76, -98}) + bow.rotated(15).at({108, -99});
}

Drawing picture(const Kite& kite) {
  Drawing body = tail(kite.colour) + sail(kite.colour);
  // The turn uses the size of the lean only, and a negative lean is then mirrored: -12 is turned
  // by 12 and flipped, tail included.
  body = body.transformed(Transform::turning(std::abs(kite.lean), {}));
  if (kite.lean < 0) body = body.transformed(Transform::scaling(-1, 1, {}));
  // The number is added after the turn and the flip, so it stays upright and readable.
  return (body + circle(50).fill(cream).with(text(std::to_string(kite.number), 68)))
      .trimmed()
      .fitted({236, 224});
}

void draw(Sheet& sheet) {
  std::vector<Drawing> pictures;
  for (const Kite& kite : kites) pictures.push_back(picture(kite));
  sheet.pictures("Level21_main_answer_%d.png", pictures);

  auto ordered = kites;
  std::ranges::sort(ordered, std::greater{}, &Kite::number);
  std::vector<Drawing> steps;
  for (const Kite& kite : ordered) {
    if (!steps.empty()) steps.push_back(arrow({}, {50, 0}));
    steps.push_back(picture(kite));
  }
  sheet.hint(21, row(steps, 4), "Start with the biggest number.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
