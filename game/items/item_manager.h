// The item manager of the game scene, on the object "ItemManager": the thirty item states, the
// selected bar slot, the progress flags of things done with items, the coin holes and set places,
// and every scene object, picture and sound that shows them. The field list is complete and in
// declaration order.
//
// Sections: fields, then the scene start and per-frame step (item_manager.cpp), the bar and the
// pickups (item_bar.cpp), item uses and their timed steps (item_uses.cpp), the close-up
// (item_close_up.cpp), coins and sets (coins_and_sets.cpp). The game data they read (catalogue,
// slot pictures, crossed-out rules, world table, frame positions) is item_tables.h; the stored
// keys are rows of the progress table (game/progress).
#pragma once

#include <cstddef>

#include "game/progress/progress.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

namespace items {
class Navigation;
struct ItemUse;
struct CloseUpCase;
struct Test;
struct RulePart;
}  // namespace items

class ItemManager : public platform::ComponentOf<ItemManager>, public progress::Reader {
 public:
  static const platform::ClassInfo& registry();

  // Pictures of the timed item uses.
  platform::SceneObject* TamaGet_Go = nullptr;
  platform::SceneObject* Idobaru_Go = nullptr;
  platform::SceneObject* Kumi1_Go = nullptr;
  platform::SceneObject* Kumi2_Go = nullptr;

  // The coin holes and the set places (contents not stored).
  platform::IntList Coin_In{3};
  platform::ObjectList Coin_Go{3};
  platform::PictureList Coin_Sp1{4};
  platform::PictureList Coin_Sp2{4};
  platform::PictureList Coin_Sp3{4};
  platform::IntList Set_In{6};
  platform::ObjectList Set_Go{6};

  // World objects that follow the progress flags: each pair is shown while its flag is 1.
  platform::SceneObject* Nezi_Go = nullptr;
  platform::SceneObject* NeziHiki_Go = nullptr;
  platform::SceneObject* Nezi2_Go = nullptr;
  platform::SceneObject* Nezi2Hiki_Go = nullptr;
  platform::SceneObject* Nezi2Hiki2_Go = nullptr;
  platform::SceneObject* Rakugaki_Go = nullptr;
  platform::SceneObject* Totte_Go = nullptr;
  platform::SceneObject* TotteHiki_Go = nullptr;
  platform::SceneObject* Totte2_Go = nullptr;
  platform::SceneObject* Totte2Hiki_Go = nullptr;
  platform::SceneObject* Wine_Go = nullptr;
  platform::SceneObject* WineHiki_Go = nullptr;
  platform::SceneObject* Penti_Go = nullptr;
  platform::SceneObject* PentiHiki_Go = nullptr;
  platform::SceneObject* Fire_Go = nullptr;
  platform::SceneObject* FireHiki_Go = nullptr;
  platform::SceneObject* Fire2_Go = nullptr;
  platform::SceneObject* Fire2Hiki_Go = nullptr;
  platform::SceneObject* Yogore_Go = nullptr;
  platform::SceneObject* YogoreHiki_Go = nullptr;
  platform::SceneObject* Tama_Go = nullptr;
  platform::SceneObject* TamaHiki_Go = nullptr;
  platform::SceneObject* Tama2_Go = nullptr;
  platform::SceneObject* Tama2Hiki_Go = nullptr;
  platform::SceneObject* Tama3_Go = nullptr;
  platform::SceneObject* Tama3Hiki_Go = nullptr;
  platform::SceneObject* Tama4_Go = nullptr;
  platform::SceneObject* Tama4Hiki_Go = nullptr;
  platform::SceneObject* Tama5_Go = nullptr;
  platform::SceneObject* Tama5Hiki_Go = nullptr;
  platform::SceneObject* Tama6_Go = nullptr;
  platform::SceneObject* Tama6Hiki_Go = nullptr;
  platform::SceneObject* Tama7_Go = nullptr;
  platform::SceneObject* Tama7Hiki_Go = nullptr;
  platform::SceneObject* Tama8_Go = nullptr;
  platform::SceneObject* Tama8Hiki_Go = nullptr;
  platform::SceneObject* Tama9_Go = nullptr;
  platform::SceneObject* Tama9Hiki_Go = nullptr;
  platform::SceneObject* Tama10_Go = nullptr;
  platform::SceneObject* Tama10Hiki_Go = nullptr;
  platform::SceneObject* Tama11_Go = nullptr;
  platform::SceneObject* Tama11Hiki_Go = nullptr;
  platform::SceneObject* Tama12_Go = nullptr;
  platform::SceneObject* Tama12Hiki_Go = nullptr;
  platform::SceneObject* Tama13_Go = nullptr;
  platform::SceneObject* Tama13Hiki_Go = nullptr;
  platform::SceneObject* Tama14_Go = nullptr;
  platform::SceneObject* Tama14Hiki_Go = nullptr;
  platform::SceneObject* Tama15_Go = nullptr;
  platform::SceneObject* Tama15Hiki_Go = nullptr;
  platform::SceneObject* Tama16_Go = nullptr;
  platform::SceneObject* Tama16Hiki_Go = nullptr;
  platform::SceneObject* Tama17_Go = nullptr;
  platform::SceneObject* Tama17Hiki_Go = nullptr;
  platform::SceneObject* Tama18_Go = nullptr;
  platform::SceneObject* Tama18Hiki_Go = nullptr;
  platform::SceneObject* Tama19_Go = nullptr;
  platform::SceneObject* Tama19Hiki_Go = nullptr;
  platform::SceneObject* Tama20_Go = nullptr;
  platform::SceneObject* Tama20Hiki_Go = nullptr;
  platform::ObjectList Panel1_Go{3};
  platform::ObjectList Panel1Hiki_Go{3};
  platform::ObjectList Panel2_Go{3};
  platform::ObjectList Panel2Hiki_Go{3};

  // Item states (haveItem1 ... haveItem30) and the progress flags of things done with items
  // (tanaopen_In ... kami_In, with the lists Panel1_In and Panel2_In) are the item manager's
  // entries of the progress table, kept in `progress_`; the registry lists them here, in this
  // order. Stored.

  // Not stored.
  int NoBack_In = 0;
  int item_Flame_Set = 0;

  // Pickup objects, shown while their item is not held.
  platform::SceneObject* Item1_Ari = nullptr;
  platform::SceneObject* Item2_Ari = nullptr;
  platform::SceneObject* Item3_Ari = nullptr;
  platform::SceneObject* Item4_Ari = nullptr;
  platform::SceneObject* Item4_Ari2 = nullptr;
  platform::SceneObject* Item5_Ari = nullptr;
  platform::SceneObject* Item6_Ari = nullptr;
  platform::SceneObject* Item7_Ari = nullptr;
  platform::SceneObject* Item8_Ari = nullptr;
  platform::SceneObject* Item9_Ari = nullptr;
  platform::SceneObject* Item10_Ari = nullptr;
  platform::SceneObject* Item11_Ari = nullptr;
  platform::SceneObject* Item12_Ari = nullptr;
  platform::SceneObject* Item13_Ari = nullptr;
  platform::SceneObject* Item14_Ari = nullptr;
  platform::SceneObject* Item15_Ari = nullptr;
  platform::SceneObject* Item15_Ari2 = nullptr;
  platform::SceneObject* Item16_Ari = nullptr;
  platform::SceneObject* Item17_Ari = nullptr;
  platform::SceneObject* Item18_Ari = nullptr;
  platform::SceneObject* Item19_Ari = nullptr;
  platform::SceneObject* Item20_Ari = nullptr;
  platform::SceneObject* Item21_Ari = nullptr;
  platform::SceneObject* Item22_Ari = nullptr;
  platform::SceneObject* Item23_Ari = nullptr;
  platform::SceneObject* Item24_Ari = nullptr;
  platform::SceneObject* Item25_Ari = nullptr;
  platform::SceneObject* Item26_Ari = nullptr;
  platform::SceneObject* Item27_Ari = nullptr;
  platform::SceneObject* Item28_Ari = nullptr;
  platform::SceneObject* Item29_Ari = nullptr;
  platform::SceneObject* Item30_Ari = nullptr;

  // The item bar, its crossed-out marks, the selection frame and the item close-up.
  platform::SceneObject* Item1_Icon = nullptr;
  platform::SceneObject* Item2_Icon = nullptr;
  platform::SceneObject* Item3_Icon = nullptr;
  platform::SceneObject* Item4_Icon = nullptr;
  platform::SceneObject* Item5_Icon = nullptr;
  platform::SceneObject* Item6_Icon = nullptr;
  platform::SceneObject* Item7_Icon = nullptr;
  platform::SceneObject* Item8_Icon = nullptr;
  platform::SceneObject* Item9_Icon = nullptr;
  platform::SceneObject* Item10_Icon = nullptr;
  platform::ObjectList Item_Kesi{10};
  platform::SceneObject* Item_Flame = nullptr;
  platform::SceneObject* Item_Panel = nullptr;
  platform::SceneObject* About_Item = nullptr;
  platform::SceneObject* About_Item_Modori = nullptr;

  // "MoveManager", "ButtonPassManager", unused.
  platform::SceneObject* conect = nullptr;
  platform::SceneObject* conect2 = nullptr;
  platform::SceneObject* conect3 = nullptr;

  // Pictures of the bar slots and the close-up; sounds.
  platform::PictureList item1{5};
  platform::PictureList item2{5};
  platform::PictureList item3{5};
  platform::PictureList item4{5};
  platform::PictureList item5{5};
  platform::PictureList item6{5};
  platform::PictureList item7{5};
  platform::PictureList item8{5};
  platform::PictureList item9{5};
  platform::PictureList item10{5};
  platform::SoundRef ItemGet = nullptr;
  platform::SoundRef unlock = nullptr;
  platform::SoundRef open = nullptr;
  platform::SoundRef push1 = nullptr;
  platform::SoundRef push2 = nullptr;
  platform::SoundRef fire_Oto = nullptr;
  platform::SoundRef water_Oto = nullptr;
  platform::SoundRef tuti_Oto = nullptr;
  platform::SoundRef Enpitu_Oto = nullptr;
  platform::SoundRef yogore_Oto = nullptr;
  platform::SoundRef wine_Oto = nullptr;
  platform::SoundRef Kami_Oto = nullptr;
  platform::SoundRef Ki_Oto = nullptr;
  platform::SoundRef Hineri_Oto = nullptr;
  platform::SoundRef Zabuton_Oto = nullptr;
  platform::PictureList about_Item{40};

  // Scene start: restores the stored keys, clears the selection, finds the other managers.
  void start() override;
  // Per-frame step: draws the frame, the marks, the bar, the pickups and the world from state,
  // writes the stored keys, then draws the set places and the coin holes.
  void update() override;

  // Sets every stored item state and flag back to 0; bound to no button.
  void All();
  // Moves the selection frame onto the selected slot; other managers call it too.
  void Flame_Display();

  // The item close-up: open it on the selected slot, tap its picture, close it.
  void Push_About_Item();
  void Push_About_Item_Change();
  void Push_About_Item_End();

  // Clears set places 0 to 3.
  void ASet_Miss();

  // Clears the selection and moves the frame aside; the pull-up at the well does it too.
  void clearSelection();

  int valueOf(progress::Id id) const { return progress_.get(id); }
  const int* const* progressSlots() const override { return progress_.slots(); }

 private:
  platform::SoundPlayer* audioSource = nullptr;

  // The numbered handlers (PushItem{K}sentaku, Push_Item{N}Get, the rows of the item-use
  // table, Push_Coin_{H}, ASet_{P}) are registered bound to their number or row.

  // The delayed steps of the timed uses.
  void RENTI();
  void TAMAGET();
  void BARU_0();
  void KUMI_0();
  void KUMI_1();

  // The bar and the pickups.
  void selectSlot(int slot);
  void pickUp(int item);
  bool held(int item) const;
  int currentPlace(int slot) const;  // 3, 2, 1: the slot shows that item of its line; 0: empty
  bool inChangedForm(int slot, int place) const;
  int slotPictureEntry(int slot) const;
  int closeUpEntry(int slot) const;

  // Item uses and the close-up.
  void use(const items::ItemUse& use);
  void perform(const items::CloseUpCase& tap);
  void openCloseUp();
  void openCloseUpOn(int entry);

  // Coins and sets, with the place's 0-based number.
  void Coin_Change(int coinNo);
  void SET(int setNo);

  // The per-frame step.
  bool holds(const items::Test& test) const;
  bool holds(const items::RulePart& part) const;
  bool crossedOut(int slot) const;
  void drawMarks();
  void drawBar();
  void drawPickups();
  void drawWorld();
  void drawSetPlaces();
  void drawCoinHoles();

  void requireSceneObjects();
  items::Navigation& navigation() const;
  void play(platform::SoundRef clip);
  bool isSet(progress::Id id) const { return progress_.get(id) == 1; }
  void setFlag(progress::Id id) { progress_.set(id, 1); }

  progress::Values<progress::Owner::ItemManager> progress_;
  progress::View view_;  // this manager's entries and the navigation manager's opened flags
  items::Navigation* moves_ = nullptr;  // the navigation manager on `conect`, found at start
  bool ready_ = false;  // start has found the navigation manager and restored the keys
};

}  // namespace game
