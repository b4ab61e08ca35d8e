// Level 74: a code that moves each letter or digit on by one.

#include "art/levels/scenes/Props.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace props;

// Makes four treasure chests whose locks carry different changes of one number, and a hint that
// shows the code at work. `shifted` does the coding for both: `coded` applies it sign by sign to a
// word and to the number, and `draw` applies it to the whole number for three of the locks. The
// right lock and the hint therefore follow from the same constants, but one wrong lock is written
// out by hand and must be changed along with the number.
constexpr std::string_view word = "MANGO";
constexpr std::string_view number = "46251";

std::string shifted(std::string_view signs, int by) {
  std::string result(signs);
  // Adds to the character code and does not wrap round, so 9 moved on by one would become a colon.
  // The digits of 46251 stay digits for every shift used here, from -1 to 2.
  for (char& sign : result) sign = static_cast<char>(sign + by);
  return result;
}

/// Each sign above the one that it becomes.
Drawing coded(std::string_view signs, Colour colour) {
  std::vector<Drawing> steps;
  for (const char sign : signs) {
    const std::string plain(1, sign);
    steps.push_back(
        column({wordCard({60, 72}, plain, 46), arrow({}, {0, -46}, {.colour = palette::white, .width = 7}),
                wordTile({60, 72}, shifted(plain, 1), colour, 46)},
               10));
  }
  return row(steps, 5);
}

/// A treasure chest on a heap of sand, too full to shut, with `digits` on its lock.
Drawing chest(std::string_view digits, Colour paint, const Drawing& prize) {
  constexpr Colour gold = palette::yellow;
  const Drawing coin = circle(13).fill(gold, palette::orange, 2.5F).with(star(6).fill(palette::orange));
  const Drawing lid = shape("M-98 30 L-102 92 C-102 150 102 150 102 92 L98 30 Z", paint) +
                      shape("M-86 30 L-89 90 C-89 133 89 133 89 90 L86 30 Z", paint.darker(0.65F));
  // The coins in front are centred at 36 with a radius of 13, so they reach down to 23, where the
  // box's gold band, from 14 to 32, covers their lower edges.
  const Drawing hoard = lined(coin, {-48, 54}, {48, 54}, 5) + prize.standingOn({0, 50}) +
                        lined(coin, {-76, 36}, {76, 36}, 8) + sparkle(11).at({-62, 88}) +
                        sparkle(8).at({64, 94});
  const Drawing box = slab({-102, -112, 204, 140}, downwards(paint, paint.darker()), 12) +
                      strokes("M-100 -84 H100", paint.darker(0.4F), 2) +
                      copies(slab({0, 0, 18, 140}, gold.darker(0.08F)), {{-72, -42}, {72, -42}}) +
                      slab({-106, 14, 212, 18}, gold, 7) + lined(dot({}, 3, bark), {-90, 23}, {90, 23}, 7) +
                      dot({0, -90}, 15, gold) + dot({0, -87}, 5, palette::ink) +
                      strokes("M0 -88 V-97", palette::ink, 4);
  const Drawing plate = rectangle({186, 66}, 14).fill(palette::cream, gold, 5).with(text(digits, 54));
  const Drawing heap =
      shape("M-113 -128 Q-110 -92 -60 -92 H60 Q110 -92 113 -128 Q0 -156 -113 -128 Z", rgb(0xF9DE9B));
  // The order gives the depth: the open lid is behind the hoard, the box hides the foot of the
  // hoard, and the number plate is in front of everything.
  return (heap + lid + hoard + box + plate.at({0, -32})).moved({0, -30}).around({});
}

void draw(Sheet& sheet) {
  // The locks read 35140, 57632, 57362 and 68473. The third is right; the second has the right
  // digits with the 3 and the 6 swapped.
  sheet.pictures("level74_Answer-Button-%d.png",
                 {chest(shifted(number, -1), palette::red.lighter(0.1F), icon("gem-stone", 58)),
                  chest("57632", palette::teal, icon("crown", 66)),
                  chest(shifted(number, 1), palette::purple, icon("old-key", 58)),
                  chest(shifted(number, 2), timber, icon("ring", 62))});
  sheet.hint(74, row({coded(word, palette::orange), coded(number, palette::green)}, 44),
             "Each letter or digit moves on by one.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
