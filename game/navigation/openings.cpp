// The thirteen opening handlers AButton_Pass_Open1 ... AButton_Pass_Open13: when a lock's result
// code (or the coins and set pieces the item manager holds) meets a row of the opening table, the
// place opens: its view is shown 0.18 s later, the unlock sounds, its flag is set and the code is
// cleared. A requirement that fails leaves everything as it was, silently.
#include <array>
#include <climits>
#include <string>
#include <string_view>
#include <utility>

#include "game/items/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"

namespace game {

namespace {

constexpr int kCodeNotTested = INT_MIN;
constexpr int kFilled = INT_MIN;  // an entry test passed by any value but 0
constexpr double kRedisplaySeconds = 0.18;

}  // namespace

// A row of the opening table: all its requirements must hold.
struct Opening {
  // Entries of an item-manager list compared with values (or with kFilled); index -1: no test.
  struct Entry {
    int index = -1;
    int equals = 0;
  };
  struct ListTest {
    platform::IntList ItemManager::*list = nullptr;
    std::array<Entry, 3> entries{};
  };

  std::string_view handler;
  int code;                                      // the result code it needs, or kCodeNotTested
  int MoveManager::*closed;                      // must still be 0
  int ItemManager::*itemFlag;                    // must be exactly 1, or nullptr
  ListTest list;                                 // the item-manager entries it needs, or no list
  std::string_view view;                         // shown 0.18 s after the opening
  platform::SoundRef MoveManager::*slidingDoor;  // plays with the unlock, or nullptr
  int MoveManager::*opened;                      // set to 1
};

namespace {

using I = ItemManager;
using M = MoveManager;

// The coins in the scroll panel's holes: 10-yen (2), 50-yen (3), 5-yen (1). The gate board wants
// its two end hollows filled.
constexpr Opening::ListTest kCoinsInPlace{&I::Coin_In, {{{0, 2}, {1, 3}, {2, 1}}}};
constexpr Opening::ListTest kGuardiansSet{&I::Set_In, {{{0, kFilled}, {3, kFilled}}}};

// clang-format off
constexpr std::array<Opening, 13> kOpenings = {{
    // handler              code  still closed  item flag     item entries   opened view
    //                      sliding door    flag set
    {"AButton_Pass_Open1",  1,    &M::t1open,   nullptr,      {},            "KAKEZIKUOPEN",
                            &M::Husuma_Oto, &M::t1open},
    {"AButton_Pass_Open2",  1,    &M::t2open,   nullptr,      {},            "GIZAPASSOPEN",
                            nullptr,        &M::t2open},
    {"AButton_Pass_Open3",  4,    &M::t3open,   &I::haveItem4, {},           "HUSUMAROPEN",
                            &M::Husuma_Oto, &M::t3open},
    {"AButton_Pass_Open4",  1,    &M::t4open,   nullptr,      {},            "KAGAMIPASSOPEN",
                            nullptr,        &M::t4open},
    {"AButton_Pass_Open5",  6,    &M::t5open,   &I::nezi_In,  {},            "KAMAPASSOPEN",
                            nullptr,        &M::t5open},
    {"AButton_Pass_Open6",  5,    &M::t6open,   &I::nezi_In,  {},            "MARUPASSOPEN",
                            nullptr,        &M::t6open},
    {"AButton_Pass_Open7",  kCodeNotTested, &M::t7open, nullptr, kCoinsInPlace, "PANELPASSOPEN",
                            nullptr,        &M::t7open},
    {"AButton_Pass_Open8",  1,    &M::t8open,   nullptr,      {},            "KADOPASSOPEN",
                            nullptr,        &M::t8open},
    {"AButton_Pass_Open9",  5,    &M::t9open,   nullptr,      {},            "SOKOOPEN2",
                            nullptr,        &M::t9open},
    {"AButton_Pass_Open10", 1,    &M::t10open,  &I::tama5_In, {},            "EPASSOPEN",
                            nullptr,        &M::t10open},
    {"AButton_Pass_Open11", 4,    &M::t11open,  nullptr,      {},            "SAKEPASSOPEN",
                            nullptr,        &M::t11open},
    {"AButton_Pass_Open12", 1,    &M::t12open,  nullptr,      {},            "GETAPASSOPEN",
                            nullptr,        &M::t12open},
    // The gate latch sets the unstored `door`, never its own flag, so it works again whenever
    // the guardians stand in their hollows, after a restart too.
    {"AButton_Pass_Open13", kCodeNotTested, &M::t13open, nullptr, kGuardiansSet, "NIWAMIGI",
                            nullptr,        &M::door},
}};
// clang-format on

bool entriesHold(const Opening::ListTest& test, const ItemManager& items) {
  const platform::IntList& list = items.*test.list;
  for (const Opening::Entry& entry : test.entries) {
    if (entry.index < 0) continue;
    const int value = list[static_cast<std::size_t>(entry.index)];
    if (entry.equals == kFilled ? value == 0 : value != entry.equals) return false;
  }
  return true;
}

}  // namespace

void MoveManager::addOpenings(platform::ClassBuilder<MoveManager>& builder) {
  [&]<std::size_t... Rows>(std::index_sequence<Rows...>) {
    (builder.handler(std::string(kOpenings[Rows].handler), &MoveManager::opening<Rows>), ...);
  }
  (std::make_index_sequence<kOpenings.size()>());
}

template <std::size_t Row>
void MoveManager::opening() {
  openPlace(kOpenings[Row]);
}

bool MoveManager::opens(const Opening& row) const {
  if (row.code != kCodeNotTested && locks().buttonNo != row.code) return false;
  if (this->*row.closed != 0) return false;
  if (row.itemFlag && items().*row.itemFlag != 1) return false;
  return !row.list.list || entriesHold(row.list, items());
}

void MoveManager::openPlace(const Opening& row) {
  if (!opens(row)) return;
  wallNo = row.view;
  // The board follows a moment later; until then wallNo already names the opened view.
  invoke("Display", kRedisplaySeconds);
  play(unlock);
  if (row.slidingDoor) play(this->*row.slidingDoor);
  this->*row.opened = 1;
  locks().buttonNo = 0;
}

}  // namespace game
