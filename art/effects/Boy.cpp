// The boy, who reads on the title screen and claps on the complete screen.
#include "art/effects/BoyPictures.h"
#include "art/effects/Puppet.h"

namespace art {
namespace {

using Animation = Puppet::Animation;

/// The angle of each joint of an arm: 0 hangs straight down, and more swings it outwards.
struct Arm {
  float shoulder = 27;
  float elbow = -120;
  float wrist = 0;
};

/// All that can be said of how he stands. By default he looks at the player over his book.
struct Pose {
  float breath = 0;  ///< 1 with his chest full.
  float hop = 0;
  float lean = 0;
  float tilt = 0;  ///< Of his head.
  Point facing;    ///< Where his face turns, up to 1 each way.
  Point gaze;      ///< Where his eyes turn, up to 1 each way.
  float brows = 0;
  float bookLift = 0;
  float leaf = 1;  ///< The leaf being turned, from 1 on the right to -1 on the left.
  Arm arms;
};

Stance stanceOf(const Pose& pose) {
  const Point turn{pose.facing.x * 9, pose.facing.y * 10};
  Stance stance{{"shadow", "root", {}, 0, Point{1, 1} * (1 - pose.hop / 80)},
                {"ground", "root", {-134, 0}},
                {"legs", "root", {0, pose.hop}},
                {"body", "legs", {0, 108}, pose.lean, {1 + pose.breath * 0.02F, 1 + pose.breath * 0.025F}},
                {"head", "body", {0, 112 + turn.y * 0.6F}, pose.tilt},
                {"quill", "head", {82, 72}, pose.tilt * 1.5F - pose.breath * 4},
                {"fringe", "head", {turn.x * 0.2F, turn.y * 0.5F}},
                {"face", "head", Point{0, 66} + turn},
                {"pupils", "face", {pose.gaze.x * 6, pose.gaze.y * 8.5F}},
                {"brows", "face", {0, pose.brows * 4}},
                {"book", "body", {0, 46 + pose.bookLift}},
                {"leaf", "book", {}, 0, {pose.leaf, 1}},
                {"clap", "body", {0, 78}}};
  for (const auto& [side, mirror] : {std::pair<std::string, float>{"left", 1}, {"right", -1}}) {
    stance.push_back({side, "body", {}, 0, {mirror, 1}});
    stance.push_back({side + " shoulder", side, {46, 96}, pose.arms.shoulder + pose.bookLift});
    stance.push_back({side + " elbow", side + " shoulder", {0, -56}, pose.arms.elbow - pose.bookLift});
    stance.push_back({side + " wrist", side + " elbow", {0, -38}, pose.arms.wrist});
  }
  return stance;
}

Animation moving(const std::vector<std::pair<double, Pose>>& poses, std::vector<Puppet::Cue> cues) {
  Animation animation{.cues = std::move(cues)};
  for (const auto& [time, pose] : poses) animation.stances[time] = stanceOf(pose);
  return animation;
}

/// Adds blinks, after each of which his eyes are as `lids`.
Animation blinking(Animation animation, const std::string& lids, std::initializer_list<double> times) {
  for (const double time : times) {
    animation.cues.push_back({time, "lids", "lids low"});
    animation.cues.push_back({time + 0.04, "lids", "lids shut"});
    animation.cues.push_back({time + 0.13, "lids", "lids low"});
    animation.cues.push_back({time + 0.18, "lids", lids});
  }
  return animation;
}

/// The boy up to his forearms, with `props` in front of him.
Puppet boy(const Pose& setup, const std::string& mouth, const std::vector<Puppet::Slot>& props) {
  Puppet puppet{.pictures = boyPictures(),
                .setup = stanceOf(setup),
                .slots = {{"shadow", "shadow", "shadow"},
                          {"legs", "legs", "legs"},
                          {"torso", "body", "torso"},
                          {"left upper arm", "left shoulder", "upper arm"},
                          {"right upper arm", "right shoulder", "upper arm"},
                          {"back hair", "head", "back hair"},
                          {"quill", "quill", "quill"},
                          {"head", "head", "head"},
                          {"whites", "face", "whites"},
                          {"pupils", "pupils", "pupils"},
                          {"lids", "face", "lids open"},
                          {"cheeks and nose", "face", "cheeks and nose"},
                          {"mouth", "face", mouth},
                          {"brows", "brows", "brows"},
                          {"fringe", "fringe", "fringe"},
                          {"left forearm", "left elbow", "forearm"},
                          {"right forearm", "right elbow", "forearm"}}};
  puppet.slots.insert(puppet.slots.end(), props.begin(), props.end());
  return puppet;
}

// ---- Reading. The title plays these in turn for 3 s each, so each begins just as the one before it ends.

/// Bent over the book, `across` of the way along a line, from -1 to 1.
Pose reading(float across = 0, float leaf = 1) {
  return {.lean = -across * 0.6F,
          .tilt = across * 3,
          .facing = {across * 0.7F, -1},
          .gaze = {across * 0.8F, -1},
          .bookLift = 4,
          .leaf = leaf};
}

Animation breathing() {
  const Pose full{.breath = 1, .tilt = 2, .facing = {0, 0.15F}, .brows = 0.5F, .bookLift = 2};
  Pose fullAgain = full;
  fullAgain.tilt = -2;
  return blinking(moving({{0, {}}, {0.7, full}, {1.5, {}}, {2.2, fullAgain}, {3, {}}}, {}), "lids open",
                  {1.4});
}

Animation faceDown() {
  const Pose noticing{.breath = 0.6F, .tilt = -3, .facing = {0, 0.2F}, .gaze = {0, -0.8F}, .brows = 1};
  Pose close = reading();
  close.facing.y = -1.2F;
  return blinking(moving({{0, {}}, {0.5, noticing}, {1.5, close}, {2.2, reading(0.3F)}, {3, reading()}},
                         {{0.9, "mouth", "smile"}}),
                  "lids low", {0.85});
}

Animation readTime() {
  return moving({{0, reading()},
                 {0.25, reading(1)},
                 {1.05, reading(-1)},
                 {1.3, reading(1)},
                 {2.1, reading(-1, -1)},
                 {2.7, reading(0.6F)},
                 {3, reading()}},
                {{0, "lids", "lids low"}, {0, "mouth", "smile"}, {2.1, "leaf", "leaf"}, {2.7, "leaf", ""}});
}

/// Something in the story makes his eyes go wide and dart about, and he peeps at the player.
Animation eyeAnimation() {
  const auto looking = [](Point gaze) {
    Pose pose = reading();
    pose.gaze = gaze;
    pose.brows = 1;
    return pose;
  };
  const Pose left = looking({-1, -0.3F});
  const Pose right = looking({1, -0.3F});
  const Pose peeping = looking({0, 0.4F});
  return blinking(moving({{0, reading()},
                          {0.3, looking({0, -1})},
                          {0.5, left},
                          {0.85, left},
                          {1.05, right},
                          {1.4, right},
                          {1.6, peeping},
                          {2.5, peeping},
                          {3, reading()}},
                         {{0, "lids", "lids low"},
                          {0, "mouth", "smile"},
                          {0.2, "lids", "lids open"},
                          {0.2, "mouth", "oh"},
                          {1.55, "mouth", "smile"},
                          {2.75, "lids", "lids low"}}),
                  "lids open", {1.8, 2.1});
}

/// He looks up at the question marks over his head, and has the answer.
Animation faceUp() {
  const Pose wondering{
      .breath = 0.5F, .lean = 1, .tilt = 7, .facing = {0.5F, 0.9F}, .gaze = {0.6F, 0.9F}, .brows = 1};
  Pose pondering = wondering;
  pondering.tilt = 9;
  pondering.gaze.x = -0.4F;
  const Pose delighted{.breath = 1, .hop = 9, .tilt = -3, .facing = {0, 0.4F}, .brows = 1, .bookLift = 3};
  return moving({{0, reading()},
                 {0.7, wondering},
                 {1.6, pondering},
                 {1.85, {.breath = -1}},
                 {2.1, delighted},
                 {2.35, {.breath = -0.6F, .tilt = -2}},
                 {3, {}}},
                {{0, "lids", "lids low"},
                 {0, "mouth", "smile"},
                 {0.25, "lids", "lids open"},
                 {0.5, "mouth", "oh"},
                 {1.8, "mouth", "laugh"},
                 {1.8, "lids", "lids happy"},
                 {2.55, "mouth", "grin"},
                 {2.55, "lids", "lids open"}});
}

Puppet reader() {
  Puppet puppet = boy({}, "grin", {{"leaf", "leaf", ""}, {"book", "book", "open book"}});
  puppet.animations = {{"breathing", breathing()},
                       {"read_time_face_down", faceDown()},
                       {"read_time", readTime()},
                       {"read_time_eyeani", eyeAnimation()},
                       {"read_time_face_up", faceUp()}};
  return puppet;
}

// ---- Clapping

constexpr Arm handsApart{24, -226, -10};
constexpr Arm handsTogether{-4, -122, -52};

Animation clapping() {
  constexpr int claps = 8;
  constexpr double beat = 0.375;
  const auto swaying = [](double time, float lift, Arm arms) {
    const auto sway = static_cast<float>(std::sin(2 * engine::pi * time / (claps * beat)));
    return stanceOf({.breath = lift * 2 - 1,
                     .hop = lift * 5,
                     .lean = sway * 2.5F,
                     .tilt = sway * 5,
                     .facing = {-sway * 0.4F, 0.2F},
                     .brows = lift,
                     .arms = arms});
  };
  Animation animation{.cues = {{1.5, "lids", "lids happy"}, {2.25, "lids", "lids open"}}};
  for (int clap = 0; clap < claps; ++clap) {
    const double meeting = (clap + 0.45) * beat;
    animation.stances[clap * beat] = swaying(clap * beat, 1, handsApart);
    animation.stances[meeting] = swaying(meeting, 0, handsTogether);
    animation.cues.push_back({meeting - 0.02, "clap", "clap marks"});
    animation.cues.push_back({meeting + 0.1, "clap", ""});
    for (const char* hand : {"left hand", "right hand"}) {
      animation.cues.push_back({meeting - 0.06, hand, "flat hand"});
      animation.cues.push_back({meeting + 0.07, hand, "open hand"});
    }
  }
  animation.stances[claps * beat] = animation.stances[0];
  return blinking(animation, "lids open", {0.6, 2.7});
}

Puppet clapper() {
  Puppet puppet = boy({.arms = handsApart}, "laugh",
                      {{"left hand", "left wrist", "open hand"},
                       {"right hand", "right wrist", "open hand"},
                       {"clap", "clap", ""},
                       {"book", "ground", "closed book"}});
  puppet.animations = {{"clapping with blinks", clapping()}};
  return puppet;
}

void draw(Sheet& sheet) {
  // On the title he has to stay below the question marks.
  writePuppet(sheet, "Wizzo Boy", reader(), 0.88F);
  writePuppet(sheet, "boy", clapper(), 0.97F);
}

const Registration registration{draw};

}  // namespace
}  // namespace art
