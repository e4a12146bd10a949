// Every component class a scene file may name.
#pragma once

#include <vector>

#include "platform/registry.h"

namespace game {

std::vector<const platform::ClassInfo*> allClasses();

}  // namespace game
