// Level 32: each jump through the year is one month longer than the last.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr std::array months{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
constexpr int jumps = 6;

/// The month after so many jumps from January.
std::string monthAfter(int jumpCount) { return months[jumpCount * (jumpCount + 1) / 2 % months.size()]; }

Drawing answer(std::string_view month, std::string_view season) {
  return card({240, 170}, column({icon(season, 84), text(month, 40)}, 4));
}

/// The series, laid out in two rows, with the length of each jump over its arrow.
Drawing series() {
  std::vector<Drawing> steps;
  for (int jump = 1; jump <= jumps; ++jump) {
    const Drawing length = outlinedText('+' + std::to_string(jump), 36, palette::yellow);
    const Drawing from = wordCard({140, 66}, monthAfter(jump - 1), 28);
    steps.push_back(row({from, column({length, arrow({}, {54, 0}, {.width = 8})}, 0)}, 10));
  }
  const Drawing last = wordTile({240, 84}, monthAfter(jumps), palette::yellow, 44);
  return column({grid(steps, 3, {226, 100}), ticked(last)}, 8);
}

void draw(Sheet& sheet) {
  for (const auto& [month, season] : {std::pair{"April", "tulip"},
                                      {"July", "sun-with-face"},
                                      {"October", "maple-leaf"},
                                      {"November", "umbrella-with-rain-drops"}}) {
    sheet.picture(std::string("L32_") + month + "_Button.png", answer(month, season));
  }
  sheet.hint(32, series(), "Each jump is one month longer than the last.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
