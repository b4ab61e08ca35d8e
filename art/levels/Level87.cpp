// Level 87: each layer of a cake is a rectangle, and so is each run of neighbouring layers.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size layerSize{400, 47};
constexpr std::array flavours{palette::brown, palette::yellow, palette::green, palette::pink};
constexpr int layers = flavours.size();

/// So many layers, counted up from the `lowest`.
Path slab(int lowest, int count) {
  return rectangleOver({-layerSize.width / 2, layerSize.height * static_cast<float>(lowest), layerSize.width,
                        layerSize.height * static_cast<float>(count)});
}

std::vector<Path> rectangles() {
  std::vector<Path> all;
  for (int count = 1; count <= layers; ++count) {
    for (int lowest = layers - count; lowest >= 0; --lowest) all.push_back(slab(lowest, count));
  }
  return all;
}

Drawing outlinedSlab(const Path& slab, const Paint& paint) {
  return slab.fill(paint) + slab.stroke(palette::ink, {.width = 6, .sharp = true});
}

Drawing sponge() {
  Drawing all;
  for (int layer = 0; layer < layers; ++layer) {
    const Colour flavour = flavours[layer];
    all += outlinedSlab(slab(layer, 1), downwards(flavour.lighter(0.35F), flavour));
  }
  return all;
}

/// All the trimmings are round, so that they add nothing to the count.
Drawing cake() {
  const Drawing cream = Path("M-32 0 Q-38 18 -18 20 Q0 30 18 20 Q38 18 32 0 Z").fill(palette::white);
  const auto topping = [&](std::string_view fruit) { return cream + icon(fruit, 46).standingOn({0, 12}); };
  const Drawing berry = topping("strawberry");
  const Drawing cherries = topping("cherries");
  const Drawing plate =
      ellipse({540, 64}).at({0, -6}).fill(palette::edge) + ellipse({540, 60}).fill(palette::cream);
  const Drawing body = sponge();
  return plate + row({berry, cherries, berry, cherries, berry}, 12).standingOn({0, body.box().maxY() - 1}) +
         body;
}

Drawing tally() {
  std::vector<Drawing> each;
  for (const Path& rect : rectangles()) {
    const Drawing picked = sponge().faded(0.25F) + outlinedSlab(rect, palette::orange);
    each.push_back(pictureCard({132, 140}, picked, std::to_string(each.size() + 1)));
  }
  return grid(each, 5, {140, 152});
}

Drawing answer(std::size_t count) { return disc(160, palette::cream, text(std::to_string(count), 92)); }

void draw(Sheet& sheet) {
  const std::size_t count = rectangles().size();
  sheet.picture("L87_Rectangles.png", cake());
  sheet.pictures("L87_Answer-Button-%d.png",
                 {answer(layers + 1), answer(count + 2), answer(count - 2), answer(count)});
  sheet.hint(87, tally(), "Layers join up too: 4 + 3 + 2 + 1 = 10.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
