// Level 16: the jumbled letters spell a country.

#include "art/kit/Kit.h"
#include "art/levels/Anagram.h"

namespace art {
namespace {

Drawing answer(const Drawing& picture, std::string_view kind) {
  return pictureCard({250, 190}, picture, kind);
}

/// A map of several lands, with a flag planted in one.
Drawing country() {
  const Path coast = blob({{-86, 10},
                           {-66, 44},
                           {-20, 38},
                           {26, 50},
                           {74, 36},
                           {86, 0},
                           {60, -20},
                           {44, -52},
                           {0, -40},
                           {-56, -42}});
  const auto land = [](const char* border, Colour colour) {
    return Path(border).fill(colour, palette::white, 3);
  };
  const Drawing lands = coast.fill(palette::green) +
                        land("M-100 70 H-34 Q-20 24 -40 2 Q-60 -10 -100 -4 Z", palette::orange) +
                        land("M-100 -4 Q-60 -10 -40 2 Q-30 -26 -8 -70 H-100 Z", palette::pink) +
                        land("M44 70 Q30 20 46 0 Q56 -14 100 -30 V70 Z", palette::yellow);
  const Path cloth("M0 96 Q13 103 26 96 Q39 89 52 96 V64 Q39 57 26 64 Q13 71 0 64 Z");
  return lands.clipped(coast).outlined(palette::sky, 5) +
         cloth.fill(palette::purple).with(heart(20).fill(palette::white)) +
         line({0, 0}, {0, 100}).stroke(palette::ink, 5);
}

void draw(Sheet& sheet) {
  const Drawing right = answer(country(), "Country");
  sheet.pictures("Level16_main_answer_%d.png",
                 {answer(icon("zebra"), "Animal"), answer(icon("water-wave"), "Ocean"),
                  answer(icon("cityscape"), "City"), right, answer(icon("carrot"), "Vegetable")});
  sheet.hint(16, row({unscrambled("BEAWBIMZ", "ZIMBABWE"), ticked(right).scaled(0.8F)}, 8),
             "Zimbabwe is a country in Africa.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
