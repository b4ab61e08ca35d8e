// Level 17: four hot-air balloons with numbers on them.

#include <algorithm>
#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

// Draws four numbered balloons from one table, and a hint that lists the same numbers upwards and
// then downwards. `picture` stacks basket, envelope and badge for one row of the table, while
// `series` turns an ordered list into discs joined by arrows. `draw` sorts and reverses copies, so
// the table keeps the order in which the pictures are handed over.
struct Balloon {
  int number;
  Colour colour;
  const char* passenger;
};

constexpr std::array<Balloon, 4> balloons{
    {{31, red, "rabbit-face"}, {8, green, "monkey-face"}, {24, purple, "panda"}, {13, orange, "frog"}}};

// One outline is used three times at full height, with widths of 1, 0.72 and 0.36. The half-widths
// are therefore 108, about 78 and about 39, which gives curved stripes that follow the envelope.
Drawing envelope(Colour colour) {
  const Path shape(
      "M-30 -128 C-50 -90 -108 -62 -108 4 C-108 68 -60 108 0 108 C60 108 108 68 108 4 C108 -62 50 -90 30 "
      "-128 Z");
  return shape.fill(colour) + shape.scaled(0.72F, 1).fill(colour.lighter(0.55F)) +
         shape.scaled(0.36F, 1).fill(colour) + rectangle({68, 14}, 7).at({0, -128}).fill(colour.darker());
}

Drawing basket(const char* passenger) {
  Drawing drawing;
  for (const float side : {-1.0F, 1.0F})
    drawing += line({28 * side, -130}, {38 * side, -196}).stroke(cream, 3);
  // The feet are at -201, just below the basket's top edge at -198, so the basket drawn next hides
  // them and the passenger seems to stand inside.
  drawing += icon(passenger, 58).standingOn({0, -201});
  drawing += polygon({{-40, -198}, {40, -198}, {33, -242}, {-33, -242}}, 8).fill(rgb(0xD39A5C));
  for (const float y : {-216.0F, -229.0F}) drawing += line({-30, y}, {30, y}).dashed(brown);
  return drawing + rectangle({88, 12}, 6).at({0, -200}).fill(brown);
}

Drawing picture(const Balloon& balloon) {
  const Drawing badge =
      circle(62).fill(cream, balloon.colour.darker(), 5).with(text(std::to_string(balloon.number), 82));
  // The basket comes first: its ropes start at -130, behind the envelope's collar, which spans
  // -135 to -121 and hides their ends.
  return basket(balloon.passenger) + envelope(balloon.colour) + badge;
}

/// The numbers in the order given, with an arrow from each to the next.
Drawing series(const auto& ordered) {
  std::vector<Drawing> steps;
  for (const Balloon& balloon : ordered) {
    // An arrow goes before each disc but the first, so four balloons get three arrows.
    if (!steps.empty()) steps.push_back(arrow({}, {48, 0}));
    steps.push_back(disc(112, balloon.colour, text(std::to_string(balloon.number), 62, white)));
  }
  return row(steps, 10);
}

void draw(Sheet& sheet) {
  std::vector<Drawing> pictures;
  for (const Balloon& balloon : balloons) pictures.push_back(picture(balloon));
  sheet.pictures("Level17_main_answer_%d.png", pictures);

  auto upwards = balloons;
  // The empty braces keep the default ascending comparison, and the projection compares by number
  // alone: 8, 13, 24, 31.
  std::ranges::sort(upwards, {}, &Balloon::number);
  auto backDown = upwards;
  std::ranges::reverse(backDown);
  sheet.hint(17, column({series(upwards), outlinedText("and then", 40), series(backDown)}, 22),
             "Tap all four going up, then going down.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
