/*
 * Drives the title screen through its fly-in, the play button, the jingle and the boy's animation,
 * and then checks the hits sent for analytics. Time passes only as the tests wait, so the moments
 * of change can be closed in from both sides. The analytics tests talk to a server on the same
 * machine and poll for the log line, because a reply comes in its own time.
 */
#include <gmock/gmock.h>

#include "Classes/shell/Progress.h"
#include "Classes/shell/Sounds.h"
#include "engine/data/Settings.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/scene/Layer.h"
#include "tests/support/Eventually.h"
#include "tests/support/Game.h"
#include "tests/support/LoopbackServer.h"

namespace quillby {
namespace {

using engine::Point;
using testing::ElementsAre;

TEST(Title, FliesInAndPlayStartsTheStoredLevelTwoSecondsLater) {
  Game game;
  game.set("LastClass", 97);
  EXPECT_FALSE(game.shows("play.png"));
  game.wait(4.5);
  EXPECT_EQ(game.placeOf("play.png"), (Point{420, 216}));
  EXPECT_EQ(game.get("isMainScreen"), 1);

  game.tapOn("play.png");
  // Play has been tapped, so this tap must do nothing: no sound is added and the level still
  // starts.
  game.tapOn("soundon.png");
  game.wait(1.8);
  EXPECT_EQ(game.state(), "title");
  game.wait(0.2);
  EXPECT_EQ(game.state(), "level 97 none");
  EXPECT_THAT(game.sounds, ElementsAre(sound::jingle, sound::play));
  EXPECT_EQ(game.get("isMainScreen"), 0);
}

TEST(Title, PlayStartsLevelOneWhenTheStoredLevelDoesNotExist) {
  // Just below the first level, above the last one and negative.
  for (const int level : {0, 101, -7}) {
    Game game;
    game.level(level);
    EXPECT_EQ(game.get("LastClass"), level);
    game.wait(4.5);
    game.tapOn("play.png");
    game.wait(2);
    EXPECT_EQ(game.get("LastClass"), 1);
  }
}

TEST(Title, TheJingleCannotBeStartedOverItself) {
  Game game;
  // The opening jingle still blocks a tap at 2.6 seconds but not at 2.9. The one started then
  // blocks again 2.0 seconds later and no longer at 2.3.
  for (const auto& [pause, jingles] : {std::pair{2.6, 1}, {0.3, 2}, {2.0, 2}, {0.3, 3}}) {
    game.wait(pause);
    game.tap({450, 510});
    EXPECT_EQ(game.timesPlayed(sound::jingle), jingles);
  }
}

TEST(Title, TheBoyGoesRoundHisReading) {
  Game game;
  const engine::SkeletonAnimation* boy = nullptr;
  for (const auto& child : game.screen().children()) {
    if (boy == nullptr) boy = dynamic_cast<engine::SkeletonAnimation*>(child.get());
  }
  ASSERT_NE(boy, nullptr);
  // The half second keeps each check, three seconds apart, away from the moment at which the
  // animation changes.
  game.wait(0.5);
  for (const char* animation : {"breathing", "read_time_face_down", "read_time", "read_time_eyeani",
                                "read_time_face_up", "breathing"}) {
    game.wait(3);
    EXPECT_EQ(boy->animation(), animation);
  }
}

TEST(Title, StaysOnTheBackKeyAndStaysSqueezedThroughARescale) {
  Game game;
  game.back();
  EXPECT_EQ(game.timesLogged("Back Key Click"), 1);
  game.scale("90");
  game.wait(0.5);
  // The rescale to 90 changes only the height; the width keeps its squeeze.
  EXPECT_EQ(game.screen().scaleX(), 0.85F);
  EXPECT_EQ(game.screen().scaleY(), 0.9F);

  game.level(97);
  game.back();
  EXPECT_EQ(game.screen().scaleY(), 1);
}

bool eventuallyLogs(Game& game, const std::string& line, int times) {
  return support::eventually([&] {
    // Gives the engine a turn to handle replies without moving the game's time on.
    game.engine().update(0);
    return game.timesLogged(line) == times;
  });
}

TEST(Analytics, WithNoHostSetTheHitFails) {
  Game game;
  EXPECT_TRUE(eventuallyLogs(game, "response failed", 1));
}

TEST(Analytics, TheTitleAndPlayEachSendTheirHit) {
  const support::LoopbackServer server(support::Reply{.body = "thanks"});
  Game game;
  engine::settings().setString(setting::analyticsHost, server.host());
  // The first title was built before the host was set, so the test goes to a level and back to
  // open another, whose hit reaches the server.
  game.level(97);
  game.back();
  EXPECT_TRUE(eventuallyLogs(game, "Success. Thank You", 1));
  EXPECT_THAT(game.outputs, ElementsAre("Http Test, dump data: thanks"));
  EXPECT_EQ(game.timesLogged("response code: HTTP Status Code: 200, tag = POST test1"), 1);

  game.wait(4.5);
  game.tapOn("play.png");
  game.wait(2);
  EXPECT_TRUE(eventuallyLogs(game, "Success. Thank You", 2));
  const auto hit = [](const std::string& screen) {
    return "GET /collect?v=1&ul=en-us&t=appview&sr=1024x768&an=Quillby&a=448166238&tid=UA-39720513-7"
           "&aid=com.tarnwick.quillby&cid=QuillbyUA-39720513-7&_u=.sB&av=1.0.0&_v=ma1b3&cd=" +
           screen + "&qt=2500&z=185 HTTP/1.1";
  };
  // Exactly two requests: going to level 97 directly sends none, only the title and the play
  // button do.
  EXPECT_THAT(server.requests(), ElementsAre(hit("QuillbyTheam"), hit("Playarea_Level_97")));
}

TEST(Analytics, AReplyCanNeitherBreakItsLineNorSteerATerminal) {
  const support::LoopbackServer server(
      support::Reply{.body = "\x1B]0;Title\x07\x1B[2J\r\nok\nstate title\n\\ \xC2\x9B\xFF é"});
  Game game;
  engine::settings().setString(setting::analyticsHost, server.host());
  game.level(97);
  game.back();
  EXPECT_TRUE(eventuallyLogs(game, "Success. Thank You", 1));
  EXPECT_THAT(game.outputs,
              ElementsAre("Http Test, dump data: \\x1B]0;Title\\x07\\x1B[2J\\x0D\\nok\\nstate title\\n"
                          "\\\\ \\xC2\\x9B\\xFF é"));
}

}  // namespace
}  // namespace quillby
