/*
 * Plays the game from lines of text and answers on a stream. Each line is wrapped in a Words, from
 * which the Player takes a command name and then its arguments, and passes them to the one Driver
 * it keeps for the whole script. Events from the game go to the same stream as the answers, ahead
 * of the "ok" or "error" that closes the command. A malformed command throws a ScriptError, which
 * ends that line but not the script.
 */
#include "tools/Script.h"

#include <fmt/core.h>

#include <charconv>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Utf8.h"

namespace quillby {

// This text is written by hand, so a command added to the table in Player::obey has to be added
// here as well.
const char* const scriptCommands = R"(  level N                       route to level N
  wait SECONDS                  run frames of 1/60 s
  down|move|up X Y [FINGER]     one touch event
  tap X Y                       down, up
  drag X Y X Y ...              down, moves through each point, up
  type TEXT | back | scale TEXT text input, the back key, the host's rescale
  set KEY N | get KEY           write or print an integer setting
  state                         print the screen and its topmost overlay
  nodes                         print every sprite and label
  shot FILE                     save the frame as a PNG
)";

namespace {

using engine::Point;

// The only exception playScript catches. Anything else thrown during a command ends the script.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The words of one command, taken from the left.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Skips blanks first, so a line with only blanks left counts as ended. Don't call it just before
  // rest(), which would then drop the first letter of the text instead of the blank.
  bool atEnd() { return (stream_ >> std::ws).eof(); }

  std::string word(const char* what) {
    std::string text;
    if (!(stream_ >> text)) throw ScriptError(fmt::format("expected {}", what));
    return text;
  }

  template <class Number>
  Number number(const char* what, Number low, Number high) {
    const std::string text = word(what);
    const char* const end = text.data() + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole word must be a number, so "12x" is refused. The range test is negated as a whole
    // because from_chars reads "nan", and NaN fails both comparisons.
    if (error != std::errc{} || stop != end || !(value >= low && value <= high)) {
      throw ScriptError(fmt::format("expected {}, not \"{}\"", what, text));
    }
    return value;
  }

  int integer(const char* what) {
    return number(what, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  }

  // The braces matter: they guarantee that X is read before Y, which the arguments of an ordinary
  // call would not.
  Point point() { return {number("X", -1e6F, 1e6F), number("Y", -1e6F, 1e6F)}; }

  /// All that follows the blank after the last word taken.
  std::string rest() {
    std::string text;
    // Drops exactly one character, so "type  a" with two blanks yields " a". After a bare "type"
    // nothing is left and the text is empty.
    stream_.ignore();
    std::getline(stream_, text);
    return text;
  }

  /// Passes `value` through if it was the last thing on the line.
  template <class Value>
  Value last(Value value) {
    // Throws before the caller can act on the value: "level 5 6" reads 5, stops at the 6 and never
    // reaches the Driver.
    finish();
    return value;
  }

  void finish() {
    if (!atEnd()) throw ScriptError(fmt::format("unexpected \"{}\"", word("")));
  }

 private:
  std::istringstream stream_;
};

// Holds the game for the length of the script and keeps only a reference to the output, which must
// outlive it.
class Player {
 public:
  Player(const DriverDef& def, std::ostream& output) : game_(def), output_(output) {}

  void obey(Words& words) {
    using Command = void (Player::*)(Words&);
    // Commands share one signature, so each handler takes its own arguments from the words and
    // checks that none are left over.
    static const std::map<std::string, Command> commands{{"level", &Player::level},
                                                         {"wait", &Player::wait},
                                                         {"down", &Player::touch<&Driver::down>},
                                                         {"move", &Player::touch<&Driver::move>},
                                                         {"up", &Player::touch<&Driver::up>},
                                                         {"tap", &Player::tap},
                                                         {"drag", &Player::drag},
                                                         {"type", &Player::type},
                                                         {"back", &Player::back},
                                                         {"scale", &Player::scale},
                                                         {"set", &Player::set},
                                                         {"get", &Player::get},
                                                         {"state", &Player::state},
                                                         {"nodes", &Player::nodes},
                                                         {"shot", &Player::shot}};
    // A blank line does nothing and is still answered with "ok".
    if (words.atEnd()) return;
    const std::string name = words.word("a command");
    const auto command = commands.find(name);
    if (command == commands.end()) throw ScriptError(fmt::format("unknown command \"{}\"", name));
    (this->*command->second)(words);
  }

 private:
  void level(Words& words) { game_.level(words.last(words.integer("a level number"))); }
  void wait(Words& words) { game_.wait(words.last(words.number("seconds", 0.0, 1e6))); }
  void tap(Words& words) { game_.tap(words.last(words.point())); }
  void type(Words& words) { game_.type(words.rest()); }
  void scale(Words& words) { game_.scale(words.rest()); }

  // The Driver's method is a template argument, which lets three commands share this body and
  // still fit the table.
  template <void (Driver::*event)(Point, int)>
  void touch(Words& words) {
    const Point at = words.point();
    (game_.*event)(at, words.atEnd() ? 0 : words.last(words.integer("a finger number")));
  }

  void drag(Words& words) {
    // Two points are the least a drag takes. The path is read in full before the game sees it, so
    // "drag 0 0 10 10 5" fails for want of a Y and touches nothing.
    std::vector<Point> path{words.point(), words.point()};
    while (!words.atEnd()) path.push_back(words.point());
    game_.drag(path);
  }

  void back(Words& words) {
    words.finish();
    game_.back();
  }

  void set(Words& words) {
    const std::string key = words.word("a key");
    game_.set(key, words.last(words.integer("an integer")));
  }

  void get(Words& words) { output_ << fmt::format("value {}\n", game_.get(words.last(words.word("a key")))); }

  void state(Words& words) {
    words.finish();
    output_ << "state " << game_.state() << '\n';
  }

  void nodes(Words& words) {
    words.finish();
    for (const auto& [isLabel, visible, box, name] : game_.nodes()) {
      // The name comes last because it may contain blanks, and it is escaped so that a line break
      // in it cannot split the line.
      output_ << fmt::format("node {} {:d} {:.2f} {:.2f} {:.2f} {:.2f} {}\n", isLabel ? "label" : "sprite",
                             visible, box.centre().x, box.centre().y, box.width, box.height,
                             engine::escapedLine(name));
    }
  }

  void shot(Words& words) {
    // Takes the rest of the line, so that a file name may contain blanks.
    const std::string file = words.rest();
    if (!game_.shot(file)) throw ScriptError(fmt::format("cannot write \"{}\"", file));
  }

  Driver game_;
  std::ostream& output_;
};

}  // namespace

void playScript(DriverDef def, std::istream& commands, std::ostream& output) {
  // Set before the Player is built, so that events are heard from the launch on. It replaces any
  // handler the caller had put in `def`.
  def.onEvent = [&output](const GameEvent& event) {
    using Kind = GameEvent::Kind;
    static const std::map<Kind, const char*> words{
        {Kind::log, "log"}, {Kind::sound, "sound"}, {Kind::missing, "missing"}, {Kind::output, "stdout"}};
    // Kinds of event without a word in the table are not printed.
    if (!words.contains(event.kind)) return;
    // What the game prints comes escaped already. Either way each text stays on the line of its own word.
    output << words.at(event.kind) << ' '
           << (event.kind == Kind::output ? event.text : engine::escapedLine(event.text)) << '\n';
  };
  Player player(def, output);
  for (std::string line; std::getline(commands, line);) {
    try {
      Words words(line);
      player.obey(words);
      output << "ok\n";
    } catch (const ScriptError& error) {
      output << "error: " << error.what() << '\n';
    }
    // Flushed after each command, so that a program that waits for the answer through a pipe gets
    // it before sending the next line.
    output.flush();
  }
}

}  // namespace quillby
