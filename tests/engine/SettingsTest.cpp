/*
 * Checks how Settings loads, saves and reports trouble, using real files in a scratch folder. A
 * test typically writes a file, builds a Settings on it, changes values, calls flush, and then
 * reads the result through a second Settings or straight from disk. Values reach the disk only on
 * a flush, so the tests compare the state in memory, the file and the entries left beside it. The
 * fault recorder collects the logged lines, which shows both that trouble is named and that it is
 * not repeated.
 */
#include "engine/data/Settings.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/Scratch.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
 protected:
  support::ScratchFolder folder;
  support::FaultRecorder faults;
  // Must stay below `folder`, which its initialiser uses. A test may point it elsewhere before it
  // builds a Settings.
  std::string file = folder.path("settings.json");
};

TEST_F(SettingsTest, FlushedValuesComeBackFromAFolderThatDidNotExist) {
  file = folder.path("new/folder/settings.json");
  Settings before(file);
  before.setInt("number", -7);
  before.setBool("flag", true);
  before.setString("text", "é \"quoted\"\n");
  before.flush();
  // `before` is still alive when `after` loads, so this value could only get to the file through a
  // flush.
  before.setInt("unflushed", 1);

  const Settings after(file);
  EXPECT_EQ(after.getInt("number"), -7);
  EXPECT_TRUE(after.getBool("flag"));
  EXPECT_EQ(after.getString("text"), "é \"quoted\"\n");
  EXPECT_EQ(after.getInt("unflushed"), 0);
  // A flag reads as the number 1 and a number other than 0 reads as true, but text and numbers do
  // not convert: they give 0 and the empty string.
  EXPECT_EQ(after.getInt("flag"), 1);
  EXPECT_TRUE(after.getBool("number"));
  EXPECT_EQ(after.getInt("text"), 0);
  EXPECT_EQ(after.getString("number"), "");
  EXPECT_THAT(faults.lines(), ElementsAre());
}

TEST_F(SettingsTest, AFlushNeverWritesIntoTheOldFileAndSkipsWhatIsUnchanged) {
  const std::string old = R"({"level": 3})";
  folder.write("settings.json", old);
  // If a draft were written over this longer text without cutting it short, the old tail would
  // follow the new JSON and spoil it.
  folder.write("settings.json.new", "left behind by a kill, and longer than the settings");
  // Both names share one file on disk. Writing in place would change what "old" holds, while
  // putting a new file under the settings' name leaves it as it was.
  fs::create_hard_link(file, folder.path("old"));
  Settings settings(file);

  // The level is 3 already, so this flush has nothing to save.
  settings.setInt("level", 3);
  settings.flush();
  EXPECT_EQ(folder.read("settings.json"), old);

  settings.setInt("level", 4);
  settings.flush();
  EXPECT_EQ(folder.read("old"), old);
  EXPECT_EQ(Settings(file).getInt("level"), 4);
}

/// Copies of a process that write the settings file as fast as they can, until they are killed.
class Writers {
 public:
  // A child never returns from write(), or it would go on with this loop and then with the tests.
  // A failed fork adds no child, so callers must check count().
  Writers(const std::string& file, int count) {
    for (int copy = 0; copy < count; ++copy) {
      const pid_t child = fork();
      if (child == 0) write(file, copy);
      if (child > 0) children_.push_back(child);
    }
  }
  // Two owners would signal and wait for the same process numbers.
  Writers(const Writers&) = delete;
  ~Writers() { killAll(); }

  std::size_t count() const { return children_.size(); }

  // The list is emptied first, so the destructor can follow an explicit call without signalling
  // numbers that may belong to other processes by then. Waiting for each child makes sure that it
  // has stopped writing before this returns.
  void killAll() {
    for (const pid_t child : std::exchange(children_, {})) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
  }

 private:
  [[noreturn]] static void write(const std::string& file, int copy) {
    Settings settings(file);
    for (int round = 0;; ++round) {
      settings.setInt("copy", copy);
      // The changed length also gives every flush something to save, as an unchanged value would
      // let it skip the write.
      settings.setString("padding", std::string(round % 5000, 'x'));  // so that a write takes a while
      settings.flush();
    }
  }

  std::vector<pid_t> children_;
};

TEST_F(SettingsTest, CopiesThatWriteAtOnceAndDieAtAnyMomentLeaveAWholeFile) {
  // If an assertion below ends the test early, the destructor still stops the children.
  Writers writers(file, 2);
  ASSERT_EQ(writers.count(), 2);

  // Read the file as another start would, as often as it can for a while, as both copies write it. Damage, if
  // the copies could do it, shows within a tenth of a second.
  bool seen[2]{};
  int wholeReads = 0;
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
       std::chrono::steady_clock::now() < end;) {
    const std::string text = folder.read("settings.json");
    if (text.empty()) continue;  // not yet written
    const std::optional<Settings::Contents> contents = Settings::parse(text);
    ASSERT_TRUE(contents && contents->values.contains("copy") && contents->values.contains("padding"))
        << text.substr(0, 100);
    // The value is the writer's own number, 0 or 1, and so picks its entry.
    seen[std::get<int>(contents->values.at("copy"))] = true;
    ++wholeReads;
  }
  writers.killAll();
  // Without enough whole reads, the loop could pass having hardly tested anything.
  EXPECT_GT(wholeReads, 100);
  EXPECT_TRUE(seen[0] && seen[1]);
  EXPECT_TRUE(Settings::parse(folder.read("settings.json")));
  // At most the draft that each copy was writing when it was killed is left beside the file.
  EXPECT_LE(std::distance(fs::directory_iterator(folder.path()), {}), 3);
}

// Building a Settings is enough to clear old drafts. The fresh "9-3" draft stays, as a running
// copy might still be writing it, and so do names that are not drafts of this file.
TEST_F(SettingsTest, AStartClearsTheDraftsThatKillsLeftBehind) {
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const std::string name :
       {"settings.json.12-0.new", "settings.json.new", "settings.json.9-3.new", "settings.json.unreadable",
        "settings.json.mine.new", "other.json.1-2.new"}) {
    folder.write(name, "{");
    if (name != "settings.json.9-3.new") fs::last_write_time(folder.path(name), longAgo);
  }
  const Settings settings(file);
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.path())) left.insert(entry.path().filename());
  // The set is sorted, so the names are listed in alphabetical order here.
  EXPECT_THAT(left, ElementsAre("other.json.1-2.new", "settings.json.9-3.new", "settings.json.mine.new",
                                "settings.json.unreadable"));
}

TEST_F(SettingsTest, EveryUnreadableFileIsKeptAside) {
  // An object cut short, two values that are not objects, an empty file, and valid JSON nested
  // 100,000 deep, which could exhaust the stack of a recursive parser.
  const std::string texts[] = {R"({"level": 3)", "[3]", "\"level\"", "",
                               "{\"level\": " + std::string(100'000, '[') + std::string(100'000, ']') + '}'};
  std::size_t count = 0;
  for (const std::string& text : texts) {
    folder.write("settings.json", text);
    Settings settings(file);
    EXPECT_EQ(settings.getInt("level"), 0);
    settings.setInt("level", 1);
    settings.flush();

    EXPECT_EQ(Settings(file).getInt("level"), 1);
    // One new line for each text: neither the save nor the second load adds another.
    ASSERT_EQ(faults.lines().size(), ++count);
    EXPECT_THAT(faults.lines().back(), HasSubstr(file));
  }
  // The second file gets a number, so it does not replace the one kept before it.
  EXPECT_EQ(folder.read("settings.json.unreadable"), texts[0]);
  EXPECT_EQ(folder.read("settings.json.unreadable-2"), texts[1]);
}

TEST_F(SettingsTest, AValueThatCannotBeReadIsNamedAndTheOthersKeepTheirs) {
  // A fraction, a null, the numbers just outside the 32-bit range at either end, 2^64 - 1, a whole
  // number in exponent form, and two containers.
  const std::string values[] = {"3.5", "null", "2147483648",      "-2147483649", "18446744073709551615",
                                "1e3", "[15]", R"({"hints": 15})"};
  std::size_t count = 0;
  for (const std::string& value : values) {
    folder.write("settings.json",
                 R"({"AppFirstTime": true, "HintValue": )" + value + R"(, "LastClass": 40})");
    const Settings settings(file);
    EXPECT_EQ(settings.getInt("HintValue"), 0) << value;
    EXPECT_EQ(settings.getInt("LastClass"), 40) << value;
    EXPECT_TRUE(settings.getBool("AppFirstTime")) << value;
    ASSERT_EQ(faults.lines().size(), ++count) << value;
    EXPECT_THAT(faults.lines().back(), AllOf(HasSubstr("\"HintValue\""), HasSubstr(file)));
  }
  // The JSON as a whole could be read, so the file is not moved aside for one bad value.
  EXPECT_FALSE(fs::exists(file + ".unreadable"));
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsLeftAlone) {
  fs::create_directory(file);
  Settings settings(file);
  settings.setInt("level", 1);
  settings.flush();
  EXPECT_TRUE(fs::is_directory(file));
  // The start and the flush both meet the folder, yet one line is logged.
  EXPECT_THAT(faults.lines(), ElementsAre(HasSubstr(file)));
}

TEST_F(SettingsTest, ASaveThatFailsSaysSoOnceAndLeavesNoDraft) {
  Settings settings(file);
  fs::create_directory(file);  // in its way after the start
  // The level differs each time, so the second flush has something to save and fails again.
  for (const int level : {1, 2}) {
    settings.setInt("level", level);
    settings.flush();
  }
  EXPECT_THAT(faults.lines(), ElementsAre(HasSubstr(file)));
  // The one entry is the folder that stands in the way. A leftover draft would be a second.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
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
  // Nothing was set since the last failure, so this saves only if a failed flush keeps its changes
  // pending.
  settings.flush();
  EXPECT_EQ(Settings(file).getInt("level"), 2);
}

}  // namespace
}  // namespace engine
