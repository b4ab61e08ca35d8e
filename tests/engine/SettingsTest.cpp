#include "engine/data/Settings.h"

#include <gmock/gmock.h>

#include "tests/support/Scratch.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
 protected:
  support::ScratchFolder folder;
  support::FaultRecorder faults;
  std::string file = folder.path("settings.json");
};

TEST_F(SettingsTest, FlushedValuesComeBackFromAFolderThatDidNotExist) {
  file = folder.path("new/folder/settings.json");
  Settings before(file);
  before.setInt("number", -7);
  before.setBool("flag", true);
  before.setString("text", "é \"quoted\"\n");
  before.flush();
  before.setInt("unflushed", 1);

  const Settings after(file);
  EXPECT_EQ(after.getInt("number"), -7);
  EXPECT_TRUE(after.getBool("flag"));
  EXPECT_EQ(after.getString("text"), "é \"quoted\"\n");
  EXPECT_EQ(after.getInt("unflushed"), 0);
  EXPECT_EQ(after.getInt("flag"), 1);
  EXPECT_TRUE(after.getBool("number"));
  EXPECT_EQ(after.getInt("text"), 0);
  EXPECT_EQ(after.getString("number"), "");
  EXPECT_THAT(faults.lines(), ElementsAre());
}

TEST_F(SettingsTest, AFlushNeverWritesIntoTheOldFileAndSkipsWhatIsUnchanged) {
  const std::string old = R"({"level": 3})";
  folder.write("settings.json", old);
  folder.write("settings.json.new", "left behind by a kill, and longer than the settings");
  fs::create_hard_link(file, folder.path("old"));
  Settings settings(file);

  settings.setInt("level", 3);
  settings.flush();
  EXPECT_EQ(folder.read("settings.json"), old);

  settings.setInt("level", 4);
  settings.flush();
  EXPECT_EQ(folder.read("old"), old);
  EXPECT_EQ(Settings(file).getInt("level"), 4);
}

TEST_F(SettingsTest, EveryUnreadableFileIsKeptAside) {
  const std::string texts[] = {R"({"level": 3)",
                               "[3]",
                               R"({"level": 3, "a": 1.5})",
                               R"({"level": 2147483648})",
                               R"({"level": 18446744073709551615})",
                               "{\"level\": " + std::string(100'000, '[') + std::string(100'000, ']') + '}'};
  std::size_t count = 0;
  for (const std::string& text : texts) {
    folder.write("settings.json", text);
    Settings settings(file);
    EXPECT_EQ(settings.getInt("level"), 0);
    settings.setInt("level", 1);
    settings.flush();

    EXPECT_EQ(Settings(file).getInt("level"), 1);
    ASSERT_EQ(faults.lines().size(), ++count);
    EXPECT_THAT(faults.lines().back(), HasSubstr(file));
  }
  EXPECT_EQ(folder.read("settings.json.unreadable"), texts[0]);
  EXPECT_EQ(folder.read("settings.json.unreadable-2"), texts[1]);
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsLeftAlone) {
  fs::create_directory(file);
  Settings settings(file);
  settings.setInt("level", 1);
  settings.flush();
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_THAT(faults.lines(), ElementsAre(HasSubstr(file)));
}

TEST_F(SettingsTest, WithNowhereToWriteItSaysSoOnceAndSavesWhenItCan) {
  folder.write("blocked", "a file where the folder should be");
  file = folder.path("blocked/settings.json");
  Settings settings(file);
  for (const int level : {1, 2}) {
    settings.setInt("level", level);
    settings.flush();
    EXPECT_EQ(settings.getInt("level"), level);
  }
  EXPECT_THAT(faults.lines(), ElementsAre(HasSubstr(file)));

  fs::remove(folder.path("blocked"));
  settings.flush();
  EXPECT_EQ(Settings(file).getInt("level"), 2);
}

}  // namespace
}  // namespace engine
