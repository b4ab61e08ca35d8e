// Level 81: four lace-edged hankies, each with its own embroidery.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr float side = 144;

/// Scallops with an eyelet each, all round the cloth.
Drawing lace() {
  constexpr int scallops = 8;
  Drawing edge;
  for (int i = 0; i < scallops; ++i) {
    const Point at{side * (static_cast<float>(i) / scallops - 0.5F), side / 2};
    edge += circle(10.5F).fill(palette::white).at(at) + circle(2).fill(palette::sky).at(at + Point{0, 4.5F});
  }
  Drawing all;
  for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F})
    all += edge.transformed(Transform::turning(angle, {}));
  return all;
}

/// `front` with its lower right corner turned up, to show that much of `back`.
Drawing dogEared(const Drawing& front, const Drawing& back) {
  constexpr float fold = 108;  // The fold runs along x - y = fold.
  const Path corner = polygon({{fold - 90, -90}, {90, 90 - fold}, {90, -90}});
  const Transform acrossFold{{0, 1}, {1, 0}, {fold, -fold}};
  const Drawing flap = back.cutOut(corner).transformed(acrossFold);
  return front.without(corner) + flap.silhouette(palette::shadow).moved({-2, 2}) + flap;
}

Drawing hanky(Colour colour, std::string_view motif, const Drawing& sprig) {
  Drawing cloth = rectangle({side - 2, side - 2}, 6).fill(colour);
  // The creases of a cloth that has been folded in four.
  for (const float corner : {-1.0F, 1.0F}) {
    cloth += rectangle({side / 2 - 1, side / 2 - 1})
                 .fill(palette::white.withAlpha(0.16F))
                 .at(Point{side, side} * (corner / 4));
  }
  cloth += rectangle({side - 16, side - 16}, 4).stroke(colour.darker(0.4F), {.width = 2, .dash = 5});
  for (const float angle : {45.0F, 225.0F, 315.0F}) cloth += sprig.at(polar(68, angle));
  const Drawing flat = lace() + cloth + icon(motif, 70).moved({-5, 5});
  const Drawing back = lace() + rectangle({side - 2, side - 2}, 6).fill(colour.lighter(0.55F));
  return dogEared(flat, back).rotated(-8).shadowed().sized({190, 190});
}

void draw(Sheet& sheet) {
  const std::vector<Drawing> hankies{
      hanky(rgb(0xFFB8D2), "strawberry", heart(17).fill(palette::red)),
      hanky(rgb(0xA8E6FF), "sailboat", circle(6).stroke(palette::deepSky, 3.5F)),
      hanky(rgb(0xFFE680), "lady-beetle", regularPolygon(4, 10, 2).fill(palette::green)),
      hanky(rgb(0x9A7BDB), "crescent-moon", star(10).fill(palette::white))};
  sheet.pictures("L81_Hankies-%d.png", hankies);
  std::vector<Drawing> pairs;
  pairs.reserve(hankies.size());
  for (const Drawing& one : hankies) pairs.push_back(column({one, arrow({}, {0, -54}), one}, 6));
  sheet.hint(81, row(pairs, 20), "Drag each hanky right onto the middle of its twin.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
