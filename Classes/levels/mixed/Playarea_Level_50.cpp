#include "Classes/levels/mixed/SpotDifferences.h"
#include "Classes/levels/mixed/SpotDifferencesLayout.h"

namespace quillby {
namespace {

/// A day at the beach, twice: six things are missing on the right.
class Playarea_Level_50 final : public SpotDifferences {
  FrameDef frame() const override {
    return {.question = Caption{"Spot the differences.", {536, 700}, 55}, .timerFrameZ = 10};
  }

  Puzzle puzzle() const override {
    return {.pictureFrame = "Level50_Frame.png",
            .leftPicture = "Level50_Background.png",
            .rightPicture = "Level50_Right-side-background.png",
            .objects = "Level50_Object-%d.png",
            .objectPoints = differences::level50};
  }
};

REGISTER_LEVEL(Playarea_Level_50);

}  // namespace
}  // namespace quillby
