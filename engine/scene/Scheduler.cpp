/*
 * Runs a node's actions and timed calls frame by frame. `beginFrame` has to come before the two
 * advance calls, since it erases stopped entries and sets the others running. Work started during
 * a frame is appended to a list, which leaves the references held by the loops valid.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Entry<Scheduler::Timer>* Scheduler::find(MethodId method) {
  for (auto& entry : timers_) {
    // Stopped entries are passed over, so a method can be unscheduled and scheduled afresh before
    // the next sweep.
    if (entry.stage != Stage::stopped && entry.work.method == method) return &entry;
  }
  return nullptr;
}

void Scheduler::schedule(Timer timer) {
  if (auto* scheduled = find(timer.method)) {
    scheduled->work.interval = timer.interval;
  } else {
    timers_.push_back({std::move(timer)});
  }
}

void Scheduler::unschedule(MethodId method) {
  if (auto* scheduled = find(method)) scheduled->stage = Stage::stopped;
}

void Scheduler::unscheduleAll() {
  for (auto& entry : timers_) entry.stage = Stage::stopped;
}

void Scheduler::run(ActionPtr action, Node& node) {
  action->start(node);
  actions_.push_back({std::move(action)});
}

void Scheduler::stopAllActions() {
  for (auto& entry : actions_) entry.stage = Stage::stopped;
}

bool Scheduler::hasActions() const {
  return std::ranges::any_of(actions_, [](const auto& entry) { return entry.stage != Stage::stopped; });
}

bool Scheduler::beginFrame() {
  const auto sweep = [](auto& entries) {
    entries.remove_if([](const auto& entry) { return entry.stage == Stage::stopped; });
    for (auto& entry : entries) entry.stage = Stage::running;
  };
  sweep(actions_);
  sweep(timers_);
  return !paused_ && !(actions_.empty() && timers_.empty());
}

void Scheduler::advanceActions(Node& node, Seconds elapsed) {
  for (auto& [action, stage] : actions_) {
    // Asked again before each entry, so that a pause made by one action holds back those after it.
    if (paused_) return;
    if (stage == Stage::running && action->advance(node, elapsed)) stage = Stage::stopped;
  }
}

void Scheduler::advanceTimers(Seconds elapsed) {
  for (auto& [timer, stage] : timers_) {
    if (paused_) return;
    if (stage != Stage::running) continue;
    timer.untilDue -= elapsed;
    if (timer.untilDue > clockTolerance) continue;

    // Lateness counts towards the next call: 0.02 late with an interval of 0.5 leaves 0.48. A
    // delay longer than the interval is cut to 0, so missed calls are not made up within one
    // frame.
    timer.untilDue = std::max(timer.untilDue + timer.interval, 0.0);
    // Stopped first, so that the call may schedule itself again.
    if (!timer.repeats) stage = Stage::stopped;
    timer.call(elapsed);
  }
}

}  // namespace engine
