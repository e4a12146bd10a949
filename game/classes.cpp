// The one list of the game's component classes, read by the scene loader.
#include "game/classes.h"

#include "game/ads/ignore_touch.h"
#include "game/demo/demo_board.h"
#include "game/sequences/fade.h"

namespace game {

std::vector<const platform::ClassInfo*> allClasses() {
  return {&fadein::registry(), &fadeout::registry(), &IgnoreTouch::registry(),
          &DemoBoard::registry()};
}

}  // namespace game
