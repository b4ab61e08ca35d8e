// Level 33: every month has a 28th day.

#include <algorithm>
#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

// Draws the answer pictures and the hint from one table of month lengths. The table's size gives
// the number on the third answer, and its rows, in order, become the pages of the hint. Both sorts
// of picture start from page(), and answer() adds a number and as many small calendars as that
// number says.
constexpr std::array<std::pair<const char*, int>, 12> year{{{"Jan", 31},
                                                            {"Feb", 28},
                                                            {"Mar", 31},
                                                            {"Apr", 30},
                                                            {"May", 31},
                                                            {"Jun", 30},
                                                            {"Jul", 31},
                                                            {"Aug", 31},
                                                            {"Sep", 30},
                                                            {"Oct", 31},
                                                            {"Nov", 30},
                                                            {"Dec", 31}}};

constexpr std::array colours{palette::red, palette::orange, palette::green, palette::blue, palette::purple};

/// A page of a calendar under a coloured band.
Drawing page(Size size, float bandHeight, Colour colour) {
  const Drawing paper = card(size);
  // The y axis points up, so the band's centre lies half the leftover height above the middle: 270
  // high with a band of 104 gives 83, and the band ends at the top edge, 135.
  return paper + rectangle({size.width, bandHeight})
                     .at({0, (size.height - bandHeight) / 2})
                     .fill(colour)
                     .within(paper);
}

/// So many little calendars, with no names on them.
Drawing littleMonths(int count) {
  // None still needs something to look at, and an empty slot also keeps a grid of no columns from
  // being asked for.
  if (count == 0) return slot({70, 70});
  std::vector<Drawing> leaves;
  for (int i = 0; i < count; ++i) {
    // The colours repeat after five, so the sixth leaf is red again.
    const Colour colour = colours[i % colours.size()];
    leaves.push_back(rectangle({66, 66}, 9).fill(palette::white, colour, 4) +
                     rectangle({66, 20}, 8).at({0, 23}).fill(colour) +
                     grid(std::vector(12, circle(3.5F).fill(colour)), 4, {13, 12}).at({0, -9}));
  }
  // One or two leaves make a single row; twelve make three rows of four, about 300 by 222, which
  // must shrink to fit under the band.
  return grid(leaves, std::min(count, 4), {78, 78}).shrunkTo({164, 130});
}

Drawing answer(int count, Colour colour) {
  const std::string words = count == 0 ? "None" : std::to_string(count);
  const Drawing ring = rectangle({13, 32}, 6).fill(palette::cream, palette::ink, 3);
  return page({196, 270}, 104, colour) + outlinedText(words, count == 0 ? 62 : 84).at({0, 78}) +
         littleMonths(count).at({0, -48}) + ring.at({-70, 136}) + ring.at({70, 136});
}

/// The last days of a month, with the 28th ringed.
Drawing monthEnd(std::string_view name, int days) {
  // The ring stands where the loop below puts 28: 41 * (28 - 29) + 1 = -40. It is added first so
  // that the number lies on top of it; change both together.
  Drawing all = page({222, 86}, 32, palette::purple) + text(name, 25, palette::white).at({0, 27}) +
                circle(20).at({-40, -12}).fill(palette::yellow, palette::red, 3);
  // February stops after 27 and 28, while a month of 31 days runs on to x = 83, still inside the
  // card's half width of 111.
  for (int day = 27; day <= days; ++day) {
    all += text(std::to_string(day), 24).at({41 * static_cast<float>(day - 29) + 1, -12});
  }
  return all;
}

void draw(Sheet& sheet) {
  sheet.picture("L33_1.png", answer(1, palette::pink));
  sheet.picture("L33_2.png", answer(2, palette::orange));
  sheet.picture("L33_12.png", answer(year.size(), palette::teal));
  sheet.picture("L33_None.png", answer(0, palette::purple));

  std::vector<Drawing> ends;
  for (const auto& [month, days] : year) ends.push_back(monthEnd(month, days));
  sheet.hint(33, grid(ends, 3, {232, 93}), "All 12 months have a day 28!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
