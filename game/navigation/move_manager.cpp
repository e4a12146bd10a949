// The navigation manager: its registry table, the scene start and per-frame step, Display,
// turning and backing out, and the hotspots (read from the hotspot table). The timed sequences
// the hotspots start are in move_manager_sequences.cpp.
//
// Sections: control positions, registry, start and per-frame step,
// Display and All, turning and back, hotspots.
#include "game/navigation/move_manager.h"

#include <string>
#include <utility>

#include "game/items/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/hotspots.h"
#include "game/navigation/turn_and_back.h"
#include "game/navigation/view_board.h"
#include "game/progress/progress_fields.h"
#include "game/scene/scene_refs.h"

namespace game {

namespace {

// Where the per-frame step puts the turn-and-back group: beside the view, over the rings' own
// buttons on a ring view, and far aside while a sequence must not be left.
constexpr float kControlsY = -170;
// The default x in placeControls, used for close-up views. Only x changes from frame to frame; y
// stays at kControlsY and z at 0.
constexpr float kControlsBesideView = -500;
constexpr float kControlsOnRing = 0;
constexpr float kControlsAside = -10000;
// update() applies this again every frame, so a move made elsewhere lasts until the next update at
// most.
constexpr platform::Vec3 kPMovePosition = {2000, 312, 0};

}  // namespace

// Built once, on the first call, and shared afterwards. The handler of a hotspot row captures that
// row by reference and runs long after this function has returned; this works because kHotspots
// has static storage, and a local copy of the table would leave the handlers dangling.
const platform::ClassInfo& MoveManager::registry() {
  static const platform::ClassInfo info = [] {
    platform::ClassBuilder<MoveManager> builder("MoveManager");
    builder.field("Menu_Go", &MoveManager::Menu_Go)
        .field("KouryakuCheck_Go", &MoveManager::KouryakuCheck_Go)
        .field("Kouryaku_Go", &MoveManager::Kouryaku_Go)
        .field("BGMON_Go", &MoveManager::BGMON_Go)
        .field("BGMOFF_Go", &MoveManager::BGMOFF_Go)
        .field("KouryakuPageButton1_Go", &MoveManager::KouryakuPageButton1_Go)
        .field("KouryakuPageButton2_Go", &MoveManager::KouryakuPageButton2_Go)
        .field("Kouryaku_Sp", &MoveManager::Kouryaku_Sp)
        .field("BGMOFF_In", &MoveManager::BGMOFF_In)
        .field("Kouryaku_In", &MoveManager::Kouryaku_In)
        .field("KouryakuPage_In", &MoveManager::KouryakuPage_In)
        .field("Short_In1", &MoveManager::Short_In1)
        .field("Short_In2", &MoveManager::Short_In2);
    // Added between Short_In2 and BGM_In because the registry follows the declaration order of the
    // class, where the opened flags stand at this place.
    progress::addFields(builder, &MoveManager::progress_);
    builder.field("BGM_In", &MoveManager::BGM_In)
        .field("NoBack_In", &MoveManager::NoBack_In)
        .field("NoBack2_In", &MoveManager::NoBack2_In)
        .field("Back2_In", &MoveManager::Back2_In)
        .field("Hikiage_In", &MoveManager::Hikiage_In)
        .field("audioSource", &MoveManager::audioSource)
        .field("door", &MoveManager::door)
        .field("wallNo", &MoveManager::wallNo)
        .field("move", &MoveManager::move)
        .field("LeftRightBack", &MoveManager::LeftRightBack)
        .field("conect", &MoveManager::conect)
        .field("conect2", &MoveManager::conect2)
        .field("conect3", &MoveManager::conect3)
        .field("conect4", &MoveManager::conect4)
        .field("Clear_fadeout", &MoveManager::Clear_fadeout)
        .field("Clear_fadein", &MoveManager::Clear_fadein)
        .field("BGM", &MoveManager::BGM)
        .field("BGM2", &MoveManager::BGM2)
        .field("Title_Clear", &MoveManager::Title_Clear)
        .field("OPENURL_Gamen", &MoveManager::OPENURL_Gamen)
        .field("Congratulation", &MoveManager::Congratulation)
        .field("DoorMove_Go", &MoveManager::DoorMove_Go)
        .field("No_Back", &MoveManager::No_Back)
        .field("Fade_Go", &MoveManager::Fade_Go)
        .field("Fade2_Go", &MoveManager::Fade2_Go)
        .field("Book1_Go", &MoveManager::Book1_Go)
        .field("PMove_Go", &MoveManager::PMove_Go)
        .field("TourouHikiari_Go", &MoveManager::TourouHikiari_Go)
        .field("TourouHikiari_Hiki_Go", &MoveManager::TourouHikiari_Hiki_Go)
        .field("Omikuzi_Go", &MoveManager::Omikuzi_Go)
        .field("Hikiage1_Go", &MoveManager::Hikiage1_Go)
        .field("Hikiage2_Go", &MoveManager::Hikiage2_Go)
        .field("DoorMove_Sp", &MoveManager::DoorMove_Sp)
        .field("Fade_Sp", &MoveManager::Fade_Sp)
        .field("Fade2_Sp", &MoveManager::Fade2_Sp)
        .field("Book1_Sp", &MoveManager::Book1_Sp)
        .field("TourouHikiari_Sp", &MoveManager::TourouHikiari_Sp)
        .field("TourouHikiari_Hiki_Sp", &MoveManager::TourouHikiari_Hiki_Sp)
        .field("Omikuzi_Sp", &MoveManager::Omikuzi_Sp)
        .field("unlock", &MoveManager::unlock)
        .field("open", &MoveManager::open)
        .field("get", &MoveManager::get)
        .field("push1", &MoveManager::push1)
        .field("push2", &MoveManager::push2)
        .field("lastunlock", &MoveManager::lastunlock)
        .field("tetugousi_Oto", &MoveManager::tetugousi_Oto)
        .field("clearsong", &MoveManager::clearsong)
        .field("book_Oto", &MoveManager::book_Oto)
        .field("Gi_Oto", &MoveManager::Gi_Oto)
        .field("Kusa_Oto", &MoveManager::Kusa_Oto)
        .field("Kan_Oto", &MoveManager::Kan_Oto)
        .field("Kami_Oto", &MoveManager::Kami_Oto)
        .field("Ki_Oto", &MoveManager::Ki_Oto)
        .field("Zabuton_Oto", &MoveManager::Zabuton_Oto)
        .field("Husuma_Oto", &MoveManager::Husuma_Oto)
        .field("storePageUrl", &MoveManager::storePageUrl)
        .field("doorShortcut1", &MoveManager::doorShortcut1)
        .field("doorShortcut2", &MoveManager::doorShortcut2)
        .handler("Display", &MoveManager::Display)
        .handler("All", &MoveManager::All)
        .handler("PushButtonRight", &MoveManager::PushButtonRight)
        .handler("PushButtonLeft", &MoveManager::PushButtonLeft)
        .handler("PushButtonBack", &MoveManager::PushButtonBack)
        .handler("AAABack2", &MoveManager::AAABack2)
        .handler("AANiwa", &MoveManager::AANiwa)
        .handler("AAAOmikuziHiki", &MoveManager::AAAOmikuziHiki)
        .handler("AAAFADE_0", &MoveManager::AAAFADE_0)
        .handler("AAAFADE2_0", &MoveManager::AAAFADE2_0)
        .handler("AButton_Move", &MoveManager::AButton_Move)
        .handler("AAAHikiage", &MoveManager::AAAHikiage)
        .handler("AAAAMenu_open", &MoveManager::AAAAMenu_open)
        .handler("AAAAMenu_close", &MoveManager::AAAAMenu_close)
        .handler("AAAABGM_ONOFF", &MoveManager::AAAABGM_ONOFF)
        .handler("AAAAKouryaku_Check", &MoveManager::AAAAKouryaku_Check)
        .handler("AAAAKouryaku_Miru", &MoveManager::AAAAKouryaku_Miru)
        .handler("AAAAKouryaku_Minai", &MoveManager::AAAAKouryaku_Minai)
        .handler("AAAAKouryaku_Open", &MoveManager::AAAAKouryaku_Open)
        .handler("AAAAKouryaku_Close", &MoveManager::AAAAKouryaku_Close)
        .handler("AAAAKouryakuPage1", &MoveManager::AAAAKouryakuPage1)
        .handler("AAAAKouryakuPage2", &MoveManager::AAAAKouryakuPage2)
        .handler("AAAAShort1", &MoveManager::AAAAShort1)
        .handler("AAAAShort2", &MoveManager::AAAAShort2)
        .handler("AABgmOnOff", &MoveManager::AABgmOnOff)
        .handler("AAPush_Book1_1", &MoveManager::AAPush_Book1_1)
        .handler("AAPush_Book1_2", &MoveManager::AAPush_Book1_2)
        .handler("AApushButton_Door", &MoveManager::AApushButton_Door)
        .handler("AAPush_Another", &MoveManager::AAPush_Another)
        .handler("AAPush_Review", &MoveManager::AAPush_Review);
    // Each hotspot row is a handler of its own, registered under its name.
    for (const Hotspot& row : kHotspots)
      builder.handler(row.handler, [&row](MoveManager& m) { m.tapHotspot(row); });
    addChainSteps(builder);
    addOpenings(builder);
    return builder.build();
  }();
  return info;
}

// ---- Scene start and per-frame step ----

void MoveManager::start() {
  // Runs first because it can throw: ready_ then stays false and update() returns at once instead
  // of using a null object.
  requireFrameObjects();
  // Must come before ready_ is set. update() saves progress_ every frame and would otherwise write
  // the initial values over the stored ones.
  progress_.restore(host().store());
  audioSource = object().soundPlayer();
  conect2 = find("ItemManager");
  // Hotspot tests mix entries of both managers, for example t1open from this one and key_In from
  // the item manager, so view_ needs both owners attached before the first tap.
  view_.attach(progress::Owner::MoveManager, this);
  view_.attach(progress::Owner::ItemManager, conect2, "ItemManager");
  conect3 = find("ButtonPassManager");
  conect4 = find("AdmobReward");
  showView("MAE");
  // Opens the gate for update(), after the progress is restored, the managers are looked up and
  // the first view is placed.
  ready_ = true;
  startLanternGlow();
}

// The per-frame step touches these every frame, so they are checked once, at start.
void MoveManager::requireFrameObjects() const {
  // update() and placeControls() use these pointers without a null check, so an object newly used
  // there needs a row here too.
  const std::pair<const char*, const void*> needed[] = {
      {"move", move},
      {"PMove_Go", PMove_Go},
      {"LeftRightBack", LeftRightBack},
      {"BGM", BGM},
      {"No_Back", No_Back},
      {"Kouryaku_Go", Kouryaku_Go},
      {"KouryakuPageButton1_Go", KouryakuPageButton1_Go},
      {"KouryakuPageButton2_Go", KouryakuPageButton2_Go},
      {"a sound player on MoveManager", object().soundPlayer()},
  };
  // Gathers every absent name before throwing, so one run reports them all, as in "the scene gives
  // no BGM, No_Back".
  std::string missing;
  for (const auto& [name, reference] : needed)
    if (!reference) missing += (missing.empty() ? "" : ", ") + std::string(name);
  if (!missing.empty()) throw std::runtime_error("the scene gives no " + missing);
}

void MoveManager::update() {
  if (!ready_) return;
  PMove_Go->setLocalPosition(kPMovePosition);
  // Code that changes a flag need not save it: the next frame does.
  progress_.save(host().store());
  placeControls();
  // Two separate tests, not an if and else: a value other than 0 or 1 leaves the music object as
  // it is.
  if (BGMOFF_In == 1) BGM->setActive(false);
  if (BGMOFF_In == 0) BGM->setActive(true);
  // Long sequences and fades each have their own flag, so a fade that ends inside a longer
  // sequence does not lift the block the sequence still needs.
  No_Back->setActive(NoBack_In == 1 || NoBack2_In == 1);
  // The page is recognised by the picture on screen, not by a page counter. Without an image, page
  // is null, which differs from any picture actually set in the list, so both buttons show.
  platform::ImageElement* hint = Kouryaku_Go->image();
  const platform::PictureRef page = hint ? hint->picture() : nullptr;
  // On entry 0 the previous button hides, and on entry 15 the next button hides, although the list
  // has room for 40 pictures.
  KouryakuPageButton1_Go->setActive(page != Kouryaku_Sp[kFirstHintPage]);
  KouryakuPageButton2_Go->setActive(page != Kouryaku_Sp[kLastHintPage]);
}

// Runs every frame, so other code only sets wallNo or Hikiage_In and the controls follow. The ring
// test comes first: on a ring view the controls stay usable even while Hikiage_In is 1.
void MoveManager::placeControls() {
  float x = kControlsBesideView;
  if (isRingView(wallNo))
    x = kControlsOnRing;
  else if (wallNo == "OMIKUZIHIKI" || Hikiage_In == 1)
    x = kControlsAside;
  LeftRightBack->setLocalPosition({x, kControlsY, 0});
}

// ---- Display and All ----

void MoveManager::Display() {
  // Reads only wallNo, so callers assign the view first and then call this; a changed wallNo alone
  // leaves the old view on screen.
  if (auto position = boardPositionOf(wallNo)) required(move, "move").setLocalPosition(*position);
}

// Once the scene has started, the next update() writes the cleared flags to the store, so the
// stored progress is lost as well.
void MoveManager::All() { progress_.clear(); }

void MoveManager::showView(std::string_view view) {
  wallNo = view;
  Display();
}

// ---- Turning and back ----

void MoveManager::PushButtonRight() { turn(+1); }
void MoveManager::PushButtonLeft() { turn(-1); }

// A step of +1 is right and -1 is left. Outside the rings there is no neighbour, so wallNo stays
// and the same view is placed again.
void MoveManager::turn(int step) {
  if (auto next = ringNeighbour(wallNo, step)) wallNo = *next;
  Display();
}

void MoveManager::PushButtonBack() {
  // Leaving a lock forgets whatever it had reached, whatever the view.
  locks().clearResult();
  // Null for a view without a way back; the button then only clears the lock result and places the
  // same view again.
  const BackGroup* group = backGroupOf(wallNo);
  if (group && group->step == BackStep::ToView) {
    wallNo = group->target;
  } else if (group && group->step == BackStep::FadeToRoom) {
    // wallNo is not changed here. The swap happens in step 13 of the fade, 13 × 0.02 = 0.26 s
    // later under the full cover, so the Display below still places the old view.
    AAAFADE_0();
    play(Husuma_Oto);
  }
  Display();
}

void MoveManager::AAABack2() { Back2_In = 1; }

// ---- Hotspots ----

ItemManager& MoveManager::items() const { return requiredManager<ItemManager>(conect2, "conect2"); }

// Depends on conect3, which start() looks up by object name.
ButtonPassManager& MoveManager::locks() const {
  return requiredManager<ButtonPassManager>(conect3, "conect3");
}

void MoveManager::play(platform::SoundRef clip) {
  required(audioSource, "a sound player on MoveManager").playOneShot(clip);
}

// Call only with a test that is present(): with neither entry nor own set, this would read through
// a null member pointer. A table entry wins over own.
bool MoveManager::holds(const FlagTest& test) const {
  const int value = test.entry ? view_[*test.entry] : this->*test.own;
  return value == test.equals;
}

// The table names the sound field, not the clip, so the clip is read from this object at the
// moment of the tap. No field means a silent branch.
void MoveManager::playBranch(const Branch& branch) {
  if (branch.sound) play(this->*branch.sound);
}

// AKagamipass shows the whole path: with key_In at 1 the guard fails and nothing happens; with
// key_In at 0, t4open at 1 gives KAGAMIPASSOPEN and any other value gives KAGAMIPASS.
void MoveManager::tapHotspot(const Hotspot& row) {
  if (row.refuseUnless.present() && !holds(row.refuseUnless)) return;
  const Branch& branch = !row.choose.present() || holds(row.choose) ? row.first : row.second;
  // AYunomi1 has an empty second branch, so with key_In at 1 wallNo keeps its value and Display
  // places the current view again.
  if (!branch.view.empty()) wallNo = branch.view;
  if (row.soundAt == SoundAt::BeforeDisplay) playBranch(branch);
  Display();
  if (row.soundAt == SoundAt::AfterDisplay) playBranch(branch);
}

// Goes through the same row as a tap on the well. That row must keep the name "AAIdo", because
// hotspotRow answers an unknown name with kHotspots.size(), one past the last row.
void MoveManager::AAIdo() { tapHotspot(kHotspots[hotspotRow("AAIdo")]); }

// The garden doors open only once the key has turned in them.
void MoveManager::AANiwa() {
  if (!isSet(progress::Id::key_In)) return;
  // As in PushButtonBack, the view is left to the fade's covered step, so one chain serves the way
  // out to the garden and the way back, while the door sound starts at once.
  AAAFADE_0();
  play(Husuma_Oto);
}

}  // namespace game
