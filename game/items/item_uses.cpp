// Using the selected item at a hotspot: the rows of the item-use table, and the delayed steps of
// the four timed uses, which keep the back button blocked until their last step.
#include "game/items/item_manager.h"
#include "game/items/item_tables.h"
#include "game/items/navigation_side.h"
#include "game/items/object_display.h"

namespace game {

using namespace items;

// A use whose conditions do not all hold changes nothing, the selection included.
void ItemManager::use(const ItemUse& row) {
  if (progress_.get(row.notYet) != 0) return;
  if (row.selection != 0 && item_Flame_Set != row.selection) return;
  if (row.needs && !isSet(*row.needs)) return;
  const bool timed = !row.nextStep.empty();
  items::Navigation* moves = timed ? &navigation() : nullptr;
  if (row.sets) setFlag(*row.sets);
  if (row.sound) play(this->*row.sound);
  if (row.shows) show(this->*row.shows, true);
  clearSelection();
  if (timed) {
    moves->holdBackButton(true);
    invoke(row.nextStep, row.delaySeconds);
  }
}

void ItemManager::RENTI() {
  navigation().holdBackButton(false);
  setFlag(progress::Id::tama9_In);
}

// The crowbar stays under the raised lid; the well itself is shown, whatever view is on screen.
void ItemManager::BARU_0() {
  items::Navigation& moves = navigation();
  moves.holdBackButton(false);
  moves.AAIdo();
}

// The mikan comes out of the gap into the close-up; if it was taken meanwhile, silently.
void ItemManager::TAMAGET() {
  openCloseUpOn(2);
  navigation().holdBackButton(false);
  show(TamaGet_Go, false);
  pickUp(2);
}

void ItemManager::KUMI_0() {
  show(Kumi2_Go, true);
  invoke("KUMI_1", 2);
}

void ItemManager::KUMI_1() {
  show(Kumi1_Go, false);
  show(Kumi2_Go, false);
  play(water_Oto);
  navigation().holdBackButton(false);
  openCloseUpOn(kCloseUpWater);
}

}  // namespace game
