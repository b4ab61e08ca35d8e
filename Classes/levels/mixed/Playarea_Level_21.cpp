#include "Classes/levels/mixed/OrderedTapTable.h"

namespace quillby {
namespace {

/// Four numbered kites, from the largest number down.
class Playarea_Level_21 final : public OrderedTapTable {
  Puzzle puzzle() const override {
    return {.question = {"Tap from highest number to lowest.", {536, 625}, 50},
            .targets = "Level21_main_answer_%d.png",
            .targetPoints = {{591, 418}, {145, 466}, {834, 195}, {311, 239}},
            .expectedTags = {2, 1, 4, 3}};
  }
};

REGISTER_LEVEL(Playarea_Level_21);

}  // namespace
}  // namespace quillby
