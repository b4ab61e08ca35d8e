// Level 53: a cross of sums on a card, with a times sum through its middle.

#include "Classes/levels/drag/Level53Layout.h"
#include "art/kit/Kit.h"
#include "art/motifs/NumberCross.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level53;

// Describes a cross of sums once, as data, and lets NumberCross make the sums, the blocks and the
// answers from it. The places for the blocks come from the layout's cells, so the columns and rows
// here have to stay in step with that header. Designated initialisers must also keep the order in
// which the fields are declared.
constexpr NumberCross cross{.columns = {403, 538, 672},
                            .rows = {572, 440, 309},
                            .signs = {"+", "×", "+"},
                            .printed = {4, 2, 7, 9},
                            .blocks = {2, 3, 5, 6, 8, 3, 1, 4},
                            .cells = cells,
                            .tileSize = {82, 82},
                            .printedColour = paleBlue,
                            .blockColour = yellow,
                            .signColour = purple.darker()};

void draw(Sheet& sheet) {
  // Picture and hint share this board, so the answers land on the slots drawn here.
  const Drawing board = card({388, 372}).at({538, 435}) + cross.sums(slot({74, 72}));
  sheet.picture("Level53_Main-Frame.png", board.around(boardAt));
  sheet.picture("Level53_Penal.png", tray({820, 114}).at({506, 173}).around(trayAt));
  sheet.pictures("Level53_Block-%d.png", cross.blockPictures());
  sheet.hint(53, board + cross.answers(), "Every sum works across and down.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
