// The navigation manager's picture chains: the step function that runs any link of the chain
// tables and registers their steps, the entry points of the second fade transition, the sliding
// lid and the pull-up, the lantern glow started with the scene, and what the links do besides
// pictures and sounds.
//
// Sections: running and registering links, entry points, link effects.
#include <string>
#include <utility>

#include "game/items/item_manager.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/move_manager_chains.h"

namespace game {

// ---- Running and registering links ----

void MoveManager::runLink(const Chain<MoveManager>& chain, std::size_t index) {
  game::runLink(
      *this, chain, chain.links[index],
      [this](std::string_view next, double seconds) { invoke(next, seconds); },
      [this](platform::SoundRef clip) { play(clip); });
}

template <const Chain<MoveManager>& C, std::size_t Index>
void MoveManager::chainStep() {
  runLink(C, Index);
}

template <const Chain<MoveManager>& C>
void MoveManager::addStepsOf(platform::ClassBuilder<MoveManager>& builder) {
  [&]<std::size_t... Index>(std::index_sequence<Index...>) {
    ((Index < C.firstStep
          ? builder
          : builder.step(std::string(C.links[Index].name), &MoveManager::chainStep<C, Index>)),
     ...);
  }
  (std::make_index_sequence<C.links.size()>());
}

void MoveManager::addChainSteps(platform::ClassBuilder<MoveManager>& builder) {
  addStepsOf<Chains::kFade2>(builder);
  addStepsOf<Chains::kLantern>(builder);
  addStepsOf<Chains::kDoor>(builder);
  addStepsOf<Chains::kPullUp>(builder);
  addStepsOf<Chains::kFortune>(builder);
  addStepsOf<Chains::kClear>(builder);
}

// ---- Entry points ----

void MoveManager::AAAFADE2_0() { runLink(Chains::kFade2, 0); }

void MoveManager::AButton_Move() { runLink(Chains::kDoor, 0); }

// Only the rope bucket, ready to go down (slot 6 selected, tama6_In), reaches the wrench.
void MoveManager::AAAHikiage() {
  const ItemManager& bar = items();
  if (bar.item_Flame_Set != 6 || bar.tama6_In != 1) return;
  runLink(Chains::kPullUp, 0);
}

// The glow runs for the whole visit: its last link schedules its first again.
void MoveManager::startLanternGlow() { runLink(Chains::kLantern, 0); }

// ---- Link effects ----

void MoveManager::raiseFadeBlocker() { NoBack2_In = 1; }
void MoveManager::dropFadeBlocker() { NoBack2_In = 0; }
void MoveManager::dropBackBlocker() { NoBack_In = 0; }

// The navigation goes out of sight until the wrench is taken; the bucket leaves the bar's
// selection.
void MoveManager::beginPullUp() {
  Hikiage_In = 1;
  NoBack_In = 1;
  ItemManager& bar = items();
  bar.item_Flame_Set = 0;
  bar.Flame_Display();
}

// The draw's own blocker drops as the fade back to the fortune box raises its own.
void MoveManager::endFortuneDraw() {
  NoBack_In = 0;
  AAAFADE_0();
}

}  // namespace game
