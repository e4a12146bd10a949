// The game's lasting progress as one table: every integer the progress store keeps, with the
// design's name of the field that mirrors it, its store key, what it records and the manager that
// owns it, in the order each owner reads and writes its keys. The managers' registry rows point
// into the values kept by this table (progress.h), the rule tables name its ids, and loading and
// saving are one loop over it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game::progress {

// The manager that keeps an entry's value, restores it at its scene start and, in the game scene,
// writes it every frame. The owners' entries follow each other in this order.
enum class Owner : std::uint8_t { ItemManager, MoveManager, TitleManager };
// Owner's numeric value indexes arrays of this size: the slots and first rows a View keeps, and
// the names missingOwner() reports. A new owner needs a new count and its own element in both
// hand-written lists, kFirsts and kNames. A list left one short still compiles and gives the new
// owner a first row of 0 or an empty name.
inline constexpr std::size_t kOwnerCount = 3;

// What an entry records; in play every value is 0 or 1.
enum class Kind : std::uint8_t {
  // Rows 0 to 29, one integer each.
  ItemState,   // item N is held
  ItemFlag,    // a thing done in the world with items (many are never set)
  // The only kind that changes where a value lives: the layout functions put it in an integer
  // list, and addFields() registers one field per list instead of one per row. The other kinds are
  // stored alike, as single integers.
  PanelEntry,  // one element of a panel list of the item manager
  OpenedFlag,  // a locked place is open
  // Only kakure_In has this kind. It still takes a slot, a registry field and a store key like its
  // neighbours, so the loops over an owner's rows need no exception for it.
  HiddenFlag,  // stored and restored, read by nothing
  SavedGame,   // a game exists to continue
};

// Each enumerator's implicit number is the position of its row in kTable, from haveItem1 at 0 to
// Date2 at 100. An id is therefore added, moved or removed together with its row, and gets no
// explicit value. The store is addressed by the text keys, so renumbering ids does not affect what
// was saved. The 8-bit type leaves room for 256 ids.
enum class Id : std::uint8_t {
  haveItem1,
  haveItem2,
  haveItem3,
  haveItem4,
  haveItem5,
  haveItem6,
  haveItem7,
  haveItem8,
  haveItem9,
  haveItem10,
  haveItem11,
  haveItem12,
  haveItem13,
  haveItem14,
  haveItem15,
  haveItem16,
  haveItem17,
  haveItem18,
  haveItem19,
  haveItem20,
  haveItem21,
  haveItem22,
  haveItem23,
  haveItem24,
  haveItem25,
  haveItem26,
  haveItem27,
  haveItem28,
  haveItem29,
  haveItem30,
  tanaopen_In,
  tanaopen2_In,
  key_In,
  key2_In,
  fire_In,
  fire2_In,
  water_In,
  water2_In,
  yogore_In,
  totte_In,
  totte2_In,
  candle_In,
  tama_In,
  tama2_In,
  tama3_In,
  tama4_In,
  tama5_In,
  tama6_In,
  tama7_In,
  tama8_In,
  tama9_In,
  tama10_In,
  tama11_In,
  tama12_In,
  tama13_In,
  tama14_In,
  tama15_In,
  tama16_In,
  tama17_In,
  tama18_In,
  tama19_In,
  tama20_In,
  // Three ids share one registry field, the list Panel1_In, and the one with element 0 starts it.
  // For Panel1_In_1, placeOf() counts one list start before the row and subtracts 1, which gives
  // list 0, element 1.
  Panel1_In_0,
  Panel1_In_1,
  Panel1_In_2,
  // Starts the second list. One list start lies before it and nothing is subtracted for element 0,
  // so placeOf() gives list 1, element 0.
  Panel2_In_0,
  Panel2_In_1,
  Panel2_In_2,
  // From here the position among the owner's rows and the position among its single integers
  // differ. This is row 68, but the six panel rows before it are not counted as integers, so its
  // value is integer 62.
  rakugaki_In,
  nezi_In,
  nezi2_In,
  wine_In,
  penti_In,
  kami_In,
  // Row 74, the first of the move manager. Values and View subtract the owner's first row, so this
  // id uses slot 0 of that manager.
  t1open,
  t2open,
  t3open,
  t4open,
  t5open,
  t6open,
  t7open,
  t8open,
  t9open,
  t10open,
  t11open,
  t12open,
  t13open,
  t14open,
  t15open,
  t16open,
  t17open,
  t18open,
  t19open,
  t20open,
  t21open,
  t22open,
  t23open,
  t24open,
  t25open,
  kakure_In,
  // Row 100 and the title manager's only entry, hence its slot 0. Owners may not go back in order,
  // so a row placed after this one must also belong to the title manager.
  Date2,
};

// The rows of kTable fill these members by position, so reordering them means rewriting each row.
// `element` comes last because only panel rows give it.
struct Entry {
  Id id;
  // Rows of one panel list must repeat exactly the same name, since panelElementsInOrder()
  // compares names to tell whether two neighbours belong to one list. addFields() uses the name
  // from the row with element 0.
  std::string_view name;  // the field's name; for a panel entry, its list's name
  // Written out because it does not follow from the name by one rule: haveItem1 gives
  // KEY_HAVEITEM1, but element 0 of Panel1_In gives KEY_PANEL1A. Changing a key cuts the entry off
  // from values already saved under the old one. Keys must be unique, or the later row would
  // overwrite the earlier one on each save.
  std::string_view key;   // the store key, "KEY_..."
  Kind kind;
  // Selects the Values object that holds the entry and the slots a View reads it from.
  Owner owner;
  // Counts from 0 within the list. 0 also marks the row that starts a list, so it is meaningful
  // only together with Kind::PanelEntry.
  int element = 0;  // for a panel entry: its element of the list
};

// clang-format off
inline constexpr std::array<Entry, 101> kTable = {{
    {Id::haveItem1, "haveItem1", "KEY_HAVEITEM1", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem2, "haveItem2", "KEY_HAVEITEM2", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem3, "haveItem3", "KEY_HAVEITEM3", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem4, "haveItem4", "KEY_HAVEITEM4", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem5, "haveItem5", "KEY_HAVEITEM5", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem6, "haveItem6", "KEY_HAVEITEM6", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem7, "haveItem7", "KEY_HAVEITEM7", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem8, "haveItem8", "KEY_HAVEITEM8", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem9, "haveItem9", "KEY_HAVEITEM9", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem10, "haveItem10", "KEY_HAVEITEM10", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem11, "haveItem11", "KEY_HAVEITEM11", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem12, "haveItem12", "KEY_HAVEITEM12", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem13, "haveItem13", "KEY_HAVEITEM13", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem14, "haveItem14", "KEY_HAVEITEM14", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem15, "haveItem15", "KEY_HAVEITEM15", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem16, "haveItem16", "KEY_HAVEITEM16", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem17, "haveItem17", "KEY_HAVEITEM17", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem18, "haveItem18", "KEY_HAVEITEM18", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem19, "haveItem19", "KEY_HAVEITEM19", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem20, "haveItem20", "KEY_HAVEITEM20", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem21, "haveItem21", "KEY_HAVEITEM21", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem22, "haveItem22", "KEY_HAVEITEM22", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem23, "haveItem23", "KEY_HAVEITEM23", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem24, "haveItem24", "KEY_HAVEITEM24", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem25, "haveItem25", "KEY_HAVEITEM25", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem26, "haveItem26", "KEY_HAVEITEM26", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem27, "haveItem27", "KEY_HAVEITEM27", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem28, "haveItem28", "KEY_HAVEITEM28", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem29, "haveItem29", "KEY_HAVEITEM29", Kind::ItemState, Owner::ItemManager},
    {Id::haveItem30, "haveItem30", "KEY_HAVEITEM30", Kind::ItemState, Owner::ItemManager},
    {Id::tanaopen_In, "tanaopen_In", "KEY_TANAOPEN", Kind::ItemFlag, Owner::ItemManager},
    {Id::tanaopen2_In, "tanaopen2_In", "KEY_TANAOPEN2", Kind::ItemFlag, Owner::ItemManager},
    {Id::key_In, "key_In", "KEY_KEY", Kind::ItemFlag, Owner::ItemManager},
    {Id::key2_In, "key2_In", "KEY_KEY2", Kind::ItemFlag, Owner::ItemManager},
    {Id::fire_In, "fire_In", "KEY_FIRE", Kind::ItemFlag, Owner::ItemManager},
    {Id::fire2_In, "fire2_In", "KEY_FIRE2", Kind::ItemFlag, Owner::ItemManager},
    {Id::water_In, "water_In", "KEY_WATER", Kind::ItemFlag, Owner::ItemManager},
    {Id::water2_In, "water2_In", "KEY_WATER2", Kind::ItemFlag, Owner::ItemManager},
    {Id::yogore_In, "yogore_In", "KEY_YOGORE", Kind::ItemFlag, Owner::ItemManager},
    {Id::totte_In, "totte_In", "KEY_TOTTE", Kind::ItemFlag, Owner::ItemManager},
    {Id::totte2_In, "totte2_In", "KEY_TOTTE2", Kind::ItemFlag, Owner::ItemManager},
    {Id::candle_In, "candle_In", "KEY_CANDLE", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama_In, "tama_In", "KEY_TAMA", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama2_In, "tama2_In", "KEY_TAMA2", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama3_In, "tama3_In", "KEY_TAMA3", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama4_In, "tama4_In", "KEY_TAMA4", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama5_In, "tama5_In", "KEY_TAMA5", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama6_In, "tama6_In", "KEY_TAMA6", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama7_In, "tama7_In", "KEY_TAMA7", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama8_In, "tama8_In", "KEY_TAMA8", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama9_In, "tama9_In", "KEY_TAMA9", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama10_In, "tama10_In", "KEY_TAMA10", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama11_In, "tama11_In", "KEY_TAMA11", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama12_In, "tama12_In", "KEY_TAMA12", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama13_In, "tama13_In", "KEY_TAMA13", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama14_In, "tama14_In", "KEY_TAMA14", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama15_In, "tama15_In", "KEY_TAMA15", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama16_In, "tama16_In", "KEY_TAMA16", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama17_In, "tama17_In", "KEY_TAMA17", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama18_In, "tama18_In", "KEY_TAMA18", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama19_In, "tama19_In", "KEY_TAMA19", Kind::ItemFlag, Owner::ItemManager},
    {Id::tama20_In, "tama20_In", "KEY_TAMA20", Kind::ItemFlag, Owner::ItemManager},
    {Id::Panel1_In_0, "Panel1_In", "KEY_PANEL1A", Kind::PanelEntry, Owner::ItemManager, 0},
    {Id::Panel1_In_1, "Panel1_In", "KEY_PANEL1B", Kind::PanelEntry, Owner::ItemManager, 1},
    {Id::Panel1_In_2, "Panel1_In", "KEY_PANEL1C", Kind::PanelEntry, Owner::ItemManager, 2},
    {Id::Panel2_In_0, "Panel2_In", "KEY_PANEL2A", Kind::PanelEntry, Owner::ItemManager, 0},
    {Id::Panel2_In_1, "Panel2_In", "KEY_PANEL2B", Kind::PanelEntry, Owner::ItemManager, 1},
    {Id::Panel2_In_2, "Panel2_In", "KEY_PANEL2C", Kind::PanelEntry, Owner::ItemManager, 2},
    {Id::rakugaki_In, "rakugaki_In", "KEY_RAKUGAKI", Kind::ItemFlag, Owner::ItemManager},
    {Id::nezi_In, "nezi_In", "KEY_NEZI", Kind::ItemFlag, Owner::ItemManager},
    {Id::nezi2_In, "nezi2_In", "KEY_NEZI2", Kind::ItemFlag, Owner::ItemManager},
    {Id::wine_In, "wine_In", "KEY_WINE", Kind::ItemFlag, Owner::ItemManager},
    {Id::penti_In, "penti_In", "KEY_PENTI", Kind::ItemFlag, Owner::ItemManager},
    {Id::kami_In, "kami_In", "KEY_KAMI", Kind::ItemFlag, Owner::ItemManager},
    {Id::t1open, "t1open", "KEY_T1OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t2open, "t2open", "KEY_T2OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t3open, "t3open", "KEY_T3OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t4open, "t4open", "KEY_T4OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t5open, "t5open", "KEY_T5OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t6open, "t6open", "KEY_T6OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t7open, "t7open", "KEY_T7OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t8open, "t8open", "KEY_T8OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t9open, "t9open", "KEY_T9OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t10open, "t10open", "KEY_T10OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t11open, "t11open", "KEY_T11OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t12open, "t12open", "KEY_T12OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t13open, "t13open", "KEY_T13OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t14open, "t14open", "KEY_T14OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t15open, "t15open", "KEY_T15OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t16open, "t16open", "KEY_T16OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t17open, "t17open", "KEY_T17OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t18open, "t18open", "KEY_T18OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t19open, "t19open", "KEY_T19OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t20open, "t20open", "KEY_T20OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t21open, "t21open", "KEY_T21OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t22open, "t22open", "KEY_T22OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t23open, "t23open", "KEY_T23OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t24open, "t24open", "KEY_T24OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::t25open, "t25open", "KEY_T25OPEN", Kind::OpenedFlag, Owner::MoveManager},
    {Id::kakure_In, "kakure_In", "KEY_KAKURE", Kind::HiddenFlag, Owner::MoveManager},
    {Id::Date2, "Date2", "KEY_DATE2", Kind::SavedGame, Owner::TitleManager},
}};
// clang-format on

inline constexpr std::size_t kCount = kTable.size();

// A plain cast with no range check; it is a valid row number because idsFollowTheRows() holds and
// every id has a row.
constexpr std::size_t indexOf(Id id) { return static_cast<std::size_t>(id); }
// The reference points into the constant table, so it stays valid for the whole run.
constexpr const Entry& entryOf(Id id) { return kTable[indexOf(id)]; }

// The first entry of an owner and how many it has.
constexpr std::size_t firstOf(Owner owner) {
  // The first match stands for the whole owner only because its rows are contiguous. The results
  // are 0 for the item manager, 74 for the move manager and 100 for the title manager.
  for (std::size_t i = 0; i < kCount; ++i)
    if (kTable[i].owner == owner) return i;
  // An owner without rows gets the end of the table. With a count of 0, loops from firstOf() to
  // firstOf() + countOf() then run zero times.
  return kCount;
}
// Counts over the whole table, not just from firstOf(). Contiguity makes the two agree, so that
// first row plus count is one past the owner's last row.
constexpr std::size_t countOf(Owner owner) {
  std::size_t count = 0;
  for (const Entry& entry : kTable) count += entry.owner == owner ? 1 : 0;
  return count;
}

namespace checks {
// Lets entryOf() be a plain index instead of a search. It also catches a row missing at the end:
// the array would fill the gap with a zeroed entry whose id is haveItem1, and 0 does not match
// position 100.
constexpr bool idsFollowTheRows() {
  for (std::size_t i = 0; i < kCount; ++i)
    if (indexOf(kTable[i].id) != i) return false;
  return true;
}
// Requires owner numbers never to fall from one row to the next, which keeps each owner's rows
// together and in the order of the enum. A move manager row (1) after the title manager's (2)
// would fail.
constexpr bool ownersAreContiguous() {
  // Starts at 1 because each row is compared with the one before it.
  for (std::size_t i = 1; i < kCount; ++i)
    if (kTable[i].owner < kTable[i - 1].owner) return false;
  return true;
}
// A panel list's elements follow each other from 0.
constexpr bool panelElementsInOrder() {
  for (std::size_t i = 0; i < kCount; ++i) {
    // A row with element 0 may stand anywhere, as it begins a new list; only the rows continuing a
    // list need a matching predecessor.
    if (kTable[i].kind != Kind::PanelEntry || kTable[i].element == 0) continue;
    // The test for row 0 comes first so that kTable[i - 1] is never read before the table.
    // Panel2_In_2 passes because the row above has the same name and element 1. A gap would break
    // the storage: with only elements 0 and 2, listSizeOf() counts two rows, and the slot for
    // element 2 would point past the list's end.
    if (i == 0 || kTable[i - 1].name != kTable[i].name ||
        kTable[i - 1].element != kTable[i].element - 1)
      return false;
  }
  return true;
}
}  // namespace checks
// Being in the header, these checks run in each source file that includes it, so a misplaced row
// stops the build.
static_assert(checks::idsFollowTheRows(), "a row of the progress table is out of its id's place");
static_assert(checks::ownersAreContiguous(), "an owner's entries must follow each other");
static_assert(checks::panelElementsInOrder(), "a panel list's elements must follow each other");
// The item manager's 74 are 30 items, 38 flags and 6 panel elements; the move manager's 26 are 25
// opened flags and kakure_In. Together with the title manager's one they make the 101 rows in
// kTable's type, so adding an entry means updating both that size and the owner's count here.
static_assert(countOf(Owner::ItemManager) == 74 && countOf(Owner::MoveManager) == 26 &&
                  countOf(Owner::TitleManager) == 1,
              "the item manager keeps 74 keys, the navigation manager 26, the title one");

}  // namespace game::progress
