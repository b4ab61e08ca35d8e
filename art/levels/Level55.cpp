// Level 55: twenty people, most of them with an umbrella.

#include "art/levels/scenes/Props.h"
#include "art/shell/Scenery.h"

namespace art {
namespace {

using namespace palette;
using namespace props;

// Works out the answers from three counts of people and draws each as a numbered umbrella in a
// shower, then lays out the sum in pictures for the hint. The wrong answers are made from the same
// counts, so they change along with them. The hint's last line is plain text and has to be changed
// by hand.
constexpr int people = 20;
constexpr int open = 7;
constexpr int closed = 11;
constexpr int without = people - open - closed;

Drawing umbrella(int number, Colour colour) {
  const Path canopy(
      "M-93 0 C-93 80 -50 122 0 122 C50 122 93 80 93 0 Q70 18 46 0 Q23 18 0 0 Q-23 18 -46 0 Q-70 18 -93 0 Z");
  const Drawing panel =
      Path("M-46 -4 C-52 70 -30 110 0 122 C30 110 52 70 46 -4 Z").fill(colour.lighter(0.25F));
  // The shaft goes first, so the canopy covers its upper part. The lighter panel dips to -4, below
  // the hem, and clipping to the canopy gives it the same scalloped edge; only the width is then
  // narrowed.
  return line({0, 134}, {0, -70}).stroke(cream, 8) +
         Path("M0 -66 V-86 C0 -116 -40 -116 -40 -86").stroke(yellow, 13) +
         (canopy.fill(colour) + panel).clipped(canopy).scaled(0.95F, 1) +
         text(std::to_string(number), {.size = 82, .colour = white, .outline = colour.darker(0.6F)})
             .at({0, 58});
}

/// The umbrella under a rain cloud, with a puddle on the grass and someone who enjoys it.
Drawing shower(const Drawing& shelter, std::string_view paddler) {
  const Drawing drop = shape("M0 10 Q11 -6 0 -7 Q-11 -6 0 10 Z", paleBlue);
  const Drawing puddle =
      ellipse({170, 38}).fill(rgb(0x8ADCF2), paleBlue, 3) + ellipse({60, 14}).stroke(white, 2).at({-34, -2});
  // The shelter is added last, in front of the rain, and sits 42 lower to leave room for the cloud
  // and the drops above its top.
  return (puddle.at({0, -166}) + icon(paddler, 54).standingOn({44, -172}) + cloud(130).at({0, 166}) +
          copies(drop, {{-42, 112},
                        {-14, 120},
                        {16, 116},
                        {44, 108},
                        {-68, 84},
                        {70, 80},
                        {-80, -70},
                        {80, -84},
                        {-66, -118}}) +
          shelter.moved({0, -42}))
      .around({});
}

Drawing counted(int count, const Drawing& thing) {
  // Number and things get boxes of fixed size, so the columns line up from row to row whatever the
  // icon. Eleven things take 11 * 50 + 10 * 2 = 570, which with the number still fits the card of
  // 690.
  return row(
      {text(std::to_string(count), 44).sized({56, 56}), row(std::vector(count, thing.sized({50, 56})), 2)},
      8);
}

void draw(Sheet& sheet) {
  // In order, the buttons read 4, 2, 9 and 13, and the second is the right one.
  sheet.picture("Level55_Answer-Button-1.png", shower(umbrella(closed - open, red), "duck"));
  sheet.picture("Level55_ANswer-Button-2.png", shower(umbrella(without, purple), "snail"));
  sheet.picture("Level55_Answer-Button-3.png", shower(umbrella(people - closed, orange), "turtle"));
  sheet.picture("Level55_ANswer-Button-4.png", shower(umbrella(people - open, green), "baby-chick"));
  sheet.hint(55,
             card({690, 290},
                  column({counted(open, icon("umbrella", 42)), counted(closed, icon("closed-umbrella", 40)),
                          row({counted(without, icon("child", 44)), tickMark(48)})},
                         24)),
             "20 - 7 - 11 = 2");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
