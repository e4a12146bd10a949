// The item close-up: opening it on the selected slot's current item (in its changed form where
// one applies), the four things a tap on its picture does, and closing it; the bar stays usable
// while it is open.
#include "tests/game/items/item_scene_fixture.h"

namespace {

using items_testing::ItemSceneTest;

// Local positions of Item_Panel. Opening and closing move the panel, so the tests read its place
// as well as the button's active flag.
const platform::Vec3 kOpen{0, 40, 0};
const platform::Vec3 kClosed{-500, 0, 0};

class CloseUpTest : public ItemSceneTest {
 protected:
  // Puts a picture in the close-up without Push_About_Item, so a tap can be tried on an entry that
  // the held items or the selection would not open.
  void showEntry(int entry) { items().About_Item->image()->setPicture(items().about_Item[entry]); }
  std::string entry(int n) { return entryOf("about_Item", n); }
  // Flame_Display moves the frame to the slot at once. Without it a snapshot taken next would hold
  // the new selection with the frame's old place.
  void select(int slot) {
    set("item_Flame_Set", slot);
    call("Flame_Display");
  }
};

// ---- Opening ----

TEST_F(CloseUpTest, OpeningShowsTheSelectedSlotsCurrentItem) {
  // Slot k shows items k, k + 10 and k + 20, and the highest one held wins: 11 and 21 share slot
  // 1, and 20 belongs to slot 10. Entries 37 to 39 are changed forms and give way to a higher
  // item: with tama2_In, 5 opens as 39, but 5 and 15 open as 15. Holding 12 turns 11 into 38 until
  // 21 is held.
  const struct {
    std::vector<int> held;
    std::vector<const char*> flags;
    int selection;
    int entry;
  } cases[] = {
      {{1}, {}, 1, 1},
      {{1, 11}, {}, 1, 11},
      {{11, 12}, {}, 1, 38},
      {{11, 12, 21}, {}, 1, 21},
      {{5}, {}, 5, 5},
      {{5}, {"tama2_In"}, 5, 39},
      {{5, 15}, {"tama2_In"}, 5, 15},
      {{16}, {}, 6, 16},
      {{16}, {"tama6_In"}, 6, 37},
      {{6}, {"tama6_In"}, 6, 6},
      {{26}, {"tama6_In"}, 6, 26},
      {{20}, {}, 10, 20},
      {{4, 14}, {"tama6_In"}, 4, 14},
  };
  for (const auto& c : cases) {
    // A new game for each case, or items and flags from the case before would change which entry
    // wins.
    enter();
    for (int n : c.held) set("haveItem" + std::to_string(n), 1);
    for (const char* flag : c.flags) set(flag, 1);
    select(c.selection);
    call("Push_About_Item");
    EXPECT_EQ(shown("About_Item"), entry(c.entry)) << "selection " << c.selection;
    EXPECT_EQ(position("Item_Panel"), kOpen);
    EXPECT_TRUE(active("About_Item_Modori"));
    EXPECT_EQ(get("item_Flame_Set"), c.selection) << "the selection stays";
    EXPECT_TRUE(sounds().empty());
  }
}

TEST_F(CloseUpTest, OpeningWithNothingToShowKeepsTheLastPicture) {
  EXPECT_EQ(shown("About_Item"), entry(0)) << "the scene's starting picture";
  call("Push_About_Item");
  EXPECT_EQ(shown("About_Item"), entry(0));
  EXPECT_EQ(position("Item_Panel"), kOpen);
  hold({9});
  select(9);
  call("Push_About_Item");
  select(7);  // a slot that shows nothing
  call("Push_About_Item");
  EXPECT_EQ(shown("About_Item"), entry(9));
  // Selection 0 means no slot, and it keeps the old picture just as an empty slot does.
  select(0);
  call("Push_About_Item");
  EXPECT_EQ(shown("About_Item"), entry(9));
}

// ---- Tapping the picture ----

TEST_F(CloseUpTest, TheGripAndTheBitMakeTheScrewdriverOpenedOnEither) {
  // A combination takes one item from the picture and the other from the selected slot, so the
  // close-up of 5 needs slot 6 selected and the close-up of 6 needs slot 5.
  for (const auto& [opened, other] : {std::pair{5, 6}, std::pair{6, 5}}) {
    enter();
    hold({5, 6});
    showEntry(opened);
    select(other);
    call("Push_About_Item_Change");
    EXPECT_EQ(get("tama2_In"), 1);
    EXPECT_EQ(shown("About_Item"), entry(39));
    EXPECT_EQ(get("item_Flame_Set"), other) << "combining these two keeps the selection";
    EXPECT_EQ(sounds(), std::vector<std::string>{played(items().push1)});
  }
  // Slot 6 still shows the bit: opening it again and tapping repeats the combination.
  showEntry(6);
  select(5);
  call("Push_About_Item_Change");
  // One sound again, not two: the check inside the loop already took the first tap's sound.
  EXPECT_EQ(sounds(), std::vector<std::string>{played(items().push1)});
  EXPECT_EQ(get("tama2_In"), 1);
}

TEST_F(CloseUpTest, ShakingTheFlaskGivesTheBead) {
  // With the bead already held the tap still changes the picture and clears the selection, but the
  // pickup's sound is missing, which leaves one sound instead of two.
  for (bool beadHeld : {false, true}) {
    enter();
    hold({11});
    if (beadHeld) hold({12});
    select(1);
    showEntry(11);
    call("Push_About_Item_Change");
    EXPECT_EQ(get("haveItem12"), 1);
    EXPECT_EQ(shown("About_Item"), entry(12));
    EXPECT_EQ(get("item_Flame_Set"), 0);
    EXPECT_EQ(position("Item_Flame"), (platform::Vec3{300, -252, 0}));
    EXPECT_EQ(sounds().size(), beadHeld ? 1u : 2u) << "the pickup's sound and the tap's own";
  }
  frame();
  // The tap cleared the selection, so slot 1 has to be chosen again before reopening.
  select(1);
  call("Push_About_Item");
  EXPECT_EQ(shown("About_Item"), entry(38)) << "reopened, the flask is empty";
}

TEST_F(CloseUpTest, TheCordTiedToTheBucketMakesTheRopeBucket) {
  // The two directions differ. With the cord in the picture, slot 6 being selected is not enough,
  // because that slot also serves items 6 and 26, so item 16 must be held: {4, 6, false} is
  // refused. The last two rows pair an item with its own slot and are refused too.
  const struct {
    int opened;
    int selection;
    bool bucketHeld;
    bool ties;
  } cases[] = {
      {16, 4, true, true}, {16, 4, false, true},  // on the bucket only the slot is asked
      {4, 6, true, true},  {4, 6, false, false}, {16, 6, true, false}, {4, 4, true, false},
  };
  for (const auto& c : cases) {
    enter();
    hold({4});
    if (c.bucketHeld) hold({16});
    showEntry(c.opened);
    select(c.selection);
    // Taken after select, so that moving the frame does not count as a change made by the tap.
    const auto before = snapshot();
    call("Push_About_Item_Change");
    if (!c.ties) {
      EXPECT_EQ(snapshot(), before) << "opened on " << c.opened << " with " << c.selection;
      EXPECT_TRUE(sounds().empty());
      EXPECT_EQ(shown("About_Item"), entry(c.opened));
      continue;
    }
    EXPECT_EQ(get("tama6_In"), 1) << "opened on " << c.opened;
    EXPECT_EQ(shown("About_Item"), entry(37));
    EXPECT_EQ(get("item_Flame_Set"), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{played(items().ItemGet)});
  }
}

TEST_F(CloseUpTest, TheBattledoreTurnedOverShowsItsBack) {
  hold({1});
  select(1);
  call("Push_About_Item");
  // The map is taken with the front open, then edited to the four values the tap may change.
  // Comparing whole maps also catches a stray write to any other integer field of either manager.
  auto expected = snapshot();
  call("Push_About_Item_Change");
  EXPECT_EQ(shown("About_Item"), entry(35));
  EXPECT_EQ(sounds(), std::vector<std::string>{played(items().Zabuton_Oto)});
  expected["ItemManager.item_Flame_Set"] = 0;
  expected["frame.x"] = 300;
  expected["frame.y"] = -252;
  expected["closeup.entry"] = 35;
  EXPECT_EQ(snapshot(), expected) << "turning it over changes no state";
  frame();
  select(1);
  call("Push_About_Item");
  EXPECT_EQ(shown("About_Item"), entry(1)) << "reopened, its front again";
}

TEST_F(CloseUpTest, APictureWithNoActionDoesNothing) {
  for (int n : {2, 3, 7, 14, 35, 36, 37, 38, 39}) {
    enter();
    hold({2, 3, 7, 14});
    showEntry(n);
    // Slots 4, 5 and 6 are the ones that complete a combination with another picture, and 0 is no
    // selection.
    for (int selection : {0, 4, 5, 6}) {
      select(selection);
      const auto before = snapshot();
      call("Push_About_Item_Change");
      EXPECT_EQ(snapshot(), before) << "entry " << n << ", selection " << selection;
      EXPECT_EQ(shown("About_Item"), entry(n));
      EXPECT_TRUE(sounds().empty());
    }
  }
}

// ---- Closing and reach ----

TEST_F(CloseUpTest, ClosingMovesThePanelAsideUnlessTheItemManagerHoldsItOpen) {
  // MoveManager and ItemManager each have a field called NoBack_In. The first close runs with
  // MoveManager's set and succeeds; the later one runs with ItemManager's own set and is refused.
  call("Push_About_Item");
  set("MoveManager.NoBack_In", 1);
  call("Push_About_Item_End");
  EXPECT_EQ(position("Item_Panel"), kClosed) << "the navigation's back blocking does not count";
  EXPECT_FALSE(active("About_Item_Modori"));
  EXPECT_EQ(shown("About_Item"), entry(0)) << "the picture is kept";
  // Closing a panel that is already closed changes nothing.
  call("Push_About_Item_End");
  EXPECT_EQ(position("Item_Panel"), kClosed);
  EXPECT_FALSE(active("About_Item_Modori"));
  call("Push_About_Item");
  set("NoBack_In", 1);
  call("Push_About_Item_End");
  EXPECT_EQ(position("Item_Panel"), kOpen);
  EXPECT_TRUE(active("About_Item_Modori"));
  EXPECT_TRUE(sounds().empty());
}

TEST_F(CloseUpTest, TheBarStaysUsableWhileTheCloseUpIsOpen) {
  hold({5, 6});
  // The items were set directly in the fields, so a frame runs to bring the bar up to date before
  // the first tap.
  frame();
  // These steps use press instead of call, because call runs a handler even when its button is
  // covered or out of view.
  ASSERT_EQ(press("PushItem5sentaku"), "");
  ASSERT_EQ(press("Push_About_Item"), "");
  EXPECT_EQ(shown("About_Item"), entry(5));
  // This tap moves the selection to 6 while the picture stays on 5, which is the pair the next tap
  // combines.
  ASSERT_EQ(press("PushItem6sentaku"), "") << "the bar is not under the open close-up";
  ASSERT_EQ(press("Push_About_Item_Change"), "");
  EXPECT_EQ(get("tama2_In"), 1);
  ASSERT_EQ(press("Push_About_Item_End"), "");
  EXPECT_EQ(position("Item_Panel"), kClosed);
  EXPECT_NE(press("Push_About_Item_Change"), "") << "the closed panel can be neither seen nor hit";
  EXPECT_EQ(press("PushItem5sentaku"), "");
}

}  // namespace
