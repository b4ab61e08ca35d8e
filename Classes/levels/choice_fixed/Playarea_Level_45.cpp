#include "Classes/levels/choice_fixed/PulseChoice.h"

namespace quillby {
namespace {

/// Three keys, one lock: only the first key's teeth match the slot.
class Playarea_Level_45 final : public PulseChoice {
  Puzzle puzzle() const override {
    return {.question = {"Which key will fit in this lock ?", {536, 625}},
            .pictures = {{"Level45_Main-Lock.png", {508, 439}}},
            .answers = {{"Level45_Key-1.png", {250, 200}},
                        {"Level45_Key-2.png", {500, 200}},
                        {"Level45_Key-3.png", {750, 200}}},
            .right = 1};
  }
};

REGISTER_LEVEL(Playarea_Level_45);

}  // namespace
}  // namespace quillby
