/*
 * Turns times in minutes into clock faces, and joins three with hops to split a span into hours
 * and minutes.
 */
#include "art/motifs/TimeOfDay.h"

#include <fmt/format.h>

#include "art/kit/Kit.h"
#include "art/motifs/Hop.h"

namespace art {
namespace {

Drawing stop(int time, Colour rim) {
  return column(
      {clockShowing(time, 184, rim), outlinedText(fmt::format("{}:{:02}", time / 60, time % 60), 46)}, 8);
}

}  // namespace

Drawing clockShowing(int time, float diameter, Colour rim) {
  Drawing clock = circle(100).fill(rim) + circle(88).fill(palette::white);
  for (int hour = 1; hour <= 12; ++hour) {
    clock += text(std::to_string(hour), 24).at(polar(72, 30.0F * static_cast<float>(hour)));
  }
  const auto minutes = static_cast<float>(time);
  // Angles run clockwise from the top and may pass a full turn: time 150 gives 900 degrees, which
  // points to the 6.
  clock += line({}, polar(53, minutes * 6)).stroke(palette::red, 6);
  clock += line({}, polar(35, minutes / 2)).stroke(palette::ink, 9);
  return (clock + circle(8).fill(palette::ink)).fitted({diameter, diameter});
}

Drawing timeLine(int start, int end) {
  // From 540 to 680 is 2 hours and 20 minutes, so the middle clock shows 660, or 11:00.
  const int hours = (end - start) / 60;
  const int minutes = (end - start) % 60;
  return row({stop(start, palette::orange), stop(end - minutes, palette::orange), stop(end, palette::green)},
             56) +
         hop({-210, 130}, {-30, 130}, fmt::format("+ {} hours", hours)) +
         hop({30, 130}, {210, 130}, fmt::format("+ {} min", minutes));
}

}  // namespace art
