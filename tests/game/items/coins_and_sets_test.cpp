// The coin holes behind the scroll and the set places of the gate board: each line of putting a
// coin or piece in and taking it out, the lever that tips the pieces out, the holes frozen once
// the coin panel is open, and the pictures the per-frame step draws for them.
#include "tests/game/items/item_scene_fixture.h"

namespace {

using items_testing::ItemSceneTest;

// Most of these tests write the state fields straight into the scene, run one handler with call(),
// and read back the field, the selection, the frame position and the sounds. Coin_In and Set_In
// hold 0 for empty or the number of what lies there, and the handlers decide from that value and
// item_Flame_Set. Anything drawn needs a frame() before it is checked. Only the last test goes
// through press(), where a button must also be reachable on screen.
class CoinsAndSetsTest : public ItemSceneTest {
 protected:
  // Writing the field alone would leave the frame where it was until the next frame. Flame_Display
  // moves it at once, so later framed() checks start from the selected slot.
  void select(int slot) {
    set("item_Flame_Set", slot);
    call("Flame_Display");
  }
  // The fields count from 0 but the handlers from 1, so Push_Coin_1 works on Coin_In[0].
  std::string hole(int i) { return "Coin_In[" + std::to_string(i) + "]"; }
  std::string place(int i) { return "Set_In[" + std::to_string(i) + "]"; }
  // This is where the frame stands for selection 0, so true means the bar shows nothing selected.
  bool framed() { return position("Item_Flame") == platform::Vec3{300, -252, 0}; }
};

TEST_F(CoinsAndSetsTest, EachLineOfPuttingInAndTakingOutACoin) {
  // A coin's number is its slot less 6: selection 8 puts coin 2 in an empty hole. An occupied hole
  // is emptied before the selection matters, which is why holding 1 with selection 8 gives 0 and
  // not 2.
  const struct {
    int t7open, before, selection;
    int after, selectionAfter;
    bool sound;
  } lines[] = {
      // The coin panel is open: nothing moves.
      {1, 2, 7, 2, 7, false},
      {1, 0, 8, 0, 8, false},
      {1, 3, 0, 3, 0, false},
      // A coin slot selected and the hole empty: its coin goes in and the selection clears.
      {0, 0, 7, 1, 0, true},
      {0, 0, 8, 2, 0, true},
      {0, 0, 9, 3, 0, true},
      // A coin in the hole comes out, whatever is selected; the selection stays.
      {0, 1, 8, 0, 8, true},
      {0, 3, 0, 0, 0, true},
      {0, 2, 2, 0, 2, true},
      // An empty hole and no coin selected.
      {0, 0, 0, 0, 0, false},
      {0, 0, 6, 0, 6, false},
      {0, 0, 10, 0, 10, false},
  };
  for (int i = 0; i < 3; ++i)
    for (const auto& l : lines) {
      // Each of the 36 combinations (3 holes, 12 lines) needs a new scene, because the other holes
      // are expected to be 0 and the sound count to cover one call.
      enter();
      set("MoveManager.t7open", l.t7open);
      set(hole(i), l.before);
      select(l.selection);
      call("Push_Coin_" + std::to_string(i + 1));
      const std::string what = "hole " + std::to_string(i) + " holding " +
                               std::to_string(l.before) + ", selection " +
                               std::to_string(l.selection);
      EXPECT_EQ(get(hole(i)), l.after) << what;
      EXPECT_EQ(get("item_Flame_Set"), l.selectionAfter) << what;
      EXPECT_EQ(sounds().size(), l.sound ? 1u : 0u) << what;
      for (int other = 0; other < 3; ++other)
        if (other != i) {
          EXPECT_EQ(get(hole(other)), 0) << what;
        }
    }
}

TEST_F(CoinsAndSetsTest, PlacingACoinMovesTheFrameAtOnce) {
  // No coin is held here: the handler goes by the selection alone, which is also why coin 1 can go
  // in twice.
  select(7);
  call("Push_Coin_1");
  EXPECT_TRUE(framed());
  select(7);
  call("Push_Coin_2");
  EXPECT_EQ(get(hole(0)), 1);
  EXPECT_EQ(get(hole(1)), 1) << "the same coin goes into a second hole";
  EXPECT_EQ(sounds(), (std::vector<std::string>{played(items().push1), played(items().push1)}));
}

// Twelve calls, four selections on each of three filled holes, cover both taking out and trying to
// replace a coin.
TEST_F(CoinsAndSetsTest, OnceThePanelIsOpenTheHolesAreFrozen) {
  set(hole(0), 2);
  set(hole(1), 3);
  set(hole(2), 1);
  set("MoveManager.t7open", 1);
  for (int selection : {0, 7, 8, 9})
    for (int i = 1; i <= 3; ++i) {
      select(selection);
      call("Push_Coin_" + std::to_string(i));
    }
  EXPECT_EQ(get(hole(0)), 2);
  EXPECT_EQ(get(hole(1)), 3);
  EXPECT_EQ(get(hole(2)), 1);
  EXPECT_TRUE(sounds().empty());
  frame();
  restart();
  // The open panel survives the restart but the coins do not, so from then on the holes are both
  // empty and locked.
  EXPECT_EQ(get("MoveManager.t7open"), 1);
  select(7);
  call("Push_Coin_1");
  EXPECT_EQ(get(hole(0)), 0) << "after a restart the frozen holes stay empty";
}

TEST_F(CoinsAndSetsTest, EachLineOfPuttingInAndTakingOutAPiece) {
  // A piece's number is its slot less 8, so selection 10 puts in piece 2. Unlike a coin, a piece
  // taken out also clears the selection: holding 1 with selection 4 ends with both at 0.
  const struct {
    int before, selection, after;
    bool acts;
  } lines[] = {
      {0, 9, 1, true},  {0, 10, 2, true},  // a piece slot selected and the place empty
      {1, 9, 0, true},  {2, 9, 0, true},  {2, 0, 0, true},  {1, 4, 0, true},  // taken out
      {0, 0, 0, false}, {0, 8, 0, false}, {0, 7, 0, false},                   // nothing to put in
  };
  for (int i = 0; i < 4; ++i)
    for (const auto& l : lines) {
      enter();
      set(place(i), l.before);
      select(l.selection);
      call("ASet_" + std::to_string(i + 1));
      const std::string what = "place " + std::to_string(i) + " holding " +
                               std::to_string(l.before) + ", selection " +
                               std::to_string(l.selection);
      EXPECT_EQ(get(place(i)), l.after) << what;
      EXPECT_EQ(get("item_Flame_Set"), l.acts ? 0 : l.selection) << what;
      EXPECT_EQ(sounds().size(), l.acts ? 1u : 0u) << what;
      // With selection 0 the frame already stands at its resting place, so the delay can be seen
      // only when a slot was selected.
      if (l.acts && l.selection != 0) {
        EXPECT_FALSE(framed()) << "the frame follows next frame";
      }
      frame();
      if (l.acts) {
        EXPECT_TRUE(framed()) << what;
      }
    }
}

TEST_F(CoinsAndSetsTest, TheLeverTipsOutThePiecesOfTheFourHollows) {
  // The six places start as 1, 2, 1, 2, 1, 2, so a place that was wrongly cleared or left alone
  // shows up whichever piece it held.
  for (int i = 0; i < 6; ++i) set(place(i), i % 2 + 1);
  select(10);
  call("ASet_Miss");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(get(place(i)), 0) << i;
  EXPECT_EQ(get(place(4)), 1) << "no handler reaches places 4 and 5";
  EXPECT_EQ(get(place(5)), 2);
  EXPECT_EQ(get("item_Flame_Set"), 10);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(CoinsAndSetsTest, TheHolesAndPlacesShowWhatLiesInThem) {
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(shown("Coin_Go[" + std::to_string(i) + "]"),
              entryOf("Coin_Sp" + std::to_string(i + 1), 0));
  set(hole(0), 2);
  set(hole(1), 3);
  set(hole(2), 1);
  set(place(0), 1);
  set(place(3), 2);
  frame();
  EXPECT_EQ(shown("Coin_Go[0]"), entryOf("Coin_Sp1", 2));
  EXPECT_EQ(shown("Coin_Go[1]"), entryOf("Coin_Sp2", 3));
  EXPECT_EQ(shown("Coin_Go[2]"), entryOf("Coin_Sp3", 1));
  // Set_Go only tells filled from empty: place 0 holds piece 1 and place 3 holds piece 2, and both
  // are simply active.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(active("Set_Go[" + std::to_string(i) + "]"), i == 0 || i == 3) << i;
  set(hole(1), 7);
  frame();
  EXPECT_EQ(shown("Coin_Go[1]"), entryOf("Coin_Sp2", 3)) << "no coin 7: the picture stays";
}

TEST_F(CoinsAndSetsTest, HolesAndPlacesAreEmptyAfterARestart) {
  set(hole(0), 2);
  set(place(3), 1);
  frame();
  restart();
  EXPECT_EQ(get(hole(0)), 0);
  EXPECT_EQ(get(place(3)), 0);
  EXPECT_FALSE(active("Set_Go[3]"));
}

TEST_F(CoinsAndSetsTest, TheHollowsAreReachedOnlyOnceTheBoardsCoverIsAside) {
  moves().wallNo = "LAST";
  moves().Display();
  EXPECT_NE(press("ASet_1"), "");
  set("tama8_In", 1);
  frame();
  // Item 19 is the second item of slot 9. It must be held and drawn before the real tap on the
  // slot can select it.
  hold({19});
  frame();
  ASSERT_EQ(press("PushItem9sentaku"), "");
  ASSERT_EQ(press("ASet_1"), "");
  EXPECT_EQ(get(place(0)), 1);
  // The placed piece appears only with this frame. Without it the second tap would not test
  // whether the piece blocks the button beneath.
  frame();
  EXPECT_EQ(press("ASet_1"), "") << "a placed piece lets the hollow's taps through";
  EXPECT_EQ(get(place(0)), 0);
}

}  // namespace
