/*
 * Scatters chicks over a garden and matches each drop against a row of shadows along the bottom. A
 * chick fits when its box covers the shadow's centre, which sets off a burst, and matching them
 * all wins.
 */
#include "Classes/levels/drag/DropMatch.h"
#include "Classes/levels/drag/Level60Layout.h"

namespace quillby {
namespace {

/// Six chicks at play in a garden, and their shadows in a row below it.
class Playarea_Level_60 final : public DropMatch {
  FrameDef frame() const override {
    return {.question = Caption{"Help Text.", {5360, 625}}, .timerFrameZ = 10};
  }

  void Create_PlayArea() override {
    addPictures({{"Level60_Background-Penal.png", level60::pictureAt},
                 {"Level60_Background.png", level60::pictureAt},
                 {"level60_Bottom-Penal.png", {521, 147}}});
    shadows = addNumbered("Level60_Chick-%d_SHadow_main.png",
                          {{150, 150}, {300, 150}, {450, 150}, {600, 150}, {750, 150}, {900, 150}});
    for (const Point home : level60::homes) addPiece("Level60_Chick-%d.png", home);
  }

  void onPress() override { pickPiece(); }
  // The height of the touch decides, whichever chick it is. The shadows stand at y 150, so a touch
  // on that row picks nothing, and a matched chick there stays put.
  bool canPick(int /*chick*/) const override { return touchLocation.y > 260; }

  bool reaches(const Sprite& chick, const Sprite& shadow) const override {
    return chick.boundingBox().contains(shadow.position());
  }

  void didMatch(Sprite& /*chick*/, const Sprite& shadow) override {
    placementBurst(*this, shadow.position(), 10001);
  }

  void didMatchAll() override { succeed(); }
};

REGISTER_LEVEL(Playarea_Level_60);

}  // namespace
}  // namespace quillby
