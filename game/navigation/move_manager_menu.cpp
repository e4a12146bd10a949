// The navigation manager's in-game menu: the panel, the music switch, the hint pages behind the
// watch-ad dialog (gated by the rewarded-ad placement's flags), the page buttons and the two
// counting corners of the door shortcut.
//
// Sections: menu and music, the hint gate, hint pages, counters.
#include "game/ads/admob_reward.h"
#include "game/navigation/move_manager.h"
#include "game/scene/scene_refs.h"

namespace game {

// ---- Menu and music ----

void MoveManager::AAAAMenu_open() {
  required(Menu_Go, "Menu_Go").setActive(true);
  play(Kan_Oto);
}

void MoveManager::AAAAMenu_close() {
  required(Menu_Go, "Menu_Go").setActive(false);
  play(Kan_Oto);
}

// The music itself follows BGMOFF_In in the per-frame step; the switch shows which way it is set.
void MoveManager::AAAABGM_ONOFF() {
  BGMOFF_In = BGMOFF_In != 0 ? 0 : 1;
  required(BGMON_Go, "BGMON_Go").setActive(BGMOFF_In == 0);
  required(BGMOFF_Go, "BGMOFF_Go").setActive(BGMOFF_In == 1);
}

void MoveManager::AABgmOnOff() { BGM_In = BGM_In == 0 ? 1 : 0; }

// ---- The hint gate ----

AdmobReward& MoveManager::rewardPlacement() const {
  return requiredManager<AdmobReward>(conect4, "conect4");
}

// Open once the player has agreed to an ad, an ad has been watched, or no ad could be had.
void MoveManager::AAAAKouryaku_Check() {
  const AdmobReward& placement = rewardPlacement();
  if (placement.Kouryaku_In == 1 || placement.LoadMiss == 1)
    AAAAKouryaku_Open();
  else
    required(KouryakuCheck_Go, "KouryakuCheck_Go").setActive(true);
  play(Kami_Oto);
}

// Agreeing unlocks the hints at once, whether or not an ad then plays.
void MoveManager::AAAAKouryaku_Miru() {
  NoBack_In = 0;
  required(KouryakuCheck_Go, "KouryakuCheck_Go").setActive(false);
  rewardPlacement().unlockHints();
}

void MoveManager::AAAAKouryaku_Minai() {
  required(KouryakuCheck_Go, "KouryakuCheck_Go").setActive(false);
  play(Kami_Oto);
}

void MoveManager::AAAAKouryaku_Open() {
  required(Kouryaku_Go, "Kouryaku_Go").setActive(true);
  play(Kami_Oto);
}

// The window keeps its page, so it reopens where the player left it.
void MoveManager::AAAAKouryaku_Close() {
  required(Kouryaku_Go, "Kouryaku_Go").setActive(false);
  play(Kami_Oto);
}

// ---- Hint pages ----

void MoveManager::AAAAKouryakuPage1() { turnHintPage(-1); }
void MoveManager::AAAAKouryakuPage2() { turnHintPage(+1); }

// The page buttons are hidden at the first and the last page, so a player never turns past
// them; a press that would (a handler called some other way) does nothing.
void MoveManager::turnHintPage(int step) {
  const int page = KouryakuPage_In + step;
  if (page < kFirstHintPage || page > kLastHintPage) return;
  KouryakuPage_In = page;
  if (platform::ImageElement* window = required(Kouryaku_Go, "Kouryaku_Go").image())
    window->setPicture(Kouryaku_Sp[page]);
  play(Kami_Oto);
}

// ---- Counters ----

void MoveManager::AAAAShort1() { ++Short_In1; }
void MoveManager::AAAAShort2() { ++Short_In2; }

}  // namespace game
