// The in-process runner on the game's own content, and a script of commands with the answer each
// must give: the runner protocol tests and the placement tests drive the game through it the way
// a script file drives `escape run`.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/cli/runner.h"
#include "game/module.h"

namespace testing_support {

struct Exchange {
  std::string command;
  std::string answer;  // the whole answer, lines joined with '\n'
};

// A runner on `scene` with the memory store and the simulated advertising client set up by the
// runner's --ads settings.
inline std::unique_ptr<cli::Runner> runnerOn(const std::string& scene,
                                             const std::string& adSettings = "") {
  cli::RunOptions options;
  options.contentDir = ESCAPE_SOURCE_DIR "/content";
  options.scene = scene;
  options.memoryStore = true;
  options.adSettings = adSettings;
  std::string error;
  auto runner = cli::Runner::create(game::module(), options, error);
  EXPECT_TRUE(runner) << error;
  return runner;
}

inline void play(cli::Runner& runner, const std::vector<Exchange>& script) {
  for (const auto& [command, expected] : script) {
    std::ostringstream out;
    runner.execute(command, out);
    std::string answer = out.str();
    if (!answer.empty() && answer.back() == '\n') answer.pop_back();
    EXPECT_EQ(answer, expected) << "command: " << command;
  }
}

}  // namespace testing_support
