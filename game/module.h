// The game's module: what the apps take of New Year House Escape.
#pragma once

#include "platform/game_module.h"

namespace game {

const platform::GameModule& module();

}  // namespace game
