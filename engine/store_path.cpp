// The default progress file location. The XDG rules say a relative or empty XDG_DATA_HOME is
// invalid and must be ignored, which keeps the save out of whatever folder the game started in.
#include "engine/store_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

std::filesystem::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
    return user->pw_dir;
  return ".";
}

std::filesystem::path dataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
  return homeFolder() / ".local" / "share";
}

}  // namespace

std::filesystem::path defaultStorePath() {
  return dataHome() / "new-year-house-escape" / "progress.store";
}

}  // namespace engine
