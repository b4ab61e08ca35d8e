/*
 * Fills the stages of a StageChoice with a row of six cells and four plates of objects to choose
 * from. The cells and plates are shared by the stages, while the objects on them are added once
 * per stage; a question mark covers one cell as its stage is about to show.
 */
#include "Classes/levels/choice_fixed/StageChoice.h"
#include "Classes/shell/Globals.h"
#include "engine/Services.h"
#include "engine/core/Random.h"

namespace quillby {
namespace {

constexpr int objectCount = 3;
// Cells count from 1, one entry per stage. The row reads 1, 2, 3, 1, 2, 3, so cells 6, 4 and 5
// lack objects 3, 1 and 2, the numbers given to the constructor; change both together.
constexpr std::array missingCells{6, 4, 5};

/// The object after the last one is the extra, which has no place in the row.
std::string objectPicture(int object, int stage) {
  // The inner call fills the first %d and the outer one the second: object 2 in stage 3 gives
  // "Level58_Object-2_3.png".
  return numbered(object > objectCount ? "Level58_Penal-Extra-Object_%d.png"
                                       : numbered("Level58_Object-%d_%d.png", object),
                  stage);
}

/// Three rows in which three things repeat, each row with one of them missing.
class Playarea_Level_58 final : public StageChoice {
 public:
  Playarea_Level_58() : StageChoice(level_no58, {3, 1, 2}) {}

 private:
  FrameDef frame() const override {
    return fixedChoiceFrame({"Look at the picture carefully and \n complete the pattern.", {536, 625}});
  }

  void addStages() override {
    addCells();
    addPlates();
  }

  void addCells() {
    Point at{120, 470};
    for (int cell = 0; cell < 2 * objectCount; ++cell) {
      const Sprite& block = addPicture({"Level58_Background-Block.png", at});
      for (int s = 1; s <= stageCount; ++s) {
        stage(s).pictures.add(addWaiting({objectPicture(cell % objectCount + 1, s), at}));
      }
      at.x = std::trunc(at.x + block.size().width + 20);
    }
  }

  void addPlates() {
    int item = 0;
    for (const float x : {250.0F, 400.0F, 550.0F, 700.0F}) {
      ++item;
      Sprite& plate = addPicture({"Level58_Penal-Object-Background.png", {x, 250}});
      // Tilts the plate but not the objects on it: a unit() of 0 gives 5 degrees, 0.5 none and 1
      // gives -5.
      plate.setRotation(static_cast<float>(5 - 10 * engine::randomSource().unit()));
      for (int s = 1; s <= stageCount; ++s) {
        stage(s).answers.add(addWaiting({objectPicture(item, s), {x, 250}}));
      }
    }
  }

  void willShowStage(int number) override {
    // This works because addCells adds each stage's pictures in cell order, so a picture's number
    // is its cell's number.
    stage(number).pictures[missingCells.at(number - 1)].setPicture("Level58_Question-Masrk.png");
  }
};

REGISTER_LEVEL(Playarea_Level_58);

}  // namespace
}  // namespace quillby
