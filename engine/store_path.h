// Where the progress file lives on a desktop or in the headless runner: the per-user data folder
// of the XDG base directory rules.
#pragma once

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/new-year-house-escape/progress.store when XDG_DATA_HOME is an absolute path, else
// the same under $HOME/.local/share (HOME from the password database when it is unset or empty).
std::filesystem::path defaultStorePath();

}  // namespace engine
