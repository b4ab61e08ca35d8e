/*
 * Draws clock faces for times counted in minutes, and shows the way from one time to another as a
 * row of clocks joined by labelled arrows, first the full hours and then the minutes left over.
 */
#include "art/levels/TimeOfDay.h"

#include <fmt/format.h>

#include "art/kit/Kit.h"

namespace art {
namespace {

Drawing stop(int time, Colour rim) {
  return column(
      {clockShowing(time, 160, rim), outlinedText(fmt::format("{}:{:02}", time / 60, time % 60), 46)}, 8);
}

Drawing leap(std::string_view length) {
  return column({outlinedText(length, 32, palette::yellow), arrow({}, {90, 0}), blank({1, 80})}, 4);
}

}  // namespace

Drawing clockShowing(int time, float diameter, Colour rim) {
  Drawing clock = circle(100).fill(rim) + circle(88).fill(palette::white);
  for (int hour = 1; hour <= 12; ++hour) {
    clock += text(std::to_string(hour), 25).at(polar(70, 30.0F * static_cast<float>(hour)));
  }
  const auto minutes = static_cast<float>(time);
  // Whole turns drop out of the angle: 175 minutes, or 2:55, give 1050 degrees, which is the same
  // as 330 and points at 11. The hour hand, at half a degree a minute, stands at 87.5, just short
  // of 3.
  clock += line({}, polar(58, minutes * 6)).stroke(palette::red, 6);
  clock += line({}, polar(38, minutes / 2)).stroke(palette::ink, 9);
  return (clock + circle(8).fill(palette::ink)).fitted({diameter, diameter});
}

Drawing timeLine(int start, int end) {
  // From 175 to 305 is 130 minutes: 2 hours and 10 min, with a stop between them at 295, or 4:55.
  // The end must not come before the start.
  const int hours = (end - start) / 60;
  const int minutes = (end - start) % 60;
  return row(
      {stop(start, palette::orange), leap(fmt::format("{} hours", hours)),
       stop(end - minutes, palette::orange), leap(fmt::format("{} min", minutes)), stop(end, palette::green)},
      8);
}

}  // namespace art
