// `escape solve`: plays every tap a player can make, from New game on, through the real game code,
// and proves that from every saved progress a player can reach the end screen can still be
// reached. How a state is made and why the search loses nothing: docs/solve.md.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/game_module.h"

namespace cli {

struct SolveOptions {
  std::string contentDir;
  std::optional<std::string> jsonFile;  // the whole report for tools
  std::size_t maxStates = 2'000'000;    // the search stops (and fails) past this many states
};

// Prints the report; returns the exit status: 0 when the end screen can be reached from every
// saved progress reached, 1 on a dead end, a state limit reached or a game that will not run.
int solve(const platform::GameModule& game, const SolveOptions& options, std::ostream& out);

}  // namespace cli
