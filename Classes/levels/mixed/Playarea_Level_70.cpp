/*
 * Runs a hidden-object hunt. Scene objects, panel icons and found flags are matched by number, and
 * touching an unfound object sends it to its icon. The last find schedules the win for when the
 * flight is over.
 */
#include <algorithm>

#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/mixed/Level70Layout.h"

namespace quillby {
namespace {

constexpr Seconds spinTime = 0.3;
constexpr Seconds flightTime = 0.3;
constexpr Seconds findTime = spinTime + flightTime;

/// Eight things are hidden in a farmyard. Each one found flies to its icon on the panel, and both vanish.
class Playarea_Level_70 final : public LevelFrame {
  FrameDef frame() const override {
    return {.question = Caption{"Find the hidden objects.", {536, 705}}, .logsTouchMoves = true};
  }

  void Create_PlayArea() override {
    addPictures({{"level70_Background-Frame.png", level70::frameAt},
                 {"level70_Background.png", level70::pictureAt},
                 {"L70_Bottam-Penal.png", level70::panelAt}});
    for (const Point at : level70::objectPoints) {
      // Taken before the adds, so numbering starts at 1. The sprite lists use k, while foundFlags
      // uses k - 1.
      const int k = hiddenObjects.size() + 1;
      panelIcons.add(addPicture({numbered("level70_Object-%d_Penal_main.png", k), level70::iconPoint(k)}));
      hiddenObjects.add(addPicture({numbered("level70_Object-%d_Use.png", k), at}));
    }
  }

  void puzzleTouchBegan(int /*finger*/) override {
    for (int k = 1; k <= hiddenObjects.size(); ++k) {
      // The flag keeps an object already in flight from being started again.
      if (!foundFlags[k - 1] && isTouched(hiddenObjects[k])) find(k);
    }
  }

  void find(int k) {
    TapSound();
    hiddenObjects[k].run(action::sequence(action::rotateBy(spinTime, 360),
                                          action::moveTo(flightTime, panelIcons[k].position()),
                                          action::hide()));
    // The icon waits 0.3 + 0.3 = 0.6 seconds and so vanishes as the object lands on it.
    panelIcons[k].run(action::sequence(action::delay(findTime), action::hide()));
    // Set at the tap and not on landing, so the check below already counts this object.
    foundFlags[k - 1] = true;
    if (std::ranges::all_of(foundFlags, std::identity{})) succeedAfter(findTime);
  }

  Numbered<Sprite> panelIcons;
  Numbered<Sprite> hiddenObjects;
  std::array<bool, level70::objectPoints.size()> foundFlags{};
};

REGISTER_LEVEL(Playarea_Level_70);

}  // namespace
}  // namespace quillby
