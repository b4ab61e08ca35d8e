// Level 83: each fruit stands for a number. Three sums tell which, and the top one is asked.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

// Draws a fruit stall with one open sum and three solved ones, the answer tiles and a hint with
// the worth of the fruits. The worths are set once, and total() gives the printed sums, the right
// tile and the solution. The clues lead on from one another: 4 + 4 = 8 gives the apple, 4 + 3 = 7
// the pear and 3 + 6 = 9 the grapes.
constexpr Point boardCentre{512, 384};
// Right of the top sum's equals sign. board() leaves it empty, and the clues' totals share its x.
constexpr Point asked{682, 511};

struct Fruit {
  const char* name;
  int worth;
};

constexpr Fruit apple{"red-apple", 4};
constexpr Fruit pear{"pear", 3};
constexpr Fruit grapes{"grapes", 6};

struct Sum {
  Fruit first;
  Fruit second;

  int total() const { return first.worth + second.worth; }
};

constexpr Sum question{apple, grapes};
// Each clue brings in one fruit not met before, so they can be solved from the top down.
constexpr std::array<Sum, 3> clues{{{apple, apple}, {apple, pear}, {pear, grapes}}};

/// A sum up to its equals sign.
Drawing leftSide(const Sum& sum, float y) {
  return icon(sum.first.name, 76).at({340, y}) + text("+", 64).at({424, y}) +
         icon(sum.second.name, 76).at({508, y}) + text("=", 64).at({592, y});
}

/// The striped awning of a fruit stall.
Drawing awning() {
  const Path flap("M0 42 H42 V16 C42 -6 0 -6 0 16 Z");
  std::vector<Drawing> flaps;
  // Twelve flaps of 42 make 504, which is 10 more on either side than the board's 484.
  for (int i = 0; i < 12; ++i) flaps.push_back(flap.fill(i % 2 == 0 ? palette::red : palette::white));
  return row(flaps, 0).shadowed();
}

Drawing board() {
  constexpr Colour wood = rgb(0xD99A58);
  Drawing all = tile({484, 510}, wood).at({boardCentre.x, 352});
  all += rectangle({452, 150}, 14).fill(palette::white).at({boardCentre.x, asked.y + 10}) +
         leftSide(question, asked.y);
  all += awning().at({boardCentre.x, 600});
  // The rows stand at 382, 278 and 174. A fourth would be at 70, below the board's foot at 97.
  for (float y = 382; const Sum& clue : clues) {
    all += rectangle({452, 94}, 14).fill(palette::cream).at({boardCentre.x, y}) + leftSide(clue, y) +
           text(std::to_string(clue.total()), 72).at({asked.x, y});
    y -= 104;
  }
  return all;
}

Drawing key() {
  std::vector<Drawing> lines;
  for (const Fruit& fruit : {apple, pear, grapes}) {
    lines.push_back(card({240, 130}, row({icon(fruit.name, 84).sized({84, 84}),
                                          text("= " + std::to_string(fruit.worth), 68)})));
  }
  return column(lines, 20);
}

Drawing answer(int number) { return wordTile({150, 150}, std::to_string(number), palette::yellow, 84); }

void draw(Sheet& sheet) {
  const int total = question.total();
  const Drawing solution = disc(104, palette::green, text(std::to_string(total), 62, palette::white));
  sheet.picture("L83_Main-Puzzle.png", board().around(boardCentre));
  sheet.picture("L83_Question-Mark.png", questionBadge(104));
  sheet.picture("L83_Answer.png", solution);
  // These read 12, 10, 9 and 11.
  sheet.pictures("L83_Answer-Button-%d.png",
                 {answer(total + 2), answer(total), answer(total - 1), answer(total + 1)});
  // The words repeat the worths as fixed text and must change with them.
  sheet.hint(83, row({key(), board() + solution.at(asked)}, 50), "Start with the apples. Then 4 + 6 = 10.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
