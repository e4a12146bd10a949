// Delayed calls: a named method of a component, run once on the main loop in the first frame whose
// time has reached its due time. Calls due in one frame run in due-time order, ties in the order
// they were scheduled; a call scheduled while calls run waits for a later frame, so a chain can
// never run away inside one frame. Nothing cancels a call; a scene's calls go with the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"

namespace engine {

struct PendingCall {
  double due = 0;
  std::uint64_t order = 0;
  platform::Component* target = nullptr;
  int method = -1;
};

class Scheduler {
 public:
  Scheduler();
  void schedule(double due, platform::Component& target, int method);

  // Runs `run(call)` for every call due at `now`, in order. Calls scheduled from inside `run`
  // are kept for later frames.
  template <class Run>
  void runDue(double now, Run&& run) {
    collectDue(now);
    for (const PendingCall& call : due_) run(call);
    due_.clear();
  }

  // Drops the calls of components for which `goes(target)` is true (a discarded scene's).
  template <class Goes>
  void discardIf(Goes&& goes) {
    std::erase_if(heap_, [&](const PendingCall& c) { return goes(c.target); });
    rebuild();
  }

  std::size_t pending() const { return heap_.size(); }
  const std::vector<PendingCall>& calls() const { return heap_; }
  // Puts back the queue as calls() and nextOrder() gave it out.
  void restore(const std::vector<PendingCall>& calls, std::uint64_t nextOrder) {
    heap_ = calls;
    nextOrder_ = nextOrder;
  }
  std::uint64_t nextOrder() const { return nextOrder_; }

 private:
  void collectDue(double now);
  void rebuild();

  std::vector<PendingCall> heap_;
  std::vector<PendingCall> due_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
