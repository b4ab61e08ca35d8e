#include "engine/data/Settings.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

bool fitsInt(const Json& json) {
  if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
  return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

std::optional<Settings::Value> toValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (fitsInt(json)) return json.get<int>();
  return std::nullopt;
}

std::string toText(const Settings::Values& values) {
  Json json = Json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::error_code lastError() { return {errno, std::generic_category()}; }

constexpr std::string_view draftEnding = ".new";

/// A new file beside `file`, which no other write of this or another process uses.
std::pair<int, std::string> createDraft(const fs::path& file) {
  static std::atomic<unsigned> drafts;
  std::string name;
  int descriptor = -1;
  // Only a draft that a kill left behind, under a process number that came round again, can hold a name.
  for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
    name = fmt::format("{}.{}-{}{}", file.string(), getpid(), drafts++, draftEnding);
    descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  return {descriptor, name};
}

std::error_code writeAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? lastError() : std::make_error_code(std::errc::io_error);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Each write has a draft of its own in the same folder, which then takes the file's place in one step. So
// whatever copies of the game write at once, and whenever they die, the file holds one whole text. Waiting
// for the disk as well would stall a frame.
std::error_code replaceFile(const fs::path& file, const std::string& text) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return error;

  const auto [descriptor, draft] = createDraft(file);
  if (descriptor < 0) return lastError();
  error = writeAll(descriptor, text);
  if (close(descriptor) != 0 && !error) error = lastError();
  if (!error) fs::rename(draft, file, error);
  if (error) unlink(draft.c_str());
  return error;
}

/// Removes the drafts that kills left beside `file`. A write takes far less than a minute, so an older draft
/// is no copy's work in progress; and if it were, that copy's save would only fail, and be made again.
void removeStaleDrafts(const fs::path& file) {
  constexpr auto stale = std::chrono::minutes(1);
  const std::string stem = file.filename().string();
  std::error_code error;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() < stem.size() + draftEnding.size() || !name.starts_with(stem) ||
        !name.ends_with(draftEnding)) {
      continue;
    }
    // FILE.PROCESS-COUNT.new, or FILE.new from before drafts had numbers.
    const std::string_view middle(name.data() + stem.size(), name.size() - stem.size() - draftEnding.size());
    if (!middle.empty() && (middle[0] != '.' || middle.find_first_not_of("0123456789-", 1) != middle.npos)) {
      continue;
    }
    std::error_code ignored;
    const auto written = fs::last_write_time(entry->path(), ignored);
    if (!ignored && fs::file_time_type::clock::now() - written > stale) fs::remove(entry->path(), ignored);
  }
}

std::string unusedName(const std::string& stem) {
  std::error_code ignored;
  std::string name = stem;
  for (int number = 2; fs::exists(name, ignored); ++number) name = stem + '-' + std::to_string(number);
  return name;
}

}  // namespace

Settings::Settings(std::string file) : file_(std::move(file)) {
  if (file_.empty()) return;
  removeStaleDrafts(file_);
  load();
}

std::optional<Settings::Contents> Settings::parse(std::string_view text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Contents contents;
  for (const auto& item : json.items()) {
    if (std::optional<Value> value = toValue(item.value())) {
      contents.values.emplace(item.key(), std::move(*value));
    } else {
      contents.unreadable.push_back(item.key());
    }
  }
  return contents;
}

template <typename T>
const T* Settings::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Settings::getInt(std::string_view key) const {
  if (const int* number = find<int>(key)) return *number;
  const bool* flag = find<bool>(key);
  return flag && *flag ? 1 : 0;
}

bool Settings::getBool(std::string_view key) const { return getInt(key) != 0; }

std::string Settings::getString(std::string_view key) const {
  const auto* text = find<std::string>(key);
  return text ? *text : std::string();
}

void Settings::setInt(std::string_view key, int value) { set(key, value); }

void Settings::setBool(std::string_view key, bool value) { set(key, value); }

void Settings::setString(std::string_view key, std::string value) { set(key, std::move(value)); }

void Settings::set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  unsaved_ = true;
}

void Settings::flush() {
  if (!unsaved_ || file_.empty()) return;
  const std::error_code error = replaceFile(file_, toText(values_));
  if (error && !lastFlushFailed_) {
    reportFault("Cannot save %s: %s. Carrying on without saving.", file_.c_str(), error.message().c_str());
  }
  unsaved_ = lastFlushFailed_ = static_cast<bool>(error);
}

void Settings::load() {
  std::error_code ignored;
  const fs::file_status status = fs::status(file_, ignored);
  if (!fs::exists(status)) return;
  if (!fs::is_regular_file(status)) {
    // A folder or a device that was named by mistake is not ours to move or replace.
    reportFault("Cannot read %s: it is not a file. Carrying on without saving.", file_.c_str());
    file_.clear();
    return;
  }

  const std::ifstream stream(file_, std::ios::binary);
  if (!stream) return setAside(std::strerror(errno));
  std::ostringstream text;
  text << stream.rdbuf();
  std::optional<Contents> contents = parse(text.view());
  if (!contents) return setAside("it is not a settings file");
  values_ = std::move(contents->values);
  // One damaged value costs only itself.
  for (const std::string& key : contents->unreadable) {
    reportFault("Cannot read \"%s\" in %s: it is not an integer, a boolean or a text. It reads as unset.",
                key.c_str(), file_.c_str());
  }
}

void Settings::setAside(const char* cause) {
  const std::string aside = unusedName(file_ + ".unreadable");
  std::error_code error;
  fs::rename(file_, aside, error);
  if (error) {
    reportFault("Cannot read %s: %s. Starting afresh, without saving.", file_.c_str(), cause);
    file_.clear();
  } else {
    reportFault("Cannot read %s: %s. Starting afresh; it is kept as %s.", file_.c_str(), cause,
                aside.c_str());
  }
}

}  // namespace engine
