// Loading a scene by name as a scene change does: reading the index and the scene file, checking
// and building everything, then replacing the running scene. Measured on the demo scene from
// content/, on the game scene and on the 300-object busy scene, with the allocations per load
// beside the time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/alloc_count.h"
#include "bench/fixture.h"
#include "game/module.h"

namespace bench {
namespace {

void loadRepeatedly(benchmark::State& state, const std::filesystem::path& contentDir,
                    const engine::ClassCatalog& classes, const char* scene) {
  BenchEngine bench(contentDir, classes);
  AllocationWatch loads;
  for (auto _ : state) {
    if (auto faults = bench.engine().loadSceneNow(scene); !faults.empty()) {
      state.SkipWithError(faults.front().c_str());
      break;
    }
  }
  state.counters["allocs_per_load"] =
      benchmark::Counter(static_cast<double>(loads.count()), benchmark::Counter::kAvgIterations);
}

const engine::ClassCatalog& gameClasses() {
  static const engine::ClassCatalog classes(game::module().classes);
  return classes;
}

void BM_LoadDemoScene(benchmark::State& state) {
  loadRepeatedly(state, std::filesystem::path(ESCAPE_SOURCE_DIR) / "content", gameClasses(),
                 "DemoScene");
}
BENCHMARK(BM_LoadDemoScene);

// The game scene itself, as Continue and New game load it: its whole view board and every
// manager's objects.
void BM_LoadGameScene(benchmark::State& state) {
  loadRepeatedly(state, std::filesystem::path(ESCAPE_SOURCE_DIR) / "content", gameClasses(),
                 "GameScene");
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

void BM_LoadBusyScene(benchmark::State& state) {
  BenchContent content;
  loadRepeatedly(state, content.dir(), busyClasses(), kBusyScene);
}
BENCHMARK(BM_LoadBusyScene);

}  // namespace
}  // namespace bench
