#include "Classes/levels/mixed/OrderedTapTable.h"

namespace quillby {
namespace {

/// Four numbered balloons: up from the smallest, then down again from the largest.
class Playarea_Level_17 final : public OrderedTapTable {
  Puzzle puzzle() const override {
    return {.question = {"Tap the numbers in increasing order \n then decreasing order.", {536, 600}, 55},
            .targets = "Level17_main_answer_%d.png",
            .expectedTags = {2, 4, 3, 1, 1, 3, 4, 2},
            .scoreLog = ScoreLog::forEachTarget};
  }
};

REGISTER_LEVEL(Playarea_Level_17);

}  // namespace
}  // namespace quillby
