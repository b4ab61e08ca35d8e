// Level 74: a code that moves each letter or digit on by one.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr std::string_view word = "MANGO";
constexpr std::string_view number = "46251";

std::string shifted(std::string_view signs, int by) {
  std::string result(signs);
  for (char& sign : result) sign = static_cast<char>(sign + by);
  return result;
}

/// Each sign above the one that it becomes.
Drawing coded(std::string_view signs, Colour colour) {
  std::vector<Drawing> steps;
  for (const char sign : signs) {
    const std::string plain(1, sign);
    steps.push_back(
        column({wordCard({60, 72}, plain, 46), arrow({}, {0, -46}, {.colour = palette::white, .width = 7}),
                wordTile({60, 72}, shifted(plain, 1), colour, 46)},
               10));
  }
  return row(steps, 5);
}

/// A padlock with its wheels turned to `digits`.
Drawing padlock(std::string_view digits) {
  std::vector<Drawing> wheels;
  for (const char digit : digits)
    wheels.push_back(rectangle({36, 68}, 8).fill(palette::white).with(text({&digit, 1}, 50)));
  const Drawing shackle = Path()
                              .moveTo({-52, -40})
                              .arcAround({}, 52, -90, 90)
                              .lineTo({52, -40})
                              .stroke(palette::grey.lighter(0.6F), 22);
  return shackle.moved({0, 84}) + tile({216, 140}, palette::yellow, row(wheels, 3));
}

void draw(Sheet& sheet) {
  sheet.pictures("level74_Answer-Button-%d.png", {padlock(shifted(number, -1)), padlock("57632"),
                                                  padlock(shifted(number, 1)), padlock(shifted(number, 2))});
  sheet.hint(74, row({coded(word, palette::orange), coded(number, palette::green)}, 44),
             "Each letter or digit moves on by one.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
