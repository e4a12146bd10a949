// The demo scene's one component: two views on a board behind a view window, turned with two
// buttons, a bell that counts its rings, a chest under a see-through lantern, and a button that
// raises a blocker over the bell for two seconds through a delayed call. It shows the engine at
// work before the game's scenes exist.
#pragma once

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class DemoBoard : public platform::ComponentOf<DemoBoard> {
 public:
  static const platform::ClassInfo& registry();

  platform::SceneObject* board = nullptr;    // slides so that view `view` faces the window
  platform::SceneObject* blocker = nullptr;  // lies over the bell while shown
  platform::SoundRef click = nullptr;
  platform::SoundRef bell = nullptr;
  platform::SoundPlayer* audioSource = nullptr;
  int view = 0;   // 0 or 1
  int rings = 0;  // how often the bell was rung
  int chest = 0;  // 1 while the chest under the lantern is open

  void start() override;
  void PushLeft();
  void PushRight();
  void PushBell();
  void PushBlock();
  void PushChest();

 private:
  void UNBLOCK();
  void showView(int next);
};

}  // namespace game
