#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <list>

#include "engine/scene/Action.h"

namespace engine {

/// Tells one member function from another, whatever its class and signature.
class MethodId {
 public:
  template <class Class, class Signature>
  explicit MethodId(Signature Class::*method) {
    static_assert(sizeof method == sizeof bytes_);
    std::memcpy(bytes_.data(), &method, sizeof method);
  }

  friend bool operator==(const MethodId&, const MethodId&) = default;

 private:
  std::array<std::byte, 2 * sizeof(void*)> bytes_{};
};

/// One node's actions and scheduled calls. Any of them may start or stop others, or itself, while it runs.
class Scheduler {
 public:
  struct Timer {
    MethodId method;
    std::function<void(Seconds)> call;
    Seconds untilDue = 0;
    Seconds interval = 0;
    bool repeats = false;
  };

  /// A method that is already scheduled only takes the new interval, and stays due when it was.
  void schedule(Timer timer);
  void unschedule(MethodId method);
  void unscheduleAll();

  void run(ActionPtr action, Node& node);
  void stopAllActions();
  bool hasActions() const;

  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

  /// Opens a frame: what is started from here on waits for the next one. False if there is nothing to do.
  bool beginFrame();
  void advanceActions(Node& node, Seconds elapsed);
  void advanceTimers(Seconds elapsed);

 private:
  /// What is stopped may be running right now, so it is only marked, and swept before the next frame.
  enum class Stage { waiting, running, stopped };

  template <class Work>
  struct Entry {
    Work work;
    Stage stage = Stage::waiting;
  };

  Entry<Timer>* find(MethodId method);

  std::list<Entry<ActionPtr>> actions_;
  std::list<Entry<Timer>> timers_;
  bool paused_ = false;
};

}  // namespace engine
