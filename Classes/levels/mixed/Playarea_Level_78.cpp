#include "Classes/levels/mixed/SpotDifferences.h"
#include "Classes/levels/mixed/SpotDifferencesLayout.h"

namespace quillby {
namespace {

/// A camp under the moon, twice: six things are missing on the right.
class Playarea_Level_78 final : public SpotDifferences {
  FrameDef frame() const override { return {.question = Caption{"Spot the differences.", {526, 680}}}; }

  Puzzle puzzle() const override {
    constexpr const char* camp = "level78_right_side_Background.png";
    return {.pictureFrame = "level78_Beckground-penal.png",
            .leftPicture = camp,
            .rightPicture = camp,
            .objects = "level78_left_side_Object-%d.png",
            .objectPoints = differences::level78,
            .ringsOn = Copy::right};
  }
};

REGISTER_LEVEL(Playarea_Level_78);

}  // namespace
}  // namespace quillby
