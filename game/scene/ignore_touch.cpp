// Registry table of the touch-through button: no fields, no handlers.
#include "game/scene/ignore_touch.h"

namespace game {

const platform::ClassInfo& IgnoreTouch::registry() {
  static const platform::ClassInfo info =
      platform::ClassBuilder<IgnoreTouch>("IgnoreTouch").build();
  return info;
}

}  // namespace game
