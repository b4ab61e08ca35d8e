// Level 65: a pyramid of blocks, each the sum of the two below it.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

// Draws a pyramid of number blocks with one block left out of its bottom row, the buttons to
// answer with, and a hint. Only the bottom row is stored; pyramid() works out the rows above it
// while drawing. The missing number is the last of the base, and its place is both where the
// drawing starts and where the hint puts the answer.
constexpr Point boardCentre{525, 367};
constexpr Point gap{664, 241};
constexpr float pitch = 100;
constexpr Size blockSize{96, 98};

constexpr std::array base{3, 1, 2, 6};
constexpr int missing = base.back();
// One colour for each layer from the bottom up, so there must be as many as there are numbers in
// the base.
constexpr std::array colours{palette::blue, palette::green, palette::purple, palette::red};

Drawing block(int number, Colour colour) {
  return tile(blockSize, colour, text(std::to_string(number), 58, palette::white));
}

Drawing pyramid() {
  Drawing drawing;
  std::vector<int> layer(base.begin(), base.end());
  Point last = gap;
  for (const Colour colour : colours) {
    Point at = last;
    // Each layer is drawn from its right end, because the gap is the known point and lies at the
    // right of the bottom row.
    for (const int number : std::vector(layer.rbegin(), layer.rend())) {
      // The exact comparison holds because the first point is an unchanged copy of gap.
      drawing += (at == gap ? slot({86, 84}) : block(number, colour)).at(at);
      at.x -= pitch;
    }
    // Each sum reads its right neighbour before that one is overwritten, so the layer can be
    // changed in place: 3 1 2 6 becomes 4 3 8, then 7 11, then 18.
    for (std::size_t i = 0; i + 1 < layer.size(); ++i) layer[i] += layer[i + 1];
    layer.pop_back();
    // Half a block to the left and one up is the right end of the next layer.
    last = last + Point{-pitch / 2, pitch};
  }
  return drawing;
}

/// The level has no question of its own, so the playroom wall asks it.
Drawing playroom() {
  // The bottom row has four blocks, so its middle is one and a half steps left of the gap: 664 -
  // 150 = 514.
  const float middle = gap.x - 1.5F * pitch;
  return card({612, 530}).at({middle, 387}) + text("Which number is missing?", 38).at({middle, 620}) +
         rectangle({580, 56}, 18).fill(palette::orange.lighter(0.45F)).at({middle, 178}) +
         icon("teddy-bear", 72).standingOn({middle - 246, 184}) +
         icon("locomotive", 66).standingOn({middle + 246, 186}) + icon("kite", 96).at({middle + 210, 520}) +
         icon("balloon", 96).at({middle - 216, 500});
}

void draw(Sheet& sheet) {
  const auto digit = [](int number) { return text(std::to_string(number), 92); };
  sheet.picture("level65_Main-Number-Block.png", (playroom() + pyramid()).around(boardCentre));
  sheet.picture("level65_Question-Mark.png", questionBadge(78));
  sheet.picture("level65_button_Digit-Background.png", card({130, 150}));
  sheet.pictures("level65_button_%d.png",
                 {digit(missing - 2), digit(missing), digit(missing - 1), digit(missing + 3)});
  sheet.hint(65, card({480, 440}, pyramid() + wordTile(blockSize, std::to_string(missing)).at(gap)),
             "Two blocks add up to the one on top: 2 + 6 = 8.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
