// Level 49: four pairs of sea creatures, on cards.

#include "Classes/levels/mixed/Level49Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level49;

constexpr Size cardSize{164, 184};

/// The side that shows while a card lies face down.
Drawing cover() {
  const Path panel = rectangle({140, 150}, 12);
  Drawing pattern = panel.fill(downwards(purple.lighter(0.12F), purple.darker(0.1F)));
  for (int row = -3; row <= 3; ++row) {
    for (int column = -3; column <= 3; ++column) {
      const Point at{25 * static_cast<float>(column), 27 * static_cast<float>(row)};
      if ((row + column) % 2 != 0) pattern += star(9).at(at).fill(white.withAlpha(0.28F));
    }
  }
  return card(cardSize, pattern.clipped(panel).with(questionBadge(76)));
}

Drawing face(std::string_view creature, Colour water) {
  const Drawing panel = rectangle({140, 150}, 12).fill(downwards(water.lighter(0.8F), water.lighter(0.55F)));
  return blank(cardSize).with(panel.with(icon(creature, 116)), {0, 5});
}

void draw(Sheet& sheet) {
  const std::vector faces{face("octopus", yellow), face("tropical-fish", blue), face("crab", teal),
                          face("spouting-whale", pink)};
  sheet.pictures("Level49_%d.png", faces);
  sheet.picture("Level49_Front-Card.png", cover());
  sheet.picture("Level49_Back-Card.png", card(cardSize));
  sheet.picture("Level49_Hidden.png", blank(cardSize));

  Drawing faceUp;
  for (int j = 0; j < cardCount; ++j) {
    faceUp += card(cardSize).with(faces[j % pairCount]).at(cellPoint(CardLayoutTable[j]));
  }
  sheet.hint(49, faceUp, "Remember where each pair is hiding.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
