// The item manager's game data, each written once as a table: the item catalogue, the bar slots
// with their changed forms, the crossed-out rules, the world table, the selection frame's
// positions, the stored keys, the item uses and the close-up taps. Small functions in the item
// manager's files read them.
//
// Sections: references to the manager's integers and objects, catalogue, slots, crossed-out rules,
// world table, frame and panel positions, stored keys, item uses, close-up taps, coin holes.
// The scene generator (content/tools/items.py) reads the frame and panel positions from here.
#pragma once

#include <array>
#include <string_view>

#include "game/items/item_manager.h"
#include "game/navigation/move_manager.h"

namespace game::items {

using M = ItemManager;

inline constexpr int kSlotCount = 10;
inline constexpr int kItemCount = 30;

// ---- References to the manager's integers and objects ----

// An integer of the item manager: a field of its own, or one entry of one of its integer lists.
struct IntRef {
  int M::*field = nullptr;
  platform::IntList M::*list = nullptr;
  int index = 0;
};
constexpr IntRef field(int M::*f) { return {f, nullptr, 0}; }
constexpr IntRef entry(platform::IntList M::*list, int index) { return {nullptr, list, index}; }

inline int read(const M& items, IntRef ref) {
  return ref.field ? items.*ref.field : (items.*ref.list)[ref.index];
}
inline void write(M& items, IntRef ref, int value) {
  if (ref.field)
    items.*ref.field = value;
  else
    (items.*ref.list).set(ref.index, value);
}

// A scene object of the item manager: a field, or one entry of an object list; empty: none.
struct ObjectRef {
  platform::SceneObject* M::*field = nullptr;
  platform::ObjectList M::*list = nullptr;
  int index = 0;
};
constexpr ObjectRef object(platform::SceneObject* M::*f) { return {f, nullptr, 0}; }
constexpr ObjectRef entry(platform::ObjectList M::*list, int index) {
  return {nullptr, list, index};
}

inline platform::SceneObject* read(const M& items, ObjectRef ref) {
  if (ref.field) return items.*ref.field;
  return ref.list ? (items.*ref.list)[ref.index] : nullptr;
}

// ---- Item catalogue ----

// Item N is row N − 1; slot k holds items k, k + 10 and k + 20.
struct ItemRow {
  int M::*state;
  platform::SceneObject* M::*pickupObject;
  platform::SceneObject* M::*partnerObject = nullptr;  // a second picture of the same item
  int needsSelection = 0;     // the slot that must be selected for the pickup; 0: none
  bool opensCloseUp = false;  // the pickup also plays push1 and shows the item in the close-up
  bool endsPullUp = false;    // the pickup ends the pull-up at the well
};

inline constexpr std::array<ItemRow, kItemCount> kItems = {{
    {&M::haveItem1, &M::Item1_Ari},
    {&M::haveItem2, &M::Item2_Ari},
    {&M::haveItem3, &M::Item3_Ari},
    // The cord is cut off the sliding doors with whatever slot 3 shows.
    {&M::haveItem4, &M::Item4_Ari, &M::Item4_Ari2, 3, true},
    {&M::haveItem5, &M::Item5_Ari},
    {&M::haveItem6, &M::Item6_Ari},
    {&M::haveItem7, &M::Item7_Ari},
    {&M::haveItem8, &M::Item8_Ari},
    {&M::haveItem9, &M::Item9_Ari},
    {&M::haveItem10, &M::Item10_Ari},
    {&M::haveItem11, &M::Item11_Ari},
    {&M::haveItem12, &M::Item12_Ari},
    {&M::haveItem13, &M::Item13_Ari},
    {&M::haveItem14, &M::Item14_Ari},
    {&M::haveItem15, &M::Item15_Ari, &M::Item15_Ari2},
    {&M::haveItem16, &M::Item16_Ari},
    {&M::haveItem17, &M::Item17_Ari},
    // Taking the wrench out of the raised bucket brings the turn and back buttons back.
    {&M::haveItem18, &M::Item18_Ari, nullptr, 0, false, true},
    {&M::haveItem19, &M::Item19_Ari},
    {&M::haveItem20, &M::Item20_Ari},
    {&M::haveItem21, &M::Item21_Ari},
    {&M::haveItem22, &M::Item22_Ari},
    {&M::haveItem23, &M::Item23_Ari},
    {&M::haveItem24, &M::Item24_Ari},
    {&M::haveItem25, &M::Item25_Ari},
    {&M::haveItem26, &M::Item26_Ari},
    {&M::haveItem27, &M::Item27_Ari},
    {&M::haveItem28, &M::Item28_Ari},
    {&M::haveItem29, &M::Item29_Ari},
    {&M::haveItem30, &M::Item30_Ari},
}};

// ---- Bar slots ----

// Picture entries of a slot: 0 empty, 1 to 3 its first to third item, 4 the changed form.
inline constexpr int kChangedFormEntry = 4;

// Slot k is row k − 1. Three slots have a changed form: one item of the line, once worked on,
// shows picture entry 4 in the bar and a close-up picture of its own.
struct SlotRow {
  platform::SceneObject* M::*icon;
  platform::PictureList M::*pictures;
  int changedPlace = 0;           // 1 first, 2 second item; 0: no changed form
  int M::*changedWhen = nullptr;  // the changed form shows while this is 1
  int changedCloseUp = 0;         // its about_Item entry
};

inline constexpr std::array<SlotRow, kSlotCount> kSlots = {{
    {&M::Item1_Icon, &M::item1, 2, &M::haveItem12, 38},  // the flask, its bead shaken out
    {&M::Item2_Icon, &M::item2},
    {&M::Item3_Icon, &M::item3},
    {&M::Item4_Icon, &M::item4},
    {&M::Item5_Icon, &M::item5, 1, &M::tama2_In, 39},  // the grip with the bit: the screwdriver
    {&M::Item6_Icon, &M::item6, 2, &M::tama6_In, 37},  // the bucket with the cord tied on
    {&M::Item7_Icon, &M::item7},
    {&M::Item8_Icon, &M::item8},
    {&M::Item9_Icon, &M::item9},
    {&M::Item10_Icon, &M::item10},
}};

// ---- Crossed-out rules ----

// One test of a rule: a field of the item manager is 1 (an item held, a thing done), an opened
// flag of the navigation manager is 1, some coin hole holds a coin, or some set place 0 to 3
// holds a piece.
struct Test {
  enum class Kind { Never, Flag, Opened, CoinHole, SetPlace };
  Kind kind = Kind::Never;
  int M::*flag = nullptr;
  int MoveManager::*opened = nullptr;
  int value = 0;
};
constexpr Test flag(int M::*f) { return {Test::Kind::Flag, f, nullptr, 0}; }
constexpr Test opened(int MoveManager::*f) { return {Test::Kind::Opened, nullptr, f, 0}; }
constexpr Test coinHole(int coin) { return {Test::Kind::CoinHole, nullptr, nullptr, coin}; }
constexpr Test setPlace(int piece) { return {Test::Kind::SetPlace, nullptr, nullptr, piece}; }
inline constexpr Test kNever{};

enum class Join { Alone, Both, Either };
struct RulePart {
  Test a;
  Join join = Join::Alone;
  Test b{};
};

// Slot k is row k − 1. The first part marks the slot while its second item is not held, the
// second part while the second item is held; a slot showing its third item is never marked.
struct CrossOutRule {
  RulePart first;
  RulePart second;
};

inline constexpr std::array<CrossOutRule, kSlotCount> kCrossOutRules = {{
    {{opened(&MoveManager::t6open)}, {opened(&MoveManager::t11open)}},
    {{flag(&M::tama_In)}, {flag(&M::tama3_In)}},
    {{flag(&M::haveItem4)}, {flag(&M::tama4_In), Join::Both, flag(&M::tama10_In)}},
    {{flag(&M::tama6_In)}, {kNever}},  // the letter is never used up
    {{flag(&M::nezi_In), Join::Both, flag(&M::nezi2_In)}, {flag(&M::tama5_In)}},
    {{flag(&M::tama2_In)}, {flag(&M::haveItem18)}},
    {{coinHole(1), Join::Either, opened(&MoveManager::t7open)}, {flag(&M::tama8_In)}},
    {{coinHole(2), Join::Either, opened(&MoveManager::t7open)}, {flag(&M::tama9_In)}},
    {{coinHole(3), Join::Either, opened(&MoveManager::t7open)}, {setPlace(1)}},
    {{flag(&M::key_In)}, {setPlace(2)}},
}};

// ---- World table ----

// Objects shown while their flag is 1, set in this order, each row's objects one after another.
struct WorldRow {
  IntRef flag;
  std::array<ObjectRef, 3> objects;
};

constexpr WorldRow pair(int M::*f, platform::SceneObject* M::*a, platform::SceneObject* M::*b) {
  return {field(f), {object(a), object(b), {}}};
}
constexpr WorldRow panel(platform::IntList M::*flags, platform::ObjectList M::*a,
                         platform::ObjectList M::*b, int i) {
  return {entry(flags, i), {entry(a, i), entry(b, i), {}}};
}

inline constexpr std::array<WorldRow, 36> kWorld = {{
    {field(&M::rakugaki_In), {object(&M::Rakugaki_Go)}},
    pair(&M::totte_In, &M::Totte_Go, &M::TotteHiki_Go),
    pair(&M::totte2_In, &M::Totte2_Go, &M::Totte2Hiki_Go),
    pair(&M::wine_In, &M::Wine_Go, &M::WineHiki_Go),
    pair(&M::penti_In, &M::Penti_Go, &M::PentiHiki_Go),
    pair(&M::fire_In, &M::Fire_Go, &M::FireHiki_Go),
    pair(&M::fire2_In, &M::Fire2_Go, &M::Fire2Hiki_Go),
    pair(&M::yogore_In, &M::Yogore_Go, &M::YogoreHiki_Go),
    pair(&M::tama_In, &M::Tama_Go, &M::TamaHiki_Go),
    pair(&M::tama2_In, &M::Tama2_Go, &M::Tama2Hiki_Go),
    pair(&M::tama3_In, &M::Tama3_Go, &M::Tama3Hiki_Go),
    pair(&M::tama4_In, &M::Tama4_Go, &M::Tama4Hiki_Go),
    pair(&M::tama5_In, &M::Tama5_Go, &M::Tama5Hiki_Go),
    pair(&M::tama6_In, &M::Tama6_Go, &M::Tama6Hiki_Go),
    pair(&M::tama7_In, &M::Tama7_Go, &M::Tama7Hiki_Go),
    pair(&M::tama8_In, &M::Tama8_Go, &M::Tama8Hiki_Go),
    pair(&M::tama9_In, &M::Tama9_Go, &M::Tama9Hiki_Go),
    pair(&M::tama10_In, &M::Tama10_Go, &M::Tama10Hiki_Go),
    pair(&M::tama11_In, &M::Tama11_Go, &M::Tama11Hiki_Go),
    pair(&M::tama12_In, &M::Tama12_Go, &M::Tama12Hiki_Go),
    pair(&M::tama13_In, &M::Tama13_Go, &M::Tama13Hiki_Go),
    pair(&M::tama14_In, &M::Tama14_Go, &M::Tama14Hiki_Go),
    pair(&M::tama15_In, &M::Tama15_Go, &M::Tama15Hiki_Go),
    pair(&M::tama16_In, &M::Tama16_Go, &M::Tama16Hiki_Go),
    pair(&M::tama17_In, &M::Tama17_Go, &M::Tama17Hiki_Go),
    pair(&M::tama18_In, &M::Tama18_Go, &M::Tama18Hiki_Go),
    pair(&M::tama19_In, &M::Tama19_Go, &M::Tama19Hiki_Go),
    pair(&M::tama20_In, &M::Tama20_Go, &M::Tama20Hiki_Go),
    panel(&M::Panel1_In, &M::Panel1_Go, &M::Panel1Hiki_Go, 0),
    panel(&M::Panel1_In, &M::Panel1_Go, &M::Panel1Hiki_Go, 1),
    panel(&M::Panel1_In, &M::Panel1_Go, &M::Panel1Hiki_Go, 2),
    panel(&M::Panel2_In, &M::Panel2_Go, &M::Panel2Hiki_Go, 0),
    panel(&M::Panel2_In, &M::Panel2_Go, &M::Panel2Hiki_Go, 1),
    panel(&M::Panel2_In, &M::Panel2_Go, &M::Panel2Hiki_Go, 2),
    pair(&M::nezi_In, &M::Nezi_Go, &M::NeziHiki_Go),
    {field(&M::nezi2_In),
     {object(&M::Nezi2_Go), object(&M::Nezi2Hiki_Go), object(&M::Nezi2Hiki2_Go)}},
}};

// ---- Frame and panel positions ----

// Where the frame stands for selection 0 (aside, away from the slots) and 1 to 10; slot k sits
// at the frame position of selection k, in two rows of five.
inline constexpr std::array<platform::Vec3, kSlotCount + 1> kFramePositions = {{
    {300, -252, 0},
    {-143, -264, 0},
    {-72, -264, 0},
    {0, -264, 0},
    {72, -264, 0},
    {143, -264, 0},
    {-143, -339, 0},
    {-72, -339, 0},
    {0, -339, 0},
    {72, -339, 0},
    {143, -339, 0},
}};

// The close-up panel is moved, never hidden: on screen while open, aside while closed.
inline constexpr platform::Vec3 kPanelOpen = {0, 40, 0};
inline constexpr platform::Vec3 kPanelClosed = {-500, 0, 0};

// ---- Stored keys ----

// The 74 progress keys of the item manager, in the order they are read and written.
struct StoredKey {
  std::string_view key;
  IntRef value;
};

inline constexpr std::array<StoredKey, 74> kStoredKeys = {{
    {"KEY_HAVEITEM1", field(&M::haveItem1)},
    {"KEY_HAVEITEM2", field(&M::haveItem2)},
    {"KEY_HAVEITEM3", field(&M::haveItem3)},
    {"KEY_HAVEITEM4", field(&M::haveItem4)},
    {"KEY_HAVEITEM5", field(&M::haveItem5)},
    {"KEY_HAVEITEM6", field(&M::haveItem6)},
    {"KEY_HAVEITEM7", field(&M::haveItem7)},
    {"KEY_HAVEITEM8", field(&M::haveItem8)},
    {"KEY_HAVEITEM9", field(&M::haveItem9)},
    {"KEY_HAVEITEM10", field(&M::haveItem10)},
    {"KEY_HAVEITEM11", field(&M::haveItem11)},
    {"KEY_HAVEITEM12", field(&M::haveItem12)},
    {"KEY_HAVEITEM13", field(&M::haveItem13)},
    {"KEY_HAVEITEM14", field(&M::haveItem14)},
    {"KEY_HAVEITEM15", field(&M::haveItem15)},
    {"KEY_HAVEITEM16", field(&M::haveItem16)},
    {"KEY_HAVEITEM17", field(&M::haveItem17)},
    {"KEY_HAVEITEM18", field(&M::haveItem18)},
    {"KEY_HAVEITEM19", field(&M::haveItem19)},
    {"KEY_HAVEITEM20", field(&M::haveItem20)},
    {"KEY_HAVEITEM21", field(&M::haveItem21)},
    {"KEY_HAVEITEM22", field(&M::haveItem22)},
    {"KEY_HAVEITEM23", field(&M::haveItem23)},
    {"KEY_HAVEITEM24", field(&M::haveItem24)},
    {"KEY_HAVEITEM25", field(&M::haveItem25)},
    {"KEY_HAVEITEM26", field(&M::haveItem26)},
    {"KEY_HAVEITEM27", field(&M::haveItem27)},
    {"KEY_HAVEITEM28", field(&M::haveItem28)},
    {"KEY_HAVEITEM29", field(&M::haveItem29)},
    {"KEY_HAVEITEM30", field(&M::haveItem30)},
    {"KEY_TANAOPEN", field(&M::tanaopen_In)},
    {"KEY_TANAOPEN2", field(&M::tanaopen2_In)},
    {"KEY_KEY", field(&M::key_In)},
    {"KEY_KEY2", field(&M::key2_In)},
    {"KEY_FIRE", field(&M::fire_In)},
    {"KEY_FIRE2", field(&M::fire2_In)},
    {"KEY_WATER", field(&M::water_In)},
    {"KEY_WATER2", field(&M::water2_In)},
    {"KEY_YOGORE", field(&M::yogore_In)},
    {"KEY_TOTTE", field(&M::totte_In)},
    {"KEY_TOTTE2", field(&M::totte2_In)},
    {"KEY_CANDLE", field(&M::candle_In)},
    {"KEY_TAMA", field(&M::tama_In)},
    {"KEY_TAMA2", field(&M::tama2_In)},
    {"KEY_TAMA3", field(&M::tama3_In)},
    {"KEY_TAMA4", field(&M::tama4_In)},
    {"KEY_TAMA5", field(&M::tama5_In)},
    {"KEY_TAMA6", field(&M::tama6_In)},
    {"KEY_TAMA7", field(&M::tama7_In)},
    {"KEY_TAMA8", field(&M::tama8_In)},
    {"KEY_TAMA9", field(&M::tama9_In)},
    {"KEY_TAMA10", field(&M::tama10_In)},
    {"KEY_TAMA11", field(&M::tama11_In)},
    {"KEY_TAMA12", field(&M::tama12_In)},
    {"KEY_TAMA13", field(&M::tama13_In)},
    {"KEY_TAMA14", field(&M::tama14_In)},
    {"KEY_TAMA15", field(&M::tama15_In)},
    {"KEY_TAMA16", field(&M::tama16_In)},
    {"KEY_TAMA17", field(&M::tama17_In)},
    {"KEY_TAMA18", field(&M::tama18_In)},
    {"KEY_TAMA19", field(&M::tama19_In)},
    {"KEY_TAMA20", field(&M::tama20_In)},
    {"KEY_PANEL1A", entry(&M::Panel1_In, 0)},
    {"KEY_PANEL1B", entry(&M::Panel1_In, 1)},
    {"KEY_PANEL1C", entry(&M::Panel1_In, 2)},
    {"KEY_PANEL2A", entry(&M::Panel2_In, 0)},
    {"KEY_PANEL2B", entry(&M::Panel2_In, 1)},
    {"KEY_PANEL2C", entry(&M::Panel2_In, 2)},
    {"KEY_RAKUGAKI", field(&M::rakugaki_In)},
    {"KEY_NEZI", field(&M::nezi_In)},
    {"KEY_NEZI2", field(&M::nezi2_In)},
    {"KEY_WINE", field(&M::wine_In)},
    {"KEY_PENTI", field(&M::penti_In)},
    {"KEY_KAMI", field(&M::kami_In)},
}};

// ---- Item uses ----

// A use at a hotspot: it happens once, with the right slot selected (and where the slot's line
// matters, the right item held); it then sets its flag, plays its sound, shows its picture and
// clears the selection. A timed use blocks the back button and hands over to a delayed step.
struct ItemUse {
  std::string_view handler;
  int M::*notYet;  // must still be 0
  int selection;   // the slot that must be selected; 0: no selection needed
  int M::*needs;   // must be 1 as well; nullptr: nothing more
  int M::*sets;    // set to 1 at the tap; nullptr: a delayed step finishes the use
  platform::SoundRef M::*sound;
  platform::SceneObject* M::*shows;
  std::string_view nextStep;  // empty: an immediate use
  double delaySeconds;
};

inline constexpr std::array<ItemUse, 13> kItemUses = {{
    {"ATama_ari", &M::tama_In, 2, nullptr, &M::tama_In, &M::push1, nullptr, "", 0},
    {"ATama3_ari", &M::tama3_In, 2, &M::haveItem12, &M::tama3_In, &M::push1, nullptr, "", 0},
    {"AKugi_ari", &M::tama10_In, 3, &M::haveItem13, &M::tama10_In, &M::Ki_Oto, nullptr, "", 0},
    {"ATabe_ari", &M::tama11_In, 0, &M::tama10_In, &M::tama11_In, &M::Zabuton_Oto, nullptr, "", 0},
    {"ANezi_ari", &M::nezi_In, 5, &M::tama2_In, &M::nezi_In, &M::push1, nullptr, "", 0},
    {"ANezi2_ari", &M::nezi2_In, 5, &M::tama2_In, &M::nezi2_In, &M::push1, nullptr, "", 0},
    {"ACandle_ari", &M::tama5_In, 5, &M::haveItem15, &M::tama5_In, &M::fire_Oto, nullptr, "", 0},
    {"ASakazuki_ari", &M::tama8_In, 7, &M::haveItem17, &M::tama8_In, &M::push1, nullptr, "", 0},
    {"AKey_ari", &M::key_In, 10, nullptr, &M::key_In, &M::unlock, nullptr, "", 0},
    // The bolt comes out a second after the twist.
    {"ARenti_ari", &M::tama9_In, 8, &M::haveItem18, nullptr, &M::Hineri_Oto, nullptr, "RENTI", 1},
    // The lid comes off; two seconds later the well is shown.
    {"ABaru_ari", &M::tama4_In, 3, &M::haveItem13, &M::tama4_In, &M::Ki_Oto, &M::Idobaru_Go,
     "BARU_0", 2},
    // The battledore reaches into the gap; two seconds later the mikan is in hand.
    {"ATamaGet_ari", &M::haveItem2, 1, nullptr, nullptr, nullptr, &M::TamaGet_Go, "TAMAGET", 2},
    // The rope bucket goes down and comes up full; the water shows its carvings.
    {"AKumi_ari", &M::tama7_In, 1, &M::tama6_In, &M::tama7_In, nullptr, &M::Kumi1_Go, "KUMI_0", 2},
}};

// ---- Close-up taps ----

// Fixed pictures of the close-up (entries of about_Item).
inline constexpr int kCloseUpWater = 36;  // the filled basin after the rope bucket came up

// Tapping the close-up picture: the first row whose picture is on screen and whose selection
// (and item) hold is performed.
struct CloseUpCase {
  int shown;      // the about_Item entry on screen
  int selection;  // the slot that must be selected; 0: any
  int M::*needs;  // must be 1 as well; nullptr: nothing more
  int M::*sets;   // set to 1
  int gives;      // the item picked up; 0: none
  int showsNext;  // the about_Item entry shown afterwards
  bool clearsSelection;
  platform::SoundRef M::*sound;
};

inline constexpr std::array<CloseUpCase, 6> kCloseUpCases = {{
    // The grip and the bit make the screwdriver, opened on either with the other selected.
    {5, 6, nullptr, &M::tama2_In, 0, 39, false, &M::push1},
    {6, 5, nullptr, &M::tama2_In, 0, 39, false, &M::push1},
    // Shaking the flask: the black bead falls out.
    {11, 0, nullptr, nullptr, 12, 12, true, &M::ItemGet},
    // The cord tied to the bucket makes the rope bucket, opened on either.
    {16, 4, nullptr, &M::tama6_In, 0, 37, true, &M::ItemGet},
    {4, 6, &M::haveItem16, &M::tama6_In, 0, 37, true, &M::ItemGet},
    // The battledore turned over shows its back.
    {1, 0, nullptr, nullptr, 0, 35, true, &M::Zabuton_Oto},
}};

// ---- Coin holes ----

// The picture list of coin hole 0, 1, 2; entry n shows contents n.
inline constexpr std::array<platform::PictureList M::*, 3> kCoinPictures = {
    &M::Coin_Sp1, &M::Coin_Sp2, &M::Coin_Sp3};
inline constexpr int kLastCoin = 3;
inline constexpr int kUsedSetPlaces = 4;  // places 4 and 5 are never reached

}  // namespace game::items
