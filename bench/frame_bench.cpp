// One frame of a busy scene: 300 objects whose managers make 120 show/hide calls, 13 picture
// changes and 100 store writes per frame, as the game's managers do. Besides the time it reports
// the heap allocations of a steady frame, which should be none: the allocator's cost and its
// occasional slow path would land inside the frame budget of a phone.
#include <benchmark/benchmark.h>

#include "bench/alloc_count.h"
#include "bench/fixture.h"

namespace bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Enough frames for every start step to have run and every buffer to have reached its size.
constexpr int kWarmUpFrames = 120;

void BM_Frame(benchmark::State& state) {
  BusyContent content;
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
BENCHMARK(BM_Frame);

}  // namespace
}  // namespace bench
