// Level 91: a divided country, and survivors who need no burying on either side.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Colour land = rgb(0xC9E6B0);

Path country() {
  return polygon({{-14, 66},
                  {2, 62},
                  {6, 50},
                  {30, 58},
                  {44, 46},
                  {46, 22},
                  {54, -2},
                  {22, -16},
                  {42, -44},
                  {30, -64},
                  {-4, -66},
                  {-34, -62},
                  {-26, -38},
                  {-48, -28},
                  {-52, 4},
                  {-40, 22},
                  {-38, 44},
                  {-16, 46}},
                 3);
}

Path border() { return polyline({{6, 52}, {2, 36}, {10, 26}, {0, 14}, {-6, -8}, {4, -16}, {22, -16}}); }

Drawing map(Colour west, Colour east, Colour line) {
  const Path eastern = border().lineTo({70, -16}).lineTo({70, 70}).close();
  return country().fill(west) + eastern.fill(east).clipped(country()) + country().stroke(palette::ink, 2.5F) +
         border().stroke(line, 4);
}

void draw(Sheet& sheet) {
  const auto answer = [](const Drawing& picture, std::string_view place) {
    return pictureCard({216, 240}, picture, place);
  };
  const Drawing nowhere = answer(map(land, land, palette::ink), "Nowhere");
  sheet.pictures(
      "level91_Answer-Button-%d.png",
      {answer(map(palette::orange, land, palette::ink), "West Germany"),
       answer(map(land, palette::orange, palette::ink), "East Germany"),
       answer(map(land, land, palette::ink) + border().stroke(palette::orange, 10), "On the border"),
       nowhere});
  sheet.hint(91, row({icon("parachute", 190), ticked(nowhere)}, 36),
             "Survivors are alive, so nobody buries them!");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
