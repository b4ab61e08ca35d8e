/*
 * Checks that a Skeleton poses its bones and slots over time, and that malformed rigs and atlases
 * are refused with a cause. One small puppet serves all the skeleton tests: the atlas text is
 * parsed first, the rig is parsed against it, and the Skeleton plays the rig's animations as
 * advance() moves time on. The tests look at the resulting pieces, mainly at where the hand ends
 * up. The tests of faults change one detail of the same texts, so that each refusal has a single
 * cause.
 */
#include "engine/effects/Skeleton.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The lines end in CR LF, the last has no line end, and "fist" leaves out the rotate line. The
// parser must accept all of these.
const std::string atlasText =
    "\r\npuppet.png\r\nsize: 200, 100\r\nfilter: linear\r\n"
    "open\r\n  rotate: false\r\n  xy: 0, 0\r\n  size: 50, 50\r\n"
    "fist\r\n  xy: 100, 25\r\n  size: 100, 75";

/// An arm that points up from (0, 10) and is stretched to twice its length, with a hand at its end.
const std::string puppet = R"({
  "bones": [{"name": "arm", "y": 10, "rotation": 90, "scaleX": 2}, {"name": "wrist", "parent": "arm", "x": 20}],
  "slots": [{"name": "hand", "bone": "wrist", "attachment": "open"}],
  "skins": {"default": {"hand": {"open": {"x": 5, "width": 8, "height": 6}, "fist": {"width": 4, "height": 4}}}},
  "animations": {
    "swing": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": -180}]}}},
    "slide": {"bones": {"arm": {"translate": [
      {"time": 0, "curve": [0.5, 0, 0.5, 1]}, {"time": 1, "x": 100, "curve": "stepped"}, {"time": 2}]}}},
    "shrink": {"bones": {"arm": {"scale": [{"time": 1, "x": 0.5}]}}},
    "grab": {"slots": {"hand": {"attachment": [{"time": 1, "name": "fist"}, {"time": 2, "name": null}]}}},
    "still": {}}})";

// Changes the first occurrence only. `from` must occur in the text, or replace() throws
// std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

Parsed<Rig> parseRig(const std::string& json) {
  return Rig::parse(json, Atlas::parse(atlasText).value.value());
}

class SkeletonTest : public testing::Test {
 protected:
  // At rest the hand lies at (0, 60): the arm starts at y = 10, and doubles the wrist's 20 and the
  // attachment's 5 to add 50.
  void expectHandAt(Point expected) const {
    ASSERT_EQ(skeleton.pieces().size(), 1U);
    const Point hand = skeleton.pieces()[0].transform.apply({});
    EXPECT_NEAR(hand.x, expected.x, 0.1);
    EXPECT_NEAR(hand.y, expected.y, 0.1);
  }

  Skeleton skeleton{parseRig(puppet).value.value()};
};

TEST_F(SkeletonTest, TimelinesMoveBonesFromTheirSetup) {
  // Swing at 1 is halfway to -180, so the arm turns from 90 to 0 degrees and points right; at 9 it
  // holds the last key and points down. The curve has slide at 10.6 after a quarter second, where
  // a straight line would give 25, and "stepped" holds 100 until the key at 2. Shrink does nothing
  // before its first key, then halves the scale of 2, giving 10 + 25 = 35.
  const std::tuple<std::string, double, Point> cases[] = {
      {"still", 1, {0, 60}},        {"swing", 1, {50, 10}},    {"swing", 9, {0, -40}},
      {"slide", 0.25, {10.6F, 60}}, {"slide", 1.9, {100, 60}}, {"shrink", 0.5, {0, 60}},
      {"shrink", 1, {0, 35}}};
  for (const auto& [name, time, hand] : cases) {
    SCOPED_TRACE(name + " at " + std::to_string(time));
    skeleton.clearAnimation();
    skeleton.addAnimation(name, false);
    skeleton.advance(time);
    expectHandAt(hand);
  }
}

TEST_F(SkeletonTest, ASlotSwapsAndHidesItsAttachment) {
  skeleton.addAnimation("grab", false);
  EXPECT_EQ(skeleton.pieces()[0].size, (Size{8, 6}));
  skeleton.advance(1);
  // The fist's place as fractions of the 200 by 100 page: 100/200, 25/100, 100/200 and 75/100.
  EXPECT_EQ(skeleton.pieces()[0].region, (Rect{0.5F, 0.25F, 0.5F, 0.75F}));
  skeleton.advance(1);
  EXPECT_TRUE(skeleton.pieces().empty());

  skeleton.clearAnimation();
  // The last key hid the hand, and the setup pose brings it back.
  skeleton.setToSetupPose();
  skeleton.advance(1);
  EXPECT_EQ(skeleton.animation(), "");
  expectHandAt({0, 60});
}

TEST_F(SkeletonTest, ALoopGivesWayToTheQueueAtTheEndOfARound) {
  skeleton.addAnimation("swing", true);
  skeleton.advance(5);
  for (const char* name : {"still", "unknown", "slide"}) skeleton.addAnimation(name, true);
  EXPECT_EQ(skeleton.animation(), "swing");
  expectHandAt({50, 10});

  // A round lasts 2 seconds, so the third ends after 1 of these 1.5. "still" has no length and
  // "unknown" is not in the rig, so "slide" gets the other half second, and its symmetrical curve
  // is at 50 there.
  skeleton.advance(1.5);
  EXPECT_EQ(skeleton.animation(), "slide");
  expectHandAt({50, 60});
}

TEST(Rig, AMalformedSkeletonNamesItsFaultInOneLine) {
  // The name "a\nb" is in a raw string, so JSON decodes the escape to a line break, and the
  // message must escape it again to stay on one line.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n", "bad JSON"},
      {std::string(100000, '['), "too deeply"},
      {"[]", "type"},
      {"{}", "no bones"},
      {replaced(puppet, R"("parent": "arm")", R"("parent": "wrist")"), R"(no bone "wrist")"},
      {replaced(puppet, R"("bone": "wrist")", R"("bone": "a\nb")"), R"(no bone "a\nb")"},
      {replaced(puppet, R"("name": "wrist")", R"("name": "arm")"), "twice"},
      {replaced(puppet, R"("name": "fist")", R"("name": "claw")"), "no attachment"},
      {replaced(puppet, R"("fist": {)", R"("claw": {)"), "atlas lacks"},
      {replaced(puppet, R"("y": 10)", R"("y": 1e300)"), "too large"},
      {replaced(puppet, R"("time": 0,)", R"("time": 3,)"), "out of order"},
      {replaced(puppet, "0.5, 0, 0.5, 1", "0.5"), "out of range"}};
  for (const auto& [json, cause] : cases) {
    const Parsed<Rig> parsed = parseRig(json);
    EXPECT_FALSE(parsed.value) << cause;
    EXPECT_NE(parsed.error.find(cause), std::string::npos) << parsed.error;
  }
}

TEST(Atlas, RefusesRegionsThatCannotBeDrawn) {
  // In turn: a page of no width, a region reaching 101 + 100 = 201 on a page 200 wide, a negative
  // place, a size that is no number, a missing place, a rotated region and an empty text.
  const std::pair<std::string, std::string> faults[] = {
      {"200, 100", "0, 100"}, {"100, 25", "101, 25"}, {"0, 0", "-1, 0"}, {"50, 50", "50, nan"},
      {"xy: 0", "at: 0"},     {"false", "true"},      {atlasText, ""}};
  for (const auto& [from, to] : faults) EXPECT_FALSE(Atlas::parse(replaced(atlasText, from, to)).value) << to;
}

}  // namespace
}  // namespace engine
