// The placements driven the way a player and the runner drive them: a script of commands on the
// real scenes in the in-process runner (tests/support/runner_script.h), and the answer the debug
// log gives.
#pragma once

#include <string>
#include <vector>

#include "tests/support/runner_script.h"

namespace ads_testing {

using testing_support::Exchange;
using testing_support::play;
using testing_support::runnerOn;

// The debug log's answer: the count line, then the lines.
inline std::string logLines(const std::vector<std::string>& lines) {
  std::string answer = std::to_string(lines.size());
  for (const auto& line : lines) answer += "\n" + line;
  return answer;
}

}  // namespace ads_testing
