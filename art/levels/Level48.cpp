// Level 48: a cube of eight toy blocks, and strips of six, eight, ten and seven.

#include <algorithm>
#include <numeric>
#include <tuple>

#include "art/kit/Kit.h"
#include "art/motifs/Oblique.h"

namespace art {
namespace {

using namespace palette;

/// The blocks are all alike, since only their number matters. The hint alone sets the far four apart.
constexpr std::size_t nearBlocks = 4;

/// Counted in blocks: x runs to the right, y up, and `depth` away from the eye.
struct Place {
  Point front;
  float depth = 0;
};

/// A block on each place, all of which can be `numbered` in the order given.
Drawing pile(const std::vector<Place>& places, float edge, bool numbered) {
  std::vector<std::size_t> order(places.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&places](std::size_t i) {
    return std::tuple{-places[i].depth, places[i].front.y, places[i].front.x};
  });
  Drawing all;
  for (const std::size_t i : order) {
    Drawing block = obliqueCube(edge, numbered && i >= nearBlocks ? teal.lighter(0.3F) : yellow);
    if (numbered) block += text(std::to_string(i + 1), edge * 0.7F);
    all += block.moved((places[i].front + obliqueDepth * places[i].depth) * edge);
  }
  return all;
}

/// An upright strip, one block further for each step: 'u'p, 'd'own or 'r'ight.
Drawing strip(std::string_view steps, bool numbered = false) {
  std::vector<Place> places(1);
  for (const char step : steps) {
    places.push_back(
        {places.back().front + (step == 'r' ? Point{1, 0} : Point{0, step == 'u' ? 1.0F : -1.0F})});
  }
  return card({214, 206}, pile(places, 41, numbered));
}

/// The cube, with its far half at `farDepth` and moved `aside`. Each block touches the one before it.
std::vector<Place> halves(float farDepth, float aside) {
  return {{{0, 0}},
          {{0, 1}},
          {{1, 1}},
          {{1, 0}},
          {{aside + 1, 0}, farDepth},
          {{aside + 1, 1}, farDepth},
          {{aside, 1}, farDepth},
          {{aside, 0}, farDepth}};
}

void draw(Sheet& sheet) {
  constexpr std::string_view eight = "uurrrdd";
  sheet.picture("Level48_Main-Cube.png",
                pile(halves(1, 0), 68, false).outlined(white, 4).at({0, 6}).around({}));
  sheet.pictures("Level48_Cube-Button-%d.png",
                 {strip("rurur"), strip(eight), strip("dddrrruuu"), strip("dddrrr")});
  sheet.hint(
      48,
      row({pile(halves(2, 2), 60, true), outlinedText("=", 80), ticked(strip(eight, true).scaled(1.3F))}, 20),
      "4 blocks in front and 4 behind make 8.");
}

const Registration registration{draw};

}  // namespace
}  // namespace art
