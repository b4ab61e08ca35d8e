// Quillby in a desktop window.
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string_view>

#include "Classes/shell/Quillby.h"
#include "desktop/GameLoop.h"
#include "desktop/Memory.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"

namespace {

// Differs from `EXIT_FAILURE`, so that a script can tell a wrong argument from a game that could
// not run.
constexpr int exitBadUsage = 2;

// The game squeezes its width so that circles are round at 16:10.
constexpr int windowWidth = 1280;
constexpr int windowHeight = 800;

constexpr const char* usage = R"(Usage: quillby [--verbose]

A hundred brain teasers for young children. Play with the mouse or a touch
screen; Escape goes back to the title.

  --verbose   print the game's log
  --help      print this and leave

Progress is kept in ~/.local/share/quillby/settings.json (or, if XDG_DATA_HOME
is set, under that folder).
)";

/// Takes over a path that SDL has allocated. Empty if there is none.
std::string takePath(char* path) {
  // The returned string is a copy, made before `owned` frees SDL's memory.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
  return owned ? owned.get() : "";
}

// SDL creates the folder if need be and ends its path with a separator, so the file name can
// follow directly.
std::string findSettingsFile() {
  const std::string folder = takePath(SDL_GetPrefPath(nullptr, "quillby"));
  if (!folder.empty()) return folder + "settings.json";
  engine::reportFault("No folder to keep progress in (%s). Carrying on without saving.", SDL_GetError());
  return {};
}

bool play() {
  // If SDL cannot tell the program's folder, this is plain "assets", looked up in the current
  // directory.
  const std::string assetsFolder = takePath(SDL_GetBasePath()) + "assets";
  // With an error code the check does not throw; a folder that cannot be examined counts as
  // missing.
  if (std::error_code ignored; !std::filesystem::is_directory(assetsFolder, ignored)) {
    engine::reportFault("Cannot find %s. Run scripts/play to build it, and keep it beside the program.",
                        assetsFolder.c_str());
    return false;
  }

  // Declared before the engine, so that it is destroyed after it: the engine calls back into
  // `window`, and the window's destructor shuts SDL down. This only connects to the display; the
  // window itself opens when the engine calls `openWindow`.
  desktop::Window window({.title = "Quillby",
                          .iconFile = assetsFolder + "/icon.png",
                          .width = windowWidth,
                          .height = windowHeight});
  if (!window.hasDisplay()) return false;

  engine::Engine engine({.assetsFolder = assetsFolder,
                         .settingsFile = findSettingsFile(),
                         .onEffect = [](const std::string& name) { engine::log("Sound %s", name.c_str()); },
                         .openWindow = [&] { return window.open(); }});
  quillby::startRenderer(engine, windowWidth, windowHeight);
  return desktop::runGameLoop(engine, window);
}

}  // namespace

int main(int argc, char** argv) {
  // Arguments take effect in order, and the first that asks for help or is unknown ends the
  // program before anything is opened.
  for (const std::string_view argument : std::span(argv, argc).subspan(1)) {
    if (argument == "--help" || argument == "-h") {
      std::fputs(usage, stdout);
      return EXIT_SUCCESS;
    }
    if (argument != "--verbose") {
      fmt::print(stderr, "Unknown argument {}. Try --help.\n", argument);
      return exitBadUsage;
    }
    engine::setLogSink(engine::writeToStandardOutput);
  }
  // Comes before `play`, so that the limits hold before pictures are loaded and threads started.
  desktop::returnLargeBlocksToTheSystem();
  return play() ? EXIT_SUCCESS : EXIT_FAILURE;
}
