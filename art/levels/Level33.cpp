// Level 33: every month has a 28th day.

#include <array>

#include "art/kit/Kit.h"

namespace art {
namespace {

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

/// A leaf of a calendar, hanging from two rings.
Drawing calendar(std::string_view heading, std::string_view words) {
  const Drawing page = card({186, 196});
  const Drawing band = rectangle({186, 62}).at({0, 67}).fill(palette::red).within(page);
  const Drawing ring = rectangle({14, 34}, 7).fill(palette::cream, palette::ink, 3);
  return page + band + text(heading, 34, palette::white).at({0, 60}) +
         text(words, 96).shrunkTo({150, 130}).at({0, -26}) + ring.at({-58, 98}) + ring.at({58, 98});
}

void draw(Sheet& sheet) {
  for (const std::string count : {"1", "2", "12", "None"})
    sheet.picture("L33_" + count + ".png", calendar("Months", count));

  std::vector<Drawing> leaves;
  for (const auto& [month, days] : year)
    leaves.push_back(calendar(month, std::to_string(days)).scaled(0.56F));
  sheet.hint(33,
             row({grid(leaves, 4, {114, 126}), ticked(calendar("Months", std::to_string(year.size())))}, 16),
             "All 12 months have at least 28 days!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
