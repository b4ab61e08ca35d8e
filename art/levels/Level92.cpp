// Level 92: how long an exam lasts.

#include <fmt/format.h>

#include <algorithm>

#include "art/kit/Kit.h"
#include "art/motifs/TimeOfDay.h"

namespace art {
namespace {

constexpr int start = hoursAndMinutes(2, 5);
constexpr int end = hoursAndMinutes(5, 30);

/// A stopwatch with so many of its sixty minutes coloured in.
Drawing stopwatch(int minutes) {
  const Colour colour = minutes == 60 ? palette::teal : palette::orange;
  Drawing all = rectangle({16, 12}, 3).fill(palette::navy).at({0, 36}) +
                circle(31).fill(palette::white, palette::navy, 5) +
                sector(26, 0, 6.0F * static_cast<float>(minutes)).fill(colour);
  for (int hour = 0; hour < 12; ++hour) {
    const float angle = 30.0F * static_cast<float>(hour);
    all += line(polar(23, angle), polar(29, angle)).stroke(palette::navy, 2);
  }
  return all + (minutes == 60 ? text("1h", 26, palette::white) : circle(3.5F).fill(palette::navy));
}

Drawing answer(int length) {
  std::vector<Drawing> watches;
  for (int left = length; left > 0; left -= 60) watches.push_back(stopwatch(std::min(left, 60)));
  return card({450, 160})
      .with(row(watches, 12), {0, 30})
      .with(text(fmt::format("{} hours {} minutes", length / 60, length % 60), 38), {0, -38});
}

void draw(Sheet& sheet) {
  // The question can also be read as starting at five to two, so ten minutes more is not on offer.
  const int length = end - start;
  sheet.pictures("level92_new_Answer-Button-%d.png",
                 {answer(length - 60), answer(length - 10), answer(length + 60), answer(length)});
  sheet.hint(92, timeLine(start, end), "The exam lasted 3 hours 25 minutes.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
