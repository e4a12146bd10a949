// The item bar: the picture each slot shows for the items held (with the changed forms of slots
// 1, 5 and 6), selecting a slot and the frame that marks it, and the pickups that fill the bar.
#include <algorithm>

#include "tests/game/items/item_scene_fixture.h"

namespace {

using items_testing::ItemSceneTest;

// The bar is redrawn from the haveItem fields and a few flags on each frame, so tests set state,
// call frame() and then compare pictures. Slot k serves items k, k + 10 and k + 20, and
// item_Flame_Set names the selected slot, not an item. Tapping a slot reads the picture already on
// screen, which makes a frame necessary between gaining an item and selecting it. Pickup handlers
// change the held state at once, while the bar and the objects in the views follow on the next
// frame.
class ItemBarTest : public ItemSceneTest {
 protected:
  std::string slotPicture(int slot) { return shown("Item" + std::to_string(slot) + "_Icon"); }
  // Entry 0 is the empty slot, 1 to 3 are the slot's items in order, and 4 is the changed form
  // that slots 1, 5 and 6 have.
  std::string slotEntry(int slot, int entry) {
    return entryOf("item" + std::to_string(slot), entry);
  }
  // Puts a view on screen as a hotspot would.
  void show(const std::string& view) {
    moves().wallNo = view;
    moves().Display();
  }
};

// ---- The slot picture rule ----

struct SlotCase {
  // The slot is the bar position from 1 to 10, while held lists item numbers from 1 to 30: item 25
  // belongs to slot 5.
  int slot;
  std::vector<int> held;
  std::vector<const char*> flags;  // item manager flags set to 1
  int entry;                       // expected entry of the slot's picture list
};

TEST_F(ItemBarTest, EachSlotShowsItsMostAdvancedItemAndTheChangedForms) {
  // The loop gives seven cases for each of ten slots. The later item wins whether or not the
  // earlier ones are held, so {k, k + 20} shows entry 3 even with the middle item missing.
  std::vector<SlotCase> cases;
  // Every slot: empty, each item of its line alone, and the first with the third.
  for (int k = 1; k <= 10; ++k) {
    cases.push_back({k, {}, {}, 0});
    cases.push_back({k, {k}, {}, 1});
    cases.push_back({k, {k + 10}, {}, 2});
    cases.push_back({k, {k, k + 10}, {}, 2});
    cases.push_back({k, {k + 20}, {}, 3});
    cases.push_back({k, {k, k + 20}, {}, 3});
    cases.push_back({k, {k, k + 10, k + 20}, {}, 3});
  }
  // A changed form replaces one particular item and gives way to a later one. Items 11 and 12
  // together turn slot 1 to entry 4, but adding item 21 gives 3. Slot 1 changes through a held
  // item, slots 5 and 6 through a flag.
  const std::vector<SlotCase> changed = {
      // Slot 1: the flask once its bead is out; the battledore never changes.
      {1, {1, 11}, {}, 2},
      {1, {11, 12}, {}, 4},
      {1, {1, 12}, {}, 1},
      {1, {11, 12, 21}, {}, 3},
      // Slot 5: the grip once the bit is in it; the matches never change.
      {5, {5}, {"tama2_In"}, 4},
      {5, {5, 15}, {"tama2_In"}, 2},
      {5, {5, 25}, {"tama2_In"}, 3},
      // Slot 6: the bucket once the cord is tied on; the bit never changes.
      {6, {16}, {"tama6_In"}, 4},
      {6, {6}, {"tama6_In"}, 1},
      {6, {6}, {"tama2_In"}, 1},
      {6, {16, 26}, {"tama6_In"}, 3},
      // The other slots never show entry 4, whatever is done.
      {2, {2}, {"tama_In", "tama2_In", "tama3_In", "tama6_In"}, 1},
      {2, {12}, {"tama_In", "tama2_In", "tama3_In", "tama6_In"}, 2},
      {3, {13}, {"tama4_In", "tama10_In"}, 2},
      {4, {4}, {"tama6_In"}, 1},
      {10, {10}, {"key_In"}, 1},
  };
  cases.insert(cases.end(), changed.begin(), changed.end());
  for (const auto& c : cases) {
    // Items and flags left from the previous case would change the picture, so each case starts in
    // a new scene.
    enter();
    for (int n : c.held) set("haveItem" + std::to_string(n), 1);
    for (const char* flag : c.flags) set(flag, 1);
    // Setting the fields draws nothing; the slot picture is chosen in this frame.
    frame();
    std::string held;
    for (int n : c.held) held += std::to_string(n) + " ";
    EXPECT_EQ(slotPicture(c.slot), slotEntry(c.slot, c.entry))
        << "slot " << c.slot << " holding " << held;
  }
}

TEST_F(ItemBarTest, TheBarFollowsTheStateEveryFrame) {
  hold({7});
  frame();
  EXPECT_EQ(slotPicture(7), slotEntry(7, 1));
  set("haveItem7", 0);
  frame();
  EXPECT_EQ(slotPicture(7), slotEntry(7, 0)) << "the bar is drawn from state alone";
}

// ---- Selection and frame ----

TEST_F(ItemBarTest, TheFrameStandsOnTheSelectedSlot) {
  // Slots 1 to 5 form the upper row at y -264 and slots 6 to 10 the lower at -339, so slot 7 is
  // second in the lower row. Selection 0 parks the frame at x 300, to the right of all the slots.
  const struct {
    int selection;
    platform::Vec3 frame;
  } positions[] = {
      {0, {300, -252, 0}}, {1, {-143, -264, 0}}, {2, {-72, -264, 0}},  {3, {0, -264, 0}},
      {4, {72, -264, 0}},  {5, {143, -264, 0}},  {6, {-143, -339, 0}}, {7, {-72, -339, 0}},
      {8, {0, -339, 0}},   {9, {72, -339, 0}},   {10, {143, -339, 0}},
  };
  for (const auto& p : positions) {
    set("item_Flame_Set", p.selection);
    call("Flame_Display");
    EXPECT_EQ(position("Item_Flame"), p.frame) << "selection " << p.selection;
    // Selection 0 has no slot icon to compare with.
    if (p.selection > 0) {
      EXPECT_EQ(position("Item" + std::to_string(p.selection) + "_Icon"), p.frame)
          << "slot " << p.selection << " lies under its frame";
    }
  }
  set("item_Flame_Set", 11);
  // The loop ended on slot 10, so an unchanged position shows that a selection out of range is
  // ignored rather than clamped or parked. The value -1 is then tried through the per-frame step
  // instead of a direct call.
  call("Flame_Display");
  EXPECT_EQ(position("Item_Flame"), (platform::Vec3{143, -339, 0})) << "11 leaves the frame";
  set("item_Flame_Set", -1);
  frame();
  EXPECT_EQ(position("Item_Flame"), (platform::Vec3{143, -339, 0}));
}

TEST_F(ItemBarTest, TappingASlotThatShowsAnItemSelectsIt) {
  // Slot 6 is filled only by its second item here, so selecting it shows that the first item is
  // not required.
  hold({4, 16});
  frame();
  ASSERT_EQ(press("PushItem4sentaku"), "");
  EXPECT_EQ(get("item_Flame_Set"), 4);
  EXPECT_EQ(position("Item_Flame"), (platform::Vec3{72, -264, 0})) << "moved at once";
  ASSERT_EQ(press("PushItem6sentaku"), "");
  EXPECT_EQ(get("item_Flame_Set"), 6);
  ASSERT_EQ(press("PushItem6sentaku"), "");
  EXPECT_EQ(get("item_Flame_Set"), 6) << "tapping the selected slot again keeps it";
  // This is the first reading of the sounds, so it covers all three taps.
  EXPECT_TRUE(sounds().empty());
}

TEST_F(ItemBarTest, TappingAnEmptySlotKeepsTheSelection) {
  hold({3});
  frame();
  call("PushItem3sentaku");
  // The handler is called directly, so what keeps selection 3 is the handler's own test for an
  // empty slot and not an unreachable button.
  call("PushItem8sentaku");
  EXPECT_EQ(get("item_Flame_Set"), 3);
  EXPECT_EQ(position("Item_Flame"), (platform::Vec3{0, -264, 0}));
}

TEST_F(ItemBarTest, TheSlotHandlerGoesByThePictureOnScreen) {
  hold({9});
  // Item 9 is held but its slot still shows the empty picture, and the handler trusts the picture.
  call("PushItem9sentaku");
  EXPECT_EQ(get("item_Flame_Set"), 0) << "the bar shows the item only from the next frame";
  frame();
  call("PushItem9sentaku");
  EXPECT_EQ(get("item_Flame_Set"), 9);
}

TEST_F(ItemBarTest, ASelectionSetByAnotherManagerIsShownWithinAFrame) {
  set("item_Flame_Set", 8);
  // The selection is written without Flame_Display, so only the per-frame step can have moved the
  // frame.
  frame();
  EXPECT_EQ(position("Item_Flame"), (platform::Vec3{0, -339, 0}));
  EXPECT_EQ(get("item_Flame_Set"), 8) << "the per-frame step never clears the selection";
}

TEST_F(ItemBarTest, EverySlotIsAComfortableTouchTargetOnAPhone) {
  // The page fits the 720 x 1280 scene into the window: points per unit = min(width / 720,
  // height / 1280). A slot wants 44 points each way.
  const struct {
    const char* phone;
    float width, height;  // points
  } phones[] = {
      {"320-point phone, full screen", 320, 568},
      {"390-point phone, full screen", 390, 844},
      {"390-point phone with the browser's bars", 390, 664},
  };
  for (const auto& phone : phones) {
    // The tighter direction sets the scale. At 320 by 568 the ratios are 0.4444 and 0.4438, so a
    // slot needs just over 99 units each way; on the wider phone with browser bars the height
    // decides, at 0.519, and about 85 units are enough.
    const float pointsPerUnit = std::min(phone.width / 720, phone.height / 1280);
    for (int k = 1; k <= 10; ++k) {
      const auto rect = t.engine.visibleRect(t.object("PushItem" + std::to_string(k) + "sentaku"));
      EXPECT_GE(rect.w * pointsPerUnit, 44.0f) << "slot " << k << " on a " << phone.phone;
      EXPECT_GE(rect.h * pointsPerUnit, 44.0f) << "slot " << k << " on a " << phone.phone;
    }
  }
}

// ---- Pickups ----

class PickupTest : public ItemBarTest {};

TEST_F(PickupTest, APlainPickupGivesTheItemOnceAndChangesNothingElse) {
  for (int n = 1; n <= 30; ++n) {
    // Items 4 and 18 do more than set their own field, so they have tests of their own below.
    if (n == 4 || n == 18) continue;
    enter();
    const std::string item = "haveItem" + std::to_string(n);
    set("item_Flame_Set", 7);
    // Taken after the selection is set, so the comparison also catches a pickup that clears or
    // moves it.
    auto before = snapshot();
    call("Push_Item" + std::to_string(n) + "Get");
    EXPECT_EQ(get(item), 1) << item;
    EXPECT_EQ(sounds(), std::vector<std::string>{played(items().ItemGet)}) << item;
    // The expected state is the old snapshot with this one entry changed, so any other field the
    // handler touched makes the comparison fail.
    before["ItemManager." + item] = 1;
    EXPECT_EQ(snapshot(), before) << "only the item's state changes, the selection stays";
    // Reading the sounds above also emptied the list, so the check that follows hears only this
    // second call.
    call("Push_Item" + std::to_string(n) + "Get");
    EXPECT_TRUE(sounds().empty()) << "a second tap on item " << n << " is silent";
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(PickupTest, PickingUpTheSecondItemOfTheSelectedSlotKeepsTheSelection) {
  hold({1});
  frame();
  // The selection is made while slot 1 still shows item 1. Because it stores the slot number, it
  // needs no update when item 11 takes over the picture.
  call("PushItem1sentaku");
  call("Push_Item11Get");
  frame();
  EXPECT_EQ(get("item_Flame_Set"), 1) << "the selection now stands for item 11";
  EXPECT_EQ(slotPicture(1), slotEntry(1, 2));
  EXPECT_EQ(get("haveItem1"), 1) << "the battledore stays held, out of sight";
}

TEST_F(PickupTest, TheCordIsCutOnlyWithSlotThreeSelected) {
  for (int selection = 0; selection <= 10; ++selection) {
    if (selection == 3) continue;
    enter();
    // Both slot 3 tools are held, which shows that holding them is not enough: the slot itself
    // must be selected.
    hold({3, 13});
    set("item_Flame_Set", selection);
    const auto before = snapshot();
    call("Push_Item4Get");
    EXPECT_EQ(snapshot(), before) << "selection " << selection;
    EXPECT_TRUE(sounds().empty()) << "selection " << selection;
    // At x -500 the close-up panel is put away, so the refused cut did not open it.
    EXPECT_EQ(position("Item_Panel"), (platform::Vec3{-500, 0, 0}));
  }
}

TEST_F(PickupTest, TheCordCutWithSlotThreeOpensItsCloseUp) {
  // Slot 3 is not asked which item it shows: the scissors, the crowbar or nothing at all.
  for (const std::vector<int>& held : {std::vector<int>{3}, {3, 13}, {}}) {
    enter();
    for (int n : held) set("haveItem" + std::to_string(n), 1);
    set("item_Flame_Set", 3);
    call("Push_Item4Get");
    EXPECT_EQ(get("haveItem4"), 1);
    // The pickup sound comes first and the sound of the close-up opening second; the comparison
    // depends on that order.
    EXPECT_EQ(sounds(), (std::vector<std::string>{played(items().ItemGet), played(items().push1)}));
    EXPECT_EQ(position("Item_Panel"), (platform::Vec3{0, 40, 0}));
    EXPECT_TRUE(active("About_Item_Modori"));
    // The close-up pictures are indexed by item number, so entry 4 is the cord, although the
    // selected slot is 3.
    EXPECT_EQ(shown("About_Item"), entryOf("about_Item", 4));
    EXPECT_EQ(get("item_Flame_Set"), 3) << "the selection stays";
  }
  // This goes on in the last scene of the loop, with slot 3 still selected and item 4 held. The
  // second cut can therefore be refused only because the cord is already held.
  call("Push_About_Item_End");
  call("Push_Item4Get");
  EXPECT_TRUE(sounds().empty()) << "the cord is cut once";
  EXPECT_EQ(position("Item_Panel"), (platform::Vec3{-500, 0, 0}));
}

// The handler clears Hikiage_In only when it actually gives the wrench. Setting the field again
// before the second call tells a skipped handler from one that clears it regardless.
TEST_F(PickupTest, TheWrenchEndsThePullUp) {
  set("MoveManager.Hikiage_In", 1);
  call("Push_Item18Get");
  EXPECT_EQ(get("haveItem18"), 1);
  EXPECT_EQ(get("MoveManager.Hikiage_In"), 0);
  EXPECT_EQ(sounds(), std::vector<std::string>{played(items().ItemGet)});
  set("MoveManager.Hikiage_In", 1);
  call("Push_Item18Get");
  EXPECT_EQ(get("MoveManager.Hikiage_In"), 1) << "a wrench already held changes nothing";
  EXPECT_TRUE(sounds().empty());
}

TEST_F(PickupTest, APickupObjectLiesInItsViewUntilTheItemIsHeld) {
  // Items 4 and 15 each have two objects, and both must vanish together when the item is taken.
  const struct {
    int item;
    std::vector<const char*> objects;
  } pickups[] = {{4, {"Item4_Ari", "Item4_Ari2"}},
                 {15, {"Item15_Ari", "Item15_Ari2"}},
                 {5, {"Item5_Ari"}},
                 {30, {"Item30_Ari"}}};
  for (const auto& p : pickups) {
    for (const char* o : p.objects) EXPECT_TRUE(active(o)) << o;
    set("haveItem" + std::to_string(p.item), 1);
    frame();
    for (const char* o : p.objects) EXPECT_FALSE(active(o)) << o;
    set("haveItem" + std::to_string(p.item), 2);
    frame();
    // The value 2 separates a test for exactly 1 from a test for nonzero: with the latter the
    // objects would stay hidden.
    for (const char* o : p.objects) EXPECT_TRUE(active(o)) << o << ": only state 1 is held";
  }
}

TEST_F(PickupTest, ThePickupsInTheViewsAreTappedByTheirDesignNames) {
  show("KARUTA");
  ASSERT_EQ(press("Push_Item1Get"), "");
  EXPECT_EQ(get("haveItem1"), 1);
  // The tap sets the field at once, but the button goes away only when the next frame hides its
  // object.
  frame();
  EXPECT_NE(press("Push_Item1Get"), "") << "the battledore is gone from the view";
}

// The flask lies on the crowbar, and the two lion-dogs stand in front of the daruma's empty eye:
// only the topmost of each pile takes a tap until it has been picked up.
TEST_F(PickupTest, CoveringPickupsAreTakenTopFirst) {
  // The order in each list is the order the taps must follow. In the second pile the two lion-dogs
  // are refused or taken before the eye can be reached at all.
  const struct {
    const char* view;
    std::vector<std::string> pile;  // top first
  } piles[] = {
      {"SOKOOPEN2", {"Push_Item11Get", "Push_Item13Get"}},
      {"DARUMA", {"Push_Item20Get", "Push_Item19Get", "ATama3_ari"}},
  };
  for (const auto& pile : piles) {
    enter();
    show(pile.view);
    for (std::size_t top = 0; top < pile.pile.size(); ++top) {
      // Everything below the current top is tried, not just the next one: the pile of three gives
      // two refusals, then one, then none.
      for (std::size_t below = top + 1; below < pile.pile.size(); ++below)
        EXPECT_NE(press(pile.pile[below]).find("lies under"), std::string::npos)
            << pile.pile[below] << " while " << pile.pile[top] << " lies on it";
      EXPECT_EQ(press(pile.pile[top]), "") << pile.pile[top];
      // The taken item keeps covering the next until this frame hides it.
      frame();
    }
  }
  // The scene still open is that of the second pile, so only its two items can be checked here.
  EXPECT_EQ(get("haveItem19"), 1);
  EXPECT_EQ(get("haveItem20"), 1);
}

}  // namespace
