// One frame of a busy scene: 300 objects whose managers make 120 show/hide calls, 13 picture
// changes and 100 store writes per frame, as the game's managers do; of the game scene; and of
// board scenes that grow off screen. Besides the time it reports
// the heap allocations of a steady frame, which should be none: the allocator's cost and its
// occasional slow path would land inside the frame budget of a phone.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/alloc_count.h"
#include "bench/fixture.h"
#include "game/module.h"

namespace bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Enough frames for every start step to have run and every buffer to have reached its size.
constexpr int kWarmUpFrames = 120;

// Warms the loaded scene up, then times steady frames and counts their heap allocations.
void timeSteadyFrames(benchmark::State& state, engine::Engine& engine) {
  for (int i = 0; i < kWarmUpFrames; ++i) engine.frame(kFrameSeconds);
  if (auto faults = engine.takeFaults(); !faults.empty()) {
    state.SkipWithError(faults.front().c_str());
    return;
  }
  AllocationWatch steady;
  for (auto _ : state) {
    engine.frame(kFrameSeconds);
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(steady.count()), benchmark::Counter::kAvgIterations);
  state.counters["draws"] = static_cast<double>(engine.displayList().size());
}

void BM_Frame(benchmark::State& state) {
  BenchContent content;
  BenchEngine bench(content.dir(), busyClasses());
  engine::Engine& engine = bench.engine();
  if (auto faults = engine.loadSceneNow(kBusyScene); !faults.empty()) {
    state.SkipWithError(faults.front().c_str());
    return;
  }
  if (auto problem = checkBusyWorkload(engine); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  timeSteadyFrames(state, engine);
}
BENCHMARK(BM_Frame);

// One frame of the real game scene on the first view: the four managers' per-frame steps (the
// item bar and world pictures drawn from state, every progress key written), the lantern's
// delayed calls and the display list.
void BM_GameSceneFrame(benchmark::State& state) {
  static const engine::ClassCatalog classes(game::module().classes);
  BenchEngine bench(std::filesystem::path(ESCAPE_SOURCE_DIR) / "content", classes);
  engine::Engine& engine = bench.engine();
  if (auto faults = engine.loadSceneNow("GameScene"); !faults.empty()) {
    state.SkipWithError(faults.front().c_str());
    return;
  }
  timeSteadyFrames(state, engine);
}
BENCHMARK(BM_GameSceneFrame);

// One frame and one tap's hit test of a board scene of `objects` objects, of which the
// kBoardShown under the window are drawn: the cost per shown object should not grow with the
// objects off the window.
void BM_BoardFrame(benchmark::State& state) {
  BenchContent content(BoardSize{static_cast<int>(state.range(0))});
  BenchEngine bench(content.dir(), busyClasses());
  engine::Engine& engine = bench.engine();
  if (auto faults = engine.loadSceneNow(kBoardScene); !faults.empty()) {
    state.SkipWithError(faults.front().c_str());
    return;
  }
  engine.frame(kFrameSeconds);
  if (engine.scene()->objects.size() != static_cast<std::size_t>(state.range(0)) ||
      engine.displayList().size() != kBoardShown) {
    state.SkipWithError("the board scene should hold the objects asked for and draw kBoardShown");
    return;
  }
  AllocationWatch steady;
  for (auto _ : state) {
    engine.frame(kFrameSeconds);
    benchmark::DoNotOptimize(engine.hit(360, 400).receiver);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(steady.count()), benchmark::Counter::kAvgIterations);
  state.counters["per_shown"] = benchmark::Counter(
      kBoardShown, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoardFrame)->ArgName("objects")->Arg(1000)->Arg(3000)->Arg(10000);

}  // namespace
}  // namespace bench
