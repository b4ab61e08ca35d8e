/*
 * Turns a plan of characters into a board with a shape on it, measures the shape, and draws its
 * answers and the numbers for its hint. The plan is read in cellsOf, which lists the blocks in
 * reading order with their centres around the origin; area, picture and counting work from that
 * list. As the last two share these centres, the numbers fall on their blocks when one is laid
 * over the other. The answers build on area, so they follow a changed plan by themselves.
 */
#include "art/levels/cover/CoveredBoard.h"

#include "art/kit/Kit.h"

namespace art {
namespace {

struct Cell {
  char mark;
  Point centre;
  bool dark;
};

std::vector<Cell> cellsOf(const CoveredBoard& board) {
  // The first row sets the width, so it must exist and not be empty, and the others should be as
  // long. For 7 by 7 blocks the middle is 3, 3, and with a side of 62 the first block lies at
  // -186, 186.
  const Point middle =
      Point{static_cast<float>(board.rows[0].size() - 1), static_cast<float>(board.rows.size() - 1)} / 2;
  std::vector<Cell> cells;
  for (std::size_t y = 0; y < board.rows.size(); ++y) {
    for (std::size_t x = 0; x < board.rows[y].size(); ++x) {
      const Point place{static_cast<float>(x) - middle.x, middle.y - static_cast<float>(y)};
      cells.push_back({board.rows[y][x], place * board.side, (x + y) % 2 == 0});
    }
  }
  return cells;
}

/// How far a half is turned from ◢.
float turnOf(char mark) { return 90.0F * static_cast<float>(std::string_view("abdc").find(mark)); }

Path coveredPart(const Cell& cell, float side) {
  if (cell.mark == '#') return rectangle({side, side}).at(cell.centre);
  // The triangle is ◢. Quarter turns clockwise take its right angle to the lower left, upper left
  // and upper right, which are b, d and c in that order.
  return polygon({{-1, -1}, {1, 1}, {1, -1}})
      .scaled(side / 2)
      .transformed(Transform::turning(turnOf(cell.mark), {}))
      .moved(cell.centre);
}

}  // namespace

int CoveredBoard::area() const {
  int halves = 0;
  for (const Cell& cell : cellsOf(*this)) {
    // Counting in halves keeps to whole numbers: 6 blocks and 8 halves give 20, and so an area of
    // 10. A half without a partner is dropped.
    if (cell.mark != '.') halves += cell.mark == '#' ? 2 : 1;
  }
  return halves / 2;
}

Drawing CoveredBoard::picture() const {
  Drawing board;
  Drawing shape;
  for (const Cell& cell : cellsOf(*this)) {
    board += rectangle({side, side})
                 .at(cell.centre)
                 .fill(cell.dark ? palette::paleBlue : palette::white, palette::sky, 2);
    if (cell.mark != '.') shape += coveredPart(cell, side).fill(colour, colour.darker(0.55F), 2.5F);
  }
  // The shape is gathered apart from the board, so that the outline follows it as a whole and no
  // square is drawn over it.
  return board + shape.outlined(colour.darker(0.55F), 3);
}

Drawing CoveredBoard::counting() const {
  constexpr std::array pairColours{palette::yellow, palette::green, palette::blue, palette::orange};
  const std::vector<Cell> cells = cellsOf(*this);
  Drawing marks;
  int wholes = 0;
  // Whole blocks are numbered first, since the pairs carry on from their final count.
  for (const Cell& cell : cells) {
    if (cell.mark == '#') marks += outlinedText(std::to_string(++wholes), side * 0.6F).at(cell.centre);
  }
  int halves = 0;
  for (const Cell& cell : cells) {
    if (cell.mark == '#' || cell.mark == '.') continue;
    // Halves that follow each other in reading order share a number and a colour. After 6 whole
    // blocks, halves 0 and 1 both get 7, and halves 6 and 7 both get 10.
    const int pair = halves++ / 2;
    marks +=
        coveredPart(cell, side).fill(pairColours[pair % pairColours.size()].lighter(), palette::ink, 2.5F) +
        text(std::to_string(wholes + pair + 1), side * 0.4F)
            .at(cell.centre + polar(side * 0.27F, 135 + turnOf(cell.mark)));
  }
  return marks;
}

std::vector<Drawing> CoveredBoard::answers(std::array<int, 4> errors) const {
  // The game's four points are not quite square, so each card is drawn a little off its own.
  constexpr std::array<Point, 4> nudges{{{2, -7}, {-2, -6}, {0, 0}, {2, 14}}};
  std::vector<Drawing> cards;
  for (std::size_t i = 0; i < errors.size(); ++i) cards.push_back(answer(errors[i]).at(nudges[i]).around({}));
  return cards;
}

Drawing CoveredBoard::answer(int error) const {
  return wordCard({180, 170}, std::to_string(area() + error), 96);
}

}  // namespace art
