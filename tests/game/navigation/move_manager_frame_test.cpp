// MoveManager's per-frame step: where the turn-and-back group stands, the music object, the back
// blocker and the hint page buttons, each following its state within one frame; and `All`.
#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::SceneTest;

// The tests write a field, run one frame and read what the step made of it. Entering the scene has
// already run the step once.
class FrameStepTest : public SceneTest {
 protected:
  FrameStepTest() { enter("GameScene"); }
};

struct ControlsCase {
  const char* view;
  int hikiage;
  float x;
};

TEST_F(FrameStepTest, TheTurnAndBackGroupStandsBesideTheViewOnARingOrAside) {
  // Ring views put the group at x 0 and other views at -500, while OMIKUZIHIKI or a Hikiage_In of
  // 1 moves it aside to -10000. The ring wins over the flag, as WALL_FRONT with 1 shows, and
  // OMIKUZI at -500 shows that the view name is matched whole.
  const ControlsCase cases[] = {
      {"MAE", 0, -500},       {"KAKEZIKUUP", 0, -500},    {"WALL_BACK", 0, 0},
      {"NWALL_LEFT", 0, 0},   {"OMIKUZIHIKI", 0, -10000}, {"MAE", 1, -10000},
      {"IDOSOKO", 1, -10000}, {"WALL_FRONT", 1, 0},       {"OMIKUZI", 0, -500},
  };
  for (const auto& [view, hikiage, x] : cases) {
    mm().wallNo = view;
    mm().Hikiage_In = hikiage;
    t.frames(1);
    EXPECT_EQ(mm().LeftRightBack->localPosition(), (platform::Vec3{x, -170, 0}))
        << view << " with Hikiage_In " << hikiage;
  }
}

TEST_F(FrameStepTest, OnlyTheBackButtonIsOnScreenBesideAViewAndOnlyTheTurnsOnARing) {
  // A tap reaches only a button on screen; pressing one runs it.
  auto reaches = [&](const char* name) { return t.engine.press(name).empty(); };
  EXPECT_FALSE(reaches("TurnLeftButton"));
  EXPECT_FALSE(reaches("TurnRightButton"));
  EXPECT_TRUE(reaches("BackButton"));
  EXPECT_EQ(mm().wallNo, "USIRO");
  mm().wallNo = "WALL_FRONT";
  // The group moves only in the per-frame step. Without this frame it would still stand beside the
  // view, with the back button in reach.
  t.frames(1);
  EXPECT_FALSE(reaches("BackButton"));
  EXPECT_TRUE(reaches("TurnRightButton"));
  EXPECT_EQ(mm().wallNo, "WALL_RIGHT");
  t.frames(1);
  EXPECT_TRUE(reaches("TurnLeftButton"));
  EXPECT_EQ(mm().wallNo, "WALL_FRONT");
}

TEST_F(FrameStepTest, PMoveIsKeptAtItsPlace) {
  // Any position other than the fixed one will do here; the next frame must overwrite it.
  mm().PMove_Go->setLocalPosition({5, 6, 7});
  t.frames(1);
  EXPECT_EQ(mm().PMove_Go->localPosition(), (platform::Vec3{2000, 312, 0}));
}

TEST_F(FrameStepTest, TheMusicFollowsTheSwitchAndIgnoresOtherValues) {
  // A 1 hides the music object and a 0 shows it. The value 2 is tried from both states, because
  // one row alone could not tell leaving the object as it is from setting it.
  const struct {
    int off;
    bool shownBefore, shownAfter;
  } cases[] = {{1, true, false}, {0, false, true}, {2, true, true}, {2, false, false}};
  for (const auto& c : cases) {
    mm().BGM->setActive(c.shownBefore);
    mm().BGMOFF_In = c.off;
    t.frames(1);
    EXPECT_EQ(mm().BGM->activeSelf(), c.shownAfter) << "BGMOFF_In " << c.off;
  }
}

TEST_F(FrameStepTest, TheBackBlockerIsUpWhileEitherFlagIsSet) {
  // Only an exact 1 in either flag raises the blocker, so 2 leaves it down.
  const struct {
    int noBack, noBack2;
    bool shown;
  } cases[] = {{1, 0, true}, {0, 1, true}, {1, 1, true}, {0, 0, false}, {2, 0, false}};
  for (const auto& c : cases) {
    mm().NoBack_In = c.noBack;
    mm().NoBack2_In = c.noBack2;
    t.frames(1);
    EXPECT_EQ(mm().No_Back->activeSelf(), c.shown) << c.noBack << " " << c.noBack2;
  }
}

TEST_F(FrameStepTest, TheBackBlockerSwallowsTheBackButtonsTap) {
  mm().NoBack_In = 1;
  // The step raises the blocker, so a frame must pass before the tap. The refused tap does not run
  // the handler, and the view stays on MAE.
  t.frames(1);
  EXPECT_EQ(t.engine.press("BackButton"), "'BackButton' lies under 'No_Back'");
  EXPECT_EQ(mm().wallNo, "MAE");
}

TEST_F(FrameStepTest, TheHintPageButtonsHideAtTheFirstAndTheLastPage) {
  // Only the picture is set, not KouryakuPage_In, so the buttons follow the picture on show. Index
  // 16 lies past the last page and hides neither button.
  const struct {
    int page;
    bool previous, next;
  } cases[] = {{0, false, true}, {15, true, false}, {7, true, true}, {16, true, true}};
  for (const auto& c : cases) {
    mm().Kouryaku_Go->image()->setPicture(mm().Kouryaku_Sp[c.page]);
    t.frames(1);
    EXPECT_EQ(mm().KouryakuPageButton1_Go->activeSelf(), c.previous) << "page " << c.page;
    EXPECT_EQ(mm().KouryakuPageButton2_Go->activeSelf(), c.next) << "page " << c.page;
  }
}

TEST_F(FrameStepTest, AllClosesEveryPlaceWithoutRedrawing) {
  // The names are built from the number, such as t7open for 7. intField throws on an unknown name,
  // so the loop also requires all 25 fields to exist.
  for (int n = 1; n <= 25; ++n) intField("MoveManager.t" + std::to_string(n) + "open") = 1;
  testing_support::intField(mm(), "kakure_In") = 1;
  mm().door = 1;
  mm().wallNo = "DESK";
  press("All");
  for (int n = 1; n <= 25; ++n)
    EXPECT_EQ(intField("MoveManager.t" + std::to_string(n) + "open"), 0);
  EXPECT_EQ(testing_support::intField(mm(), "kakure_In"), 0);
  EXPECT_EQ(mm().door, 1);
  // The view was set to DESK without a Display, so the board still stands on MAE's cell. A redraw
  // inside All would have moved it.
  EXPECT_EQ(board(), navigation_testing::cellOf("MAE")) << "the board stays where it was";
}

}  // namespace

namespace {

// A scene that forgets MoveManager's objects is reported once, at start, and the game goes on:
// no crash, no line per frame, and a hotspot without an item manager says what is missing.
TEST(MoveManagerSceneFaults, MissingObjectsAreReportedOnceAndNothingCrashes) {
  // The scene holds a lone MoveManager with none of its object fields filled in.
  testing_support::TempContent content;
  content.scene("Bare", R"({"scene": "Bare", "objects": [
    {"name": "MoveManager", "sound": true, "components": [{"class": "MoveManager"}]}]})");
  testing_support::TestEngine t(content.dir());
  t.load("Bare");
  // Several frames run so that a fault repeated by the per-frame step would push the count above
  // one.
  t.frames(3);
  const auto faults = t.engine.takeFaults();
  ASSERT_EQ(faults.size(), 1u);
  // Only this part of the message is compared, so further names may follow No_Back.
  EXPECT_NE(faults[0].find("the scene gives no move, PMove_Go, LeftRightBack, BGM, No_Back"),
            std::string::npos)
      << faults[0];
  // The empty result means only that the handler was found and run. Its guard reads key_In from
  // ItemManager, and the missing object shows up as a fault instead.
  EXPECT_EQ(t.engine.callHandler("MoveManager", "AYunomi1"), "");
  const auto pressed = t.engine.takeFaults();
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_NE(pressed[0].find("the scene gives no ItemManager object"), std::string::npos)
      << pressed[0];
}

}  // namespace
