// What an app takes of a game: every component class its scene files may name. The game provides
// one (game::module()) and each app's main hands it on, so the apps know no game's classes and a
// second game would be a second module beside the first.
#pragma once

#include <vector>

#include "platform/registry.h"

namespace platform {

struct GameModule {
  std::vector<const ClassInfo*> classes;
};

}  // namespace platform
