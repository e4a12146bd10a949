// The blink buttons: a press flashes the button's overlay for 0.2 s with a press sound and always
// clears the result code, so a pending success is lost. The flashing stops once the scroll is open.
#include "game/locks/button_pass_manager.h"
#include "game/locks/lock_scene.h"
#include "game/locks/lock_tables.h"

namespace game {

void ButtonPassManager::pushBlink(std::size_t groupIndex, int button) {
  const BlinkGroup& group = kBlinkGroups[groupIndex];
  if (!opened(progress::Id::t1open)) {
    lock_scene::objectOf(this->*group.overlays, button, group.buttons).setActive(true);
    invoke(group.restore, kBlinkSeconds);
    play(push2);
  }
  buttonNo = 0;
}

// The first restore after a burst of presses hides every overlay the burst showed.
void ButtonPassManager::restoreBlink(std::size_t groupIndex) {
  const BlinkGroup& group = kBlinkGroups[groupIndex];
  for (int button = 0; button < kBlinkButtons; ++button)
    lock_scene::objectOf(this->*group.overlays, button, group.buttons).setActive(false);
}

}  // namespace game
