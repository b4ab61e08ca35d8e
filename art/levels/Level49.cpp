// Level 49: four pairs of sea creatures, on cards.

#include "Classes/levels/mixed/Level49Layout.h"
#include "art/kit/Kit.h"
#include "art/motifs/SeaLife.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level49;

// Draws the pictures for a game of finding pairs: a patterned cover, the creature faces, a plain
// card and an empty card-sized picture. They are all built on cardSize, so one can take another's
// place on the same spot. The faces are built once and serve both their own pictures and the hint.
constexpr Size cardSize{164, 184};

/// The side that shows while a card lies face down.
Drawing cover() {
  const Path panel = rectangle({140, 150}, 12);
  Drawing pattern = panel.fill(downwards(purple.lighter(0.12F), purple.darker(0.1F)));
  for (int row = -2; row <= 2; ++row) {
    for (int column = -2; column <= 2; ++column) {
      const Point at{26 * static_cast<float>(column), 28 * static_cast<float>(row)};
      // This keeps the outer ring of the 5 by 5 grid and, within it, every second place: row 2,
      // column 0 gets a star, but row 2, column 1 adds up to 3 and gets none. Eight stars remain,
      // and the middle stays free for the badge.
      if ((row + column) % 2 == 0 && std::max(std::abs(row), std::abs(column)) == 2)
        pattern += star(9).at(at).fill(white.withAlpha(0.5F));
    }
  }
  return card(cardSize, pattern.with(questionBadge(76)));
}

Drawing face(const Drawing& creature, Colour water) {
  const Drawing panel = rectangle({140, 150}, 12).fill(downwards(water.lighter(0.8F), water.lighter(0.55F)));
  return blank(cardSize).with(panel.with(creature.fitted({120, 120})), {0, 5});
}

void draw(Sheet& sheet) {
  const std::vector faces{face(smilingOctopus(purple.lighter(0.15F)), yellow),
                          face(icon("tropical-fish"), blue), face(smilingCrab(), teal),
                          face(icon("spouting-whale"), pink)};
  sheet.pictures("Level49_%d.png", faces);
  sheet.picture("Level49_Front-Card.png", cover());
  sheet.picture("Level49_Back-Card.png", card(cardSize));
  sheet.picture("Level49_Hidden.png", blank(cardSize));

  Drawing faceUp;
  for (int j = 0; j < cardCount; ++j) {
    // Cards j and j + pairCount show the same face, so the order of CardLayoutTable decides where
    // a pair lies. The index is not checked, so pairCount must not exceed the four faces.
    faceUp += card(cardSize).with(faces[j % pairCount]).at(cellPoint(CardLayoutTable[j]));
  }
  sheet.hint(49, faceUp, "Remember where each pair is hiding.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
