// The coin holes behind the scroll and the set places of the gate board: tapping a place puts
// the selected coin or piece in, or takes out what lies there. Whether the places are right is
// judged by the opening handlers, not here.
#include "game/items/item_manager.h"
#include "game/items/item_tables.h"

namespace game {

using namespace items;

namespace {

// The coins of slots 7, 8, 9 are contents 1, 2, 3; the pieces of slots 9, 10 are 1, 2.
constexpr int kFirstCoinSlot = 7;
constexpr int kLastCoinSlot = 9;
constexpr int kFirstPieceSlot = 9;
constexpr int kLastPieceSlot = 10;

bool selects(int selection, int first, int last) { return selection >= first && selection <= last; }

}  // namespace

// Once the panel is open the coins stay where they are.
void ItemManager::Coin_Change(int coinNo) {
  if (view_[progress::Id::t7open] != 0) return;
  const int coin = Coin_In[coinNo];
  if (coin == 0 && selects(item_Flame_Set, kFirstCoinSlot, kLastCoinSlot)) {
    Coin_In.set(coinNo, item_Flame_Set - kFirstCoinSlot + 1);
    play(push1);
    clearSelection();
  } else if (coin != 0) {
    Coin_In.set(coinNo, 0);
    play(push1);
  }
}

// Placing and taking out both clear the selection; the frame follows in the next frame.
void ItemManager::SET(int setNo) {
  const int piece = Set_In[setNo];
  if (piece == 0 && selects(item_Flame_Set, kFirstPieceSlot, kLastPieceSlot))
    Set_In.set(setNo, item_Flame_Set - kFirstPieceSlot + 1);
  else if (piece != 0)
    Set_In.set(setNo, 0);
  else
    return;
  play(push1);
  item_Flame_Set = 0;
}

void ItemManager::ASet_Miss() {
  for (int place = 0; place < kUsedSetPlaces; ++place) Set_In.set(place, 0);
}

}  // namespace game
