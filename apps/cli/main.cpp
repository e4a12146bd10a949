// `escape`: the headless runner. `escape check` loads every scene and reports every fault;
// `escape run` plays a scene from a script or standard input (see docs/runner.md); `escape tables`
// prints the game's tables the scene generator reads.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "apps/cli/runner.h"
#include "apps/cli/solve.h"
#include "apps/cli/tables.h"
#include "engine/audio.h"
#include "engine/browsers.h"
#include "engine/engine.h"
#include "engine/memory_store.h"
#include "engine/number_text.h"
#include "engine/recording_log.h"
#include "engine/simulated_ads.h"
#include "game/module.h"

namespace {

// Goes to standard error with exit status 2 when the command is absent or unknown, when a flag is
// unknown, or when a flag lacks its value. The parser in main does not tie flags to commands, so a
// flag listed for one command is accepted and ignored by another. The text must be kept in step
// with that parser by hand.
constexpr const char* kUsage =
    "usage: escape check [--content DIR]\n"
    "       escape solve [--content DIR] [--json FILE] [--max-states N]\n"
    "       escape tables\n"
    "       escape run [--content DIR] [--scene NAME] [--store FILE | --memory-store]\n"
    "                  [--dt SECONDS] [--ads SETTINGS] [--script FILE] [--open-pages]\n"
    "                  [--lang LANG]\n";

// A content folder under the working directory wins over the path fixed at build time; `--content`
// replaces either.
std::string defaultContentDir() {
  if (std::filesystem::is_directory("content/scenes")) return "content";
  return ESCAPE_DEFAULT_CONTENT;
}

int check(const platform::GameModule& game, const std::string& contentDir) {
  engine::MemoryStore store;
  engine::RecordingLog log;
  engine::RecordingBrowser browser;
  engine::SimulatedAdClient ads(engine::AdSimConfig{});
  engine::RecordingAudio audio;
  engine::ClassCatalog classes(game.classes);
  // The engine is handed the addresses of the locals above. Being declared last, it is destroyed
  // first, so the services outlive it.
  engine::Engine e(contentDir, classes, {&store, &browser, &log, &ads, &audio});
  std::vector<std::string> indexFaults;
  const auto names = e.sceneNames(&indexFaults);
  for (const auto& fault : indexFaults) std::cout << fault << '\n';
  std::size_t faults = indexFaults.size();
  if (names.empty()) {
    // An index that is readable but empty has no fault of its own, so this line gives the reason
    // for the exit status 1.
    if (!faults) std::cout << contentDir << "/scenes/index.json: names no scene\n";
    return 1;
  }
  for (const auto& name : names)
    for (const auto& fault : e.checkScene(name)) {
      std::cout << fault << '\n';
      ++faults;
    }
  // The total starts from the index faults, so it can be above zero even when each listed scene is
  // sound.
  std::cout << "checked " << names.size() << " scenes: " << faults << " faults\n";
  return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The one place this program names its game (`tables` prints this game's own tables).
  const platform::GameModule& played = game::module();
  std::vector<std::string> args(argv + 1, argv + argc);
  // Answered before any content folder is looked for. With further arguments `tables` falls
  // through to the usage text.
  if (args.size() == 1 && args[0] == "tables") {
    std::cout << cli::tablesAsJson() << '\n';
    return 0;
  }
  if (args.empty() || (args[0] != "check" && args[0] != "run" && args[0] != "solve")) {
    std::cerr << kUsage;
    return 2;
  }
  cli::RunOptions options;
  options.contentDir = defaultContentDir();
  std::string script;
  cli::SolveOptions solveOptions;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Steps `i` onto the value, so the loop does not read it again as a flag. The next argument is
    // taken whatever it looks like: `--scene --dt` names a scene "--dt". Flags without a value
    // must therefore be tested before this is called, or `--memory-store` would swallow its
    // neighbour.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    const std::string* v = nullptr;
    if (flag == "--memory-store")
      options.memoryStore = true;
    else if (flag == "--open-pages")
      options.openPages = true;
    else if (!(v = value())) {
      std::cerr << "escape: " << flag << " needs a value\n" << kUsage;
      return 2;
    } else if (flag == "--content")
      options.contentDir = *v;
    else if (flag == "--scene")
      options.scene = *v;
    else if (flag == "--store")
      options.storeFile = *v;
    else if (flag == "--ads")
      options.adSettings = *v;
    else if (flag == "--script")
      script = *v;
    else if (flag == "--json")
      solveOptions.jsonFile = *v;
    else if (flag == "--max-states") {
      const auto count = engine::parseDecimal(*v);
      // The round trip through an integer exposes a fraction: 2.5 becomes 2, differs, and is
      // refused.
      if (!count || *count < 1 || *count != static_cast<double>(static_cast<long long>(*count))) {
        std::cerr << "escape: --max-states needs a positive whole number, not " << *v << '\n';
        return 2;
      }
      solveOptions.maxStates = static_cast<std::size_t>(*count);
    } else if (flag == "--lang")
      options.language = *v;
    else if (flag == "--dt") {
      // The whole text must be the number ("0.5abc" is refused); anything else, or a number out
      // of range, becomes 0, which the runner refuses with its own message.
      const double dt = engine::parseDecimal(*v).value_or(0);
      options.dt = dt > 0 && dt <= 1 ? static_cast<float>(dt) : 0;
    } else {
      std::cerr << "escape: unknown flag " << flag << '\n' << kUsage;
      return 2;
    }
  }
  if (args[0] == "check") return check(played, options.contentDir);
  if (args[0] == "solve") {
    solveOptions.contentDir = options.contentDir;
    return cli::solve(played, solveOptions, std::cout);
  }

  std::string error;
  auto runner = cli::Runner::create(played, options, error);
  if (!runner) {
    std::cerr << "escape: " << error << '\n';
    return 1;
  }
  // An empty script name means standard input, the same as leaving the flag out.
  if (script.empty()) return runner->executeAll(std::cin, std::cout);
  std::ifstream in(script);
  // Opening a directory as a stream can succeed on Linux and fail only on reading, hence the
  // separate test.
  if (!in || std::filesystem::is_directory(script)) {
    std::cerr << "escape: cannot read script " << script << '\n';
    return 1;
  }
  return runner->executeAll(in, std::cout);
}
