#pragma once

#include <chrono>
#include <thread>

namespace support {

/// Polls until another thread or process makes `condition` true. Gives up only when that has clearly failed.
template <typename Condition>
bool eventually(const Condition& condition) {
  using namespace std::chrono_literals;
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

}  // namespace support
