// The item bar and the pickups: which item each slot shows and in which form, the selection and
// its frame, and taking items from where they lie.
//
// Sections: what a slot shows, selection, pickups.
#include "game/items/item_manager.h"
#include "game/items/item_tables.h"
#include "game/items/navigation_side.h"
#include "game/items/object_display.h"

namespace game {

using namespace items;

// ---- What a slot shows ----

bool ItemManager::held(int item) const { return isSet(itemState(item)); }

// A slot shows the most advanced item of its line that is held.
int ItemManager::currentPlace(int slot) const {
  for (int place = 3; place >= 1; --place)
    if (held(slot + kSlotCount * (place - 1))) return place;
  return 0;
}

bool ItemManager::inChangedForm(int slot, int place) const {
  const SlotRow& row = kSlots[slot - 1];
  return place != 0 && row.changedPlace == place && isSet(row.changedWhen);
}

int ItemManager::slotPictureEntry(int slot) const {
  const int place = currentPlace(slot);
  return inChangedForm(slot, place) ? kChangedFormEntry : place;
}

// Entry N of about_Item shows item N; a changed form has a picture of its own.
int ItemManager::closeUpEntry(int slot) const {
  const int place = currentPlace(slot);
  if (inChangedForm(slot, place)) return kSlots[slot - 1].changedCloseUp;
  return slot + kSlotCount * (place - 1);
}

// ---- Selection ----

// The bar on screen decides: a slot showing its empty picture cannot be selected, and tapping it
// keeps whatever was selected.
void ItemManager::selectSlot(int slot) {
  const SlotRow& row = kSlots[slot - 1];
  if (pictureOf(this->*row.icon) != (this->*row.pictures)[0]) item_Flame_Set = slot;
  Flame_Display();
}

void ItemManager::Flame_Display() {
  if (item_Flame_Set < 0 || item_Flame_Set > kSlotCount) return;
  place(Item_Flame, kFramePositions[item_Flame_Set]);
}

void ItemManager::clearSelection() {
  item_Flame_Set = 0;
  Flame_Display();
}

// ---- Pickups ----

// The bar, the marks and the pickup object follow in the next per-frame step; the selection
// stays, even when the selected slot now shows another item.
void ItemManager::pickUp(int item) {
  const ItemRow& row = kItems[item - 1];
  if (held(item)) return;
  if (row.needsSelection != 0 && item_Flame_Set != row.needsSelection) return;
  setFlag(itemState(item));
  play(ItemGet);
  if (row.opensCloseUp) {
    play(push1);
    openCloseUpOn(item);
  }
  if (row.endsPullUp) navigation().endPullUp();
}

}  // namespace game
