#include "Classes/levels/choice_fixed/FixedChoice.h"
#include "Classes/levels/choice_fixed/Level2Layout.h"

namespace quillby {
namespace {

constexpr int right = 4;
constexpr Point parked{100000, 10000};

/// A pattern of four tiles lacks one. The chosen tile slides into the gap before it is judged.
class Playarea_Level_2 final : public LevelFrame {
  FrameDef frame() const override {
    return fixedChoiceFrame({"Tap the tile that would complete the pattern.", {536, 640}},
                            /*puzzleAfterTimer=*/true);
  }

  void Create_PlayArea() override {
    const auto patternTiles =
        addNumbered("Level2_Main_%d.png", {level2::tilePoints.begin(), level2::tilePoints.end()});
    patternTiles[patternTiles.size()].setVisible(false);
    answerButtons =
        addNumbered("Level2_Panel_%d.png", {{155, 180}, {342, 180}, {551, 180}, {729, 180}, {901, 180}});
    fillPictures =
        addNumbered("level2_panel_main_Use_Image_%d.png", std::vector(answerButtons.size(), parked));
  }

  void puzzleTouchBegan(int /*finger*/) override {
    for (Sprite* panel : answerButtons) {
      if (isTouched(*panel)) choose(panel->tag());
    }
  }

  void choose(int number) {
    setTouchEnabled(false);
    // The verdict comes once the tile has slid into the gap: a right one tapped in time must still win.
    if (number == right) cancelTimeOut();
    TapSound();
    offScreenPark(answerButtons[number], parked);
    const auto verdict = [this, number] { number == right ? CompletionParticle() : TimeUp(); };
    fillPictures[number].run(action::sequence(action::moveTo(0, touchLocation),
                                              action::moveTo(0.3, level2::tilePoints.back()),
                                              action::delay(0.5), action::call(verdict)));
  }

  Numbered<Sprite> answerButtons;
  Numbered<Sprite> fillPictures;
};

REGISTER_LEVEL(Playarea_Level_2);

}  // namespace
}  // namespace quillby
