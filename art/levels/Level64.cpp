// Level 64: a cross of additions on a school blackboard.

#include "Classes/levels/drag/Level64Layout.h"
#include "art/kit/Kit.h"
#include "art/motifs/NumberCross.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level64;

// Draws a number puzzle on a blackboard, with an owl beside it, the tray below and the loose
// number blocks. One NumberCross holds the numbers and the grid, and it yields the sums on the
// board, the block pictures and the solved hint, so these agree with each other. The cells and the
// picture centres come from the level's layout, in page coordinates.
constexpr Colour slate = rgb(0x256B57);
constexpr Colour wood = rgb(0xD99A5B);

// Columns are 135 apart and tiles 90 wide, which leaves 45 between tiles for a sign. Rows are
// listed from the top down, as y grows upwards.
constexpr NumberCross cross{.columns = {377, 512, 647},
                            .rows = {537, 402, 272},
                            .signs = {"+", "+", "+"},
                            .printed = {4, 2, 6, 11},
                            .blocks = {5, 4, 7, 9, 6, 3, 5, 2},
                            .cells = cells,
                            .tileSize = {90, 90},
                            .printedColour = cream,
                            .blockColour = orange,
                            .signColour = white};

Drawing blackboard() {
  return tile({434, 416}, wood).at({512, 401}) +
         rectangle({406, 382}, 14)
             .fill(outwards(slate.lighter(0.08F), slate), wood.darker(0.3F), 3)
             .at({512, 405}) +
         cross.sums(rectangle({86, 86}, 15).fill(slate.darker(0.3F)));
}

Drawing book(float width, Colour cover) {
  // The pages are 14 narrower than the cover and moved 7 to the right, so they reach the right
  // edge and leave a spine of 14 on the left.
  return rectangle({width, 26}, 7).fill(cover).with(rectangle({width - 14, 14}, 3).fill(cream), {7, 0});
}

/// An owl on a pile of books, which stands on the shelf of blocks.
Drawing teacher() {
  // Books 26 high are stacked 26 apart, up to y 274. The owl stands at 271, slightly into the top
  // one, so that no gap shows.
  return book(136, red).at({200, 209}) + book(120, yellow).mirrored().at({194, 235}) +
         book(128, purple).at({204, 261}) + icon("owl", 140).standingOn({200, 271});
}

void draw(Sheet& sheet) {
  sheet.picture("level64_Puzzle-frame.png", (blackboard() + teacher()).around(boardAt));
  sheet.picture("level64_Dotted-line.png",
                rectangle({86, 86}, 15).stroke(white, {.width = 4, .dash = 1, .gap = 9}));
  sheet.picture("level64_Penal.png", tile({896, 116}, wood.darker(0.45F)).at({517, 138}).around(trayAt));
  sheet.pictures("level64_Block-%d.png", cross.blockPictures());
  sheet.hint(64, blackboard() + cross.answers(), "Start with 4 + 2 = 6.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
