/*
 * Lays out a hint page from back to front: card, stage, answer, reason and heading. Positions
 * count from the lower left corner of the page, with y pointing up.
 */
#include "art/kit/Hint.h"

#include "art/kit/Cards.h"
#include "art/kit/Icons.h"
#include "art/kit/Shapes.h"
#include "art/kit/Text.h"

namespace art {
namespace {

constexpr Rect page{0, 0, 760, 540};
constexpr Rect board{0, 0, 760, 514};
constexpr float rim = 16;
constexpr float reasonHeight = 62;
constexpr float largestZoom = 1.5F;

Drawing heading() {
  return tile({190, 60}, palette::purple,
              row({icon("light-bulb", 38), text("Hint", 38, palette::white)}, 12));
}

}  // namespace

Drawing hintPage(const Drawing& answer, std::string_view reason) {
  const float middle = page.centre().x;
  // With a reason the stage begins at 16 + 10 + 62 = 88, without one at 26.
  const float floor = rim + 10 + (reason.empty() ? 0 : reasonHeight);
  const Rect stage{rim, floor, board.width - 2 * rim, board.maxY() - rim - floor};
  // The heading reaches into the top of the stage.
  const Rect room{stage.x + 20, stage.y + 14, stage.width - 40, stage.height - 40};

  Drawing all = card(board.size()).at(board.centre());
  all += rectangleOver(stage, 16).fill(palette::deepSky.mixed(palette::sky, 0.5F));
  // Small answers grow by 1.5 at most; larger ones shrink to the room.
  all += answer.scaled(largestZoom).shrunkTo(room.size()).at(room.centre());
  all += text(reason, 34).shrunkTo({stage.width - 56, reasonHeight}).at({middle, (floor + 10) / 2});
  // The heading spans 480 to 540, so it rises 26 above the board and completes the page's height.
  return all + heading().at({middle, page.maxY() - 30});
}

}  // namespace art
