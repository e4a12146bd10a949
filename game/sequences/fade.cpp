// Registry tables of the fade overlays.
#include "game/sequences/fade.h"

namespace game {

const platform::ClassInfo& fadein::registry() {
  static const platform::ClassInfo info = describe("fadein");
  return info;
}

const platform::ClassInfo& fadeout::registry() {
  static const platform::ClassInfo info = describe("fadeout");
  return info;
}

}  // namespace game
