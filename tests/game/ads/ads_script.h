// The placements driven the way a player and the runner drive them: the real scenes in the
// in-process runner, with the simulated advertising client set up by the runner's --ads settings,
// and a script of commands with the answer each must give.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/cli/runner.h"

namespace ads_testing {

struct Exchange {
  std::string command;
  std::string answer;  // the whole answer, lines joined with '\n'
};

inline std::unique_ptr<cli::Runner> runnerOn(const std::string& scene,
                                             const std::string& adSettings = "") {
  cli::RunOptions options;
  options.contentDir = ESCAPE_SOURCE_DIR "/content";
  options.scene = scene;
  options.memoryStore = true;
  options.adSettings = adSettings;
  std::string error;
  auto runner = cli::Runner::create(options, error);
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

// The debug log's answer: the count line, then the lines.
inline std::string logLines(const std::vector<std::string>& lines) {
  std::string answer = std::to_string(lines.size());
  for (const auto& line : lines) answer += "\n" + line;
  return answer;
}

}  // namespace ads_testing
