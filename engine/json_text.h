// JSON from outside the program (scene files, scenes/index.json, the runner's `set` values) read
// with limits, so that a hostile or broken file ends in one line naming the place instead of a
// crash: nesting deeper than kMaxJsonDepth, a number too large for a double, bad syntax.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Far beyond any scene (the game's deepest value nests 18 levels); values are described and
// destroyed recursively, so a limit keeps hostile nesting off the stack.
constexpr int kMaxJsonDepth = 100;

// Parses the whole text into `out`. Returns "" or "line L, column C: what is wrong".
std::string parseJson(std::string_view text, nlohmann::json& out);

// A JSON number that a float holds (a double beyond its range would become undefined behaviour on
// the way). False for anything else.
bool jsonFloat(const nlohmann::json& value, float& out);
// A JSON integer that an int holds.
bool jsonInt(const nlohmann::json& value, int& out);

// "line L, column C" of a byte offset.
std::string lineAndColumn(std::string_view text, std::size_t byte);

}  // namespace engine
