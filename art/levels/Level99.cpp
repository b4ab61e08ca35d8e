// Level 99: three layers, laid over each other, make a picture.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Point boardCentre{530, 486};
// The middle of the third pane in the lower row. That row has four panes, so its own middle lies
// half a step to the left, at 512.
constexpr Point gap{597, 415};
constexpr Point across{170, 0};
constexpr Point above{0, 146};
constexpr Size paneSize{128, 128};

/// A pane of glass with `layer` on it, just where it was drawn.
Drawing pane(const Drawing& layer) {
  // The glass is 125 across, which together with its rim of 3 makes up paneSize, the size of the
  // slot that can take its place. The layer is not centred here: layers share one origin, and that
  // is what makes them join into a picture.
  return rectangle({paneSize.width - 3, paneSize.height - 3}, 14)
             .fill(palette::paleBlue.lighter(0.45F), palette::sky, 3) +
         layer;
}

// Mirrors about the upright axis through the origin, so a layer changes sides as well as shape: a
// sun at -39 lands at 39.
Drawing otherSide(const Drawing& layer) { return layer.transformed(Transform::scaling(-1, 1, {})); }

/// The three layers and their sum, with `third` shown for the third, which stands on `at`.
Drawing sum(const std::array<Drawing, 3>& layers, const Drawing& third, Point at) {
  // The third pane is passed apart from layers[2], so the gap can show a slot while the pane after
  // the equals sign still holds the full picture.
  return pane(layers[0]).at(at - across * 2) + text("+", 48).at(at - across * 1.5F) +
         pane(layers[1]).at(at - across) + text("+", 48).at(at - across / 2) + third.at(at) +
         text("=", 48).at(at + across / 2) + pane(layers[0] + layers[1] + layers[2]).at(at + across);
}

std::array<Drawing, 3> house() {
  // In order from back to front, as the sum lays them over each other. The walls end at a height
  // of 6 and the roof starts at 4, so the two overlap without a seam.
  return {rectangleOver({-36, -52, 72, 58}, 3).fill(palette::orange),
          polygon({{-50, 4}, {0, 50}, {50, 4}}, 4).fill(palette::red),
          rectangleOver({-26, -52, 22, 38}, 3).fill(palette::purple) +
              rectangleOver({6, -30, 20, 20}, 3).fill(palette::blue)};
}

void draw(Sheet& sheet) {
  const Drawing hull = polygon({{-48, -28}, {48, -28}, {32, -52}, {-32, -52}}, 4).fill(palette::brown);
  // The sail keeps 5 away from the mast at 0, as the jib does on the other side.
  const Drawing mainsail = polygon({{-5, -22}, {-5, 46}, {-46, -22}}, 2).fill(palette::green) +
                           line({0, -28}, {0, 50}).stroke(palette::ink, 4);
  const Drawing jib = polygon({{5, -22}, {5, 32}, {44, -22}}, 2).fill(palette::red);
  const Drawing sun = icon("sun", 36).at({-39, 39});
  const Drawing missing = jib + sun;

  const auto board = [&](const Drawing& inGap) {
    return card({690, 326}).at(gap + (above - across) / 2 - Point{0, 5}) +
           sum(house(), pane(house()[2]), gap + above) + sum({hull, mainsail, missing}, inGap, gap);
  };
  std::vector<Drawing> answers;
  // The fifth is right. The others lack the sun, mirror one part or both, or have the hull instead
  // of the sail.
  for (const Drawing& layer :
       {jib, otherSide(jib) + sun, jib + otherSide(sun), hull + sun, missing, otherSide(missing)}) {
    answers.push_back(card({150, 160}).with(pane(layer), {0, 5}));
  }

  sheet.picture("level99_Puzzle-Frame.png", board(slot(paneSize)).around(boardCentre));
  sheet.picture("level99_Question-Mark.png", questionBadge(84));
  sheet.pictures("level99_Answer-Button-%d.png", answers);
  sheet.hint(99, board(ticked(pane(missing))), "The boat still needs its red sail and the sun.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
