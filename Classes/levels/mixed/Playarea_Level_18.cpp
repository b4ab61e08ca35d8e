#include "Classes/levels/mixed/OrderedTapTable.h"

namespace quillby {
namespace {

/// Four painted pets, of which two are the cats asked for.
class Playarea_Level_18 final : public OrderedTapTable {
  Puzzle puzzle() const override {
    return {.question = {"Tap the green cat followed \n by the red cat.", {536, 590}, 60},
            .targets = "Level18_main_answer_%d.png",
            .expectedTags = {1, 2},
            .scoreLog = ScoreLog::forEachHit};
  }
};

REGISTER_LEVEL(Playarea_Level_18);

}  // namespace
}  // namespace quillby
