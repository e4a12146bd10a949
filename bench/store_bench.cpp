// The progress store's per-frame costs: the game writes ~100 interned keys every frame and the
// engine ticks the store once, so both must stay far below a frame's budget on a phone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/file_store.h"
#include "engine/memory_store.h"

namespace engine {
namespace {

// A folder of its own for the file-backed store, removed when the benchmark ends.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store_bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::filesystem::path file() const { return path_ / "progress.store"; }

 private:
  std::filesystem::path path_;
};

struct InMemory {
  MemoryStore store;
};

struct InFile {
  BenchFolder folder;
  FileStore store{folder.file(), {}};
};

// Writes through the game's interface with the store's type hidden from the compiler, as from
// game code. Each write adds `step` to the value; step 0 measures the most common write of all, a
// flag that already holds its value.
template <typename Setup>
void BM_Write(benchmark::State& state) {
  Setup setup;
  platform::Store* store = &setup.store;
  benchmark::DoNotOptimize(store);
  const platform::Store::Key key = store->key("wallNo");
  const int step = static_cast<int>(state.range(0));
  int value = 0;
  for (auto _ : state) {
    store->write(key, value += step);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_TEMPLATE(BM_Write, InMemory)->ArgName("step")->Arg(1)->Arg(0);
BENCHMARK_TEMPLATE(BM_Write, InFile)->ArgName("step")->Arg(1)->Arg(0);

void BM_FileStoreTickUnchanged(benchmark::State& state) {
  InFile setup;
  MemoryStore* store = &setup.store;
  benchmark::DoNotOptimize(store);
  store->write("wallNo", 1);
  store->flushNow();
  for (auto _ : state) {
    store->tick();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FileStoreTickUnchanged);

}  // namespace
}  // namespace engine
