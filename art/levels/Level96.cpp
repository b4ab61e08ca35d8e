// Level 96: when a baseball game ends.

#include <array>
#include <cstdlib>

#include "art/kit/Kit.h"
#include "art/motifs/TimeOfDay.h"

namespace art {
namespace {

constexpr int start = hoursAndMinutes(2, 55);
constexpr int end = start + hoursAndMinutes(2, 10);

/// A time that is five or ten minutes off the hour, as it is spoken.
std::string spoken(int time) {
  constexpr std::array names{"",    "one",   "two",   "three", "four", "five",
                             "six", "seven", "eight", "nine",  "ten"};
  const int hour = (time + 30) / 60;
  const int past = time - hour * 60;
  return std::string(names.at(std::abs(past))) + (past < 0 ? " to " : " past ") + names.at(hour);
}

Drawing answer(int time) {
  return card({456, 154})
      .with(clockShowing(time, 118, palette::orange), {-148, 5})
      .with(text(spoken(time), 42), {68, 5});
}

void draw(Sheet& sheet) {
  sheet.pictures("level96_Answer-Button-%d.png",
                 {answer(end - 10), answer(end + 5), answer(end - 60), answer(end)});
  sheet.hint(96, timeLine(start, end), "The game ended at " + spoken(end) + ".");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
