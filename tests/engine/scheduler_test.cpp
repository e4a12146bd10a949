// The delayed-call queue: calls run in the first frame whose time has reached them, in due-time
// order with ties in scheduling order; a call scheduled while calls run waits for a later frame;
// a discarded scene's calls go and the others keep their order.
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/probe.h"

namespace {

struct Call {
  double due;
  int method;
};

// Runs the frames at `frameTimes` and gives the methods run in each, as "a b | c".
std::string runFrames(engine::Scheduler& scheduler, const std::vector<double>& frameTimes) {
  std::string ran;
  for (std::size_t frame = 0; frame < frameTimes.size(); ++frame) {
    if (frame > 0) ran += " |";
    scheduler.runDue(frameTimes[frame], [&](const engine::PendingCall& call) {
      ran += " " + std::to_string(call.method);
    });
  }
  return ran;
}

TEST(Scheduler, RunsCallsInTheFirstFrameThatReachesThemInDueOrderTiesAsScheduled) {
  const struct {
    const char* what;
    std::vector<Call> calls;
    std::vector<double> frames;
    std::string ran;
  } cases[] = {
      {"due order, not scheduling order", {{0.3, 1}, {0.1, 2}, {0.2, 3}}, {1.0}, " 2 3 1"},
      {"ties keep the order they were scheduled in",
       {{0.5, 4}, {0.5, 2}, {0.5, 9}},
       {0.5},
       " 4 2 9"},
      {"nothing before its time", {{0.5, 1}}, {0.2, 0.4, 0.6}, " | | 1"},
      {"a call due between frames runs in the next",
       {{0.25, 1}, {0.35, 2}},
       {0.2, 0.3, 0.4},
       " | 1 | 2"},
      {"frame times that add up to the due time by rounding still reach it",
       {{2.5, 7}},
       {150 * (1.0 / 60)},
       " 7"},
      {"each call runs once", {{0.1, 1}}, {0.2, 0.3}, " 1 |"},
  };
  engine_test::Probe target;
  for (const auto& c : cases) {
    engine::Scheduler scheduler;
    for (const Call& call : c.calls) scheduler.schedule(call.due, target, call.method);
    EXPECT_EQ(runFrames(scheduler, c.frames), c.ran) << c.what;
    EXPECT_EQ(scheduler.pending(), 0u) << c.what;
  }
}

// A chain that schedules its next link with no delay runs one link a frame, never away.
TEST(Scheduler, ACallScheduledWhileCallsRunWaitsForALaterFrame) {
  engine_test::Probe target;
  engine::Scheduler scheduler;
  scheduler.schedule(0, target, 1);
  std::vector<int> ran;
  for (double now : {0.0, 0.0, 0.0}) {
    scheduler.runDue(now, [&](const engine::PendingCall& call) {
      ran.push_back(call.method);
      scheduler.schedule(now, target, call.method + 1);
    });
  }
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(scheduler.pending(), 1u);
}

TEST(Scheduler, DiscardingAScenesCallsKeepsTheOthersInOrder) {
  engine_test::Probe going, staying;
  engine::Scheduler scheduler;
  scheduler.schedule(0.3, staying, 3);
  scheduler.schedule(0.1, going, 1);
  scheduler.schedule(0.2, staying, 2);
  scheduler.schedule(0.2, going, 4);
  scheduler.schedule(0.1, staying, 5);
  scheduler.discardIf([&](const platform::Component* target) { return target == &going; });
  EXPECT_EQ(scheduler.pending(), 3u);
  EXPECT_EQ(runFrames(scheduler, {1.0}), " 5 2 3");
}

}  // namespace
