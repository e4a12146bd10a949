// The item manager's registry table (every field in declaration order, then every handler and
// step), its scene start, its per-frame step that draws every item picture from state, and its
// part of the progress store.
//
// Sections: registry, scene start, per-frame step, All.
#include "game/items/item_manager.h"

#include <stdexcept>
#include <string>

#include "game/items/item_tables.h"
#include "game/items/navigation_side.h"
#include "game/items/object_display.h"
#include "game/progress/progress_fields.h"
#include "game/scene/scene_refs.h"

namespace game {

using namespace items;

// ---- Registry ----

const platform::ClassInfo& ItemManager::registry() {
  // The lambda runs once, on the first call, because the static is initialised only then. It is a
  // lambda rather than one chained expression so that loops and addFields() can work on the same
  // builder.
  static const platform::ClassInfo info = [] {
    platform::ClassBuilder<ItemManager> builder("ItemManager");
    // requireSceneObjects() walks these entries, so an object field left out here is never
    // reported as missing. The names also appear in its message, in this order.
    builder.field("TamaGet_Go", &ItemManager::TamaGet_Go)
        .field("Idobaru_Go", &ItemManager::Idobaru_Go)
        .field("Kumi1_Go", &ItemManager::Kumi1_Go)
        .field("Kumi2_Go", &ItemManager::Kumi2_Go)
        .field("Coin_In", &ItemManager::Coin_In)
        .field("Coin_Go", &ItemManager::Coin_Go)
        .field("Coin_Sp1", &ItemManager::Coin_Sp1)
        .field("Coin_Sp2", &ItemManager::Coin_Sp2)
        .field("Coin_Sp3", &ItemManager::Coin_Sp3)
        .field("Set_In", &ItemManager::Set_In)
        .field("Set_Go", &ItemManager::Set_Go)
        .field("Nezi_Go", &ItemManager::Nezi_Go)
        .field("NeziHiki_Go", &ItemManager::NeziHiki_Go)
        .field("Nezi2_Go", &ItemManager::Nezi2_Go)
        .field("Nezi2Hiki_Go", &ItemManager::Nezi2Hiki_Go)
        .field("Nezi2Hiki2_Go", &ItemManager::Nezi2Hiki2_Go)
        .field("Rakugaki_Go", &ItemManager::Rakugaki_Go)
        .field("Totte_Go", &ItemManager::Totte_Go)
        .field("TotteHiki_Go", &ItemManager::TotteHiki_Go)
        .field("Totte2_Go", &ItemManager::Totte2_Go)
        .field("Totte2Hiki_Go", &ItemManager::Totte2Hiki_Go)
        .field("Wine_Go", &ItemManager::Wine_Go)
        .field("WineHiki_Go", &ItemManager::WineHiki_Go)
        .field("Penti_Go", &ItemManager::Penti_Go)
        .field("PentiHiki_Go", &ItemManager::PentiHiki_Go)
        .field("Fire_Go", &ItemManager::Fire_Go)
        .field("FireHiki_Go", &ItemManager::FireHiki_Go)
        .field("Fire2_Go", &ItemManager::Fire2_Go)
        .field("Fire2Hiki_Go", &ItemManager::Fire2Hiki_Go)
        .field("Yogore_Go", &ItemManager::Yogore_Go)
        .field("YogoreHiki_Go", &ItemManager::YogoreHiki_Go)
        .field("Tama_Go", &ItemManager::Tama_Go)
        .field("TamaHiki_Go", &ItemManager::TamaHiki_Go)
        .field("Tama2_Go", &ItemManager::Tama2_Go)
        .field("Tama2Hiki_Go", &ItemManager::Tama2Hiki_Go)
        .field("Tama3_Go", &ItemManager::Tama3_Go)
        .field("Tama3Hiki_Go", &ItemManager::Tama3Hiki_Go)
        .field("Tama4_Go", &ItemManager::Tama4_Go)
        .field("Tama4Hiki_Go", &ItemManager::Tama4Hiki_Go)
        .field("Tama5_Go", &ItemManager::Tama5_Go)
        .field("Tama5Hiki_Go", &ItemManager::Tama5Hiki_Go)
        .field("Tama6_Go", &ItemManager::Tama6_Go)
        .field("Tama6Hiki_Go", &ItemManager::Tama6Hiki_Go)
        .field("Tama7_Go", &ItemManager::Tama7_Go)
        .field("Tama7Hiki_Go", &ItemManager::Tama7Hiki_Go)
        .field("Tama8_Go", &ItemManager::Tama8_Go)
        .field("Tama8Hiki_Go", &ItemManager::Tama8Hiki_Go)
        .field("Tama9_Go", &ItemManager::Tama9_Go)
        .field("Tama9Hiki_Go", &ItemManager::Tama9Hiki_Go)
        .field("Tama10_Go", &ItemManager::Tama10_Go)
        .field("Tama10Hiki_Go", &ItemManager::Tama10Hiki_Go)
        .field("Tama11_Go", &ItemManager::Tama11_Go)
        .field("Tama11Hiki_Go", &ItemManager::Tama11Hiki_Go)
        .field("Tama12_Go", &ItemManager::Tama12_Go)
        .field("Tama12Hiki_Go", &ItemManager::Tama12Hiki_Go)
        .field("Tama13_Go", &ItemManager::Tama13_Go)
        .field("Tama13Hiki_Go", &ItemManager::Tama13Hiki_Go)
        .field("Tama14_Go", &ItemManager::Tama14_Go)
        .field("Tama14Hiki_Go", &ItemManager::Tama14Hiki_Go)
        .field("Tama15_Go", &ItemManager::Tama15_Go)
        .field("Tama15Hiki_Go", &ItemManager::Tama15Hiki_Go)
        .field("Tama16_Go", &ItemManager::Tama16_Go)
        .field("Tama16Hiki_Go", &ItemManager::Tama16Hiki_Go)
        .field("Tama17_Go", &ItemManager::Tama17_Go)
        .field("Tama17Hiki_Go", &ItemManager::Tama17Hiki_Go)
        .field("Tama18_Go", &ItemManager::Tama18_Go)
        .field("Tama18Hiki_Go", &ItemManager::Tama18Hiki_Go)
        .field("Tama19_Go", &ItemManager::Tama19_Go)
        .field("Tama19Hiki_Go", &ItemManager::Tama19Hiki_Go)
        .field("Tama20_Go", &ItemManager::Tama20_Go)
        .field("Tama20Hiki_Go", &ItemManager::Tama20Hiki_Go)
        .field("Panel1_Go", &ItemManager::Panel1_Go)
        .field("Panel1Hiki_Go", &ItemManager::Panel1Hiki_Go)
        .field("Panel2_Go", &ItemManager::Panel2_Go)
        .field("Panel2Hiki_Go", &ItemManager::Panel2Hiki_Go);
    // The chain is broken here so that the progress fields take their place between the scene
    // objects and the item manager's other state.
    progress::addFields(builder, &ItemManager::progress_);
    builder.field("NoBack_In", &ItemManager::NoBack_In)
        .field("item_Flame_Set", &ItemManager::item_Flame_Set)
        .field("Item1_Ari", &ItemManager::Item1_Ari)
        .field("Item2_Ari", &ItemManager::Item2_Ari)
        .field("Item3_Ari", &ItemManager::Item3_Ari)
        .field("Item4_Ari", &ItemManager::Item4_Ari)
        .field("Item4_Ari2", &ItemManager::Item4_Ari2)
        .field("Item5_Ari", &ItemManager::Item5_Ari)
        .field("Item6_Ari", &ItemManager::Item6_Ari)
        .field("Item7_Ari", &ItemManager::Item7_Ari)
        .field("Item8_Ari", &ItemManager::Item8_Ari)
        .field("Item9_Ari", &ItemManager::Item9_Ari)
        .field("Item10_Ari", &ItemManager::Item10_Ari)
        .field("Item11_Ari", &ItemManager::Item11_Ari)
        .field("Item12_Ari", &ItemManager::Item12_Ari)
        .field("Item13_Ari", &ItemManager::Item13_Ari)
        .field("Item14_Ari", &ItemManager::Item14_Ari)
        .field("Item15_Ari", &ItemManager::Item15_Ari)
        .field("Item15_Ari2", &ItemManager::Item15_Ari2)
        .field("Item16_Ari", &ItemManager::Item16_Ari)
        .field("Item17_Ari", &ItemManager::Item17_Ari)
        .field("Item18_Ari", &ItemManager::Item18_Ari)
        .field("Item19_Ari", &ItemManager::Item19_Ari)
        .field("Item20_Ari", &ItemManager::Item20_Ari)
        .field("Item21_Ari", &ItemManager::Item21_Ari)
        .field("Item22_Ari", &ItemManager::Item22_Ari)
        .field("Item23_Ari", &ItemManager::Item23_Ari)
        .field("Item24_Ari", &ItemManager::Item24_Ari)
        .field("Item25_Ari", &ItemManager::Item25_Ari)
        .field("Item26_Ari", &ItemManager::Item26_Ari)
        .field("Item27_Ari", &ItemManager::Item27_Ari)
        .field("Item28_Ari", &ItemManager::Item28_Ari)
        .field("Item29_Ari", &ItemManager::Item29_Ari)
        .field("Item30_Ari", &ItemManager::Item30_Ari)
        .field("Item1_Icon", &ItemManager::Item1_Icon)
        .field("Item2_Icon", &ItemManager::Item2_Icon)
        .field("Item3_Icon", &ItemManager::Item3_Icon)
        .field("Item4_Icon", &ItemManager::Item4_Icon)
        .field("Item5_Icon", &ItemManager::Item5_Icon)
        .field("Item6_Icon", &ItemManager::Item6_Icon)
        .field("Item7_Icon", &ItemManager::Item7_Icon)
        .field("Item8_Icon", &ItemManager::Item8_Icon)
        .field("Item9_Icon", &ItemManager::Item9_Icon)
        .field("Item10_Icon", &ItemManager::Item10_Icon)
        .field("Item_Kesi", &ItemManager::Item_Kesi)
        .field("Item_Flame", &ItemManager::Item_Flame)
        .field("Item_Panel", &ItemManager::Item_Panel)
        .field("About_Item", &ItemManager::About_Item)
        .field("About_Item_Modori", &ItemManager::About_Item_Modori)
        .field("conect", &ItemManager::conect)
        .field("conect2", &ItemManager::conect2)
        .field("conect3", &ItemManager::conect3)
        .field("item1", &ItemManager::item1)
        .field("item2", &ItemManager::item2)
        .field("item3", &ItemManager::item3)
        .field("item4", &ItemManager::item4)
        .field("item5", &ItemManager::item5)
        .field("item6", &ItemManager::item6)
        .field("item7", &ItemManager::item7)
        .field("item8", &ItemManager::item8)
        .field("item9", &ItemManager::item9)
        .field("item10", &ItemManager::item10)
        .field("ItemGet", &ItemManager::ItemGet)
        .field("unlock", &ItemManager::unlock)
        .field("open", &ItemManager::open)
        .field("push1", &ItemManager::push1)
        .field("push2", &ItemManager::push2)
        .field("fire_Oto", &ItemManager::fire_Oto)
        .field("water_Oto", &ItemManager::water_Oto)
        .field("tuti_Oto", &ItemManager::tuti_Oto)
        .field("Enpitu_Oto", &ItemManager::Enpitu_Oto)
        .field("yogore_Oto", &ItemManager::yogore_Oto)
        .field("wine_Oto", &ItemManager::wine_Oto)
        .field("Kami_Oto", &ItemManager::Kami_Oto)
        .field("Ki_Oto", &ItemManager::Ki_Oto)
        .field("Hineri_Oto", &ItemManager::Hineri_Oto)
        .field("Zabuton_Oto", &ItemManager::Zabuton_Oto)
        .field("about_Item", &ItemManager::about_Item)
        .field("audioSource", &ItemManager::audioSource)
        .handler("All", &ItemManager::All)
        .handler("Flame_Display", &ItemManager::Flame_Display)
        .handler("Push_About_Item", &ItemManager::Push_About_Item)
        .handler("Push_About_Item_Change", &ItemManager::Push_About_Item_Change)
        .handler("Push_About_Item_End", &ItemManager::Push_About_Item_End)
        .handler("ASet_Miss", &ItemManager::ASet_Miss)
        .step("RENTI", &ItemManager::RENTI)
        .step("TAMAGET", &ItemManager::TAMAGET)
        .step("BARU_0", &ItemManager::BARU_0)
        .step("KUMI_0", &ItemManager::KUMI_0)
        .step("KUMI_1", &ItemManager::KUMI_1);
    // The numbered handlers, each bound to its slot, item, use, hole or place.
    auto numbered = [](const char* prefix, int number, const char* suffix) {
      // Joins the parts into a handler name: "Push_Item", 3 and "Get" give "Push_Item3Get". An
      // empty suffix leaves the number at the end.
      return prefix + std::to_string(number) + suffix;
    };
    // Slots count from 1, as selectSlot() expects. The number is captured by value because the
    // handler outlives the loop variable.
    for (int slot = 1; slot <= kSlotCount; ++slot)
      builder.handler(numbered("PushItem", slot, "sentaku"),
                      [slot](ItemManager& m) { m.selectSlot(slot); });
    // Items also count from 1; pickUp() subtracts 1 itself to find the table row.
    for (int item = 1; item <= kItemCount; ++item)
      builder.handler(numbered("Push_Item", item, "Get"),
                      [item](ItemManager& m) { m.pickUp(item); });
    // The capture refers to the element of kItemUses, not to a copy made by the loop, so the table
    // has to live as long as the handlers do.
    for (const ItemUse& row : kItemUses)
      builder.handler(row.handler, [&row](ItemManager& m) { m.use(row); });
    // Names count from 1 but holes from 0: "Push_Coin_1" changes Coin_In[0]. The number of
    // handlers follows the picture table that drawCoinHoles() loops over.
    for (int hole = 0; hole < static_cast<int>(kCoinPictures.size()); ++hole)
      builder.handler(numbered("Push_Coin_", hole + 1, ""),
                      [hole](ItemManager& m) { m.Coin_Change(hole); });
    // The same shift applies here: "ASet_1" calls SET(0). kUsedSetPlaces also limits ASet_Miss()
    // and the set place test in holds(), so all three cover the same places.
    for (int place = 0; place < kUsedSetPlaces; ++place)
      builder.handler(numbered("ASet_", place + 1, ""), [place](ItemManager& m) { m.SET(place); });
    return builder.build();
  }();
  return info;
}

// ---- Scene start ----

void ItemManager::start() {
  // Progress comes back before the first frame is drawn; update() saves progress_ every frame, so
  // drawing first would write unrestored values over the stored ones.
  progress_.restore(host().store());
  // Zero means that no slot is selected. The selection is reset here, after the restore, so each
  // scene start begins without one.
  item_Flame_Set = 0;
  audioSource = object().soundPlayer();
  conect = find("MoveManager");
  conect2 = find("ButtonPassManager");
  view_.attach(progress::Owner::ItemManager, this);
  view_.attach(progress::Owner::MoveManager, conect, "MoveManager");
  // The cast gives null when the component is absent or does not implement Navigation, so a
  // MoveManager object alone is not enough.
  moves_ = conect ? dynamic_cast<items::Navigation*>(conect->component("MoveManager")) : nullptr;
  // Both ways of reaching the move manager must work: moves_ for calls and view_ for its flags. If
  // either fails, update() does nothing at all.
  ready_ = moves_ != nullptr && view_.has(progress::Owner::MoveManager);
  // This comes last because it can throw; by then every reference and ready_ are set, so later
  // frames can still draw.
  requireSceneObjects();
}

// Every object field is drawn by the per-frame step or moved by a handler. A scene that leaves
// some empty gets one line naming them all; the game goes on without those pictures.
void ItemManager::requireSceneObjects() {
  std::string missing;
  auto note = [&missing](const std::string& what) {
    // The separator goes in front of every name but the first, giving "a, b" with no comma to trim
    // at the end.
    missing += (missing.empty() ? "" : ", ") + what;
  };
  // This stands in for the conect field, which the loop below skips, and also catches an object
  // that is there without a usable component.
  if (!moves_) note("MoveManager object with its navigation manager");
  if (!audioSource) note("sound player on ItemManager");
  // Walking the registry means a newly registered object field is checked without any change here.
  for (const platform::FieldInfo& field : registry().fields()) {
    if (field.name.starts_with("conect")) continue;  // found at start, or never used
    void* address = field.address(*this);
    // The kind must be tested before the cast, since the address is untyped. Fields that are
    // neither objects nor object lists pass unchecked.
    if (field.kind == platform::FieldKind::Object &&
        !*static_cast<platform::SceneObject**>(address))
      note(field.name);
    if (field.kind == platform::FieldKind::ObjectList) {
      const auto& list = *static_cast<const platform::ObjectList*>(address);
      // Each empty element is named with its index counted from 0, as in "Coin_Go[2]", so one gap
      // in a list can be found.
      for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) note(field.name + "[" + std::to_string(i) + "]");
    }
  }
  // Thrown only after the whole walk, so that one message lists every gap instead of stopping at
  // the first.
  if (!missing.empty()) throw std::runtime_error("the scene gives no " + missing);
}

// moves_ is filled in by start(), so handlers that need the navigation may call this only
// afterwards.
items::Navigation& ItemManager::navigation() const {
  return required(moves_, "MoveManager component on conect");
}

void ItemManager::play(platform::SoundRef clip) {
  // Without a sound player the call is silently dropped, so handlers can play sounds without
  // checking first.
  if (audioSource) audioSource->playOneShot(clip);
}

// ---- Per-frame step ----

void ItemManager::update() {
  // Stays false until start() has found the move manager; until then nothing is drawn and no
  // progress is saved.
  if (!ready_) return;
  // Needed every frame because SET() zeroes item_Flame_Set without moving the frame itself.
  Flame_Display();
  drawMarks();
  drawBar();
  drawPickups();
  drawWorld();
  // Handlers need not save: what they change in progress_ reaches the store here. After All() this
  // is also the line that writes the cleared values out.
  progress_.save(host().store());
  drawSetPlaces();
  drawCoinHoles();
}

bool ItemManager::holds(const Test& test) const {
  // One matching place is enough, whichever it is. The caller passes the count, which must not
  // exceed the list's size.
  auto anyHolds = [&test](const platform::IntList& places, int count) {
    for (int i = 0; i < count; ++i)
      if (places[i] == test.value) return true;
    return false;
  };
  switch (test.kind) {
    case Test::Kind::Never:
      return false;
    case Test::Kind::Flag:
      return view_.isSet(test.flag);
    case Test::Kind::CoinHole:
      // The test value is a coin's content number, not its slot: the coin from slot 8 is stored as
      // 8 - 7 + 1 = 2, so value 2 asks whether that coin lies in any hole.
      return anyHolds(Coin_In, static_cast<int>(Coin_In.size()));
    case Test::Kind::SetPlace:
      // Only the used places are searched, so a value in a later element of Set_In does not count.
      return anyHolds(Set_In, kUsedSetPlaces);
  }
  return false;
}

bool ItemManager::holds(const RulePart& part) const {
  // With Alone, part.b is never looked at, so a row may leave it unset. Both and Either stop at
  // the first test that settles the answer.
  switch (part.join) {
    case Join::Alone:
      return holds(part.a);
    case Join::Both:
      return holds(part.a) && holds(part.b);
    case Join::Either:
      return holds(part.a) || holds(part.b);
  }
  return false;
}

// A mark says the slot's current item has done all its work; a third item never has any.
bool ItemManager::crossedOut(int slot) const {
  const CrossOutRule& rule = kCrossOutRules[slot - 1];
  // The most advanced item is checked first, as in currentPlace(). With ten slots, slot 4 asks for
  // item 24, then item 14.
  if (held(slot + 2 * kSlotCount)) return false;
  // The first rule is also used when the slot holds no item at all, so the result then rests on
  // that rule alone.
  return held(slot + kSlotCount) ? holds(rule.second) : holds(rule.first);
}

void ItemManager::drawMarks() {
  // Slots count from 1 and Item_Kesi from 0. Marks that no longer apply are hidden by the same
  // call.
  for (int slot = 1; slot <= kSlotCount; ++slot) show(Item_Kesi[slot - 1], crossedOut(slot));
}

void ItemManager::drawBar() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const SlotRow& row = kSlots[slot - 1];
    // Entry 0 is the empty slot, and selectSlot() compares the icon with it to refuse a selection.
    // It must therefore differ from the slot's other pictures.
    showPicture(this->*row.icon, (this->*row.pictures)[slotPictureEntry(slot)]);
  }
}

void ItemManager::drawPickups() {
  for (int item = 1; item <= kItemCount; ++item) {
    const ItemRow& row = kItems[item - 1];
    // An item lies in the scene exactly as long as it is not held, so pickUp() only sets the flag
    // and a cleared flag brings the object back.
    const bool lying = !held(item);
    show(this->*row.pickupObject, lying);
    // The partner is an optional second object that appears and disappears with the first; a null
    // member pointer means there is none.
    if (row.partnerObject) show(this->*row.partnerObject, lying);
  }
}

void ItemManager::drawWorld() {
  for (const WorldRow& row : kWorld) {
    const bool shown = isSet(row.flag);
    // One flag drives all objects of its row. Rows are applied in table order, so an object listed
    // in two rows ends up as the later one says.
    for (const ObjectRef& ref : row.objects) show(read(*this, ref), shown);
  }
}

void ItemManager::drawSetPlaces() {
  // Any content other than 0 shows the place's object, whichever piece it is. Set_In must have at
  // least as many elements as Set_Go.
  for (std::size_t i = 0; i < Set_Go.size(); ++i) show(Set_Go[i], Set_In[i] != 0);
}

// A hole whose contents are no coin keeps the picture it has.
void ItemManager::drawCoinHoles() {
  // Each hole has its own picture list, reached through a member pointer and indexed by content,
  // with 0 for an empty hole. Coin_In and Coin_Go must both reach as far as kCoinPictures.
  for (std::size_t i = 0; i < kCoinPictures.size(); ++i) {
    const int coin = Coin_In[i];
    if (coin >= 0 && coin <= kLastCoin) showPicture(Coin_Go[i], (this->*kCoinPictures[i])[coin]);
  }
}

// ---- All ----

// The stored values are exactly what a new game starts from; the selection, the places and the
// pictures stay until the next frame redraws them.
void ItemManager::All() { progress_.clear(); }

}  // namespace game
