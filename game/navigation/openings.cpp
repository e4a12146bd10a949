// The thirteen opening handlers AButton_Pass_Open1 ... AButton_Pass_Open13: when a lock's result
// code (or the coins and set pieces the item manager holds) meets a row of the opening table, the
// place opens: its view is shown 0.18 s later, the unlock sounds, its flag is set and the code is
// cleared. A requirement that fails leaves everything as it was, silently.
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "game/items/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "game/progress/progress_table.h"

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
  progress::Id closed;                           // must still be 0
  std::optional<progress::Id> itemFlag;          // must be exactly 1, or none
  ListTest list;                                 // the item-manager entries it needs, or no list
  std::string_view view;                         // shown 0.18 s after the opening
  platform::SoundRef MoveManager::*slidingDoor;  // plays with the unlock, or nullptr
  std::optional<progress::Id> opened;            // set to 1; none: the unstored `door` is
};

namespace {

using I = ItemManager;
using M = MoveManager;
using progress::Id;

// The coins in the scroll panel's holes: 10-yen (2), 50-yen (3), 5-yen (1). The gate board wants
// its two end hollows filled.
constexpr Opening::ListTest kCoinsInPlace{&I::Coin_In, {{{0, 2}, {1, 3}, {2, 1}}}};
constexpr Opening::ListTest kGuardiansSet{&I::Set_In, {{{0, kFilled}, {3, kFilled}}}};

// clang-format off
constexpr auto kOpenings = std::to_array<Opening>({
    // handler              code  still closed  item flag     item entries   opened view
    //                      sliding door    flag set
    {"AButton_Pass_Open1",  1,    Id::t1open,   {},           {},            "KAKEZIKUOPEN",
                            &M::Husuma_Oto, Id::t1open},
    {"AButton_Pass_Open2",  1,    Id::t2open,   {},           {},            "GIZAPASSOPEN",
                            nullptr,        Id::t2open},
    {"AButton_Pass_Open3",  4,    Id::t3open,   Id::haveItem4, {},           "HUSUMAROPEN",
                            &M::Husuma_Oto, Id::t3open},
    {"AButton_Pass_Open4",  1,    Id::t4open,   {},           {},            "KAGAMIPASSOPEN",
                            nullptr,        Id::t4open},
    {"AButton_Pass_Open5",  6,    Id::t5open,   Id::nezi_In,  {},            "KAMAPASSOPEN",
                            nullptr,        Id::t5open},
    {"AButton_Pass_Open6",  5,    Id::t6open,   Id::nezi_In,  {},            "MARUPASSOPEN",
                            nullptr,        Id::t6open},
    {"AButton_Pass_Open7",  kCodeNotTested, Id::t7open, {},      kCoinsInPlace, "PANELPASSOPEN",
                            nullptr,        Id::t7open},
    {"AButton_Pass_Open8",  1,    Id::t8open,   {},           {},            "KADOPASSOPEN",
                            nullptr,        Id::t8open},
    {"AButton_Pass_Open9",  5,    Id::t9open,   {},           {},            "SOKOOPEN2",
                            nullptr,        Id::t9open},
    {"AButton_Pass_Open10", 1,    Id::t10open,  Id::tama5_In, {},            "EPASSOPEN",
                            nullptr,        Id::t10open},
    {"AButton_Pass_Open11", 4,    Id::t11open,  {},           {},            "SAKEPASSOPEN",
                            nullptr,        Id::t11open},
    {"AButton_Pass_Open12", 1,    Id::t12open,  {},           {},            "GETAPASSOPEN",
                            nullptr,        Id::t12open},
    // The gate latch sets the unstored `door`, never its own flag, so it works again whenever
    // the guardians stand in their hollows, after a restart too.
    {"AButton_Pass_Open13", kCodeNotTested, Id::t13open, {},     kGuardiansSet, "NIWAMIGI",
                            nullptr,        std::nullopt},
});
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
  for (const Opening& row : kOpenings)
    builder.handler(row.handler, [&row](MoveManager& m) { m.openPlace(row); });
}

bool MoveManager::opens(const Opening& row) const {
  if (row.code != kCodeNotTested && locks().buttonNo != row.code) return false;
  if (view_[row.closed] != 0) return false;
  if (row.itemFlag && !isSet(*row.itemFlag)) return false;
  return !row.list.list || entriesHold(row.list, items());
}

void MoveManager::openPlace(const Opening& row) {
  if (!opens(row)) return;
  wallNo = row.view;
  // The board follows a moment later; until then wallNo already names the opened view.
  invoke("Display", kRedisplaySeconds);
  play(unlock);
  if (row.slidingDoor) play(this->*row.slidingDoor);
  if (row.opened)
    progress_.set(*row.opened, 1);
  else
    door = 1;
  locks().clearResult();
}

}  // namespace game
