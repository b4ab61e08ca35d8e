/*
 * Draws a three by three grid of numbers with the signs between them, as a puzzle or as its
 * solution. `cells` marks the places left open, and the remaining places take the printed numbers
 * in turn. `sums` and `answers` use the same coordinates, so the answers fit over the gaps.
 */
#include "art/motifs/NumberCross.h"

#include <algorithm>

#include "art/kit/Kit.h"

namespace art {
namespace {

Drawing numberTile(Size size, int number, Colour colour) {
  return wordTile(size, std::to_string(number), colour, size.height * 0.68F);
}

}  // namespace

Drawing NumberCross::sums(const Drawing& gap) const {
  Drawing drawing;
  // Moves on at each place without a cell. There are nine places and four printed numbers, so at
  // least five cells must lie on the grid.
  auto number = printed.begin();
  for (const float y : rows) {
    for (const float x : columns) {
      // Compares with a tolerance of 5, so a cell need not match the grid exactly.
      const auto isHere = [&](const quillby::Cell& cell) { return distance(cell.at, {x, y}) < 5; };
      if (std::ranges::none_of(cells, isHere))
        drawing += numberTile(tileSize, *number++, printedColour).at({x, y});
    }
  }
  for (const quillby::Cell& cell : cells) drawing += gap.at(cell.at);

  for (int i = 0; i < 3; ++i) {
    // Step 0 puts the sign between the first two numbers, step 1 the equals sign before the last.
    // Row i and column i share `signs[i]`.
    for (int step = 0; step < 2; ++step) {
      const Drawing sign = text(step == 0 ? signs[i] : "=", 50, signColour).trimmed();
      drawing += sign.at({(columns[step] + columns[step + 1]) / 2, rows[i] + 2});
      drawing += sign.at({columns[i], (rows[step] + rows[step + 1]) / 2});
    }
  }
  return drawing;
}

std::vector<Drawing> NumberCross::blockPictures() const {
  std::vector<Drawing> pictures;
  for (const int number : blocks) pictures.push_back(numberTile(tileSize, number, blockColour));
  return pictures;
}

Drawing NumberCross::answers() const {
  const std::vector<Drawing> pictures = blockPictures();
  Drawing drawing;
  // `piece` counts from 1, so piece 1 is `blocks[0]`. It must lie from 1 to 8, as the index is not
  // checked.
  for (const quillby::Cell& cell : cells) drawing += pictures[cell.piece - 1].at(cell.at);
  return drawing;
}

}  // namespace art
