// What surrounds every puzzle: the background, the buttons, the level panel and the timer.

#include "art/kit/Kit.h"
#include "art/shell/Controls.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;

constexpr float buttonSize = 88;
constexpr float dialRadius = 34;

/// Faint and low, since the puzzles stand in front of it. It has no circles, because the complete screen
/// shows it narrower than the levels do.
Drawing background() {
  Drawing scene = rectangleOver(backdrop).fill(downwards(deepSky, sky));
  const Colour haze = white.withAlpha(0.08F);
  scene += cloud(250, haze).at({-20, 520}) + cloud(170, haze).at({330, 690}) +
           cloud(280, haze).at({1040, 440}) + cloud(150, haze).at({790, 590}) +
           cloud(190, haze).at({110, 250}) + cloud(160, haze).at({900, 200});
  for (const Point point : {Point{-50, 660}, {20, 390}, {-60, 190}, {1075, 610}, {1000, 290}, {1085, 170}}) {
    scene += sparkle(10, white.withAlpha(0.22F)).at(point);
  }
  scene += hills({90, 128, 96, 70, 84, 74, 118, 132, 90}).fill(rgb(0x55BDB8));
  scene += hills({50, 70, 84, 62, 68, 80, 66, 84, 60}).fill(rgb(0x62CB7C));
  scene += hills({44, 30, 42, 44, 26, 20, 36, 46, 30}).fill(rgb(0x45B068));
  const Drawing tuft = Path("M-4 0 L-8 9 M0 0 V12 M4 0 L8 9").stroke(rgb(0x37975A), 2.5F);
  for (const Point point : {Point{-40, 10}, {150, 20}, {330, 14}, {560, 6}, {850, 12}, {1050, 22}}) {
    scene += tuft.standingOn(point);
  }
  return backgroundPicture(scene);
}

/// Round all about, since it also holds the stage counter in the middle of the screen.
Drawing levelPanel() {
  return rectangleOver({0, 0, 200, 46}, 16).fill(edge) + rectangleOver({0, 4, 200, 42}, 14).fill(cream);
}

/// The number is set 3 above the picture's middle.
Drawing hintBadge() { return rectangle({42, 30}, 15).at({0, 3}).fill(ink, white, 2.5F).around({}); }

Drawing dial(Colour face, Colour marks) {
  Drawing all = circle(dialRadius).fill(face);
  for (int hour = 0; hour < 12; ++hour) {
    const float angle = 30 * static_cast<float>(hour);
    all += line(polar(hour % 3 == 0 ? 24 : 27, angle), polar(30, angle)).stroke(marks, 2);
  }
  return all + circle(4).fill(ink);
}

/// A stopwatch about the origin.
Drawing stopwatch() {
  const Drawing crown =
      rectangle({10, 14}).at({0, 48}).fill(orange.darker()) + rectangle({24, 10}, 4).at({0, 54}).fill(yellow);
  const Drawing knob = rectangle({12, 12}, 3).rotated(42).at(polar(48, 42)).fill(yellow);
  return crown + knob + circle(45).at({0, -3}).fill(shadow) +
         circle(45).fill(downwards(orange.lighter(0.2F), orange.darker(0.08F))) +
         circle(dialRadius + 3).fill(cream) + dial(cream, edge.darker(0.2F));
}

void draw(Sheet& sheet) {
  const Drawing bar = rectangle({13, 40}, 5).fill(white);
  sheet.picture("Background_Ipad.png", background());
  sheet.picture("Pause_Button.png", roundButton(buttonSize, orange, row({bar, bar}, 9)));
  sheet.picture("Hint_Button.png", roundButton(buttonSize, purple, icon("light-bulb", 58)));
  sheet.picture("Minigame_Counter_Back_button.png", hintBadge());
  sheet.picture("main_Digit-Penal.png", levelPanel());
  // The game puts the bar a little off the middle of its frame.
  sheet.picture("Timer_Timer.png", stopwatch().moved({952, 695}).around({955, 699}));
  sheet.picture("Timer_Green-Part.png", dial(green, white));
}

const Registration registration{draw};

}  // namespace
}  // namespace art
