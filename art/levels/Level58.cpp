// Level 58: three rows that repeat every three places: fruit, a hatching chick, and a turning rocket.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Draws three puzzles in which a row of six cells repeats three objects and one cell is missing.
// Each Stage holds the objects, an extra one that does not belong to the row, the missing cell and
// the hint's words. One loop turns each stage into its pictures and its solved row, so another
// puzzle mostly needs another entry.
constexpr Size objectSize{126, 126};
constexpr Size blockSize{137, 150};

struct Stage {
  std::array<Drawing, 3> objects;
  Drawing extra;
  int missingCell;  ///< From 1.
  std::string_view reason;
};

Drawing object(const Drawing& picture) { return blank(objectSize).with(picture.fitted({100, 100}), {0, 4}); }
// The icon itself leans 45 degrees to the right, so that much is taken off: a heading of 0 points
// up and 90 points right.
Drawing rocket(float heading) { return icon("rocket").rotated(heading - 45).trimmed(); }

Drawing solvedRow(const Stage& stage) {
  std::vector<Drawing> cells;
  for (int cell = 1; cell <= 6; ++cell) {
    const bool missing = cell == stage.missingCell;
    const Drawing block = (missing ? tile(blockSize, yellow.lighter()) : card(blockSize))
                              .with(object(stage.objects[(cell - 1) % 3]));
    cells.push_back(missing ? block.with(tickMark(), {0, -100}) : block);
  }
  return row(cells, 10).padded(8);
}

void draw(Sheet& sheet) {
  const std::array<Stage, 3> stages{{
      {{icon("red-apple"), icon("watermelon"), icon("grapes")},
       icon("pear"),
       6,
       "Apple, melon, grapes, and again."},
      {{icon("nest-with-eggs"), icon("hatching-chick"), icon("front-facing-baby-chick")},
       icon("duck"),
       4,
       "After the chick, it starts again with the nest."},
      {{rocket(0), rocket(90), rocket(180)}, rocket(270), 5, "Up, right, down, and again."},
  }};
  int number = 0;
  for (const Stage& stage : stages) {
    // number goes up here, before the hint uses it, so the first stage is 1 in both the file names
    // and the hint.
    const std::string ending = std::to_string(++number) + ".png";
    sheet.pictures("Level58_Object-%d_" + ending,
                   {object(stage.objects[0]), object(stage.objects[1]), object(stage.objects[2])});
    sheet.picture("Level58_Penal-Extra-Object_" + ending, object(stage.extra));
    sheet.hint(58, number, solvedRow(stage), stage.reason);
  }
  sheet.picture("Level58_Question-Masrk.png", object(questionBadge()));
  sheet.picture("Level58_Background-Block.png", card(blockSize));
  sheet.picture("Level58_Penal-Object-Background.png", tile({130, 134}, paleBlue).padded(2));
}

const Registration registration{draw};

}  // namespace
}  // namespace art
