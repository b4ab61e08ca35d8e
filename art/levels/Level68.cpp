// Level 68: a window of four panes with another square over its middle.

#include <algorithm>
#include <array>

#include "art/kit/Kit.h"
#include "art/motifs/NumberAnswers.h"

namespace art {
namespace {

constexpr int extent = 4;
constexpr float unit = 104;

/// The outlines that are drawn, on a lattice of `extent` by `extent`.
constexpr std::array outlines{Rect{0, 0, 2, 2}, Rect{2, 0, 2, 2}, Rect{0, 2, 2, 2}, Rect{2, 2, 2, 2},
                              Rect{1, 1, 2, 2}};

bool isOnALine(Point point) {
  return std::ranges::any_of(outlines, [point](Rect outline) {
    return outline.contains(point) && !grown(outline, -0.1F).contains(point);
  });
}

bool isDrawn(Rect square) {
  for (int step = 0; step < static_cast<int>(square.width); ++step) {
    const float x = square.x + static_cast<float>(step) + 0.5F;
    const float y = square.y + static_cast<float>(step) + 0.5F;
    if (!isOnALine({x, square.y}) || !isOnALine({x, square.maxY()}) || !isOnALine({square.x, y}) ||
        !isOnALine({square.maxX(), y}))
      return false;
  }
  return true;
}

/// Every square that the lines make, meant or not, the smallest first.
std::vector<Rect> squares() {
  std::vector<Rect> found;
  for (int side = 1; side <= extent; ++side) {
    for (int y = extent - side; y >= 0; --y) {
      for (int x = 0; x + side <= extent; ++x) {
        const Rect square{static_cast<float>(x), static_cast<float>(y), static_cast<float>(side),
                          static_cast<float>(side)};
        if (isDrawn(square)) found.push_back(square);
      }
    }
  }
  return found;
}

Path pathOf(Rect square) { return rectangleOver(square).transformed(Transform::scaling(unit, unit, {})); }

Drawing lines(float width) {
  Drawing drawing;
  for (const Rect outline : outlines) drawing += pathOf(outline).stroke(palette::ink, width);
  return drawing;
}

void draw(Sheet& sheet) {
  // One wash over the whole window: panes of different colours would be counted as pieces.
  const Drawing glass = pathOf({0, 0, extent, extent})
                            .fill(downwards(palette::yellow.lighter(), palette::orange.lighter(0.15F)));

  std::vector<Drawing> oneByOne;
  for (const Rect square : squares())
    oneByOne.push_back(card({130, 138}, pathOf(square).fill(palette::orange) + lines(12)));
  const int count = static_cast<int>(oneByOne.size());

  sheet.picture("level68_Squares-Box.png", card({480, 490}, glass + lines(9)));
  sheet.pictures("level68_Answer-Button-%d.png", numberAnswers({count - 2, count, count - 1, count + 2}));
  sheet.hint(68, grid(oneByOne, 5, {140, 152}), "4 small + 5 middle-sized + 1 big = 10 squares.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
