// Clocks, for the levels that reckon with time. Times and durations are in minutes.
#pragma once

#include "art/kit/Drawing.h"

namespace art {

constexpr int hoursAndMinutes(int hours, int minutes) { return hours * 60 + minutes; }

/// A round clock that shows `time`.
Drawing clockShowing(int time, float diameter, Colour rim);

/// Three clocks in a row that get from `start` to `end`: first by whole hours, then by the minutes left.
Drawing timeLine(int start, int end);

}  // namespace art
