// The text form of the progress store, shared by the progress file and the web page's store:
//
//   escape-progress 1
//   tama4_In=1
//   wallNo=3
//   end 2
//
// The first line names the format; one KEY=N line per present key follows, in key order; the last
// line counts those keys, so a text cut short is noticed instead of loading as partial progress.
// Names are written as they are, without escaping, and the parser accepts only [A-Za-z0-9_]: a key
// with any other character works in memory for the session but is never saved.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using ProgressEntries = std::vector<std::pair<std::string, int>>;

// True for a name the text form can hold: A-Z a-z 0-9 _, at least one character.
bool isSavableKeyName(std::string_view name);

// Leaves out entries whose names cannot be saved.
std::string formatProgress(const ProgressEntries& entries);

struct ParsedProgress {
  ProgressEntries entries;
  std::string problem;  // empty when the whole text loaded; then "line N: what is wrong"
};

// Refuses anything formatProgress would not have written.
ParsedProgress parseProgress(std::string_view text);

}  // namespace engine
