// quillby-script: plays the game from commands on standard input, without a window.

#include <charconv>
#include <filesystem>
#include <iostream>
#include <span>

#include "tools/Script.h"

namespace {

// The caller picks the stream: standard output when help was asked for, standard error when the
// arguments were wrong.
void printUsage(std::ostream& output) {
  output << "Usage: quillby-script [--settings FILE] [--seed N]\n"
            "Plays Quillby without a window, from one command a line on standard input:\n"
         << quillby::scriptCommands;
}

bool applyOption(std::string_view option, std::string_view value, quillby::DriverDef& def) {
  if (option == "--settings") {
    def.settingsFile = value;
    return true;
  }
  // The random source is set before the text is judged, which does no harm because main quits on
  // false. An unknown option also ends up here and is refused by the name test below.
  std::uint32_t seed = 0;
  const auto [stop, error] = std::from_chars(value.begin(), value.end(), seed);
  def.random = engine::Random::seeded(seed);
  return option == "--seed" && error == std::errc{} && stop == value.end();
}

}  // namespace

int main(int argc, char** argv) {
  quillby::DriverDef def;
  // Options come in pairs after the program's name. The size test in the loop keeps the step of
  // two within the span, and "--help" is tested before it because it has no value.
  for (auto rest = std::span(argv, argc).subspan(1); !rest.empty(); rest = rest.subspan(2)) {
    if (rest[0] == std::string_view("--help")) {
      printUsage(std::cout);
      return 0;
    }
    if (rest.size() < 2 || !applyOption(rest[0], rest[1], def)) {
      printUsage(std::cerr);
      return 2;
    }
  }
  // With an error code the test does not throw, and a folder that cannot be examined counts as
  // missing.
  if (std::error_code error; !std::filesystem::is_directory(def.assetsFolder, error)) {
    std::cerr << "The assets folder " << def.assetsFolder << " is missing: build the target \"assets\".\n";
    return 1;
  }
  quillby::playScript(def, std::cin, std::cout);
}
