// quillby-hammer: a long run of random play. Best built with the sanitize preset.

#include <fmt/core.h>

#include <charconv>
#include <cstring>

#include "tools/Hammer.h"

namespace {

// Accepts the text only if the number uses up all of it: "12x" stops early and an empty text is an
// error. A minus sign is refused for the unsigned seed.
template <class Number>
bool parse(const char* text, Number& number) {
  const char* const end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, number);
  return error == std::errc{} && stop == end;
}

}  // namespace

int main(int argc, char** argv) {
  quillby::HammerDef def;
  if (argc != 3 || !parse(argv[1], def.events) || !parse(argv[2], def.seed)) {
    fmt::print(stderr, "Usage: quillby-hammer EVENTS SEED\n");
    return 2;
  }
  const quillby::HammerReport report = quillby::hammer(def);
  fmt::print("{} events in {} levels: {} won, {} lost. {}\n", report.events, report.levelsSeen, report.wins,
             report.losses, report.fault.value_or("No fault."));
  // The exit status tells a fault (1) from wrong arguments (2).
  return report.fault ? 1 : 0;
}
