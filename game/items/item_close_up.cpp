// The item close-up: a panel moved on screen to show one item large and aside again to close it.
// Tapping its picture combines two items, takes one out of another or turns one over.
#include "game/items/item_manager.h"
#include "game/items/item_tables.h"
#include "game/items/object_display.h"

namespace game {

using namespace items;

void ItemManager::openCloseUp() {
  place(Item_Panel, kPanelOpen);
  show(About_Item_Modori, true);
}

void ItemManager::openCloseUpOn(int entry) {
  openCloseUp();
  showPicture(About_Item, about_Item[entry]);
}

// With no slot selected, or an empty one, the close-up shows whatever it showed last.
void ItemManager::Push_About_Item() {
  openCloseUp();
  const int slot = item_Flame_Set;
  if (slot < 1 || slot > kSlotCount || currentPlace(slot) == 0) return;
  showPicture(About_Item, about_Item[closeUpEntry(slot)]);
}

// The bar stays usable while the close-up is open: selecting the other item of a pair and then
// tapping the picture is how items are combined.
void ItemManager::Push_About_Item_Change() {
  const platform::PictureRef shown = pictureOf(About_Item);
  if (!shown) return;
  for (const CloseUpCase& tap : kCloseUpCases) {
    if (shown != about_Item[tap.shown]) continue;
    if (tap.selection != 0 && item_Flame_Set != tap.selection) continue;
    if (tap.needs && !isSet(*tap.needs)) continue;
    perform(tap);
    return;
  }
}

void ItemManager::perform(const CloseUpCase& tap) {
  if (tap.sets) setFlag(*tap.sets);
  showPicture(About_Item, about_Item[tap.showsNext]);
  if (tap.gives) pickUp(tap.gives);
  if (tap.clearsSelection) clearSelection();
  play(this->*tap.sound);
}

// Only the item manager's own NoBack_In keeps the close-up open, and nothing sets it.
void ItemManager::Push_About_Item_End() {
  if (NoBack_In != 0) return;
  place(Item_Panel, kPanelClosed);
  show(About_Item_Modori, false);
}

}  // namespace game
