// Level 88: a steam train passes a row of little shops, in six pieces.

#include "Classes/levels/drag/Level88Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level88;

constexpr std::array<float, 4> cutsX{118, 376, 643, 904};
constexpr std::array<float, 3> cutsY{632, 468, 300};
constexpr Rect view{cutsX.front(), cutsY.back(), cutsX.back() - cutsX.front(), cutsY.front() - cutsY.back()};
constexpr float pavementY = 408;
constexpr float railY = 322;
constexpr Colour glass = rgb(0xD6F1FF);

Drawing block(Rect rect, const Paint& paint, float radius = 0) {
  return rectangleOver(rect, radius).fill(paint);
}

Drawing window(Size size) {
  const Path bars =
      line({0, -size.height / 2}, {0, size.height / 2}) + line({-size.width / 2, 0}, {size.width / 2, 0});
  return rectangle(size, 3).fill(sky.lighter(0.35F), white, 3) + bars.stroke(white, 2);
}

Drawing awning(float width, Colour colour) {
  constexpr int stripes = 7;
  std::vector<Drawing> flaps;
  for (int i = 0; i < stripes; ++i) {
    flaps.push_back(Path("M0 18 H14 V6 C14 -2 0 -2 0 6 Z")
                        .scaled(width / stripes / 14, 1)
                        .fill(i % 2 == 0 ? colour : white));
  }
  return row(flaps, 0);
}

/// A gabled house on the pavement, with its wares on a round sign.
Drawing shop(float x, float height, Colour wall, Colour roof, std::string_view wares) {
  const float eaves = pavementY + height;
  Drawing drawing = block({x + 22, eaves, 14, 38}, roof.darker()) +
                    block({x - 50, pavementY, 100, height}, wall) +
                    polygon({{x - 60, eaves}, {x, eaves + 50}, {x + 60, eaves}}, 4).fill(roof) +
                    circle(15).fill(cream).with(icon(wares, 22)).at({x, eaves + 19});
  for (const float side : {-24.0F, 24.0F}) drawing += window({24, 28}).at({x + side, eaves - 24});
  return drawing + window({46, 32}).at({x - 17, pavementY + 26}) +
         block({x + 16, pavementY, 24, 44}, roof.darker(), 3) + awning(104, roof).at({x, pavementY + 53});
}

Drawing clockTower(float x) {
  const Drawing dial =
      circle(22).fill(white, brown, 4) + polyline({{0, 15}, {0, 0}, {11, -4}}).stroke(ink, 3);
  return block({x - 34, pavementY, 68, 160}, rgb(0xF3D9A8)) + block({x - 38, 502, 76, 6}, brown, 2) +
         polygon({{x - 44, 566}, {x, 622}, {x + 44, 566}}, 3).fill(teal.darker()) + dial.at({x, 537}) +
         window({22, 44}).at({x, 470});
}

Drawing skyAndHills() {
  Drawing drawing = block(view, downwards(rgb(0x7CCBFA), rgb(0xE4F7FF)));
  float radius = 176;
  for (const Colour band : {red, orange, yellow, green, blue, purple}) {
    drawing += arc(radius, -90, 90).moved({668, 442}).stroke(band.lighter(0.3F), 8);
    radius -= 7.5F;
  }
  return drawing + icon("sun-with-face", 76).at({164, 588}) +
         Path("M118 400 V510 Q240 570 380 505 Q500 470 640 500 Q800 560 904 510 V400 Z").fill(rgb(0xA5DF9A));
}

Drawing wheel(float radius, Colour colour) {
  Drawing drawing = circle(radius - 2).fill(colour, ink, 4);
  for (const float angle : {0.0F, 60.0F, 120.0F}) {
    drawing += line(polar(radius - 5, angle), polar(radius - 5, angle + 180)).stroke(white, 2);
  }
  return drawing + circle(3.5F).fill(ink);
}

Drawing locomotive() {
  return polygon({{176, 390}, {168, 432}, {200, 432}, {192, 390}}, 2).fill(ink) +
         block({165, 426, 38, 9}, yellow, 4) + circle(13).fill(yellow).at({226, 397}) +
         circle(8).fill(yellow).at({153, 375}) + block({154, 348, 120, 50}, red, 20) +
         block({200, 348, 6, 50}, yellow) + block({244, 348, 6, 50}, yellow) +
         block({258, 346, 70, 88}, blue, 5) + block({250, 430, 86, 11}, ink, 5) +
         rectangle({48, 42}, 7).fill(glass).with(icon("bear", 38)).at({293, 403}) +
         block({150, 338, 182, 12}, ink, 4) + polygon({{156, 348}, {134, 325}, {164, 325}}, 2).fill(yellow) +
         wheel(15, orange).at({184, railY + 15}) + wheel(15, orange).at({222, railY + 15}) +
         wheel(25, red).at({290, railY + 25});
}

/// An open carriage that starts at `left`, coupled to whatever is before it.
Drawing carriage(float left, Colour colour, const std::array<std::string_view, 3>& riders) {
  constexpr float length = 156;
  Drawing drawing = block({left - 18, 343, 22, 6}, ink);
  float x = left + 30;
  for (const std::string_view rider : riders) {
    drawing += icon(rider, 48).outlined(white, 1.5F).standingOn({x, 376});
    x += 48;
  }
  return drawing + block({left, 338, length, 42}, colour, 8) +
         block({left - 3, 374, length + 6, 9}, colour.darker(), 4) +
         star(12).fill(white).at({left + length / 2, 356}) +
         wheel(15, colour.darker()).at({left + 30, railY + 15}) +
         wheel(15, colour.darker()).at({left + length - 30, railY + 15});
}

Drawing railway() {
  Drawing drawing =
      block({view.x, view.y, view.width, pavementY - view.y}, downwards(green.lighter(0.3F), green)) +
      block({view.x, pavementY - 10, view.width, 10}, sand) + block({view.x, view.y, view.width, 20}, edge);
  for (int i = 0; i < 31; ++i)
    drawing += block({view.x + 26.0F * static_cast<float>(i), railY - 13, 15, 9}, brown, 2);
  return drawing + block({view.x, railY - 5, view.width, 5}, ink.lighter(0.25F)) + locomotive() +
         carriage(346, yellow, {"rabbit-face", "fox", "frog"}) +
         carriage(520, purple, {"panda", "lion", "pig-face"}) +
         carriage(694, pink, {"cat-face", "monkey-face", "dog-face"});
}

Drawing steam() {
  Drawing drawing;
  for (int i = 0; i < 4; ++i) {
    const auto step = static_cast<float>(i);
    const Path puff = circle(9 + 3 * step).at({186 + 5 * step * step, 448 + 23 * step});
    drawing += (puff + puff.scaled(0.8F).moved({10 + 3 * step, -2})).fill(white);
  }
  return drawing;
}

Drawing scene() {
  const Drawing town = icon("deciduous-tree", 92).standingOn({146, pavementY - 2}) +
                       shop(364, 112, rgb(0xFFE08A), red, "red-apple") + clockTower(458) +
                       shop(552, 106, rgb(0xFFC2D6), purple, "soft-ice-cream") +
                       shop(664, 110, rgb(0xB8EBD0), orange.darker(), "teddy-bear") +
                       shop(776, 118, rgb(0xFFD2A6), blue, "tulip") +
                       icon("evergreen-tree", 110).standingOn({870, pavementY - 2});
  const Drawing flying = icon("helicopter", 66).at({290, 594}) + icon("balloon", 56).at({866, 584});
  return (skyAndHills() + town + flying + steam() + railway()).cropped(view);
}

Rect partOf(int cell) {
  const int column = cell % 3;
  const int row = cell / 3;
  return {cutsX[column], cutsY[row + 1], cutsX[column + 1] - cutsX[column], cutsY[row] - cutsY[row + 1]};
}

void draw(Sheet& sheet) {
  const Drawing picture = scene();
  const Drawing frame = rectangleOver(grown(view, 11), 12).moved({0, -4}).fill(orange.darker(0.35F)) +
                        rectangleOver(grown(view, 11), 12).fill(orange);
  Drawing empty = frame + block(view, cream);
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const Rect part = partOf(i);
    empty += slot(grown(part, -5).size()).with(icon("puzzle-piece", 64).silhouette(edge)).at(part.centre());
    sheet.pictures("L88_U%d.png", {picture.cutOut(rectangleOver(part)).around(cells[i].at)}, i + 1);
    const Drawing small = picture.cropped(part).fitted({108, 70});
    sheet.pictures("L88_p%d.png", {rectangle({114, 76}, 4).fill(white).with(small)}, i + 1);
  }

  sheet.picture("L88_Picture-Frame.png", empty.around(boardAt));
  sheet.hint(88, frame + picture, "The engine pulls the train from the left.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
