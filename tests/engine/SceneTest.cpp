// The scene graph, its clock and its input.

#include <gmock/gmock.h>

#include "engine/scene/Menu.h"
#include "tests/support/Game.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using namespace action;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

constexpr const char* square = "hidden copy.png";  // 50 x 50

/// Writes down all that it hears, and then does what the test wants.
class Listener : public Layer {
 public:
  Listener() {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
  }

  void tick() { note("tick"); }
  void tock() { note("tock"); }

  std::vector<std::string> heard;
  // Does nothing by default, so it can be called without a check.
  std::function<void()> react = [] {};

 private:
  void onTouchBegan(const Touch& touch) override { note("began " + std::to_string(touch.finger)); }
  void onTouchMoved(const Touch& touch) override { note("moved " + std::to_string(touch.finger)); }
  void onTouchEnded(const Touch& touch) override { note("ended " + std::to_string(touch.finger)); }
  void onTouchCancelled(int finger) override { note("cancelled " + std::to_string(finger)); }
  void onBackKey() override { note("back"); }

  void note(std::string event) {
    // The reaction runs before the event is written down. A reaction that replaces the scene is
    // therefore followed by a write to this object, which must still be alive at that point.
    react();
    heard.push_back(std::move(event));
  }
};

class SceneTest : public testing::Test, public support::Stage {
 protected:
  MenuItem& addButton(Point at, int& taps) {
    // The counter is held by reference and has to outlive the button. The menu on the stage keeps
    // the item alive after this function returns.
    const auto item = MenuItemSprite::create(square, square, [&taps](MenuItem&) { ++taps; });
    item->setPosition(at);
    add(Menu::create(item));
    return *item;
  }

  // The listener arrives before the sprite, so it comes first among children of equal z. The stage
  // owns both nodes, and these references are valid only as long as it does.
  Listener& listener = add(std::make_shared<Listener>());
  Sprite& sprite = add(Sprite::create(square), {100, 100});
};

TEST_F(SceneTest, BoxesFollowAnchorScaleAndClockwiseRotation) {
  sprite.setAnchor({0, 0});
  sprite.setScale(2, 1);
  sprite.setVisible(false);
  EXPECT_EQ(sprite.boundingBox(), (Rect{100, 100, 100, 50}));

  sprite.setRotation(90);
  // The turn is about the anchor at {100, 100}. A box 100 wide and 50 high that lay up and to the
  // right now hangs below, from 100 to 150 across and from 0 to 100 up.
  EXPECT_TRUE(fuzzyEqual(sprite.boundingBox().centre(), {125, 50}, 0.001F));
  EXPECT_FLOAT_EQ(sprite.boundingBox().height, 100);

  // The anchor of a layer does not move it, but it is the point that scaling keeps in place:
  // halving around {100, 200} leaves 50 to 150 across and 100 to 200 up.
  layer->setAnchor({0.5F, 1});
  EXPECT_EQ(layer->boundingBox(), (Rect{0, 0, 200, 200}));
  layer->setScale(0.5F);
  EXPECT_EQ(layer->boundingBox(), (Rect{50, 100, 100, 100}));
}

TEST_F(SceneTest, EqualZKeepsArrivalOrderAndReorderingArrivesAnew) {
  Node& high = add(std::make_shared<Node>(), {}, 1);
  Node& late = add(std::make_shared<Node>());
  // The z is the same as before, yet setting it puts the listener behind the others that share it.
  listener.setZOrder(0);
  std::vector<Node*> order;
  for (const auto& child : layer->children()) order.push_back(child.get());
  EXPECT_THAT(order, ElementsAre(&sprite, &late, &listener, &high));
}

TEST_F(SceneTest, ActionsEndExactlyOnTheirTargets) {
  float target = 0;
  for (const Ease ease : {Ease::linear, Ease::backIn, Ease::backOut, Ease::backInOut}) {
    for (const Seconds duration : {0.0, 0.3}) {
      // A new, uneven target on each pass means that the exact comparisons below can hold only if
      // the last step sets the target itself instead of adding up small moves.
      target += 33.337F;
      sprite.run(spawn(moveTo(duration, {target, -target}, ease), scaleTo(duration, 1 / target, ease)));
      // An action without duration still needs one frame to take effect.
      wait(std::max(duration, 1.0 / 60));
      EXPECT_EQ(sprite.position(), (Point{target, -target}));
      EXPECT_EQ(sprite.scaleY(), 1 / target);
      EXPECT_FALSE(sprite.hasActions());
    }
  }
}

TEST_F(SceneTest, BackEasingsOvershootAtTheirOwnEnds) {
  const auto overshoots = [&](Ease ease) {
    sprite.setPosition({});
    sprite.run(moveTo(1, {100, 0}, ease));
    // Samples at 0.2 and 0.8 seconds of a move from 0 to 100: a position below 0 shows a swing
    // back at the start, one above 100 an overshoot at the end.
    wait(0.2);
    const bool atStart = sprite.position().x < 0;
    wait(0.6);
    const bool atEnd = sprite.position().x > 100;
    sprite.stopAllActions();
    return std::pair(atStart, atEnd);
  };
  EXPECT_EQ(overshoots(Ease::backIn), std::pair(true, false));
  EXPECT_EQ(overshoots(Ease::backOut), std::pair(false, true));
  EXPECT_EQ(overshoots(Ease::backInOut), std::pair(true, true));
}

TEST_F(SceneTest, TurnsTakeTheShortWayAndJumpsComeBackDown) {
  sprite.setRotation(360);
  // From 360 the short way to -10 is ten degrees back, so halfway is 355, the same as -5. Three
  // jumps in one second put the top of the second at half a second, ten points up.
  sprite.run(spawn(rotateTo(1, -10), jumpBy(1, {}, 10, 3)));
  wait(0.5);
  EXPECT_NEAR(std::remainder(sprite.rotation(), 360), -5, 0.01);
  EXPECT_NEAR(sprite.position().y, 110, 0.01);
  wait(0.5);
  EXPECT_EQ(sprite.position(), (Point{100, 100}));
}

TEST_F(SceneTest, SequencesAndRepeatsCarryTimeOverBetweenSteps) {
  int laps = 0;
  int spins = 0;
  // A lap takes 0.007 seconds, less than a frame, so several must fit into one update and the
  // remainder must carry over: 0.35 / 0.007 = 50.
  sprite.run(repeat(100, sequence(delay(0.007), call([&] { ++laps; }))));
  // An endless repeat of something that takes no time has to stop after one round per frame, or
  // the update would never return. Two seconds make 120 frames.
  sprite.run(repeatForever(call([&] { ++spins; })));
  wait(0.35);
  EXPECT_EQ(laps, 50);
  wait(1.65);
  EXPECT_EQ(laps, 100);
  EXPECT_EQ(spins, 120);
}

TEST_F(SceneTest, APausedNodeHoldsEvenWhatStartsMeanwhile) {
  listener.scheduleOnce(&Listener::tick, 1);
  wait(0.5);
  listener.pause();
  // Started while paused, so it must wait for resume. The timer likewise keeps the half second it
  // had left: it is at 0.98 after the next wait and fires at 1.
  listener.run(hide());
  wait(5);
  EXPECT_TRUE(listener.isVisible());

  listener.resume();
  wait(0.48);
  EXPECT_FALSE(listener.isVisible());
  EXPECT_THAT(listener.heard, IsEmpty());
  wait(0.02);
  EXPECT_THAT(listener.heard, ElementsAre("tick"));
}

TEST_F(SceneTest, SchedulingAgainKeepsTheFirstDelay) {
  listener.scheduleOnce(&Listener::tick, 2);
  listener.scheduleOnce(&Listener::tick, 0.5);
  // The first delay of 1.5 stays, and the new interval of 1 applies afterwards: tock at 1.5, 2.5
  // and 3.5. The tick keeps its 2 seconds, so it falls between the first two.
  listener.schedule(&Listener::tock, 1.5);
  listener.schedule(&Listener::tock, 1);
  wait(3.5);
  EXPECT_THAT(listener.heard, ElementsAre("tock", "tick", "tock", "tock"));
}

TEST_F(SceneTest, AHandlerMayUnscheduleAndRemoveWhatIsRunning) {
  // The first handler clears the schedule while it is being worked through. The tock due in the
  // same frame must then not be called.
  listener.react = [&] { listener.unscheduleAll(); };
  listener.schedule(&Listener::tick);
  listener.schedule(&Listener::tock);
  int calls = 0;
  sprite.run(repeatForever(call([&] {
    ++calls;
    sprite.removeFromParent();
  })));
  wait(1);
  EXPECT_THAT(listener.heard, ElementsAre("tick"));
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, TheOldSceneGoesAfterItsHandlerAndItsFingersWithIt) {
  // The test gives up its own hold on the old scene, so only the engine can keep it alive while
  // the handler runs.
  const std::weak_ptr<Node> old = std::exchange(layer, nullptr);
  const auto next = std::make_shared<Scene>();
  const Listener& successor = next->addChild(std::make_shared<Listener>());
  listener.react = [&] {
    director().replaceScene(next);
    EXPECT_FALSE(old.expired());
  };
  // The tap begins in the old scene and ends after the change. The successor must not hear the end
  // of a touch whose beginning it never saw.
  tap({5, 5});
  EXPECT_TRUE(old.expired());
  EXPECT_THAT(successor.heard, IsEmpty());
}

TEST_F(SceneTest, TouchOffSilencesAFingerThatIsDown) {
  touch(began, {5, 5}, 3);
  touch(began, {9, 9}, 4);
  touch(moved, {6, 6}, 3);
  // Turning touch off is silent: neither finger gets an end or a cancellation. The back key has
  // its own switch and still works.
  listener.setTouchEnabled(false);
  touch(ended, {6, 6}, 3);
  engine.pressBackKey();
  EXPECT_THAT(listener.heard, ElementsAre("began 3", "began 4", "moved 3", "back"));
}

TEST_F(SceneTest, FingersThatCannotBeLiftedAreCancelled) {
  touch(began, {5, 5}, 1);
  // A second beginning without an end means that the first was lost, so it is cancelled before the
  // finger starts again.
  touch(began, {5, 5}, 1);
  engine.enterBackground();
  touch(began, {5, 5}, 2);
  // A layer flattened to no height has no way to turn a screen point into its own, so the end
  // cannot be placed and becomes a cancellation.
  layer->setScaleY(0);
  touch(ended, {5, 5}, 2);
  EXPECT_THAT(listener.heard,
              ElementsAre("began 1", "cancelled 1", "began 1", "cancelled 1", "began 2", "cancelled 2"));
}

TEST_F(SceneTest, NumbersThatAreNoNumbersCountAsNothing) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  sprite.run(repeatForever(sequence(delay(0.5), moveTo(0.5, {150, 100}), moveTo(0, {100, 100}))));
  const Size frameSize = director().frameSize();
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), infinity, -infinity}) {
    const auto number = static_cast<float>(bad);
    // None of these calls may disturb the clock, the frame size or the touches. The move checked
    // below would be off if a bad time had counted: after 0.5 seconds of delay and half of the
    // next 0.5 it is at 125.
    engine.update(bad);
    engine.setFrameSize({number, frameSize.height});
    engine.setFrameSize({frameSize.width, number});
    touch(began, {number, 5}, 1);
    touch(moved, {5, number}, 1);
    touch(ended, {number, number}, 1);
  }
  EXPECT_EQ(director().frameSize(), frameSize);
  EXPECT_THAT(listener.heard, IsEmpty());
  wait(0.75);
  EXPECT_EQ(sprite.position(), (Point{125, 100}));

  // A finger that strays to no place is lost.
  touch(began, {5, 5}, 2);
  touch(moved, {5, static_cast<float>(infinity)}, 2);
  touch(ended, {std::nanf(""), 5}, 2);
  EXPECT_THAT(listener.heard, ElementsAre("began 2", "cancelled 2"));
}

TEST_F(SceneTest, TheTopmostButtonKeepsItsTouchAndFiresWhereItEnds) {
  int lower = 0;
  int upper = 0;
  addButton({100, 100}, lower);
  MenuItem& top = addButton({120, 100}, upper);

  // The buttons cover 75 to 125 and 95 to 145, so x = 110 is on both and x = 80 only on the lower.
  // The upper one takes the touch and keeps it, so an end at 80 fires neither.
  touch(began, {110, 100});
  touch(ended, {80, 100});
  EXPECT_EQ(lower + upper, 0);

  tap({110, 100});
  // A disabled button lets the touch through to the one below.
  top.setEnabled(false);
  tap({110, 100});
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 1);
  EXPECT_THAT(listener.heard, IsEmpty());
}

}  // namespace
}  // namespace engine
