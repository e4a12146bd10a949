// Fuzzes the runner's command parser: the bytes as script lines for a runner on the demo scene,
// each answered; `load` may take it into the game's scenes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "apps/cli/runner.h"
#include "game/module.h"
#include "engine/number_text.h"

namespace {

// Long runs of frames are the runner working as asked, not a hang: only short ones are played.
bool runsLongerThanAFewFrames(const std::string& line) {
  std::istringstream words(line);
  std::string command, count;
  words >> command >> count;
  if (command != "frames" && command != "advance") return false;
  const auto number = engine::parseDecimal(count);
  return number && *number > 30;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cli::RunOptions options;
  options.contentDir = ESCAPE_SOURCE_DIR "/content";
  options.scene = "DemoScene";
  options.memoryStore = true;
  std::string error;
  auto runner = cli::Runner::create(game::module(), options, error);
  if (!runner) __builtin_trap();
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream answers;
  for (std::string line; std::getline(lines, line);)
    if (!runsLongerThanAFewFrames(line)) runner->execute(line, answers);
  return 0;
}
