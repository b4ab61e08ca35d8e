// quillby-benchmark: start-up, level changes, memory and the work in a frame, in a real window.
// scripts/benchmark runs it on a display of its own. The figures are in the counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Classes/frame/LevelFrame.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/Router.h"
#include "desktop/Memory.h"
#include "desktop/Window.h"
#include "engine/device/Fonts.h"
#include "tools/Driver.h"

namespace quillby {
namespace {

using Samples = std::vector<double>;

constexpr engine::Point hintButton{166, 705};

double percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

class Stopwatch {
 public:
  double milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

/// The most memory that a process has had resident.
double peakMebibytes(const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

struct Launch {
  double milliseconds = 0;
  double peakMebibytes = 0;
};

/// Runs one of the built programs up to its first picture.
Launch launch(const std::string& program) {
  setenv("PROGRAM", (std::filesystem::path(builtAssetsFolder()).parent_path() / program).c_str(), 1);
  const Stopwatch watch;
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen("echo $$; exec \"$PROGRAM\" --verbose", "r"),
                                                     pclose);
  int process = 0;
  for (std::array<char, 256> line{};
       output && std::fgets(line.data(), line.size(), output.get()) != nullptr;) {
    if (process == 0) process = std::stoi(line.data());
    if (!std::string_view(line.data()).starts_with("First picture")) continue;
    const Launch result{watch.milliseconds(), peakMebibytes(std::to_string(process))};
    kill(process, SIGKILL);
    return result;
  }
  throw std::runtime_error(program + " showed no picture");
}

/// The game in a window, saving its progress as it does for a player.
struct WindowedGame {
  WindowedGame() { desktop::returnLargeBlocksToTheSystem(); }

  void show() {
    driver.engine().draw();
    driver.engine().present();
  }

  /// Lets off the fireworks. On a fifth level the complete screen follows them.
  void win(int level) {
    driver.level(level);
    show();
    dynamic_cast<LevelFrame&>(driver.screen()).CompletionParticle();
  }

  desktop::Window window{
      {.title = "Quillby", .iconFile = builtAssetsFolder() + "/icon.png", .width = 1280, .height = 800}};
  Driver driver{{.settingsFile = builtAssetsFolder() + "/../benchmark-settings.json",
                 .random = engine::Random::seeded(1),
                 .openWindow = [this] { return window.open(); }}};
};

void FirstPicture(benchmark::State& state) {
  Samples bare;
  Samples game;
  while (state.KeepRunning()) {
    bare.push_back(launch("quillby-bare-window").milliseconds);
    game.push_back(launch("quillby").milliseconds);
  }
  state.counters["bare_ms"] = percentile(bare, 0.5);
  state.counters["game_ms"] = percentile(game, 0.5);
  state.counters["ratio"] = percentile(game, 0.5) / percentile(bare, 0.5);
}
BENCHMARK(FirstPicture)->Iterations(15)->Unit(benchmark::kMillisecond);

/// Laps of the title, every level with its hint, and the complete screens.
void Laps(benchmark::State& state) {
  WindowedGame game;
  Samples loaded;
  Samples shown;
  Samples peaks;
  while (state.KeepRunning()) {
    game.driver.set(setting::hintsLeft, levelCount);
    game.show();
    for (int level = 1; level <= levelCount; ++level) {
      const Stopwatch watch;
      game.driver.level(level);
      game.driver.engine().draw();
      loaded.push_back(watch.milliseconds());
      game.driver.engine().present();
      shown.push_back(watch.milliseconds());

      game.driver.tap(hintButton);
      game.show();
      if (level % 5 == 0) {
        game.win(level);
        game.driver.wait(2.5);
        game.show();
      }
    }
    game.driver.back();
    peaks.push_back(peakMebibytes());
  }
  state.counters["change_p50_ms"] = percentile(loaded, 0.5);
  state.counters["change_p95_ms"] = percentile(loaded, 0.95);
  state.counters["change_and_raster_p95_ms"] = percentile(shown, 0.95);
  state.counters["peak_over_bare_MiB"] = peaks[2] - launch("quillby-bare-window").peakMebibytes;
  state.counters["third_lap_growth_MiB"] = peaks[2] - peaks[1];
}
BENCHMARK(Laps)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Updating and issuing the drawing. The renderer only queues it; rasterising happens on presenting.
void FrameWork(benchmark::State& state) {
  WindowedGame game;
  Samples all;
  Samples fireworks;
  int rasterised = 0;
  const auto measure = [&](int frames, Samples& samples) {
    game.show();  // The first frame of a screen loads it, which counts as changing level.
    const int before = engine::fonts().rasterisedCount();
    for (; frames > 0; --frames) {
      const Stopwatch watch;
      game.driver.frame();
      game.driver.engine().draw();
      samples.push_back(watch.milliseconds());
      game.driver.engine().present();
    }
    rasterised += engine::fonts().rasterisedCount() - before;
  };

  while (state.KeepRunning()) {
    measure(300, all);
    for (int level = 1; level <= levelCount; ++level) {
      game.driver.level(level);
      measure(20, all);
    }
    for (int level = 10; level <= levelCount; level += 20) {
      game.win(level);
      measure(115, fireworks);
      game.driver.wait(0.5);
      measure(30, all);
    }
  }
  all.insert(all.end(), fireworks.begin(), fireworks.end());
  state.counters["p50_ms"] = percentile(all, 0.5);
  state.counters["p99_ms"] = percentile(all, 0.99);
  state.counters["fireworks_p99_ms"] = percentile(fireworks, 0.99);
  state.counters["texts_rasterised_again"] = rasterised;
}
BENCHMARK(FrameWork)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillby
