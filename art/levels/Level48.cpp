// Level 48: a cube of eight blocks, and strips of six, eight, ten and seven.

#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace palette;

/// A strip laid flat, one block further for each step: 'x' and 'y' along those axes, 'X' and 'Y' against
/// them.
Drawing strip(std::string_view steps) {
  std::vector<Block> laid{{.colour = yellow}};
  for (const char step : steps) {
    Block next = laid.back();
    (step == 'x' || step == 'X' ? next.x : next.y) += step == 'x' || step == 'y' ? 1 : -1;
    next.colour = next.colour == yellow ? green : yellow;
    laid.push_back(next);
  }
  return card({212, 176}, blocks(laid, 30));
}

/// The cube, with its upper layer at height `upper`.
Drawing wholeCube(int upper) {
  std::vector<Block> all;
  const auto addLayer = [&all](int z, Colour even, Colour odd) {
    all.insert(all.end(), {{0, 0, z, even}, {1, 0, z, odd}, {0, 1, z, odd}, {1, 1, z, even}});
  };
  addLayer(0, green, yellow);
  addLayer(upper, yellow, green);
  return blocks(all, 51);
}

void draw(Sheet& sheet) {
  const Drawing right = strip("YYxxxyy");
  sheet.picture("Level48_Main-Cube.png", wholeCube(1).outlined(white, 4));
  sheet.pictures("Level48_Cube-Button-%d.png", {strip("Yxxxy"), right, strip("YYYxxxyyy"), strip("YYYxxx")});
  sheet.hint(48, row({wholeCube(3), outlinedText("=", 80), ticked(right.scaled(1.4F))}, 30),
             "4 blocks below and 4 on top make 8.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
