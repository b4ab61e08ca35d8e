/*
 * Keeps one list of drawing functions, keyed by the stem of their source file, and runs them on
 * request. Each Registration adds an entry as it is constructed; makeSheet later finds the
 * function by name and hands it a Sheet bound to a folder. Pictures, series and hints all pass
 * through `picture`, which rejects an empty drawing, and then through `file`.
 */
#include "art/kit/Sheet.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "art/kit/Canvas.h"
#include "art/kit/Files.h"
#include "art/kit/Hint.h"
#include "art/kit/Png.h"

namespace art {
namespace {

auto& registry() {
  // A local static is built on first use. Registrations are globals of other sources, constructed
  // in no fixed order between files, so a plain global here might not exist yet when they need it.
  static std::map<std::string, void (*)(Sheet&)> sheets;
  return sheets;
}

std::string hintName(const std::string& number) { return "HelpScreen_" + number + ".png"; }

}  // namespace

Sheet::Sheet(std::string folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

void Sheet::picture(std::string_view name, const Drawing& drawing) const {
  if (drawing.empty()) throw std::runtime_error(std::string(name) + " has nothing in it");
  file(name, encodePng(Canvas(drawing, pixelsPerUnit)));
}

void Sheet::pictures(std::string_view pattern, const std::vector<Drawing>& drawings, int first) const {
  const std::size_t place = pattern.find("%d");
  if (place == std::string_view::npos) throw std::runtime_error(std::string(pattern) + " has no %d");
  // With `first` at 1, "Block-%d" gives Block-1, then Block-2. Each round edits a fresh copy, so
  // `place` stays right.
  for (int number = first; const Drawing& drawing : drawings) {
    picture(std::string(pattern).replace(place, 2, std::to_string(number++)), drawing);
  }
}

void Sheet::hint(int level, const Drawing& answer, std::string_view reason) const {
  picture(hintName(std::to_string(level)), hintPage(answer, reason));
}

void Sheet::hint(int level, int stage, const Drawing& answer, std::string_view reason) const {
  picture(hintName(std::to_string(level) + '_' + std::to_string(stage)), hintPage(answer, reason));
}

void Sheet::file(std::string_view name, std::string_view bytes) const {
  writeFile(folder_ + '/' + std::string(name), bytes);
}

Registration::Registration(void (*draw)(Sheet&), const char* source) {
  // "art/levels/Level11.cpp" is entered as "Level11". A stem already in the list keeps its first
  // function.
  registry().emplace(std::filesystem::path(source).stem(), draw);
}

std::vector<std::string> sheetNames() {
  std::vector<std::string> names;
  for (const auto& [name, draw] : registry()) names.push_back(name);
  return names;
}

void makeSheet(const std::string& name, const std::string& folder) {
  const auto found = registry().find(name);
  if (found == registry().end()) throw std::runtime_error("no sheet of this name has a Registration");
  Sheet sheet(folder);
  found->second(sheet);
}

}  // namespace art
