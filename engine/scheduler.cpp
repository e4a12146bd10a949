// The delayed-call queue: a binary heap ordered by (due time, scheduling order).
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times add up in floating point; a call due at 2.5 s must not miss the frame at
// 150 × (1/60) s by a rounding error.
constexpr double kTimeSlack = 1e-9;

bool later(const PendingCall& a, const PendingCall& b) {
  return a.due != b.due ? a.due > b.due : a.order > b.order;
}
}  // namespace

Scheduler::Scheduler() {
  heap_.reserve(256);
  due_.reserve(64);
}

void Scheduler::schedule(double due, platform::Component& target, int method) {
  heap_.push_back({due, nextOrder_++, &target, method});
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void Scheduler::collectDue(double now) {
  while (!heap_.empty() && heap_.front().due <= now + kTimeSlack) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    due_.push_back(heap_.back());
    heap_.pop_back();
  }
}

void Scheduler::rebuild() { std::make_heap(heap_.begin(), heap_.end(), later); }

}  // namespace engine
