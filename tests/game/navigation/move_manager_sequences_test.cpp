// The picture chains on the real game scene: both fade transitions (pictures, the swap under the
// full cover, the blocker, two runs at once), the endless lantern glow, the sliding lid, the
// pull-up at the well and the fortune draw. Each chain is watched frame by frame; the engine runs
// at most one link of a chain per frame, so the pictures seen in a row are the chain's own order.
#include <algorithm>
#include <cmath>
#include <functional>

#include "game/navigation/move_manager.h"
#include "platform/registry.h"
#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::cellOf;
using navigation_testing::kFrame;
using navigation_testing::SceneTest;

// Which entry of a list an object shows; -1 for a picture not in the list.
int entryOf(platform::SceneObject* object, const platform::PictureList& list) {
  return list.indexOf(object->image()->picture());
}

// The values in a row with runs of the same value folded into one.
std::vector<int> folded(const std::vector<int>& values) {
  std::vector<int> out;
  for (int v : values)
    if (out.empty() || out.back() != v) out.push_back(v);
  return out;
}

std::vector<int> range(std::initializer_list<int> values) { return values; }

// 0, 1, ... 13, 12, ... 0: a whole fade transition.
std::vector<int> fadePictures() {
  std::vector<int> out;
  for (int k = 0; k <= 26; ++k) out.push_back(k <= 13 ? k : 26 - k);
  return out;
}

class PictureChainTest : public SceneTest {
 protected:
  PictureChainTest() { enter("GameScene"); }

  void show(const char* view) {
    mm().wallNo = view;
    press("Display");
  }
  void expectTheDrawRefused();
  // Runs frames until `done` holds (at most `seconds` of game time), calling `watch` after each.
  void runUntil(
      const std::function<bool()>& done, double seconds,
      const std::function<void()>& watch = [] {}) {
    for (int frame = 0; frame < seconds / kFrame && !done(); ++frame) {
      t.frames(1, kFrame);
      watch();
    }
  }
  // Faults of the navigation manager (the other rooms may still be unfinished).
  std::vector<std::string> moveManagerFaults() {
    std::vector<std::string> faults;
    for (auto& fault : t.engine.takeFaults())
      if (fault.find("MoveManager") != std::string::npos) faults.push_back(fault);
    return faults;
  }
};

// ---- The steps by name ----

// Every step of every chain is in the navigation manager's registry under its design name, private
// except the clear sequence's three; scheduled by that name it runs its own row and no other.
struct StepRow {
  std::string name;
  platform::MethodKind kind;
  platform::SceneObject* game::MoveManager::*object = nullptr;  // the picture it changes, if any
  platform::PictureList game::MoveManager::*list = nullptr;
  int entry = -1;
};

std::vector<StepRow> designedSteps() {
  using M = game::MoveManager;
  using K = platform::MethodKind;
  std::vector<StepRow> rows;
  for (int k = 1; k <= 26; ++k) {
    const int entry = k <= 13 ? k : 26 - k;
    rows.push_back({"FADE_" + std::to_string(k), K::Step, &M::Fade_Go, &M::Fade_Sp, entry});
    rows.push_back({"FADE2_" + std::to_string(k), K::Step, &M::Fade2_Go, &M::Fade2_Sp, entry});
  }
  const int glow[] = {1, 2, 3, 4, 0};
  for (int k = 1; k <= 5; ++k) {
    rows.push_back({"TOUROUHIKARI_" + std::to_string(k), K::Step, &M::TourouHikiari_Go,
                    &M::TourouHikiari_Sp, glow[k - 1]});
    rows.push_back({"MOVE_" + std::to_string(k), K::Step, &M::DoorMove_Go, &M::DoorMove_Sp, k});
  }
  const int fortune[] = {0, 1, 0, 1, 0, 2, 0, 2, 0, 1, 0};
  for (int k = 1; k <= 11; ++k)
    rows.push_back(
        {"OMIKUZI_" + std::to_string(k), K::Step, &M::Omikuzi_Go, &M::Omikuzi_Sp, fortune[k - 1]});
  for (const char* name : {"OMIKUZI_12", "HIKIAGE_1", "HIKIAGE_2"}) rows.push_back({name, K::Step});
  for (const char* name : {"CLEAR_Display", "congratulation", "OPENURL", "AAAFADE_0", "AAAFADE2_0",
                           "AButton_Move", "AAAHikiage", "AAAOmikuziHiki", "AApushButton_Door"})
    rows.push_back({name, K::Handler});
  return rows;
}

TEST_F(PictureChainTest, EveryStepIsRegisteredUnderItsNameAndRunsItsOwnRow) {
  const platform::ClassInfo& info = game::MoveManager::registry();
  for (const StepRow& row : designedSteps()) {
    SCOPED_TRACE(row.name);
    const int index = info.methodIndex(row.name);
    ASSERT_GE(index, 0);
    EXPECT_EQ(info.methods()[index].kind, row.kind);
    if (!row.object) continue;
    // In a fresh scene, with a picture no step shows, so that only this step's entry is seen.
    enter("GameScene");
    platform::SceneObject* object = mm().*row.object;
    object->image()->setPicture(nullptr);
    t.engine.schedule(mm(), row.name, 0);
    t.frames(1, kFrame);
    EXPECT_EQ(entryOf(object, mm().*row.list), row.entry);
  }
}

// ---- Fade transitions ----

struct FadeCase {
  const char* handler;
  const char* from;
  const char* to;
};

TEST_F(PictureChainTest, AFadeCoversStepByStepAndSwapsTheViewUnderTheFullCover) {
  const FadeCase cases[] = {
      {"AAAFADE_0", "MAE", "NIWA"},
      {"AAAFADE_0", "NIWA", "MAE"},
      {"AAAFADE_0", "OMIKUZI", "OMIKUZIHIKI"},
      {"AAAFADE_0", "OMIKUZIHIKI", "OMIKUZI"},
      {"AAAFADE_0", "DESK", "DESK"},
      {"AAAFADE2_0", "MAE", "MAE"},
      {"AAAFADE2_0", "NIWA", "NIWA"},
      {"AAAFADE2_0", "OMIKUZI", "OMIKUZI"},
      {"AAAFADE2_0", "KAKEZIKUUP", "KAKEZIKUUP"},
  };
  for (const auto& [handler, from, to] : cases) {
    SCOPED_TRACE(std::string(handler) + " from " + from);
    const bool second = std::string(handler) == "AAAFADE2_0";
    platform::SceneObject* cover = second ? mm().Fade2_Go : mm().Fade_Go;
    platform::SceneObject* other = second ? mm().Fade_Go : mm().Fade2_Go;
    const platform::PictureList& pictures = second ? mm().Fade2_Sp : mm().Fade_Sp;
    show(from);
    press(handler);
    EXPECT_EQ(mm().NoBack2_In, 1);
    std::vector<int> seen = {entryOf(cover, pictures)};
    int entryWhenSwapped = -1;
    bool blockedThroughout = true;
    std::string view = mm().wallNo;
    runUntil([&] { return mm().NoBack2_In == 0; }, 2.0,
             [&] {
               seen.push_back(entryOf(cover, pictures));
               if (mm().wallNo != view) entryWhenSwapped = seen.back();
               view = mm().wallNo;
               if (mm().NoBack2_In == 1 && !mm().No_Back->activeSelf()) blockedThroughout = false;
             });
    EXPECT_EQ(folded(seen), fadePictures());
    EXPECT_EQ(mm().wallNo, to);
    EXPECT_EQ(board(), cellOf(to));
    if (std::string(from) != to) {
      EXPECT_EQ(entryWhenSwapped, 13);
    }
    EXPECT_TRUE(blockedThroughout);
    EXPECT_EQ(entryOf(other, second ? mm().Fade_Sp : mm().Fade2_Sp), 0) << "the other cover rests";
    t.frames(1);
    EXPECT_FALSE(mm().No_Back->activeSelf());
  }
  EXPECT_EQ(moveManagerFaults(), std::vector<std::string>{});
}

// The second transition shows the view again under its cover: a view changed meanwhile without
// Display appears at step 13.
TEST_F(PictureChainTest, TheSecondFadeDisplaysTheCurrentViewUnderItsCover) {
  show("MAE");
  press("AAAFADE2_0");
  mm().wallNo = "DESK";
  EXPECT_EQ(board(), cellOf("MAE"));
  runUntil([&] { return entryOf(mm().Fade2_Go, mm().Fade2_Sp) == 13; }, 1.0);
  EXPECT_EQ(board(), cellOf("DESK"));
}

struct TwoRunsCase {
  const char* handler;
  const char* endsOn;  // the first transition swaps twice, back to where it started
};

TEST_F(PictureChainTest, TwoRunsInterleaveAndTheFirstToEndDropsTheBlocker) {
  for (const auto& [handler, endsOn] :
       {TwoRunsCase{"AAAFADE_0", "MAE"}, TwoRunsCase{"AAAFADE2_0", "MAE"}}) {
    SCOPED_TRACE(handler);
    const bool second = std::string(handler) == "AAAFADE2_0";
    platform::SceneObject* cover = second ? mm().Fade2_Go : mm().Fade_Go;
    const platform::PictureList& pictures = second ? mm().Fade2_Sp : mm().Fade_Sp;
    show("MAE");
    press(handler);
    t.frames(6);
    press(handler);
    bool droppedWhileStillCovering = false;
    runUntil([&] { return mm().NoBack2_In == 0; }, 2.0);
    droppedWhileStillCovering = entryOf(cover, pictures) != 0;
    EXPECT_TRUE(droppedWhileStillCovering) << "the later run is still on its way out";
    t.frames(1);
    EXPECT_FALSE(mm().No_Back->activeSelf());
    runUntil([&] { return entryOf(cover, pictures) == 0; }, 2.0);
    EXPECT_EQ(entryOf(cover, pictures), 0);
    EXPECT_EQ(mm().wallNo, endsOn);
    t.frames(30);
    EXPECT_EQ(mm().NoBack2_In, 0);
  }
}

// ---- The lantern glow ----

TEST_F(PictureChainTest, TheLanternGlowsFromEntryOneInSixSecondCyclesForTheSceneSLife) {
  EXPECT_EQ(entryOf(mm().TourouHikiari_Go, mm().TourouHikiari_Sp), 1) << "entry 1 comes first";
  std::vector<int> seen = {1};
  std::vector<int> framesIn(5, 0);
  bool together = true;
  // Changing views and running a fade on the way do not disturb it.
  double elapsed = 0;
  runUntil([&] { return elapsed >= 12.5; }, 13.0,
           [&] {
             elapsed += kFrame;
             const int near = entryOf(mm().TourouHikiari_Go, mm().TourouHikiari_Sp);
             const int far = entryOf(mm().TourouHikiari_Hiki_Go, mm().TourouHikiari_Hiki_Sp);
             together = together && near == far;
             seen.push_back(near);
             if (elapsed < 6.0) ++framesIn[near];
             if (std::abs(elapsed - 3.0) < kFrame / 2) press("AAAFADE_0");
             if (std::abs(elapsed - 7.0) < kFrame / 2) show("TOUROU3");
           });
  EXPECT_TRUE(together) << "both lantern pictures change together";
  EXPECT_EQ(folded(seen), range({1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1}));
  // One second per light state, two for the dark state 0 (a frame of lateness either way).
  for (int state = 1; state <= 4; ++state) EXPECT_NEAR(framesIn[state], 60, 2) << state;
  EXPECT_NEAR(framesIn[0], 120, 3);
}

// ---- The door-moving sequence ----

struct DoorCase {
  std::vector<double> pressesAt;
  std::vector<int> pictures;  // folded
};

TEST_F(PictureChainTest, TheSlidingLidRunsWholeForEveryPress) {
  const DoorCase cases[] = {
      {{0.0}, {0, 1, 2, 3, 4, 5}},
      // 0.5 s apart: the second run starts over from entry 1 while the first is still sliding.
      {{0.0, 0.5}, {0, 1, 2, 3, 1, 4, 2, 5, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    enter("GameScene");
    sounds();
    // The lid's view is chosen but not yet displayed: the first step displays it.
    mm().wallNo = "MAKIOPEN";
    std::vector<int> seen = {entryOf(mm().DoorMove_Go, mm().DoorMove_Sp)};
    double elapsed = 0;
    std::size_t pressed = 0;
    runUntil([&] { return elapsed > 2.5; }, 3.0,
             [&] {
               if (pressed < c.pressesAt.size() && elapsed >= c.pressesAt[pressed]) {
                 press("AButton_Move");
                 ++pressed;
               }
               elapsed += kFrame;
               seen.push_back(entryOf(mm().DoorMove_Go, mm().DoorMove_Sp));
             });
    EXPECT_EQ(folded(seen), c.pictures);
    EXPECT_EQ(board(), cellOf("MAKIOPEN"));
    std::vector<std::string> expected;  // each run: the slide at the press, the creak at step 1
    for (std::size_t run = 0; run < c.pressesAt.size(); ++run)
      expected.insert(expected.end(), {played(mm().open), played(mm().Gi_Oto)});
    EXPECT_EQ(sounds(), expected);
  }
}

TEST_F(PictureChainTest, TheLidSoundsOpenAtOnceAndCreaksAsItStartsToSlide) {
  sounds();
  press("AButton_Move");
  EXPECT_EQ(sounds(), std::vector<std::string>{played(mm().open)});
  EXPECT_EQ(entryOf(mm().DoorMove_Go, mm().DoorMove_Sp), 0) << "the press itself moves nothing";
  runUntil([&] { return entryOf(mm().DoorMove_Go, mm().DoorMove_Sp) == 1; }, 1.0);
  EXPECT_EQ(sounds(), std::vector<std::string>{played(mm().Gi_Oto)});
}

// ---- The pull-up ----

struct PullUpCase {
  int slot;
  int tama6;
  bool pulls;
};

TEST_F(PictureChainTest, ThePullUpNeedsTheRopeBucketSelected) {
  const PullUpCase cases[] = {{6, 1, true}, {6, 0, false}, {5, 1, false}, {0, 1, false}};
  for (const auto& [slot, tama6, pulls] : cases) {
    SCOPED_TRACE("slot " + std::to_string(slot) + ", tama6_In " + std::to_string(tama6));
    enter("GameScene");
    show("IDOSOKO");
    items().item_Flame_Set = slot;
    testing_support::intField(items(), "tama6_In") = tama6;
    press("AAAHikiage");
    EXPECT_EQ(mm().Hikiage_In, pulls ? 1 : 0);
    EXPECT_EQ(mm().NoBack_In, pulls ? 1 : 0);
    EXPECT_EQ(mm().Hikiage1_Go->activeSelf(), pulls);
    EXPECT_EQ(items().item_Flame_Set, pulls ? 0 : slot) << "a refused pull keeps the selection";
    advance(3.5);
    EXPECT_EQ(mm().Hikiage2_Go->activeSelf(), pulls);
  }
}

TEST_F(PictureChainTest, ThePullUpHaulsTheBucketUpAndKeepsTheNavigationAwayUntilTheWrench) {
  show("IDOSOKO");
  items().item_Flame_Set = 6;
  testing_support::intField(items(), "tama6_In") = 1;
  press("AAAHikiage");
  t.frames(1);
  EXPECT_EQ(mm().LeftRightBack->localPosition().x, -10000) << "the buttons go at once";
  EXPECT_TRUE(mm().No_Back->activeSelf());
  double elapsed = kFrame, hauledAt = -1, unblockedAt = -1;
  runUntil([&] { return unblockedAt >= 0; }, 4.0,
           [&] {
             elapsed += kFrame;
             if (hauledAt < 0 && mm().Hikiage2_Go->activeSelf()) hauledAt = elapsed;
             if (mm().NoBack_In == 0) unblockedAt = elapsed;
           });
  EXPECT_NEAR(hauledAt, 2.0, 2 * kFrame);
  EXPECT_NEAR(unblockedAt, 3.0, 3 * kFrame);
  t.frames(1);
  EXPECT_FALSE(mm().No_Back->activeSelf());
  EXPECT_EQ(mm().Hikiage_In, 1);
  EXPECT_EQ(mm().LeftRightBack->localPosition().x, -10000) << "hidden until item 18 is taken";
  EXPECT_TRUE(mm().Hikiage1_Go->activeSelf()) << "nothing hides the pictures again";
  // The wrench comes up in the bucket; taking it brings the navigation back.
  ASSERT_TRUE(t.object("Item18_Ari").isShown());
  ASSERT_EQ(t.engine.callHandler("ItemManager", "Push_Item18Get"), "");
  t.frames(1);
  EXPECT_EQ(mm().Hikiage_In, 0);
  EXPECT_EQ(mm().LeftRightBack->localPosition().x, -500);
}

// ---- The fortune draw ----

TEST_F(PictureChainTest, TheFortuneBoxDrawsGreatGreatSmallSmallGreatEveryTime) {
  for (int draw = 1; draw <= 2; ++draw) {
    SCOPED_TRACE("draw " + std::to_string(draw));
    show("OMIKUZI");
    sounds();
    press("AAAOmikuziHiki");
    std::vector<int> seen;
    bool blockerGap = false, flagGap = false, awayThroughout = true;
    double elapsed = 0, flagDroppedAt = -1;
    std::string lastView = mm().wallNo;
    runUntil([&] { return elapsed > 2 && mm().NoBack_In == 0 && mm().NoBack2_In == 0; }, 15.0,
             [&] {
               elapsed += kFrame;
               seen.push_back(entryOf(mm().Omikuzi_Go, mm().Omikuzi_Sp));
               if (!mm().No_Back->activeSelf()) blockerGap = true;
               if (flagDroppedAt < 0 && mm().NoBack_In == 0) flagDroppedAt = elapsed;
               if (flagDroppedAt < 0 && mm().NoBack_In != 1) flagGap = true;
               // The per-frame step moves the buttons in the frame after the view changed.
               if (lastView == "OMIKUZIHIKI" && mm().wallNo == "OMIKUZIHIKI" &&
                   mm().LeftRightBack->localPosition().x != -10000)
                 awayThroughout = false;
               lastView = mm().wallNo;
             });
    std::vector<int> drawn;
    for (int entry : folded(seen))
      if (entry != 0) drawn.push_back(entry);
    EXPECT_EQ(drawn, range({1, 1, 2, 2, 1}));
    EXPECT_EQ(entryOf(mm().Omikuzi_Go, mm().Omikuzi_Sp), 0) << "the box comes to rest";
    EXPECT_FALSE(blockerGap) << "the back blocker stays up from the press to the end";
    EXPECT_FALSE(flagGap);
    EXPECT_NEAR(flagDroppedAt, 13.1, 12 * kFrame) << "NoBack_In covers 0 to 13.1 s";
    EXPECT_TRUE(awayThroughout);
    EXPECT_EQ(mm().wallNo, "OMIKUZI");
    const auto heard = sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), played(mm().Ki_Oto)), 5);
    t.frames(1);
    EXPECT_FALSE(mm().No_Back->activeSelf());
  }
}

TEST_F(PictureChainTest, TheFortuneBoxPlaysItsPicturesInPlaceInAnyOtherView) {
  show("DESK");
  press("AAAOmikuziHiki");
  advance(14.0);
  EXPECT_EQ(mm().wallNo, "DESK");
  EXPECT_EQ(mm().NoBack_In, 0);
}

struct CrowbarCase {
  const char* how;
  bool restart;  // held in the store from an earlier visit rather than picked up now
};

TEST_F(PictureChainTest, TheFortuneBoxRefusesOnceTheCrowbarIsHeld) {
  for (const auto& [how, restart] :
       {CrowbarCase{"picked up now", false}, CrowbarCase{"held since an earlier visit", true}}) {
    SCOPED_TRACE(how);
    if (restart) {
      static_cast<platform::Store&>(t.store).write("KEY_HAVEITEM13", 1);
      enter("GameScene");
    } else {
      testing_support::intField(items(), "haveItem13") = 1;
    }
    ASSERT_EQ(testing_support::intField(items(), "haveItem13"), 1);
    expectTheDrawRefused();
  }
}

void PictureChainTest::expectTheDrawRefused() {
  show("OMIKUZI");
  sounds();
  const std::size_t pending = t.engine.pendingCalls();
  press("AAAOmikuziHiki");
  EXPECT_EQ(t.engine.pendingCalls(), pending) << "nothing is scheduled";
  EXPECT_EQ(mm().NoBack_In, 0);
  EXPECT_EQ(mm().NoBack2_In, 0);
  EXPECT_TRUE(sounds().empty());
  advance(3.0);
  EXPECT_EQ(mm().wallNo, "OMIKUZI");
}

}  // namespace
