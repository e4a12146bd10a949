// The book and the ending on the real game scene: the notebook's page table both ways, the exit
// door with its shortcut counts from the scene, the clear sequence's screens at their times (and
// two of them at once), and the end screen's two buttons.
#include <functional>

#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::kFrame;
using navigation_testing::SceneTest;

// Each test starts on a freshly loaded GameScene whose first frame has run. The constructor reads
// sounds() once to empty the record, so what a test reads later comes from its own presses.
class BookAndEndingTest : public SceneTest {
 protected:
  BookAndEndingTest() {
    enter("GameScene");
    sounds();
  }
  // The page is read back from the picture on show, as its index in Book1_Sp. openBook sets that
  // picture directly, so a test can start from any page without turning to it.
  int bookPage() { return mm().Book1_Sp.indexOf(mm().Book1_Go->image()->picture()); }
  void openBook(int page) { mm().Book1_Go->image()->setPicture(mm().Book1_Sp[page]); }
  bool shown(platform::SceneObject* object) { return object->activeSelf(); }
};

struct BookCase {
  int from;
  int forward;
  int back;
};

TEST_F(BookAndEndingTest, TheNotebookTurnsRoundForwardAndOpensPageOneBackFromTheCover) {
  // Forward is a ring of ten, 9 going to 0, but back is not its mirror: back from 0 shows 1, not
  // 9, so both buttons open page 1 from the cover.
  const BookCase cases[] = {{0, 1, 1}, {1, 2, 0}, {2, 3, 1}, {3, 4, 2}, {4, 5, 3},
                            {5, 6, 4}, {6, 7, 5}, {7, 8, 6}, {8, 9, 7}, {9, 0, 8}};
  EXPECT_EQ(bookPage(), 0) << "the scene starts the notebook on its cover";
  for (const auto& [from, forward, back] : cases) {
    openBook(from);
    press("AAPush_Book1_1");
    EXPECT_EQ(bookPage(), forward) << "forward from " << from;
    // The forward press has already changed the picture. Without this reset the row {3, 4, 2}
    // would turn back from 4 and show 3.
    openBook(from);
    press("AAPush_Book1_2");
    EXPECT_EQ(bookPage(), back) << "back from " << from;
    EXPECT_EQ(sounds(), std::vector<std::string>(2, played(mm().book_Oto)));
  }
}

TEST_F(BookAndEndingTest, APictureThatIsNoPageStaysButThePageSoundPlays) {
  // The picture is borrowed from Fade_Sp, because the test needs one that Book1_Sp does not hold.
  const platform::PictureRef stranger = mm().Fade_Sp[5];
  mm().Book1_Go->image()->setPicture(stranger);
  press("AAPush_Book1_1");
  press("AAPush_Book1_2");
  EXPECT_EQ(mm().Book1_Go->image()->picture(), stranger);
  EXPECT_EQ(sounds(), std::vector<std::string>(2, played(mm().book_Oto)));
}

TEST_F(BookAndEndingTest, TheShortcutCountsAreSettingsOfTheScene) {
  // The door cases and the corner presses below write 3 and 5 as literals, so a change of these
  // scene settings must be carried over to them.
  EXPECT_EQ(mm().doorShortcut1, 3);
  EXPECT_EQ(mm().doorShortcut2, 5);
  EXPECT_EQ(mm().storePageUrl.rfind("https://", 0), 0u) << mm().storePageUrl;
}

struct DoorCase {
  const char* what;
  int door, short1, short2, t1open, item1;
  int doorAfter;
  bool unlocks;  // lastunlock plays
  bool clears;   // the clear sequence starts
};

TEST_F(BookAndEndingTest, TheDoorOpensToTheShortcutAtTheStartOrStartsTheClearOnceOpen) {
  // The shortcut needs door 0, both counts matched exactly, and t1open and haveItem1 still 0. The
  // rows after the first each break part of that; 3 and 6 fails, so a higher count is not enough.
  // With door at 1 the other values no longer matter and the press starts the clear.
  const DoorCase cases[] = {
      {"the shortcut", 0, 3, 5, 0, 0, 1, true, false},
      {"one corner short", 0, 2, 5, 0, 0, 0, false, false},
      {"one corner over", 0, 3, 6, 0, 0, 0, false, false},
      {"corners swapped", 0, 5, 3, 0, 0, 0, false, false},
      {"nothing counted", 0, 0, 0, 0, 0, 0, false, false},
      {"scroll already open", 0, 3, 5, 1, 0, 0, false, false},
      {"battledore taken", 0, 3, 5, 0, 1, 0, false, false},
      {"the way out open", 1, 0, 0, 1, 1, 1, false, true},
      {"open, counts right", 1, 3, 5, 0, 0, 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The scene is loaded again for each row, since an opened door or a running clear sequence
    // would otherwise leak into the next one.
    enter("GameScene");
    sounds();
    mm().door = c.door;
    mm().Short_In1 = c.short1;
    mm().Short_In2 = c.short2;
    testing_support::intField(mm(), "t1open") = c.t1open;
    testing_support::intField(items(), "haveItem1") = c.item1;
    press("AApushButton_Door");
    EXPECT_EQ(mm().door, c.doorAfter);
    EXPECT_EQ(sounds(), c.unlocks ? std::vector<std::string>{played(mm().lastunlock)}
                                  : std::vector<std::string>{});
    EXPECT_EQ(shown(mm().Clear_fadeout), c.clears);
    // Clear_fadeout is shown by the press itself, but Clear_fadein comes 4.5 seconds later.
    // Waiting 5 seconds covers that, and in the other rows proves that nothing appears late.
    advance(5.0);
    EXPECT_EQ(shown(mm().Clear_fadein), c.clears);
  }
}

TEST_F(BookAndEndingTest, TheShortcutTakesTheCountingCornersAndTheNextPressClears) {
  for (int i = 0; i < 3; ++i) press("AAAAShort1");
  for (int i = 0; i < 5; ++i) press("AAAAShort2");
  press("AApushButton_Door");
  EXPECT_EQ(mm().door, 1);
  EXPECT_FALSE(shown(mm().Clear_fadeout)) << "opening shows nothing else";
  // The door is now 1, so this press takes the clearing branch even though the corner counts still
  // match the shortcut.
  press("AApushButton_Door");
  EXPECT_TRUE(shown(mm().Clear_fadeout));
}

TEST_F(BookAndEndingTest, TheClearSequenceShowsItsScreensAtTheirTimes) {
  mm().door = 1;
  press("AApushButton_Door");
  // Each row pairs a condition, polled after every frame, with its expected time in seconds. The
  // field at keeps the first time the condition held; a screen that does not appear leaves it at
  // -1 and fails the comparison.
  struct Seen {
    const char* what;
    std::function<bool()> holds;
    double nominal;
    double at = -1;
  } screens[] = {
      {"cover out", [&] { return shown(mm().Clear_fadeout); }, 0.0},
      {"clear title in place",
       [&] {
         return mm().Title_Clear->localPosition() == platform::Vec3{500, 0, 0};
       },
       4.5},
      {"cover in", [&] { return shown(mm().Clear_fadein); }, 4.5},
      {"congratulation", [&] { return shown(mm().Congratulation); }, 8.5},
      {"end screen", [&] { return shown(mm().OPENURL_Gamen); }, 12.5},
  };
  EXPECT_TRUE(screens[0].holds());
  EXPECT_FALSE(screens[1].holds()) << "the title waits out of sight";
  double elapsed = 0;
  // Fourteen simulated seconds run past the last screen at 12.5. The sum in elapsed is right only
  // while frames(1) steps by kFrame.
  for (int frame = 0; frame < 14.0 / kFrame; ++frame) {
    t.frames(1);
    elapsed += kFrame;
    for (auto& screen : screens)
      if (screen.at < 0 && screen.holds()) screen.at = elapsed;
  }
  // The cover was already up before the first frame, but the loop could record it only after one,
  // so its time is put back to 0.
  screens[0].at = 0;
  for (const auto& screen : screens)
    EXPECT_NEAR(screen.at, screen.nominal, 3 * kFrame) << screen.what;
  EXPECT_EQ(screens[1].at, screens[2].at) << "the title moves as the cover fades in";
  EXPECT_EQ(mm().door, 1);
}

TEST_F(BookAndEndingTest, EachPressOnTheOpenDoorRunsItsOwnClearSequence) {
  // The first sequence ends at 12.5 seconds and the second, started at 1.0, at 13.5. The check at
  // 13.0 falls between them; the end screen is then hidden, and by 14.0 only the second sequence
  // can have shown it again.
  mm().door = 1;
  press("AApushButton_Door");
  advance(1.0);
  press("AApushButton_Door");
  advance(12.0);
  ASSERT_TRUE(shown(mm().OPENURL_Gamen)) << "the first sequence has ended";
  mm().OPENURL_Gamen->setActive(false);
  advance(1.0);
  EXPECT_TRUE(shown(mm().OPENURL_Gamen)) << "the second one shows the end screen again";
}

TEST_F(BookAndEndingTest, TheReturnButtonLoadsTheTitle) {
  press("AAPush_Another");
  EXPECT_EQ(t.engine.scene()->name, "GameScene") << "the scene changes at the end of the frame";
  t.frames(1);
  EXPECT_EQ(t.engine.scene()->name, "TitleScene");
}

TEST_F(BookAndEndingTest, TheRateButtonOpensTheStorePageAndTheEndScreenStays) {
  // The end screen is shown by hand, which spares the test the whole clear sequence.
  mm().OPENURL_Gamen->setActive(true);
  press("AAPush_Review");
  t.frames(1);
  EXPECT_EQ(t.browser.take(), std::vector<std::string>{mm().storePageUrl});
  EXPECT_EQ(t.engine.scene()->name, "GameScene");
  EXPECT_TRUE(shown(mm().OPENURL_Gamen));
}

}  // namespace
