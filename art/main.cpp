// quillby-art OUTDIR [SHEET...]: makes the assets of the named sheets, or of all of them.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "art/kit/Sheet.h"

namespace {

// Turns a failure into a message and `false`, so the other sheets are still made. It also keeps
// the exception inside the worker thread, where an escape would end the program.
bool tryToMake(const std::string& sheet, const std::string& folder) {
  try {
    art::makeSheet(sheet, folder);
    return true;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillby-art: %s: %s\n", sheet.c_str(), error.what());
    return false;
  }
}

bool makeAll(const std::vector<std::string>& sheets, const std::string& folder) {
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> allMade = true;
  const auto work = [&] {
    // The atomic step hands each index to one worker. With three sheets and two workers, they take
    // 0 and 1, whoever is done first takes 2, and both stop on reading 3 and 4.
    for (std::size_t i = next++; i < sheets.size(); i = next++) {
      if (!tryToMake(sheets[i], folder)) allMade = false;
    }
  };
  // `hardware_concurrency` may return 0 when the number is unknown, and without the `max` no
  // worker would start.
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  while (workers.size() < std::min(cores, sheets.size())) workers.emplace_back(work);
  // The workers use the locals of this function by reference, so they must finish before it
  // returns.
  for (std::thread& worker : workers) worker.join();
  return allMade;
}

}  // namespace

int main(int argc, char** argv) {
  // A leading dash, as in `--help`, prints the usage instead of naming a folder. The exit code is
  // 2 here, and 1 when a sheet fails.
  if (argc < 2 || argv[1][0] == '-') {
    std::fputs("usage: quillby-art OUTDIR [SHEET...]\nsheets:", stderr);
    for (const std::string& name : art::sheetNames()) std::fprintf(stderr, " %s", name.c_str());
    std::fputs("\n", stderr);
    return 2;
  }
  const std::vector<std::string> named(argv + 2, argv + argc);
  return makeAll(named.empty() ? art::sheetNames() : named, argv[1]) ? 0 : 1;
}
