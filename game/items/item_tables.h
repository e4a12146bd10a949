// The item manager's game data, each written once as a table: the item catalogue, the bar slots
// with their changed forms, the crossed-out rules, the world table, the selection frame's
// positions, the item uses and the close-up taps. Small functions in the item
// manager's files read them.
//
// Sections: references to the manager's integers and objects, catalogue, slots, crossed-out rules,
// world table, frame and panel positions, item uses, close-up taps, coin holes. Progress is named
// by its id in the progress table.
// The scene generator (content/tools/items.py) reads the frame and panel positions from here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "game/items/item_manager.h"
#include "game/progress/progress_table.h"

namespace game::items {

using M = ItemManager;
using progress::Id;

inline constexpr int kSlotCount = 10;
inline constexpr int kItemCount = 30;

// ---- References to the manager's objects ----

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

// Item N is row N − 1; slot k holds items k, k + 10 and k + 20. Its state is the entry haveItemN.
struct ItemRow {
  platform::SceneObject* M::*pickupObject;
  platform::SceneObject* M::*partnerObject = nullptr;  // a second picture of the same item
  int needsSelection = 0;     // the slot that must be selected for the pickup; 0: none
  bool opensCloseUp = false;  // the pickup also plays push1 and shows the item in the close-up
  bool endsPullUp = false;    // the pickup ends the pull-up at the well
};

constexpr Id itemState(int item) {
  return static_cast<Id>(progress::indexOf(Id::haveItem1) + static_cast<std::size_t>(item - 1));
}
static_assert(itemState(kItemCount) == Id::haveItem30);

inline constexpr auto kItems = std::to_array<ItemRow>({
    {&M::Item1_Ari},
    {&M::Item2_Ari},
    {&M::Item3_Ari},
    // The cord is cut off the sliding doors with whatever slot 3 shows.
    {&M::Item4_Ari, &M::Item4_Ari2, 3, true},
    {&M::Item5_Ari},
    {&M::Item6_Ari},
    {&M::Item7_Ari},
    {&M::Item8_Ari},
    {&M::Item9_Ari},
    {&M::Item10_Ari},
    {&M::Item11_Ari},
    {&M::Item12_Ari},
    {&M::Item13_Ari},
    {&M::Item14_Ari},
    {&M::Item15_Ari, &M::Item15_Ari2},
    {&M::Item16_Ari},
    {&M::Item17_Ari},
    // Taking the wrench out of the raised bucket brings the turn and back buttons back.
    {&M::Item18_Ari, nullptr, 0, false, true},
    {&M::Item19_Ari},
    {&M::Item20_Ari},
    {&M::Item21_Ari},
    {&M::Item22_Ari},
    {&M::Item23_Ari},
    {&M::Item24_Ari},
    {&M::Item25_Ari},
    {&M::Item26_Ari},
    {&M::Item27_Ari},
    {&M::Item28_Ari},
    {&M::Item29_Ari},
    {&M::Item30_Ari},
});
static_assert(kItems.size() == kItemCount);

// ---- Bar slots ----

// Picture entries of a slot: 0 empty, 1 to 3 its first to third item, 4 the changed form.
inline constexpr int kChangedFormEntry = 4;

// Slot k is row k − 1. Three slots have a changed form: one item of the line, once worked on,
// shows picture entry 4 in the bar and a close-up picture of its own.
struct SlotRow {
  platform::SceneObject* M::*icon;
  platform::PictureList M::*pictures;
  int changedPlace = 0;    // 1 first, 2 second item; 0: no changed form
  Id changedWhen{};        // the changed form shows while this is 1
  int changedCloseUp = 0;  // its about_Item entry
};

inline constexpr auto kSlots = std::to_array<SlotRow>({
    {&M::Item1_Icon, &M::item1, 2, Id::haveItem12, 38},  // the flask, its bead shaken out
    {&M::Item2_Icon, &M::item2},
    {&M::Item3_Icon, &M::item3},
    {&M::Item4_Icon, &M::item4},
    {&M::Item5_Icon, &M::item5, 1, Id::tama2_In, 39},  // the grip with the bit: the screwdriver
    {&M::Item6_Icon, &M::item6, 2, Id::tama6_In, 37},  // the bucket with the cord tied on
    {&M::Item7_Icon, &M::item7},
    {&M::Item8_Icon, &M::item8},
    {&M::Item9_Icon, &M::item9},
    {&M::Item10_Icon, &M::item10},
});
static_assert(kSlots.size() == kSlotCount);

// ---- Crossed-out rules ----

// One test of a rule: an entry of the progress table is 1 (an item held, a thing done, a place
// opened), some coin hole holds a coin, or some set place 0 to 3 holds a piece.
struct Test {
  enum class Kind { Never, Flag, CoinHole, SetPlace };
  Kind kind = Kind::Never;
  Id flag{};
  int value = 0;
};
constexpr Test flag(Id id) { return {Test::Kind::Flag, id, 0}; }
constexpr Test coinHole(int coin) { return {Test::Kind::CoinHole, {}, coin}; }
constexpr Test setPlace(int piece) { return {Test::Kind::SetPlace, {}, piece}; }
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

inline constexpr auto kCrossOutRules = std::to_array<CrossOutRule>({
    {{flag(Id::t6open)}, {flag(Id::t11open)}},
    {{flag(Id::tama_In)}, {flag(Id::tama3_In)}},
    {{flag(Id::haveItem4)}, {flag(Id::tama4_In), Join::Both, flag(Id::tama10_In)}},
    {{flag(Id::tama6_In)}, {kNever}},  // the letter is never used up
    {{flag(Id::nezi_In), Join::Both, flag(Id::nezi2_In)}, {flag(Id::tama5_In)}},
    {{flag(Id::tama2_In)}, {flag(Id::haveItem18)}},
    {{coinHole(1), Join::Either, flag(Id::t7open)}, {flag(Id::tama8_In)}},
    {{coinHole(2), Join::Either, flag(Id::t7open)}, {flag(Id::tama9_In)}},
    {{coinHole(3), Join::Either, flag(Id::t7open)}, {setPlace(1)}},
    {{flag(Id::key_In)}, {setPlace(2)}},
});
static_assert(kCrossOutRules.size() == kSlotCount);

// ---- World table ----

// Objects shown while their flag is 1, set in this order, each row's objects one after another.
struct WorldRow {
  Id flag;
  std::array<ObjectRef, 3> objects;
};

constexpr WorldRow pair(Id f, platform::SceneObject* M::*a, platform::SceneObject* M::*b) {
  return {f, {object(a), object(b), {}}};
}
// Entry i of two object lists, driven by the panel entry `f` (element i of its list).
constexpr WorldRow panel(Id f, platform::ObjectList M::*a, platform::ObjectList M::*b) {
  const int i = progress::entryOf(f).element;
  return {f, {entry(a, i), entry(b, i), {}}};
}

inline constexpr auto kWorld = std::to_array<WorldRow>({
    {Id::rakugaki_In, {object(&M::Rakugaki_Go)}},
    pair(Id::totte_In, &M::Totte_Go, &M::TotteHiki_Go),
    pair(Id::totte2_In, &M::Totte2_Go, &M::Totte2Hiki_Go),
    pair(Id::wine_In, &M::Wine_Go, &M::WineHiki_Go),
    pair(Id::penti_In, &M::Penti_Go, &M::PentiHiki_Go),
    pair(Id::fire_In, &M::Fire_Go, &M::FireHiki_Go),
    pair(Id::fire2_In, &M::Fire2_Go, &M::Fire2Hiki_Go),
    pair(Id::yogore_In, &M::Yogore_Go, &M::YogoreHiki_Go),
    pair(Id::tama_In, &M::Tama_Go, &M::TamaHiki_Go),
    pair(Id::tama2_In, &M::Tama2_Go, &M::Tama2Hiki_Go),
    pair(Id::tama3_In, &M::Tama3_Go, &M::Tama3Hiki_Go),
    pair(Id::tama4_In, &M::Tama4_Go, &M::Tama4Hiki_Go),
    pair(Id::tama5_In, &M::Tama5_Go, &M::Tama5Hiki_Go),
    pair(Id::tama6_In, &M::Tama6_Go, &M::Tama6Hiki_Go),
    pair(Id::tama7_In, &M::Tama7_Go, &M::Tama7Hiki_Go),
    pair(Id::tama8_In, &M::Tama8_Go, &M::Tama8Hiki_Go),
    pair(Id::tama9_In, &M::Tama9_Go, &M::Tama9Hiki_Go),
    pair(Id::tama10_In, &M::Tama10_Go, &M::Tama10Hiki_Go),
    pair(Id::tama11_In, &M::Tama11_Go, &M::Tama11Hiki_Go),
    pair(Id::tama12_In, &M::Tama12_Go, &M::Tama12Hiki_Go),
    pair(Id::tama13_In, &M::Tama13_Go, &M::Tama13Hiki_Go),
    pair(Id::tama14_In, &M::Tama14_Go, &M::Tama14Hiki_Go),
    pair(Id::tama15_In, &M::Tama15_Go, &M::Tama15Hiki_Go),
    pair(Id::tama16_In, &M::Tama16_Go, &M::Tama16Hiki_Go),
    pair(Id::tama17_In, &M::Tama17_Go, &M::Tama17Hiki_Go),
    pair(Id::tama18_In, &M::Tama18_Go, &M::Tama18Hiki_Go),
    pair(Id::tama19_In, &M::Tama19_Go, &M::Tama19Hiki_Go),
    pair(Id::tama20_In, &M::Tama20_Go, &M::Tama20Hiki_Go),
    panel(Id::Panel1_In_0, &M::Panel1_Go, &M::Panel1Hiki_Go),
    panel(Id::Panel1_In_1, &M::Panel1_Go, &M::Panel1Hiki_Go),
    panel(Id::Panel1_In_2, &M::Panel1_Go, &M::Panel1Hiki_Go),
    panel(Id::Panel2_In_0, &M::Panel2_Go, &M::Panel2Hiki_Go),
    panel(Id::Panel2_In_1, &M::Panel2_Go, &M::Panel2Hiki_Go),
    panel(Id::Panel2_In_2, &M::Panel2_Go, &M::Panel2Hiki_Go),
    pair(Id::nezi_In, &M::Nezi_Go, &M::NeziHiki_Go),
    {Id::nezi2_In, {object(&M::Nezi2_Go), object(&M::Nezi2Hiki_Go), object(&M::Nezi2Hiki2_Go)}},
});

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

// ---- Item uses ----

// A use at a hotspot: it happens once, with the right slot selected (and where the slot's line
// matters, the right item held); it then sets its flag, plays its sound, shows its picture and
// clears the selection. A timed use blocks the back button and hands over to a delayed step.
struct ItemUse {
  std::string_view handler;
  Id notYet;                // must still be 0
  int selection;            // the slot that must be selected; 0: no selection needed
  std::optional<Id> needs;  // must be 1 as well; empty: nothing more
  std::optional<Id> sets;   // set to 1 at the tap; empty: a delayed step finishes the use
  platform::SoundRef M::*sound;
  platform::SceneObject* M::*shows;
  std::string_view nextStep;  // empty: an immediate use
  double delaySeconds;
};

inline constexpr auto kItemUses = std::to_array<ItemUse>({
    {"ATama_ari", Id::tama_In, 2, std::nullopt, Id::tama_In, &M::push1, nullptr, "", 0},
    {"ATama3_ari", Id::tama3_In, 2, Id::haveItem12, Id::tama3_In, &M::push1, nullptr, "", 0},
    {"AKugi_ari", Id::tama10_In, 3, Id::haveItem13, Id::tama10_In, &M::Ki_Oto, nullptr, "", 0},
    {"ATabe_ari", Id::tama11_In, 0, Id::tama10_In, Id::tama11_In, &M::Zabuton_Oto, nullptr, "", 0},
    {"ANezi_ari", Id::nezi_In, 5, Id::tama2_In, Id::nezi_In, &M::push1, nullptr, "", 0},
    {"ANezi2_ari", Id::nezi2_In, 5, Id::tama2_In, Id::nezi2_In, &M::push1, nullptr, "", 0},
    {"ACandle_ari", Id::tama5_In, 5, Id::haveItem15, Id::tama5_In, &M::fire_Oto, nullptr, "", 0},
    {"ASakazuki_ari", Id::tama8_In, 7, Id::haveItem17, Id::tama8_In, &M::push1, nullptr, "", 0},
    {"AKey_ari", Id::key_In, 10, std::nullopt, Id::key_In, &M::unlock, nullptr, "", 0},
    // The bolt comes out a second after the twist.
    {"ARenti_ari", Id::tama9_In, 8, Id::haveItem18, std::nullopt, &M::Hineri_Oto, nullptr, "RENTI",
     1},
    // The lid comes off; two seconds later the well is shown.
    {"ABaru_ari", Id::tama4_In, 3, Id::haveItem13, Id::tama4_In, &M::Ki_Oto, &M::Idobaru_Go,
     "BARU_0", 2},
    // The battledore reaches into the gap; two seconds later the mikan is in hand.
    {"ATamaGet_ari", Id::haveItem2, 1, std::nullopt, std::nullopt, nullptr, &M::TamaGet_Go,
     "TAMAGET", 2},
    // The rope bucket goes down and comes up full; the water shows its carvings.
    {"AKumi_ari", Id::tama7_In, 1, Id::tama6_In, Id::tama7_In, nullptr, &M::Kumi1_Go, "KUMI_0", 2},
});

// ---- Close-up taps ----

// Fixed pictures of the close-up (entries of about_Item).
inline constexpr int kCloseUpWater = 36;  // the filled basin after the rope bucket came up

// Tapping the close-up picture: the first row whose picture is on screen and whose selection
// (and item) hold is performed.
struct CloseUpCase {
  int shown;                // the about_Item entry on screen
  int selection;            // the slot that must be selected; 0: any
  std::optional<Id> needs;  // must be 1 as well; empty: nothing more
  std::optional<Id> sets;   // set to 1
  int gives;                // the item picked up; 0: none
  int showsNext;            // the about_Item entry shown afterwards
  bool clearsSelection;
  platform::SoundRef M::*sound;
};

inline constexpr auto kCloseUpCases = std::to_array<CloseUpCase>({
    // The grip and the bit make the screwdriver, opened on either with the other selected.
    {5, 6, std::nullopt, Id::tama2_In, 0, 39, false, &M::push1},
    {6, 5, std::nullopt, Id::tama2_In, 0, 39, false, &M::push1},
    // Shaking the flask: the black bead falls out.
    {11, 0, std::nullopt, std::nullopt, 12, 12, true, &M::ItemGet},
    // The cord tied to the bucket makes the rope bucket, opened on either.
    {16, 4, std::nullopt, Id::tama6_In, 0, 37, true, &M::ItemGet},
    {4, 6, Id::haveItem16, Id::tama6_In, 0, 37, true, &M::ItemGet},
    // The battledore turned over shows its back.
    {1, 0, std::nullopt, std::nullopt, 0, 35, true, &M::Zabuton_Oto},
});

// ---- Coin holes ----

// The picture list of coin hole 0, 1, 2; entry n shows contents n.
inline constexpr auto kCoinPictures =
    std::to_array<platform::PictureList M::*>({&M::Coin_Sp1, &M::Coin_Sp2, &M::Coin_Sp3});
inline constexpr int kLastCoin = 3;
inline constexpr int kUsedSetPlaces = 4;  // places 4 and 5 are never reached

}  // namespace game::items
