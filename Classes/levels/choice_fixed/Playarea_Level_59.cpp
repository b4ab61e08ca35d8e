/*
 * Fills the stages of a StageChoice, each with one pattern picture and three objects to choose
 * from. The stages share the same places on the screen, so their pictures lie on top of one
 * another.
 */
#include "Classes/levels/choice_fixed/StageChoice.h"
#include "Classes/shell/Globals.h"

namespace quillby {
namespace {

constexpr std::array stagePictures{"Level59_1_main-Obejct.png", "Level59_2_Main-Object.png",
                                   "Level59_3_Main-Object.png"};
// The remaining %d takes the object's number: object 3 of stage 2 is
// "Level59_2_Answer-Object-3.png". Stages count from 1 and these arrays from 0, hence the s - 1
// below.
constexpr std::array stageAnswers{"Level59_1_Answer-Object_main-%d.png", "Level59_2_Answer-Object-%d.png",
                                  "Level59_3_Answer-Object-%d.png"};

/// What made the pattern? A boot, a paint roller and a folded paper, in turn.
class Playarea_Level_59 final : public StageChoice {
 public:
  Playarea_Level_59() : StageChoice(level_no59, {2, 2, 2}) {}

 private:
  FrameDef frame() const override {
    return fixedChoiceFrame(
        {"Tap the object that will create the \n same pattern as the object above.", {540, 685}, 28});
  }

  void addStages() override {
    for (int s = 1; s <= stageCount; ++s) {
      stage(s).pictures.add(addPicture({stagePictures[s - 1], {512, 514}}));
    }
    int answer = 0;
    for (const float x : {300.0F, 510.0F, 720.0F}) {
      ++answer;
      // Each pass over x adds one object to every stage, so objects are numbered from left to
      // right in each.
      for (int s = 1; s <= stageCount; ++s) {
        stage(s).answers.add(addWaiting({numbered(stageAnswers[s - 1], answer), {x, 280}}));
      }
    }
  }

  void putAway(Sprite& picture) override { picture.setScale(0); }
};

REGISTER_LEVEL(Playarea_Level_59);

}  // namespace
}  // namespace quillby
