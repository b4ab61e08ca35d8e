/*
 * Feeds scripts to the player as text and compares what it prints. Most tests hand over the whole
 * script at once; the one that waits for a server uses a stream that picks its next command by the
 * output so far. Scratch folders supply settings and take screenshots, and a recorder catches the
 * reported faults.
 */
#include "tools/Script.h"

#include <gmock/gmock.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "tests/support/LoopbackServer.h"
#include "tests/support/Scratch.h"

namespace quillby {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// Waits a frame at a time, with a pause between frames, until the output so far holds `awaited`; then gives
/// one last command.
class CommandsUntil : public std::streambuf {
 public:
  CommandsUntil(const std::ostringstream& output, std::string awaited, std::string last)
      : output_(output), awaited_(std::move(awaited)), last_(std::move(last) + '\n') {}

 private:
  // The stream calls this when the last line has been used up, so each command is chosen after the
  // one before it was read.
  int_type underflow() override {
    if (given_last_) return traits_type::eof();
    const bool ready = output_.str().find(awaited_) != std::string::npos;
    // After 30 seconds the last command goes out anyway, so a text that never comes fails the
    // expectations instead of hanging the test.
    if (ready || std::chrono::steady_clock::now() > giveUp_) {
      line_ = last_;
      given_last_ = true;
    } else {
      // The awaited answer comes in real time from another thread, while the game's clock moves
      // only by the waits.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      line_ = "wait 0.02\n";
    }
    // The stream reads straight from this buffer, so the line has to be a member that outlives the
    // call.
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_.front());
  }

  const std::ostringstream& output_;
  std::string awaited_;
  std::string last_;
  std::string line_;
  bool given_last_ = false;
  std::chrono::steady_clock::time_point giveUp_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
};

std::string outputOf(const std::string& script, const DriverDef& def = {}) {
  std::istringstream commands(script);
  std::ostringstream output;
  playScript(def, commands, output);
  return output.str();
}

TEST(Script, PlaysAndReports) {
  EXPECT_THAT(outputOf("state"), EndsWith("\nstate title\nok\n"));
  EXPECT_THAT(outputOf("set HintValue 3\nget HintValue"), EndsWith("\nok\nvalue 3\nok\n"));
  // Finger 2 presses and never lifts, so the overlay has to open on the press alone.
  EXPECT_THAT(outputOf("level 97\ndown 58 705 2\nstate"),
              EndsWith("\nsound Other button.mp3\nok\nstate level 97 pause\nok\n"));
  EXPECT_THAT(outputOf("level 97\ndrag 300 50 340 50 340 61"), HasSubstr("\nlog ccp(POSX*340,POSY*61)\n"));
  EXPECT_THAT(outputOf("level 97\nnodes"),
              HasSubstr("\nnode sprite 1 888.00 491.00 170.00 160.00 level97_Answer-Button-3.png\n"));
}

TEST(Script, TypesOnlyWholeCharacters) {
  // The first three bytes after the space would encode a surrogate, and the four after the g a
  // code point above U+10FFFF. Neither is a character in UTF-8, so only g and é may reach the
  // label.
  EXPECT_THAT(outputOf("level 12\ntap 342 522\ntype \xED\xA0\x80g\xF4\x90\x80\x80\xC3\xA9\nnodes"),
              testing::ContainsRegex("\nnode label 1 342.00 522.00 [0-9.]+ [0-9.]+ gé\n"));
}

TEST(Script, PlaysOnFromASettingsFileWithAValueThatCannotBeRead) {
  const support::ScratchFolder folder;
  const support::FaultRecorder faults;
  folder.write("settings.json", R"({"AppFirstTime": true, "HintValue": 3.5, "LastClass": 40})");
  // 3.5 is no whole number, so that key alone reads as 0 and is reported; the value after it still
  // loads.
  EXPECT_THAT(outputOf("get LastClass\nget HintValue", {.settingsFile = folder.path("settings.json")}),
              EndsWith("\nvalue 40\nok\nvalue 0\nok\n"));
  EXPECT_THAT(faults.lines(), testing::ElementsAre(HasSubstr("\"HintValue\"")));
}

TEST(Script, KeepsTheProgressOfAFileWhoseFirstRunFlagCannotBeRead) {
  const support::ScratchFolder folder;
  const support::FaultRecorder faults;
  folder.write("settings.json", R"({"AppFirstTime": null, "HintValue": 3, "LastClass": 40})");
  // A null flag must not count as a first run, which would lose the 40 and the 3. The counter is
  // not in the file and reads as 0.
  EXPECT_THAT(outputOf("get LastClass\nget HintValue\nget SuccessLevelCounter",
                       {.settingsFile = folder.path("settings.json")}),
              EndsWith("\nvalue 40\nok\nvalue 3\nok\nvalue 0\nok\n"));
  EXPECT_THAT(faults.lines(), testing::ElementsAre(HasSubstr("\"AppFirstTime\"")));
}

TEST(Script, PrintsWhatAServerSaysOnALineOfItsOwn) {
  // The body holds a control character and lines that look like the player's own answers. They
  // have to come out escaped, within the one stdout line.
  const support::LoopbackServer server(support::Reply{.body = "\x1B[2J\nok\nstate title\n"});
  const support::ScratchFolder folder;
  folder.write("settings.json", R"({"AnalyticsHost": ")" + server.host() + "\"}");
  std::ostringstream output;
  // Watches the same output that the player writes to, and asks for the state once the reply has
  // been logged.
  CommandsUntil commands(output, "\nlog Success. Thank You\n", "state");
  std::istream input(&commands);
  playScript({.settingsFile = folder.path("settings.json")}, input, output);
  EXPECT_THAT(output.str(), HasSubstr("\nstdout Http Test, dump data: \\x1B[2J\\nok\\nstate title\\n\n"));
  EXPECT_THAT(output.str(), testing::Not(HasSubstr("\nstate title\nok\nstate title\n")));
  EXPECT_THAT(output.str(), EndsWith("\nok\nstate title\nok\n"));
}

TEST(Script, AnswersABadLineWithAnErrorAndCarriesOn) {
  for (const std::string line :
       {"jump", "tap 1", "tap 1 two", "tap 1 2 3", "wait -1", "wait nan", "drag 1 2 3 4 5",
        "level 99999999999", "get", "shot /no/such/folder/shot.png"}) {
    // Exactly one error line has to stand before the answer to the next command, which shows that
    // the script went on and the title stayed.
    EXPECT_THAT(outputOf(line + "\nstate"), testing::ContainsRegex("\nerror: [^\n]+\nstate title\nok\n$"))
        << line;
  }
}

TEST(Script, SavesScreenshotsAndNamesMissingAssets) {
  const support::ScratchFolder folder;
  const support::FaultRecorder faults;
  // The empty folder doubles as the assets folder, so the title's picture is missing, yet a
  // screenshot is still saved. The space in its name checks that the command takes the rest of the
  // line.
  EXPECT_THAT(outputOf("shot " + folder.path("a shot.png"), {.assetsFolder = folder.path()}),
              testing::AllOf(HasSubstr("\nmissing title.png\n"), EndsWith("\nok\n")));
  // The length is given because the literal holds zero bytes, which would cut it short. PNG stores
  // sizes with the high byte first: 0x0500 is 1280 and 0x0320 is 800.
  EXPECT_THAT(folder.read("a shot.png"), HasSubstr(std::string("IHDR\0\0\x05\0\0\0\x03\x20", 12)))
      << "1280 x 800";
}

}  // namespace
}  // namespace quillby
