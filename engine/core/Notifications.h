#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Posted when the drawing surface was made anew and everything on it had to be loaded again.
inline constexpr const char* comeToForegroundEvent = "event_come_to_foreground";

/// Named events for whoever cares to listen.
class Notifications {
 public:
  /// Calls `observer` whenever `name` is posted, for as long as the engine lives.
  void observe(std::string name, std::function<void()> observer) {
    observers_.emplace_back(std::move(name), std::move(observer));
  }

  void post(const std::string& name) const {
    // A copy, since an observer may add another.
    for (const auto& [wanted, observer] : std::vector(observers_)) {
      if (wanted == name) observer();
    }
  }

 private:
  std::vector<std::pair<std::string, std::function<void()>>> observers_;
};

}  // namespace engine
