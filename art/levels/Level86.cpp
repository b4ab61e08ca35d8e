// Level 86: a rocket turns an eighth of a circle from each picture to the next.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Point boardCentre{512, 384};
constexpr float turn = 45;
constexpr float radius = 80;

/// Clockwise round the board. The last is the one asked for.
constexpr std::array<Point, 4> places{{{408, 281}, {408, 487}, {616, 487}, {616, 281}}};
constexpr int askedStep = places.size() - 1;

/// Pointing straight up, and balanced on the origin.
Drawing rocket() {
  const Path hull("M0 58 Q30 28 17 -28 H-17 Q-30 28 0 58 Z");
  return Path("M-11 -28 Q-14 -44 0 -58 Q14 -44 11 -28 Z").fill(downwards(palette::yellow, palette::orange)) +
         Path("M-18 2 Q-38 -14 -34 -40 L-14 -24 H14 L34 -40 Q38 -14 18 2 Z").fill(palette::red) +
         (hull.fill(palette::white) + rectangle({60, 28}).at({0, 46}).fill(palette::red)).clipped(hull) +
         circle(10).fill(palette::sky, palette::navy, 3.5F).at({0, 10});
}

/// The rocket after so many turns, in a ring of eight stars to measure them by. It lights the one ahead.
Drawing porthole(int step) {
  Drawing view = circle(radius).fill(outwards(palette::navy, palette::ink));
  const float heading = turn * static_cast<float>(step);
  for (int i = 0; i < 8; ++i)
    view += star(6).fill(palette::paleBlue).at(polar(radius - 15, turn * static_cast<float>(i)));
  view += star(14).fill(palette::yellow).at(polar(radius - 16, heading));
  return view.with(rocket().scaled(0.82F).transformed(Transform::turning(heading, {})).around({}));
}

/// Dots that curve round the outside from one picture to the next. An arrow would pass for a heading.
Drawing trail(Point from, Point to) {
  const Point middle = (from + to) / 2;
  const Point outward = (middle - boardCentre) * 0.6F;
  const Point reach = (to - from) * 0.2F;
  return Path()
      .moveTo(middle + outward - reach)
      .quadTo(middle + outward * 1.7F, middle + outward + reach)
      .stroke(palette::purple, {.width = 8, .dash = 0.1F, .gap = 15});
}

Drawing board() {
  Drawing all = card({460, 466}).at(boardCentre - Point{0, 5});
  for (int step = 0; step < askedStep; ++step) {
    all += trail(places[step], places[step + 1]) + porthole(step).at(places[step]);
  }
  for (int number = 1; const Point place : places) {
    all += wordTile({40, 44}, std::to_string(number++), palette::purple, 28)
               .at(boardCentre + (place - boardCentre) * 1.85F);
  }
  return all;
}

Drawing answer(int step) { return tile({170, 180}, palette::yellow, porthole(step)); }

void draw(Sheet& sheet) {
  sheet.picture("L86_Main-Puzzle.png", board().around(boardCentre));
  sheet.picture("L86_Question-MArk.png", questionBadge(2 * radius - 10));
  sheet.picture("L86_Answer.png", porthole(askedStep));
  sheet.pictures("L86_Answer-Button-%d.png",
                 {answer(askedStep + 1), answer(askedStep), answer(askedStep + 3), answer(askedStep + 2)});
  sheet.hint(86, board() + ticked(porthole(askedStep)).at(places.back()),
             "It turns to the next star each time.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
