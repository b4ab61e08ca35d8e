// Level 32: each jump through the year is one month longer than the last.

#include <array>

#include "art/kit/Kit.h"
#include "art/levels/scenes/Props.h"

namespace art {
namespace {

using namespace palette;
using namespace props;

// Counted from 0, so April is 3 and October 9.
constexpr std::array months{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
constexpr int jumps = 6;
constexpr int monthCount = months.size();

/// How many months on from the first January so many jumps lead.
constexpr int reachedAfter(int jumpCount) { return jumpCount * (jumpCount + 1) / 2; }

struct Season {
  // An index into months, which gives the card its text and the picture its file name.
  int month;
  Colour sky;
  Colour ground;
  const char* middle;
  const char* left;
  const char* right;
};

constexpr std::array<Season, 4> seasons{{
    {3, paleBlue, rgb(0x8FDB6E), "rabbit", "tulip", "baby-chick"},
    {6, rgb(0x7FD4FF), rgb(0xFFE3A3), "palm-tree", "sun-with-face", "bucket"},
    {9, rgb(0xFFE9B8), rgb(0xE8B058), "hedgehog", "maple-leaf", "mushroom"},
    {10, rgb(0xC9D3EA), rgb(0x7FB89A), "umbrella-with-rain-drops", "cloud-with-rain", "snail"},
}};

// The ground is wider than the view and reaches below it. The print shows only the same rectangle
// that the sky fills.
Drawing answer(const Season& season) {
  const Drawing view = slab({-114, -60, 228, 120}, downwards(season.sky, white)) +
                       oval({0, -70}, {380, 100}, season.ground) +
                       icon(season.middle, 88).standingOn({0, -48}) + icon(season.left, 52).at({-78, 6}) +
                       icon(season.right, 48).standingOn({78, -46});
  return card({248, 196})
      .with(print(view, {-114, -60, 228, 120}), {0, 28})
      .with(text(months[season.month], 40), {0, -59});
}

/// A strip of one year's months, with the jumps that start or end in it arching over them.
Drawing yearStrip(int year) {
  constexpr float pitch = 58;
  // Months are counted on from the first January, so those of the other year fall outside the
  // strip: November of the first year is 10, and in the second strip it lies at -116.
  const auto place = [year](int month) { return pitch * static_cast<float>(month - year * monthCount); };
  Drawing all;
  for (int month = 0; month < monthCount; ++month) {
    Colour colour = paleBlue;
    // Jump 0 counts too, as it marks the January where all starts. The marked months are 0, 1, 3,
    // 6, 10, 15 and 21, and the last is green.
    for (int jump = 0; jump <= jumps; ++jump) {
      if (reachedAfter(jump) == year * monthCount + month) colour = jump == jumps ? green : yellow;
    }
    all += wordTile({pitch - 3, 56}, std::string_view(months[month]).substr(0, 3), colour, 23)
               .at({pitch * static_cast<float>(month), 0});
  }
  const Rect stage{-pitch / 2, -30, pitch * monthCount, 150};
  // Every jump is drawn on both strips, and the cropping keeps what belongs to each. The fifth,
  // from 10 to 15, leaves the first strip on the right and enters the second on the left.
  for (int jump = 1; jump <= jumps; ++jump) {
    // Ends are drawn in by 6, so that two arrows that meet at a month stay 12 apart.
    const float from = place(reachedAfter(jump - 1)) + 6;
    const float to = place(reachedAfter(jump)) - 6;
    // Longer jumps arch higher, from 18 for the first to 48 for the sixth.
    const float height = 12 + 6 * static_cast<float>(jump);
    all += arrow({from, 34}, {to, 34}, {.colour = white, .width = 5, .bend = height}) +
           outlinedText('+' + std::to_string(jump), 30, yellow).at({(from + to) / 2, 54 + height});
  }
  return all.cropped(stage);
}

void draw(Sheet& sheet) {
  for (const Season& season : seasons) {
    sheet.picture(std::string("L32_") + months[season.month] + "_Button.png", answer(season));
  }
  // Six jumps lead 21 months on, and 21 % 12 is 9, October.
  const Drawing found = wordTile({190, 56}, months[reachedAfter(jumps) % monthCount], green, 36);
  sheet.hint(32, column({yearStrip(0), yearStrip(1), ticked(found)}, 4),
             "Each jump is one month longer than the last.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
