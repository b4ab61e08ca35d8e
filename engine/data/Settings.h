#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Named values that outlive the process, kept in a JSON file that a person can read.
class Settings {
 public:
  using Value = std::variant<int, bool, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Loads `file`, setting it aside if it is not a JSON object. A value that is not of the three kinds is
  /// reported and dropped, and the others keep theirs. With an empty name the values live in memory only.
  explicit Settings(std::string file);

  /// What a settings file's text holds.
  struct Contents {
    Values values;
    std::vector<std::string> unreadable;  ///< The keys whose values are no integer, boolean or text.
  };

  /// Nothing unless the text is a JSON object.
  static std::optional<Contents> parse(std::string_view text);

  /// Whether the key holds a value, of whatever kind.
  bool has(std::string_view key) const { return values_.contains(key); }

  /// A key that was never written reads as 0, false or empty. Integers and booleans read as each other.
  int getInt(std::string_view key) const;
  bool getBool(std::string_view key) const;
  std::string getString(std::string_view key) const;

  /// A write takes effect at once, and reaches the file with the next flush.
  void setInt(std::string_view key, int value);
  void setBool(std::string_view key, bool value);
  void setString(std::string_view key, std::string value);

  /// Saves what has changed. A kill at any moment leaves the file with all the old values or all the new.
  void flush();

 private:
  void load();
  void setAside(const char* cause);
  void set(std::string_view key, Value value);

  template <typename T>
  const T* find(std::string_view key) const;

  std::string file_;
  Values values_;
  bool unsaved_ = false;
  bool lastFlushFailed_ = false;
};

}  // namespace engine
