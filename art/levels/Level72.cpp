// Level 72: a cube's net, and five cubes of which it folds into one.

#include <algorithm>
#include <utility>

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr float side = 88;

/// A band of four faces that wraps round the cube, and a flap above and below its front.
enum class Face { left, front, right, back, top, bottom };

/// Each sign looks the same after a quarter turn, so only which faces meet matters.
Drawing picture(Face face) {
  const auto on = [](Colour ground, const Drawing& sign) {
    return rectangle({side, side}).fill(ground).with(sign);
  };
  const Drawing dot = circle(11).fill(palette::white);
  const Drawing bar = rectangle({62, 20}, 6).fill(palette::white);
  switch (face) {
    case Face::left:
      return on(palette::green, bar + bar.rotated(90));
    case Face::front:
      return on(palette::red, circle(28).fill(palette::white));
    case Face::right:
      return on(palette::blue, star(38, 4, 0.4F).fill(palette::white));
    case Face::back:
      return on(palette::purple, grid({dot, dot, dot, dot}, 2, {38, 38}));
    case Face::top:
      return on(palette::yellow, circle(24).stroke(palette::ink, 11));
    case Face::bottom:
      return on(palette::pink.lighter(), rectangle({44, 44}, 4).fill(palette::ink));
  }
  return {};
}

/// With every face that is not one of `lit` dimmed, if any are given.
Drawing net(const std::vector<Face>& lit = {}) {
  Drawing drawing;
  for (const auto& [face, cell] : {std::pair{Face::left, Point{-1, 0}},
                                   {Face::front, {0, 0}},
                                   {Face::right, {1, 0}},
                                   {Face::back, {2, 0}},
                                   {Face::top, {0, 1}},
                                   {Face::bottom, {0, -1}}}) {
    drawing += (picture(face) + rectangle({side, side}).stroke(palette::ink, 4)).at(cell * side);
    if (!lit.empty() && std::ranges::count(lit, face) == 0)
      drawing += rectangle({side, side}).fill(palette::ink.withAlpha(0.78F)).at(cell * side);
  }
  return drawing.outlined(palette::cream, 6).at({});
}

Drawing showing(Face top, Face left, Face right) {
  return card({176, 184}, cube(76, picture(top), picture(left), picture(right)));
}

void draw(Sheet& sheet) {
  using enum Face;
  const Drawing folded = showing(top, front, right);
  sheet.picture("level72_Open-Cube.png", net());
  // Every other cube shows two faces that the fold puts opposite each other.
  sheet.pictures("level72_Answer-Button_main-%d.png",
                 {showing(top, left, right), folded, showing(top, front, bottom), showing(right, front, back),
                  showing(left, bottom, right)});
  sheet.hint(72, row({net({top, front, right}), arrow({}, {70, 0}), ticked(folded)}),
             "These three share a corner, so they fold together.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
