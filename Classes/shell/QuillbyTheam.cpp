/*
 * Builds the title screen and leads from it to the stored level. The constructor puts the flying
 * pictures out of view, and timers then bring them in, draw attention to the buttons and step the
 * boy through his animations. Touches are matched against bounding boxes: the sound picture flips
 * the global music state, Play starts a two-second wait that ends in funPlay, and the title
 * repeats its jingle, guarded by titleJingleFlag.
 */
#include "Classes/shell/QuillbyTheam.h"

#include <array>

#include "Classes/shell/Globals.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/Router.h"
#include "Classes/shell/Sounds.h"
#include "Classes/shell/UiHelpers.h"
#include "Classes/shell/demoClass.h"
#include "engine/Services.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/scene/Director.h"

namespace quillby {
namespace {

using namespace engine::action;

constexpr const char* soundOnPicture = "soundon.png";
constexpr std::array readingRound{"breathing", "read_time_face_down", "read_time", "read_time_eyeani",
                                  "read_time_face_up"};

// Takes one second in all. The angles are absolute and the last is 0, so the node ends upright
// however often this runs.
engine::ActionPtr wobble() {
  return sequence(rotateTo(0.2, -10), rotateTo(0.2, 10), rotateTo(0.2, -5), rotateTo(0.2, 5),
                  rotateTo(0.2, 0));
}

// Both factors are relative to baseScale, and the last step returns to it, so repeated pulses do
// not add up.
engine::ActionPtr pulse(float first, float second) {
  return sequence(scaleTo(0.1, first * baseScale), scaleTo(0.1, second * baseScale), scaleTo(0.1, baseScale));
}

}  // namespace

std::shared_ptr<engine::Scene> QuillbyTheam::scene() { return sceneHolding(create()); }

QuillbyTheam::QuillbyTheam() {
  sendHit("QuillbyTheam");
  demoClass::Coin_check();
  demoClass::ZelkPromotion_ShowMoreButton();
  demoClass::setMainScreen(true);

  Sprite& titleBackground = createBackground(*this, "I-Pad-Size.png");
  log("iped");
  run(sequence(delay(1.1), call([this] { titleSound2(); })));
  // titleJingleFlag starts out true, so taps on the title are ignored until this clears it, 1.69 s
  // after the opening jingle is due.
  scheduleOnce(&QuillbyTheam::titleSound, 2.79);

  titleSprite = &createSprite(*this, "title.png", {512, 2472});
  soundButton = &createSprite(*this, soundOnPicture, {434, 2472});
  playButton = &createSprite(*this, "play.png", {434, -2472});
  bagSprite = &createSprite(*this, "bag.png", {-5000, 300});
  addCharacter();

  constexpr Point highAbove{434, 5472};
  arrowSprite = &createSprite(*this, "arrow.png", highAbove);
  questionMark1 = &createSprite(*this, "que_1.png", highAbove);
  questionMark2 = &createSprite(*this, "que_1.png", highAbove);
  questionMark3 = &createSprite(*this, "que_2.png", highAbove);
  questionMark4 = &createSprite(*this, "que_2.png", highAbove);
  scheduleOnce(&QuillbyTheam::funIdelEffect, 8);
  scheduleOnce(&QuillbyTheam::funWelComeMain, 0.1);

  // Needs soundButton, so it comes after the sprites. It brings the picture and the volumes into
  // line with the current music state.
  setSound(music == 1);
  squeeze(titleBackground);
  schedule(&QuillbyTheam::ScaleMyView);
}

void QuillbyTheam::addCharacter() {
  constexpr Point place{820, 71};
  characterSkeleton = &addChild(engine::SkeletonAnimation::create("Wizzo Boy.json", "Wizzo Boy.atlas"));
  characterSkeleton->setAnimation(readingRound.front(), true);
  // He starts 1000 units to the right of his place, waits 2.5 s and then slides in.
  characterSkeleton->setPosition(place + Point{1000, 0});
  characterSkeleton->run(sequence(delay(2.5), moveTo(0.8, place)));
  schedule(&QuillbyTheam::Random_Animation, 3);
}

void QuillbyTheam::sendHit(const std::string& screenName) {
  addChild(std::make_shared<GoogleAnalytics>()).call_google_analytics(screenName);
}

void QuillbyTheam::setSound(bool on) {
  soundButton->setPicture(on ? soundOnPicture : "soundof.png");
  switchSound(on);
}

void QuillbyTheam::funWelComeMain() {
  soundButton->run(moveTo(3.1, {970 + i5_width, 683}));
  // After landing, the title turns to 180 degrees and then by 180 more, which makes one full turn.
  titleSprite->run(sequence(moveTo(2.0, {450, 510}), rotateTo(0.3, 180), rotateBy(0.2, 180)));
  playButton->run(moveTo(3.0, {420, 216}));
  bagSprite->run(moveTo(3.7, {170, 200}));
  // Runs alongside the move above: one changes only the position, the other only the scale.
  bagSprite->run(repeatForever(sequence(scaleTo(0.7, 0.9F * baseScale), scaleTo(0.8, baseScale))));
  arrowSprite->run(moveTo(3.7, {650, 300}));
  questionMark1->run(moveTo(4.0, {800, 460}));
  questionMark2->run(spawn(moveTo(4.1, {860, 530}), rotateTo(4.1, -5)));
  questionMark3->run(spawn(moveTo(4.2, {890, 600}), rotateTo(4.2, 15)));
  questionMark4->run(spawn(moveTo(4.3, {880, 470}), rotateTo(4.2, 5)));
}

void QuillbyTheam::funIdelEffect() {
  // One pass goes to 180, 0, 180 and back to 0 degrees in 2 s, so the button is upright again
  // after both passes.
  playButton->run(
      repeat(2, sequence(rotateTo(0.5, 180), rotateBy(0.5, -180), rotateBy(0.5, 180), rotateBy(0.5, -180))));
  titleSprite->run(wobble());
  soundButton->run(sequence(delay(6), pulse(0.8F, 0.9F)));
}

void QuillbyTheam::Random_Animation() {
  characterSkeleton->setToSetupPose();
  characterSkeleton->clearAnimation();
  characterSkeleton->addAnimation(readingRound[animationStep], false);
  // Wraps from 4 back to 0, so the round starts over after its fifth animation.
  animationStep = (animationStep + 1) % readingRound.size();
}

void QuillbyTheam::titleSound2() {
  if (music == 1) playEffect(sound::jingle);
}

void QuillbyTheam::funPlay() {
  // A damaged settings file must not leave Play with nowhere to go.
  const int storedLevel = stored(setting::levelToPlay);
  // A stored 0 or 101 falls back to level 1, and ReplaceScene below then stores that 1 in its
  // place.
  const int level = isLevel(storedLevel) ? storedLevel : 1;
  demoClass::ZelkPromotion_HideMoreButton();
  demoClass::setMainScreen(false);
  // The hit is sent by a child of this screen, so it goes out before the scene is replaced.
  sendHit("Playarea_Level_" + std::to_string(level));
  ReplaceScene(level);
}

void QuillbyTheam::menuCloseCallback() { engine::director().end(); }

void QuillbyTheam::ScaleMyView() { followHostScale(ScaleingRatio); }

void QuillbyTheam::onTouchBegan(const Touch& touch) {
  touchLocation = touch.location;
  if (isTouched(*soundButton)) {
    soundButton->run(pulse(1.1F, 0.9F));
    playEffect(sound::button);
    setSound(music != 1);
  }
  if (isTouched(*playButton)) {
    playButton->run(repeat(2, sequence(scaleTo(0.1, 1.3F * meanScale), scaleTo(0.14, 1.2F * meanScale),
                                       scaleTo(0.18, meanScale))));
    // Cuts off a jingle that may still be playing, and must come before the play sound, which it
    // would otherwise stop too.
    stopAllEffects();
    playEffect(sound::play);
    // Without this, further taps during the two-second wait would run this branch again.
    setTouchEnabled(false);
    scheduleOnce(&QuillbyTheam::funPlay, 2.0);
  }
  // The flag holds off further taps for 2.19 s, so jingles do not pile up on each other.
  if (isTouched(*titleSprite) && !titleJingleFlag) {
    titleJingleFlag = true;
    titleSprite->run(wobble());
    titleSound2();
    scheduleOnce(&QuillbyTheam::titleSound, 2.19);
  }
}

void QuillbyTheam::onTouchMoved(const Touch& touch) {
  touchLocation = touch.location;
  log(" POSX --> %3.0f , POSY-->%3.0f  ", touchLocation.x, touchLocation.y);
}

void QuillbyTheam::onBackKey() {
  // Replaces what Screen does with this key, which would only lead from the title to a new title.
  demoClass::passBackKey();
  log("Back Key Click");
}

}  // namespace quillby
