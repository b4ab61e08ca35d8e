// Level 87: each layer of a cake is a rectangle, and so is each run of neighbouring layers.

#include <array>

#include "art/levels/scenes/Props.h"

namespace art {
namespace {

using namespace props;

// Each layer is centred on x = 0, and four of them stack to 4 * 47 = 188 high.
constexpr Size layerSize{400, 47};
// Listed from the bottom layer up. The length of this list sets the number of layers, and so the
// count of rectangles and the answers, but the sum in the hint's text is fixed and must be changed
// by hand.
constexpr std::array flavours{palette::brown, palette::yellow, palette::green, palette::pink};
constexpr int layers = flavours.size();

/// So many layers, counted up from the `lowest`.
Path band(int lowest, int count) {
  // Layer 0 rests on y = 0. For example, `band(1, 2)` runs from y = 47 to y = 141.
  return rectangleOver({-layerSize.width / 2, layerSize.height * static_cast<float>(lowest), layerSize.width,
                        layerSize.height * static_cast<float>(count)});
}

// A run of `count` layers can start at `layers - count + 1` heights, which gives 4 + 3 + 2 + 1 =
// 10 runs. Shorter runs come first, and the whole cake comes last.
std::vector<Path> rectangles() {
  std::vector<Path> all;
  for (int count = 1; count <= layers; ++count) {
    // Starting at `layers - count` keeps the run from passing the top of the cake: a run of 3
    // starts at layer 1, then at layer 0.
    for (int lowest = layers - count; lowest >= 0; --lowest) all.push_back(band(lowest, count));
  }
  return all;
}

Drawing outlinedBand(const Path& outline, const Paint& paint) {
  return outline.fill(paint) + outline.stroke(rgb(0x6B3A2A), 5);
}

Drawing sponge() {
  Drawing all;
  for (int layer = 0; layer < layers; ++layer) {
    const Colour flavour = flavours[layer];
    all += outlinedBand(band(layer, 1), downwards(flavour.lighter(0.5F), flavour.lighter(0.15F)));
    const float y = band(layer, 1).centre().y;
    const Drawing crumb = dot({}, 3, palette::white.withAlpha(0.6F));
    // Both rows space their crumbs 40 apart, 360 / 9 and 320 / 8. Starting the lower row 20
    // further in staggers it against the upper one.
    all += lined(crumb, {-180, y + 8}, {180, y + 8}, 10) + lined(crumb, {-160, y - 8}, {160, y - 8}, 9);
  }
  return all;
}

/// All the trimmings are round, so that they add nothing to the count.
Drawing cake() {
  const Drawing cream = Path("M-32 0 Q-38 18 -18 20 Q0 30 18 20 Q38 18 32 0 Z").fill(palette::white);
  const auto topping = [&](std::string_view fruit) { return cream + icon(fruit, 46).standingOn({0, 12}); };
  const Drawing berry = topping("strawberry");
  const Drawing cherries = topping("cherries");
  const Drawing stand = shape("M-22 -20 Q-20 -52 -70 -62 Q0 -76 70 -62 Q20 -52 22 -20 Z", palette::paleBlue) +
                        lined(dot({}, 17, palette::paleBlue), {-224, -16}, {224, -16}, 15) +
                        oval({0, -6}, {520, 40}, palette::white);
  const Drawing body = sponge();
  // The top is measured from the drawn sponge, so the icing and the fruit follow if the layers
  // change.
  const float top = body.box().maxY();
  const Drawing icing = lined(oval({}, {48, 26}, palette::cream), {-180, top + 6}, {180, top + 6}, 11);
  // The sponge is painted last to hide the lower edge of the icing, which dips 7 below the top of
  // the cake, and the undersides of the cream.
  return stand + icing + row({berry, cherries, berry, cherries, berry}, 12).standingOn({0, top + 6}) + body;
}

Drawing tally() {
  std::vector<Drawing> each;
  for (const Path& rect : rectangles()) {
    // The whole cake is faded and the run is painted over it in full colour. The two are scaled
    // together so that they stay aligned, and the width is squeezed more than the height: 400 *
    // 0.28 = 112 fits the 134 card.
    const Drawing picked = (sponge().faded(0.3F) + outlinedBand(rect, palette::orange)).scaled(0.28F, 0.56F);
    // The number is read before the card is added, so the labels run from 1 to 10.
    each.push_back(
        card({134, 176}).with(picked, {0, 24}).with(text(std::to_string(each.size() + 1), 36), {0, -54}));
  }
  return grid(each, 5, {140, 184});
}

Drawing answer(std::size_t count) { return disc(160, palette::cream, text(std::to_string(count), 92)); }

void draw(Sheet& sheet) {
  // The answers come from the same list that the hint draws, so the two can't disagree: 7, 12, 8
  // and 10. The count is unsigned, so it has to be at least 3 for `count - 3` not to wrap round.
  const std::size_t count = rectangles().size();
  sheet.picture("L87_Rectangles.png", cake().at({0, -24}).around({}));
  sheet.pictures("L87_Answer-Button-%d.png",
                 {answer(count - 3), answer(count + 2), answer(count - 2), answer(count)});
  sheet.hint(87, tally(), "Layers join up too: 4 + 3 + 2 + 1 = 10.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
