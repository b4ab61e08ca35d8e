// Level 92: how long an exam lasts.

#include <fmt/format.h>

#include "art/kit/Kit.h"
#include "art/levels/TimeOfDay.h"

namespace art {
namespace {

constexpr int start = hoursAndMinutes(2, 5);
constexpr int end = hoursAndMinutes(5, 30);

Drawing answer(int length) {
  const std::string words = fmt::format("{} hours\n{} minutes", length / 60, length % 60);
  return card({380, 140},
              row({icon("hourglass-not-done", 92), text(words, {.size = 44, .align = Align::left})}, 26));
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
