#include "tools/Script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "tests/support/Scratch.h"

namespace quillby {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

std::string outputOf(const std::string& script, const DriverDef& def = {}) {
  std::istringstream commands(script);
  std::ostringstream output;
  playScript(def, commands, output);
  return output.str();
}

TEST(Script, PlaysAndReports) {
  EXPECT_THAT(outputOf("state"), EndsWith("\nstate title\nok\n"));
  EXPECT_THAT(outputOf("set HintValue 3\nget HintValue"), EndsWith("\nok\nvalue 3\nok\n"));
  EXPECT_THAT(outputOf("level 97\ndown 58 705 2\nstate"),
              EndsWith("\nsound Other button.mp3\nok\nstate level 97 pause\nok\n"));
  EXPECT_THAT(outputOf("level 97\ndrag 300 50 340 50 340 61"), HasSubstr("\nlog ccp(POSX*340,POSY*61)\n"));
  EXPECT_THAT(outputOf("level 97\nnodes"),
              HasSubstr("\nnode sprite 1 888.00 491.00 170.00 160.00 level97_Answer-Button-3.png\n"));
}

TEST(Script, TypesOnlyWholeCharacters) {
  EXPECT_THAT(outputOf("level 12\ntap 342 522\ntype \xED\xA0\x80g\xF4\x90\x80\x80\xC3\xA9\nnodes"),
              testing::ContainsRegex("\nnode label 1 342.00 522.00 [0-9.]+ [0-9.]+ gé\n"));
}

TEST(Script, PlaysOnFromASettingsFileWithAValueThatCannotBeRead) {
  const support::ScratchFolder folder;
  const support::FaultRecorder faults;
  folder.write("settings.json", R"({"AppFirstTime": true, "HintValue": 3.5, "LastClass": 40})");
  EXPECT_THAT(outputOf("get LastClass\nget HintValue", {.settingsFile = folder.path("settings.json")}),
              EndsWith("\nvalue 40\nok\nvalue 0\nok\n"));
  EXPECT_THAT(faults.lines(), testing::ElementsAre(HasSubstr("\"HintValue\"")));
}

TEST(Script, AnswersABadLineWithAnErrorAndCarriesOn) {
  for (const std::string line :
       {"jump", "tap 1", "tap 1 two", "tap 1 2 3", "wait -1", "wait nan", "drag 1 2 3 4 5",
        "level 99999999999", "get", "shot /no/such/folder/shot.png"}) {
    EXPECT_THAT(outputOf(line + "\nstate"), testing::ContainsRegex("\nerror: [^\n]+\nstate title\nok\n$"))
        << line;
  }
}

TEST(Script, SavesScreenshotsAndNamesMissingAssets) {
  const support::ScratchFolder folder;
  const support::FaultRecorder faults;
  EXPECT_THAT(outputOf("shot " + folder.path("a shot.png"), {.assetsFolder = folder.path()}),
              testing::AllOf(HasSubstr("\nmissing title.png\n"), EndsWith("\nok\n")));
  EXPECT_THAT(folder.read("a shot.png"), HasSubstr(std::string("IHDR\0\0\x05\0\0\0\x03\x20", 12)))
      << "1280 x 800";
}

}  // namespace
}  // namespace quillby
