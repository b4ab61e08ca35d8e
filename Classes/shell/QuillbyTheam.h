#pragma once

#include <memory>
#include <string>

#include "Classes/shell/Screen.h"

namespace engine {
class SkeletonAnimation;
}

namespace quillby {

/// The title screen: its pictures fly in, a boy reads his book, and Play starts the stored level.
class QuillbyTheam final : public Screen {
 public:
  static std::shared_ptr<QuillbyTheam> create() { return std::make_shared<QuillbyTheam>(); }
  static std::shared_ptr<engine::Scene> scene();

  QuillbyTheam();

  /// What a shop button and a close button would do. The title shows neither.
  static void funShop() {}
  static void menuCloseCallback();

 private:
  void addCharacter();
  void sendHit(const std::string& screenName);
  void setSound(bool on);

  /// Brings the pictures in from beyond the screen.
  void funWelComeMain();

  /// Draws a waiting player's eye to the buttons, once.
  void funIdelEffect();

  /// Moves the boy on to the next animation of his round.
  void Random_Animation();

  /// Plays the jingle, and ends the time in which it counts as playing.
  void titleSound2();
  void titleSound() { titleJingleFlag = false; }

  void funPlay();
  void ScaleMyView();

  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onBackKey() override;

  engine::SkeletonAnimation* characterSkeleton = nullptr;
  Sprite* titleSprite = nullptr;
  Sprite* soundButton = nullptr;
  Sprite* playButton = nullptr;
  Sprite* bagSprite = nullptr;
  Sprite* arrowSprite = nullptr;
  Sprite* questionMark1 = nullptr;
  Sprite* questionMark2 = nullptr;
  Sprite* questionMark3 = nullptr;
  Sprite* questionMark4 = nullptr;
  bool titleJingleFlag = true;
  std::size_t animationStep = 0;
};

}  // namespace quillby
