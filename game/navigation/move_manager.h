// The navigation manager of the game scene, on the object "MoveManager": the current view and
// the view board, turning and backing out, the hotspots into close-up views, the opened flags of
// the locked places and their progress keys. The field list below is complete and in declaration
// order.
//
// Sections: fields (menu and hints, counters, opened flags, navigation state, scene objects,
// picture lists, sounds), the scene start and per-frame step, turning and back, hotspots
// (move_manager.cpp); the openings (openings.cpp), the timed sequences
// (move_manager_sequences.cpp), the menu (move_manager_menu.cpp), the book and the ending
// (move_manager_ending.cpp).
#pragma once

#include <cstddef>
#include <string>

#include "game/ads/way_out.h"
#include "game/items/navigation_side.h"
#include "game/progress/progress.h"
#include "game/sequences/chain.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class ItemManager;
class ButtonPassManager;
class AdmobReward;
struct Hotspot;
struct FlagTest;
struct Branch;
struct Opening;

class MoveManager : public platform::ComponentOf<MoveManager>,
                    public progress::Reader,
                    public items::Navigation,
                    public ads::WayOut {
 public:
  static const platform::ClassInfo& registry();

  // Menu and hints.
  platform::SceneObject* Menu_Go = nullptr;
  platform::SceneObject* KouryakuCheck_Go = nullptr;  // the watch-ad dialog
  platform::SceneObject* Kouryaku_Go = nullptr;  // hint window; its picture is the page on screen
  platform::SceneObject* BGMON_Go = nullptr;
  platform::SceneObject* BGMOFF_Go = nullptr;
  platform::SceneObject* KouryakuPageButton1_Go = nullptr;  // previous hint page
  platform::SceneObject* KouryakuPageButton2_Go = nullptr;  // next hint page
  platform::PictureList Kouryaku_Sp{40};
  int BGMOFF_In = 0;    // 1 while the music is switched off
  int Kouryaku_In = 0;  // never used: the hint gate is the rewarded-ad placement's field
  int KouryakuPage_In = 0;
  int Short_In1 = 0;  // press counters of the developer corners
  int Short_In2 = 0;

  // The opened flags of the locked places, t1open ... t25open, and kakure_In are this manager's
  // entries of the progress table, kept in `progress_`; the registry lists them here. Stored.
  int BGM_In = 0;
  int NoBack_In = 0;   // 1 while a long sequence must not be left with the back button
  int NoBack2_In = 0;  // 1 while a fade transition runs
  int Back2_In = 0;
  int Hikiage_In = 0;  // 1 from the pull-up at the well until the wrench is picked up

  platform::SoundPlayer* audioSource = nullptr;  // the sound player of this object
  int door = 0;                                  // 1 once the way out is unlocked; not stored
  std::string wallNo;  // the current view; empty ("unset") until the scene starts

  platform::SceneObject* move = nullptr;           // the view board
  platform::SceneObject* LeftRightBack = nullptr;  // the turn and back buttons
  platform::SceneObject* conect = nullptr;         // unused
  platform::SceneObject* conect2 = nullptr;        // "ItemManager"
  platform::SceneObject* conect3 = nullptr;        // "ButtonPassManager"
  platform::SceneObject* conect4 = nullptr;        // "AdmobReward"
  platform::SceneObject* Clear_fadeout = nullptr;
  platform::SceneObject* Clear_fadein = nullptr;
  platform::SceneObject* BGM = nullptr;  // background music, shown while the music is on
  platform::SceneObject* BGM2 = nullptr;
  platform::SceneObject* Title_Clear = nullptr;
  platform::SceneObject* OPENURL_Gamen = nullptr;
  platform::SceneObject* Congratulation = nullptr;
  platform::SceneObject* DoorMove_Go = nullptr;
  platform::SceneObject* No_Back = nullptr;  // the back blocker over the back button
  platform::SceneObject* Fade_Go = nullptr;
  platform::SceneObject* Fade2_Go = nullptr;
  platform::SceneObject* Book1_Go = nullptr;
  platform::SceneObject* PMove_Go = nullptr;
  platform::SceneObject* TourouHikiari_Go = nullptr;
  platform::SceneObject* TourouHikiari_Hiki_Go = nullptr;
  platform::SceneObject* Omikuzi_Go = nullptr;
  platform::SceneObject* Hikiage1_Go = nullptr;
  platform::SceneObject* Hikiage2_Go = nullptr;

  platform::PictureList DoorMove_Sp{6};
  platform::PictureList Fade_Sp{14};
  platform::PictureList Fade2_Sp{14};
  platform::PictureList Book1_Sp{10};
  platform::PictureList TourouHikiari_Sp{5};
  platform::PictureList TourouHikiari_Hiki_Sp{5};
  platform::PictureList Omikuzi_Sp{3};

  platform::SoundRef unlock = nullptr;
  platform::SoundRef open = nullptr;
  platform::SoundRef get = nullptr;
  platform::SoundRef push1 = nullptr;
  platform::SoundRef push2 = nullptr;
  platform::SoundRef lastunlock = nullptr;
  platform::SoundRef tetugousi_Oto = nullptr;
  platform::SoundRef clearsong = nullptr;
  platform::SoundRef book_Oto = nullptr;
  platform::SoundRef Gi_Oto = nullptr;
  platform::SoundRef Kusa_Oto = nullptr;
  platform::SoundRef Kan_Oto = nullptr;
  platform::SoundRef Kami_Oto = nullptr;
  platform::SoundRef Ki_Oto = nullptr;       // knock
  platform::SoundRef Zabuton_Oto = nullptr;  // cushion
  platform::SoundRef Husuma_Oto = nullptr;   // sliding door

  // Settings of the scene. The door shortcut needs both counts positive; 0 switches it off.
  std::string storePageUrl;  // the game's page in the app store, opened by the end screen
  int doorShortcut1 = 0;     // presses of AAAAShort1 that, with doorShortcut2, open the door
  int doorShortcut2 = 0;

  // Scene start: restores the stored flags, wires the other managers, shows "MAE".
  void start() override;
  // Per-frame step: places the controls, writes the stored flags, music, back blocker, hint
  // page buttons.
  void update() override;

  // Places the board for the current view; an unset or unknown view leaves it where it is.
  void Display();
  // Clears every opened flag and kakure_In; the view is not redrawn.
  void All();

  // Turning (only ever moves within the two four-wall rings) and backing out.
  void PushButtonRight();
  void PushButtonLeft();
  void PushButtonBack();
  void AAABack2();

  // Hotspots that start a sequence instead of changing the view at once.
  void AANiwa();
  void AAAOmikuziHiki();
  // Also called by the item manager once the rope has drawn water: shows the well.
  void AAIdo() override;

  // The first fade transition: covers the screen, swaps room and garden (or the fortune box and
  // its draw) under the cover, uncovers it again.
  void AAAFADE_0();

  // The second fade transition: the same cover, but under it the current view is only shown
  // again.
  void AAAFADE2_0();
  // The sliding lid of the tool chest opens in five pictures; every press runs it whole.
  void AButton_Move();
  // With the rope bucket selected at the well bottom: lowers it and hauls it up with the wrench;
  // the navigation stays hidden until the wrench is taken.
  void AAAHikiage();

  // The menu, the music switch and the hint pages behind the watch-ad dialog.
  void AAAAMenu_open();
  void AAAAMenu_close();
  void AAAABGM_ONOFF();
  void AAAAKouryaku_Check();
  void AAAAKouryaku_Miru();
  void AAAAKouryaku_Minai();
  void AAAAKouryaku_Open();
  void AAAAKouryaku_Close();
  void AAAAKouryakuPage1();
  void AAAAKouryakuPage2();
  // The two counting corners of the menu, read only by the exit door's shortcut.
  void AAAAShort1();
  void AAAAShort2();
  void AABgmOnOff();

  // The notebook's pages, the exit door with its clear sequence, the end screen's two buttons.
  void AAPush_Book1_1();
  void AAPush_Book1_2();
  void AApushButton_Door();
  void AAPush_Another();
  void AAPush_Review();

  int valueOf(progress::Id id) const { return progress_.get(id); }
  const int* const* progressSlots() const override { return progress_.slots(); }
  // What the item manager's timed uses and the wrench's pickup do to this manager.
  void holdBackButton(bool held) override { NoBack_In = held ? 1 : 0; }
  void endPullUp() override { Hikiage_In = 0; }
  // What the end screen's review and banner buttons wait for.
  bool wayOutOpen() const override { return door == 1; }

 private:
  ItemManager& items() const;
  ButtonPassManager& locks() const;
  void play(platform::SoundRef clip);
  void showView(std::string_view view);
  void turn(int step);
  void requireFrameObjects() const;
  void placeControls();

  // The other hotspots: one row each of the hotspot table, registered under the row's name.
  void tapHotspot(const Hotspot& row);
  bool holds(const FlagTest& test) const;
  void playBranch(const Branch& branch);

  // The opening handlers AButton_Pass_Open1 ... 13 (openings.cpp): one row each of the opening
  // table, registered under the row's name.
  static void addOpenings(platform::ClassBuilder<MoveManager>& builder);
  bool opens(const Opening& row) const;
  void openPlace(const Opening& row);

  // The timed sequences: one table per chain (move_manager_chains.h), one step function.
  struct Chains;
  void runLink(const Chain<MoveManager>& chain, std::size_t index);
  static void addStepsOf(platform::ClassBuilder<MoveManager>& builder,
                         const Chain<MoveManager>& chain);
  static void addChainSteps(platform::ClassBuilder<MoveManager>& builder);
  void startLanternGlow();
  // What the chains do besides pictures and sounds.
  void raiseFadeBlocker();
  void swapViewUnderCover();
  void dropFadeBlocker();
  void beginPullUp();
  void dropBackBlocker();
  void beginFortuneDraw();
  void endFortuneDraw();
  void placeClearTitle();

  // The hint pages a player can reach; the page buttons hide at either end.
  static constexpr int kFirstHintPage = 0;
  static constexpr int kLastHintPage = 15;

  // Menu and ending helpers.
  AdmobReward& rewardPlacement() const;
  void turnHintPage(int step);
  void turnBook(bool forward);
  bool doorShortcutHolds() const;

  bool isSet(progress::Id id) const { return view_.isSet(id); }

  progress::Values<progress::Owner::MoveManager> progress_;
  progress::View view_;  // this manager's entries and the item manager's
  bool ready_ = false;   // the scene gave every object the per-frame step needs
};

}  // namespace game
