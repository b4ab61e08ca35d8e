// Level 27: the answers ride on buses full of cats.

#include "art/kit/Kit.h"

namespace art {
namespace {

Drawing wheel(float x) {
  return (circle(22).fill(palette::ink) + circle(10).fill(palette::cream)).at({x, -68});
}

Drawing window(float x, std::string_view passenger) {
  const Path glass = rectangle({54, 52}, 9);
  return (glass.fill(palette::paleBlue) + icon(passenger, 46).at({0, -5})).clipped(glass).at({x, 48});
}

Drawing bus(int number) {
  const Path body(
      "M-106 -52 V64 Q-106 88 -82 88 H66 Q94 88 98 60 L106 6 V-52 Q106 -68 90 -68 H-90 Q-106 -68 -106 -52 Z");
  const Drawing sign = rectangle({164, 56}, 12).fill(palette::cream).with(text(std::to_string(number), 50));
  const Drawing skirt = rectangle({220, 20}).at({0, -60}).fill(palette::orange);
  return (body.fill(palette::yellow) + skirt).clipped(body) + window(-66, "grinning-cat") +
         window(-4, "cat-face") + window(58, "girl") + sign.at({-4, -14}) +
         ellipse({12, 20}).fill(palette::white).at({97, -24}) +
         ellipse({8, 18}).fill(palette::red).at({-99, -24}) + wheel(-58) + wheel(58);
}

void draw(Sheet& sheet) {
  for (const int legs : {0, 70, 140, 10990}) sheet.picture("L27_" + std::to_string(legs) + ".png", bus(legs));
  sheet.hint(27, ticked(bus(0).padded(20)), "A bus has wheels, not legs!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
