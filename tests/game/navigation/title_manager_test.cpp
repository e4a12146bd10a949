// The title screen's flows on the real title scene: first launch, the confirmation with Yes and
// No, Continue with and without a saved game, a second press while the game scene is coming, the
// saved-game flag's load rule, the start cover and the privacy page.
#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::SceneTest;

class TitleTest : public SceneTest {
 protected:
  // Starts the title scene on a prepared store. The writes must come before the scene is entered,
  // because the saved-game flag is taken from the store as the scene starts. With nullopt no flag
  // is written, which is the first-launch case.
  void launch(std::optional<int> date2) {
    if (date2) t.store.write("KEY_DATE2", *date2);
    t.store.write("KEY_T1OPEN", 1);  // stands for a game in progress
    enter("TitleScene");
    // Reading the sounds also empties the log, so a test sees only what its own presses play.
    sounds();
  }
  // An empty string from the engine means the press went through; anything else is shown as the
  // failure. The assertion leaves only this helper, so the calling test still runs on.
  void pressButton(const char* name) { ASSERT_EQ(t.engine.press(name), "") << name; }
  std::string scene() { return t.engine.scene()->name; }
  std::string titleSound(platform::SoundRef clip) { return "TitleManager:" + clip->name(); }
  bool shown(const char* name) { return t.object(name).activeSelf(); }
};

TEST_F(TitleTest, OnlyAStoredOneCountsAsASavedGame) {
  const struct {
    std::optional<int> stored;
    int date2;
  } cases[] = {{std::nullopt, 0}, {0, 0}, {1, 1}, {2, 0}, {-1, 0}};
  for (const auto& c : cases) {
    // Each case needs an empty store: launch writes nothing for nullopt, so a flag left by an
    // earlier case would otherwise be read again.
    t.store.eraseAll();
    launch(c.stored);
    EXPECT_EQ(testing_support::intField(title(), "Date2"), c.date2)
        << (c.stored ? std::to_string(*c.stored) : "nothing");
  }
}

// The load is bracketed from both sides: at 4.9 seconds the title is still there, and at 5.1 the
// game scene has replaced it.
TEST_F(TitleTest, OnFirstLaunchNewGameStartsAtOnceAndLoadsTheGameFiveSecondsLater) {
  launch(std::nullopt);
  pressButton("NewGameButton");
  EXPECT_EQ(sounds(), std::vector<std::string>{titleSound(title().GAME)});
  EXPECT_FALSE(shown("NewGameCheck"));
  EXPECT_TRUE(shown("Fadewall"));
  EXPECT_EQ(testing_support::intField(title(), "Date2"), 1);
  EXPECT_EQ(title().Scene, 0);
  // The store is erased before the flag is written: KEY_T1OPEN, put there by launch, is gone and
  // KEY_DATE2 alone remains.
  EXPECT_EQ(t.store.entries(), (std::vector<std::pair<std::string, int>>{{"KEY_DATE2", 1}}));
  advance(4.9);
  EXPECT_EQ(scene(), "TitleScene");
  advance(0.2);
  EXPECT_EQ(scene(), "GameScene");
}

TEST_F(TitleTest, OnFirstLaunchContinueDoesNothing) {
  launch(std::nullopt);
  pressButton("ContinueButton");
  EXPECT_TRUE(sounds().empty());
  EXPECT_FALSE(shown("Fadewall"));
  // Waits past the five seconds a scheduled load would take, which shows that none was scheduled.
  advance(6);
  EXPECT_EQ(scene(), "TitleScene");
}

TEST_F(TitleTest, WithASavedGameNewGameAsksFirstAndNoLeavesEverything) {
  launch(1);
  pressButton("NewGameButton");
  EXPECT_TRUE(shown("NewGameCheck"));
  EXPECT_EQ(sounds(), std::vector<std::string>{titleSound(title().push2)});
  pressButton("NewGameNoButton");
  EXPECT_FALSE(shown("NewGameCheck"));
  // The earlier read emptied the log, so this push2 comes from the No button itself.
  EXPECT_EQ(sounds(), std::vector<std::string>{titleSound(title().push2)});
  EXPECT_EQ(t.store.read("KEY_T1OPEN"), 1);
  advance(6);
  EXPECT_EQ(scene(), "TitleScene");
}

TEST_F(TitleTest, YesErasesTheSavedGameAndLoadsTheGame) {
  launch(1);
  pressButton("NewGameButton");
  // Drops the sound of opening the question, leaving only what Yes plays for the check below.
  sounds();
  pressButton("NewGameYesButton");
  EXPECT_FALSE(shown("NewGameCheck"));
  EXPECT_TRUE(shown("Fadewall"));
  EXPECT_EQ(sounds(), std::vector<std::string>{titleSound(title().GAME)});
  EXPECT_EQ(t.store.entries(), (std::vector<std::pair<std::string, int>>{{"KEY_DATE2", 1}}));
  advance(5.1);
  EXPECT_EQ(scene(), "GameScene");
  // Launch stored a 1 for this field, so a 0 in the running game proves the erasure took place
  // before the game scene read the store.
  EXPECT_EQ(testing_support::intField(mm(), "t1open"), 0);
}

TEST_F(TitleTest, ContinueLoadsTheGameAndKeepsTheStore) {
  launch(1);
  pressButton("ContinueButton");
  EXPECT_EQ(sounds(), std::vector<std::string>{titleSound(title().GAME)});
  EXPECT_TRUE(shown("Fadewall"));
  EXPECT_FALSE(shown("NewGameCheck"));
  advance(5.1);
  EXPECT_EQ(scene(), "GameScene");
  // The counterpart of the Yes case: the stored 1 reaches the game's field because Continue erases
  // nothing.
  EXPECT_EQ(testing_support::intField(mm(), "t1open"), 1);
  EXPECT_EQ(t.store.read("KEY_DATE2"), 1);
}

// The first scheduled load wins; the second call goes with the discarded title scene.
TEST_F(TitleTest, ASecondNewGameWhileLeavingAsksAgainAndTheFirstLoadWins) {
  launch(std::nullopt);
  pressButton("NewGameButton");
  advance(2);
  // A marker written after the first erasure. Its absence later shows that the second Yes erased
  // the store again.
  t.store.write("KEY_T2OPEN", 1);
  pressButton("NewGameButton");
  EXPECT_TRUE(shown("NewGameCheck")) << "a game now exists";
  pressButton("NewGameYesButton");
  EXPECT_FALSE(t.store.contains(t.store.key("KEY_T2OPEN")));
  // Total time is now 5.1 seconds: the first load, due at 5, has happened, while the one asked for
  // at 2 would be due at 7.
  advance(3.1);
  EXPECT_EQ(scene(), "GameScene");
  // The game scene starts on MAE, so a view set by hand works as a marker that a reload would wipe
  // out. Waiting until 8.1 seconds passes the moment of the second load.
  mm().wallNo = "DESK";
  advance(3);
  EXPECT_EQ(scene(), "GameScene");
  EXPECT_EQ(mm().wallNo, "DESK") << "no second load";
}

TEST_F(TitleTest, TheStartCoverGoesAfterTwoAndAHalfSecondsWhateverThePlayerDoes) {
  launch(1);
  // With a saved game this press only opens the question, so the title scene stays and the cover
  // can be watched at 2.3 and 2.6 seconds, either side of its limit.
  pressButton("NewGameButton");
  advance(2.3);
  EXPECT_TRUE(shown("Fadeinwall"));
  advance(0.3);
  EXPECT_FALSE(shown("Fadeinwall"));
}

TEST_F(TitleTest, ThePrivacyButtonOpensThePageAndTheSongButtonPlays) {
  launch(std::nullopt);
  pressButton("PrivacyButton");
  EXPECT_EQ(t.browser.take(), std::vector<std::string>{title().privacyUrl});
  // Without this, an empty address opened as an empty page would satisfy the comparison above.
  EXPECT_FALSE(title().privacyUrl.empty());
  pressButton("SongButton");
  EXPECT_EQ(sounds(), std::vector<std::string>{titleSound(title().song1)});
}

}  // namespace
