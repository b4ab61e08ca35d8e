// Level 98: the inner shape and the outer one change places, and keep their colours.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Point boardCentre{536, 349};
// The middle of the lower left cell. The rest is placed from it: across leads to the right cell of
// a pair, above to the upper pair.
constexpr Point gap{429, 246};
constexpr Point across{186, 0};
constexpr Point above{0, 222};
constexpr Size cellSize{128, 150};

/// A shape about 100 across.
struct Figure {
  Path outline;
  Colour colour;
  Point hollow = {};  ///< Where it has most room for another.
};

// The inner figure's own hollow plays no part. The path shrinks before it is filled, so a shape of
// 100 becomes 40 across but its white rim is still drawn 2.5 wide.
Drawing nested(const Figure& outer, const Figure& inner) {
  return outer.outline.fill(outer.colour) +
         inner.outline.scaled(0.4F).at(outer.hollow).fill(inner.colour, palette::white, 2.5F);
}

Drawing cell(const Drawing& content) {
  return rectangle(cellSize, 18).fill(palette::white, palette::edge, 3).with(content.scaled(1.04F));
}

/// Two cells, with a sign between them that says each turns into the other.
Drawing pair(const Drawing& left, const Drawing& right, Point at) {
  // Cells 128 wide and 186 apart leave 58 between them. The two arrows there are 33 long and run
  // 14 above and 14 below the middle.
  const Point middle = at + across / 2;
  const ArrowStyle style{.colour = palette::orange, .width = 6};
  return left.at(at) + right.at(at + across) + arrow(middle + Point{-16, 14}, middle + Point{17, 14}, style) +
         arrow(middle + Point{16, -14}, middle + Point{-17, -14}, style);
}

void draw(Sheet& sheet) {
  const Figure square{rectangle({94, 94}, 10), palette::blue};
  const Figure ball{circle(50), palette::yellow};
  const Figure love{heart(106), palette::red, {0, -6}};
  const Figure twinkle{star(58, 5, 0.58F), palette::purple};
  // The heart with the star's colour. It and redTwinkle serve the wrong answers, in which a colour
  // has left its shape.
  const Figure purpleLove{love.outline, twinkle.colour, love.hollow};
  const Figure redTwinkle{twinkle.outline, love.colour};
  // The lower left cell shows a red heart in a purple star, so the answer is a purple star in a
  // red heart.
  const Drawing right = nested(love, twinkle);

  // Puzzle and hint share this board and differ in the gap alone: an empty slot in one, the ticked
  // answer in the other.
  const auto board = [&](const Drawing& inGap) {
    return card({400, 474}).at(gap + (across + above) / 2 - Point{0, 5}) +
           pair(cell(nested(square, ball)), cell(nested(ball, square)), gap + above) +
           pair(inGap, cell(nested(twinkle, love)), gap);
  };
  std::vector<Drawing> answers;
  // The third is right. The first swaps the shapes but leaves purple outside and red inside, the
  // fourth swaps the colours alone, and the fifth repeats the cell beside the gap.
  for (const Drawing& figure :
       {nested(purpleLove, redTwinkle), nested(square, love), right, nested(redTwinkle, purpleLove),
        nested(twinkle, love), nested(love, ball), nested(ball, twinkle), nested(love, purpleLove)}) {
    answers.push_back(card({170, 114}, figure));
  }

  sheet.picture("level98_Main-Puzzle-Frame.png", board(slot(cellSize)).around(boardCentre));
  sheet.picture("level98_Question-Mark.png", questionBadge(96));
  sheet.pictures("level98_Answer-Button-%d.png", answers);
  sheet.hint(98, board(ticked(cell(right))), "The shapes swap and keep their colours.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
