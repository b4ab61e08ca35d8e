// Level 93: four kinds of hanky, each with a colour and a print of its own.

#include "Classes/levels/drag/Level93Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level93;

constexpr float side = 86;
constexpr Rect mat{498, 120, 422, 428};

Drawing lace() {
  Drawing all = rectangle({side - 12, side - 12}).fill(white);
  for (int i = -3; i <= 3; ++i) {
    const float along = 12.0F * static_cast<float>(i);
    for (const Point at : {Point{along, 36}, Point{along, -36}, Point{36, along}, Point{-36, along}}) {
      all += circle(7).fill(white).at(at);
    }
  }
  return all;
}

/// A square of printed cloth in a lace border, with one corner folded over.
Drawing hanky(Colour colour, const Drawing& print) {
  const Path cloth = rectangle({70, 70}, 4);
  const Drawing flat = lace() + (cloth.fill(colour) + print).clipped(cloth);
  const Path fold = polygon({{20, -42}, {42, -20}, {20, -20}}, 2);
  return (flat.without(polygon({{19, -44}, {44, -19}, {44, -44}})) + fold.moved({-2, 2}).fill(shadow) +
          fold.fill(colour.lighter(0.7F)))
      .sized({side, side});
}

std::vector<Drawing> hankies() {
  const auto repeated = [](const Drawing& motif, int count, int columns, Size pitch) {
    return grid(std::vector(count, motif), columns, pitch);
  };
  return {hanky(red, repeated(circle(6.5F).fill(white), 9, 3, {22, 22})),
          hanky(blue, repeated(rectangle({8, 110}).fill(white), 7, 7, {19, 0}).rotated(45)),
          hanky(yellow, star(27).fill(orange.darker(0.25F), orange.darker(0.25F), 3).moved({0, -1})),
          hanky(green.darker(0.1F), heart(46).fill(white))};
}

/// The finished pattern on the mat's places.
Drawing pattern() {
  const std::vector<Drawing> kinds = hankies();
  Drawing all;
  for (int place = 1; place <= std::ssize(slotPoints); ++place) {
    all += kinds[kindOf(place) - 1].at(slotPoints[place - 1]);
  }
  return all;
}

Drawing emptyMat() {
  Drawing all = rectangleOver(mat, 18).fill(navy);
  for (const Point at : slotPoints) all += skySlot({68, 68}).at(at);
  return all;
}

/// The pattern as a framed picture, so that nobody tries to move its hankies.
Drawing model() {
  const Path picture = rectangle({346, 366}, 6);
  const Drawing framed = picture.fill(purple.darker(0.3F), orange, 14) + pattern().fitted({312, 328}).at({});
  const Drawing label = tile({190, 52}, orange, text("Copy me!", 32));
  return (framed.at({}) + label.at({0, 198})).at({300, mat.centre().y});
}

void draw(Sheet& sheet) {
  sheet.picture("level93_Background-Frame.png", card({832, 466}).at({520, 330}).around(boardCentre));
  sheet.picture("level93_Left-Side-Image.png", model().around(patternCentre));
  sheet.picture("level93_Right Side background.png", emptyMat().around(matCentre));
  sheet.pictures("level93_Hankies-%d.png", hankies());
  sheet.hint(93, emptyMat() + pattern(), "Swap two at a time, one row after another.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
