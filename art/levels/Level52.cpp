// Level 52: a square of five smiling shapes, each once in every row and column.

#include <algorithm>

#include "Classes/levels/drag/Level52Layout.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;
using namespace quillby::level52;

// Draws a five by five board of shapes with some places left empty, the loose shapes, and a hint
// with the board filled in. The columns and rows hold the centres of the places, with the top row
// first, and the digits in square choose the shapes. Which places are empty comes from cells in
// the layout header, and board and hint both follow it.
constexpr std::array<float, 5> columns{437, 531, 625, 719, 813};
constexpr std::array<float, 5> rows{553, 460, 366, 270, 179};
// Each digit occurs once in every row and once in every column, and an edit must keep it so.
// Digits under a gap are not drawn: there the hint takes its shape from the layout's shapes, so
// the two tables have to agree.
constexpr std::array<std::string_view, 5> square{"12345", "23514", "35421", "41253", "54132"};

Drawing face() {
  const Drawing eye = ellipse({6, 8}).fill(ink).with(circle(1.2F).fill(white), {1, 1.6F});
  return eye.at({-9, 3}) + eye.at({9, 3}) + Path("M-6 -5 Q0 -12 6 -5").stroke(ink, 2.6F);
}

Drawing shape(int number) {
  struct Look {
    Path outline;
    Colour colour;
    float faceY;
  };
  const std::array<Look, 5> looks{{{heart(72), red.lighter(0.15F), 3},
                                   {star(40, 5, 0.56F), yellow, -3},
                                   {regularPolygon(3, 45, 9), green, -9},
                                   {circle(34), blue.lighter(0.15F), 0},
                                   {rectangle({62, 62}, 9), purple.lighter(0.15F), 0}}};
  // Numbers run from 1 to 5, and nothing checks them before they are used as an index.
  const auto& [outline, colour, faceY] = looks[number - 1];
  const Drawing body = outline.fill(downwards(colour.lighter(0.25F), colour), colour.darker(0.3F), 3.5F);
  // The faces sit at different heights to suit the outlines, such as 9 lower in the triangle. The
  // blank gives all five shapes a box of the same size.
  return blank({92, 92}).with(body.trimmed()).with(face(), {0, faceY});
}

bool isGap(Point at) {
  // The layout's points may differ slightly from the tables above. Neighbouring places are at
  // least 91 apart, so a reach of 10 cannot catch the wrong one.
  return std::ranges::any_of(cells, [at](const quillby::Cell& cell) { return distance(cell.at, at) < 10; });
}

Drawing board() {
  Drawing drawing = card({498, 502}).at({625, 361});
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) {
      const Point at{columns[c], rows[r]};
      drawing +=
          isGap(at)
              ? slot({88, 88}).at(at)
              : rectangle({88, 88}, 14).fill(paleBlue.lighter(0.35F)).with(shape(square[r][c] - '0')).at(at);
    }
  }
  return drawing;
}

void draw(Sheet& sheet) {
  sheet.picture("Level52_Object-Frame2.png", (tray({108, 508}).at({294, 362}) + board()).around(boardAt));
  sheet.pictures("Level52_Object-%d.png", {shape(1), shape(2), shape(3), shape(4), shape(5)});

  Drawing solved = board();
  for (const quillby::Cell& cell : cells) {
    // At 90 a side, this tile hides the slot of 88 beneath it.
    solved += rectangle({90, 90}, 14)
                  .fill(white, orange.darker(), 7)
                  .with(shape(shapes[cell.piece - 1]))
                  .at(cell.at);
  }
  sheet.hint(52, solved, "Each shape goes once in every row and column.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
