// The in-game menu on the real game scene: the panel and its sound, the music switch with the
// music object following it, the hint gate read from the rewarded-ad placement (dialog, watch
// choice, decline), the page buttons at both ends and the counting corners.
#include "game/ads/admob_reward.h"
#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::SceneTest;

// The tests steer the hint gate by writing the flags of the scene's AdmobReward component
// directly. The constructor empties the sound record after loading.
class InGameMenuTest : public SceneTest {
 protected:
  InGameMenuTest() {
    enter("GameScene");
    sounds();
  }
  game::AdmobReward& placement() { return component<game::AdmobReward>("AdmobReward"); }
  // The page comes from the picture on show, not from KouryakuPage_In, so a test can check that
  // the counter and the picture agree.
  int page() { return mm().Kouryaku_Sp.indexOf(mm().Kouryaku_Go->image()->picture()); }
  bool shown(platform::SceneObject* object) { return object->activeSelf(); }
};

TEST_F(InGameMenuTest, TheMenuOpensAndClosesWithItsSound) {
  // Opening is pressed twice to show that it is no toggle: the second press leaves the panel open
  // and plays the sound again.
  const struct {
    const char* handler;
    bool open;
  } cases[] = {{"AAAAMenu_open", true}, {"AAAAMenu_open", true}, {"AAAAMenu_close", false}};
  for (const auto& [handler, open] : cases) {
    press(handler);
    EXPECT_EQ(shown(mm().Menu_Go), open) << handler;
    EXPECT_EQ(sounds(), std::vector<std::string>{played(mm().Kan_Oto)}) << handler;
  }
}

TEST_F(InGameMenuTest, TheMusicSwitchTurnsTheMusicOffAndOnAgainSilently) {
  // Each row gives the state after one more press, starting from music on.
  const struct {
    int off;
    bool onShown, offShown;
  } afterPress[] = {{1, false, true}, {0, true, false}};
  EXPECT_TRUE(shown(mm().BGMON_Go));
  EXPECT_FALSE(shown(mm().BGMOFF_Go));
  for (const auto& [off, onShown, offShown] : afterPress) {
    press("AAAABGM_ONOFF");
    EXPECT_EQ(mm().BGMOFF_In, off);
    EXPECT_EQ(shown(mm().BGMON_Go), onShown);
    EXPECT_EQ(shown(mm().BGMOFF_Go), offShown);
    // The press swaps the two switch pictures at once, but the BGM object follows BGMOFF_In only
    // in the per-frame step.
    t.frames(1);
    EXPECT_EQ(shown(mm().BGM), off == 0) << "the music plays while BGM is shown";
  }
  EXPECT_TRUE(sounds().empty());
}

TEST_F(InGameMenuTest, LeavingAndEnteringTheGameSceneTurnsTheMusicBackOn) {
  press("AAAABGM_ONOFF");
  t.frames(1);
  ASSERT_FALSE(shown(mm().BGM));
  // mm() looks the component up on each call, so the checks below read the newly loaded scene. A
  // reference kept from before the load would not.
  enter("GameScene");
  EXPECT_EQ(mm().BGMOFF_In, 0);
  EXPECT_TRUE(shown(mm().BGM));
}

TEST_F(InGameMenuTest, TheOtherMusicFlagFlipsButTheMusicDoesNotFollowIt) {
  // BGM_In starts at 0 and ends at 1 after three presses. The frame that follows shows that the
  // step does not act on it.
  for (int expected : {1, 0, 1}) {
    press("AABgmOnOff");
    EXPECT_EQ(mm().BGM_In, expected);
  }
  t.frames(1);
  EXPECT_TRUE(shown(mm().BGM));
}

struct GateCase {
  int unlocked;  // the placement's Kouryaku_In
  int loadMiss;
  bool window;  // the hint window opens at once; otherwise the watch-ad dialog
};

TEST_F(InGameMenuTest, TheHintButtonOpensTheWindowOnceUnlockedOrWithoutAnAdElseAsks) {
  // Either flag alone opens the window; only with both at 0 does the dialog ask.
  const GateCase cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
  for (const auto& [unlocked, loadMiss, window] : cases) {
    SCOPED_TRACE("Kouryaku_In " + std::to_string(unlocked) + ", LoadMiss " +
                 std::to_string(loadMiss));
    // Both objects are hidden before each row, or the window opened by one row would still be up
    // in the next.
    mm().Kouryaku_Go->setActive(false);
    mm().KouryakuCheck_Go->setActive(false);
    placement().Kouryaku_In = unlocked;
    placement().LoadMiss = loadMiss;
    press("AAAAKouryaku_Check");
    EXPECT_EQ(shown(mm().Kouryaku_Go), window);
    EXPECT_EQ(shown(mm().KouryakuCheck_Go), !window);
    // On the direct way the paper sound starts twice in the same frame.
    const std::vector<std::string> paper(window ? 2 : 1, played(mm().Kami_Oto));
    // Row {1, 0} expects two entries and row {0, 0} one. Reading the record also empties it, so
    // the rows do not add up.
    EXPECT_EQ(sounds(), paper);
  }
}

TEST_F(InGameMenuTest, TheWatchChoiceUnlocksTheHintsEvenWithoutAnAd) {
  press("AAAAKouryaku_Check");
  ASSERT_TRUE(shown(mm().KouryakuCheck_Go));
  sounds();
  // The flag is raised first so that the handler's clearing of it can be seen.
  mm().NoBack_In = 1;
  press("AAAAKouryaku_Miru");
  EXPECT_FALSE(shown(mm().KouryakuCheck_Go));
  EXPECT_EQ(placement().Kouryaku_In, 1);
  EXPECT_EQ(mm().NoBack_In, 0);
  EXPECT_FALSE(shown(mm().Kouryaku_Go)) << "the choice itself opens no window";
  EXPECT_TRUE(sounds().empty());
  // With the placement now unlocked, the same button takes the direct way and the dialog stays
  // closed.
  press("AAAAKouryaku_Check");
  EXPECT_TRUE(shown(mm().Kouryaku_Go));
  EXPECT_FALSE(shown(mm().KouryakuCheck_Go));
}

TEST_F(InGameMenuTest, DecliningClosesTheDialogAndTheHintsStayLocked) {
  // The second round shows that declining left the gate locked, since the button must ask again.
  for (int round = 0; round < 2; ++round) {
    press("AAAAKouryaku_Check");
    ASSERT_TRUE(shown(mm().KouryakuCheck_Go)) << "round " << round;
    // This drops the paper sound of the opening dialog, so that the check below counts only the
    // one from declining.
    sounds();
    press("AAAAKouryaku_Minai");
    EXPECT_FALSE(shown(mm().KouryakuCheck_Go));
    EXPECT_EQ(placement().Kouryaku_In, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{played(mm().Kami_Oto)});
  }
}

TEST_F(InGameMenuTest, ThePageButtonsShowOnlyWhereThereIsAPageToTurnTo) {
  // With LoadMiss at 1 the window opens directly, without the dialog.
  placement().LoadMiss = 1;
  press("AAAAKouryaku_Check");
  std::vector<std::pair<bool, bool>> buttonsOnPage;
  // The page buttons are updated by the per-frame step, so a frame runs before they are read. Each
  // entry holds previous first, then next.
  auto look = [&] {
    t.frames(1);
    buttonsOnPage.emplace_back(shown(mm().KouryakuPageButton1_Go),
                               shown(mm().KouryakuPageButton2_Go));
  };
  look();
  for (int next = 1; next <= 15; ++next) {
    press("AAAAKouryakuPage2");
    EXPECT_EQ(mm().KouryakuPage_In, next);
    EXPECT_EQ(page(), next);
    look();
  }
  // One look before the loop and fifteen inside it make 16 entries, indexed by page. The assertion
  // stops the test before the lines below could index past a shorter list.
  ASSERT_EQ(buttonsOnPage.size(), 16u);
  EXPECT_EQ(buttonsOnPage[0], std::make_pair(false, true)) << "page 0: only next";
  for (int p = 1; p <= 14; ++p) EXPECT_EQ(buttonsOnPage[p], std::make_pair(true, true)) << p;
  EXPECT_EQ(buttonsOnPage[15], std::make_pair(true, false)) << "page 15: only previous";
  for (int previous = 14; previous >= 0; --previous) {
    press("AAAAKouryakuPage1");
    EXPECT_EQ(page(), previous);
  }
}

TEST_F(InGameMenuTest, APageTurnPastEitherEndDoesNothing) {
  sounds();
  // The handler is called directly, so the window need not be open. At page 0 it must leave the
  // counter, the picture and the sound record untouched.
  press("AAAAKouryakuPage1");
  EXPECT_EQ(mm().KouryakuPage_In, 0);
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(sounds().empty());
  for (int i = 0; i < 15; ++i) press("AAAAKouryakuPage2");
  // The record is emptied after the fifteen turns, so that only the refused sixteenth press is
  // judged.
  sounds();
  press("AAAAKouryakuPage2");
  EXPECT_EQ(mm().KouryakuPage_In, 15);
  EXPECT_EQ(page(), 15);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(InGameMenuTest, TheWindowReopensOnThePageLastShown) {
  // This handler opens the window without asking the gate, so no placement flag needs setting.
  press("AAAAKouryaku_Open");
  press("AAAAKouryakuPage2");
  press("AAAAKouryakuPage2");
  sounds();
  press("AAAAKouryaku_Close");
  EXPECT_FALSE(shown(mm().Kouryaku_Go));
  EXPECT_EQ(sounds(), std::vector<std::string>{played(mm().Kami_Oto)});
  press("AAAAKouryaku_Open");
  EXPECT_TRUE(shown(mm().Kouryaku_Go));
  // The page survives closing: two turns from page 0 led to 2, and reopening does not go back to
  // the start.
  EXPECT_EQ(page(), 2);
}

TEST_F(InGameMenuTest, TheCountingCornersOnlyCount) {
  for (int i = 0; i < 3; ++i) press("AAAAShort1");
  for (int i = 0; i < 5; ++i) press("AAAAShort2");
  EXPECT_EQ(mm().Short_In1, 3);
  EXPECT_EQ(mm().Short_In2, 5);
  EXPECT_TRUE(sounds().empty());
  // The counts now match the shortcut, yet the door stays shut, because only a press on the door
  // itself compares them.
  EXPECT_EQ(mm().door, 0);
}

}  // namespace
