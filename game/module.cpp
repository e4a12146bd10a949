// The game's module: the one list of its component classes, read by the scene loader.
#include "game/module.h"

#include "game/ads/admob_banner.h"
#include "game/ads/admob_interstitial.h"
#include "game/ads/admob_reward.h"
#include "game/ads/review_manager.h"
#include "game/demo/demo_board.h"
#include "game/dressing/back_mark.h"
#include "game/dressing/dressing.h"
#include "game/dressing/play_clock.h"
#include "game/feedback/code_echo.h"
#include "game/feedback/feedback.h"
#include "game/items/item_manager.h"
#include "game/language/language_switch.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/title_manager.h"
#include "game/scene/ignore_touch.h"
#include "game/sequences/fade.h"

namespace game {

// Every call returns the same object. The first one also runs each registry() named below, so that
// is when the lock manager's handlers and steps get registered.
const platform::GameModule& module() {
  // The list holds addresses, so each registry() must return an object that outlives it, as the
  // static in ButtonPassManager::registry() does. A new component class needs its header included
  // above and an entry here.
  static const platform::GameModule kModule{
      {&fadein::registry(), &fadeout::registry(), &IgnoreTouch::registry(), &DemoBoard::registry(),
       &TitleManager::registry(), &MoveManager::registry(), &ItemManager::registry(),
       &ButtonPassManager::registry(), &AdmobReward::registry(), &AdMobBanner::registry(),
       &AdMobinterstitial::registry(), &ReviewManager::registry(), &Feedback::registry(),
       &CodeEcho::registry(), &Dressing::registry(), &BackMark::registry(), &PlayClock::registry(),
       &LanguageSwitch::registry()}};
  // Handing out a reference is sound because the static lives until the program ends.
  return kModule;
}

}  // namespace game
