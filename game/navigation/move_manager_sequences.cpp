// The navigation manager's picture chains: the step function that runs any link of the chain
// tables and registers their steps, the entry points of the two fade transitions, the sliding
// lid, the pull-up and the fortune draw, the lantern glow started with the scene, and what the
// links do besides pictures and sounds.
//
// Sections: running and registering links, entry points, link effects.
#include <array>
#include <string>
#include <utility>

#include "game/items/item_manager.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/move_manager_chains.h"

namespace game {

namespace {

// Under the first fade's cover the room and the garden change places, and so do the fortune box
// and its draw; any other view is only shown again. The first match wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFadeSwaps = {{
    {"NIWA", "MAE"},
    {"MAE", "NIWA"},
    {"OMIKUZI", "OMIKUZIHIKI"},
    {"OMIKUZIHIKI", "OMIKUZI"},
}};

}  // namespace

// ---- Running and registering links ----

void MoveManager::runLink(const Chain<MoveManager>& chain, std::size_t index) {
  game::runLink(
      *this, chain, chain.links[index],
      [this](std::string_view next, double seconds) { invoke(next, seconds); },
      [this](platform::SoundRef clip) { play(clip); });
}

// Every link from the chain's first step on is a method of its own, bound to its link.
void MoveManager::addStepsOf(platform::ClassBuilder<MoveManager>& builder,
                             const Chain<MoveManager>& chain) {
  for (std::size_t index = chain.firstStep; index < chain.links.size(); ++index) {
    const auto step = [&chain, index](MoveManager& m) { m.runLink(chain, index); };
    if (chain.steps == StepsAre::Public)
      builder.handler(chain.links[index].name, step);
    else
      builder.step(chain.links[index].name, step);
  }
}

void MoveManager::addChainSteps(platform::ClassBuilder<MoveManager>& builder) {
  for (const Chain<MoveManager>* chain :
       {&Chains::kFade, &Chains::kFade2, &Chains::kLantern, &Chains::kDoor, &Chains::kPullUp,
        &Chains::kFortune, &Chains::kClear})
    addStepsOf(builder, *chain);
}

// ---- Entry points ----

void MoveManager::AAAFADE_0() { runLink(Chains::kFade, 0); }

void MoveManager::AAAFADE2_0() { runLink(Chains::kFade2, 0); }

void MoveManager::AButton_Move() { runLink(Chains::kDoor, 0); }

// Only the rope bucket, ready to go down (slot 6 selected, tama6_In), reaches the wrench.
void MoveManager::AAAHikiage() {
  if (items().item_Flame_Set != 6 || !isSet(progress::Id::tama6_In)) return;
  runLink(Chains::kPullUp, 0);
}

// The fortune box gives its sticks only until the crowbar under the floor has been taken. It does
// not look at the view: only the first fade's swap takes the player to the draw and back.
void MoveManager::AAAOmikuziHiki() {
  if (view_[progress::Id::haveItem13] != 0) return;
  runLink(Chains::kFortune, 0);
}

// The glow runs for the whole visit: its last link schedules its first again.
void MoveManager::startLanternGlow() { runLink(Chains::kLantern, 0); }

// ---- Link effects ----

void MoveManager::raiseFadeBlocker() { NoBack2_In = 1; }
void MoveManager::dropFadeBlocker() { NoBack2_In = 0; }
void MoveManager::dropBackBlocker() { NoBack_In = 0; }

void MoveManager::swapViewUnderCover() {
  for (const auto& [from, to] : kFadeSwaps)
    if (wallNo == from) {
      wallNo = to;
      break;
    }
  Display();
}

// The navigation goes out of sight until the wrench is taken; the bucket leaves the bar's
// selection.
void MoveManager::beginPullUp() {
  Hikiage_In = 1;
  NoBack_In = 1;
  items().clearSelection();
}

void MoveManager::beginFortuneDraw() {
  NoBack_In = 1;
  AAAFADE_0();
}

// The draw's own blocker drops as the fade back to the fortune box raises its own.
void MoveManager::endFortuneDraw() {
  NoBack_In = 0;
  AAAFADE_0();
}

}  // namespace game
