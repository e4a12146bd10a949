// Using the selected item at a hotspot: each use happens once, with the right slot selected and,
// where the slot's line matters, the right item held; a tap that fails any condition changes
// nothing at all. The four timed uses block the back button until their last delayed step.
#include <algorithm>
#include <functional>

#include "tests/game/items/item_scene_fixture.h"

namespace {

using items_testing::ItemSceneTest;

struct Use {
  const char* handler;
  const char* notYet;  // must still be 0 (the thing not yet done, or the item not yet held)
  int selection;       // 0: no selection needed
  const char* needs;   // must be 1 as well, or nullptr
};

// Every use handler with its conditions.
const Use kUses[] = {
    {"ATama_ari", "tama_In", 2, nullptr},         {"ATama3_ari", "tama3_In", 2, "haveItem12"},
    {"AKugi_ari", "tama10_In", 3, "haveItem13"},  {"ATabe_ari", "tama11_In", 0, "tama10_In"},
    {"ANezi_ari", "nezi_In", 5, "tama2_In"},      {"ANezi2_ari", "nezi2_In", 5, "tama2_In"},
    {"ACandle_ari", "tama5_In", 5, "haveItem15"}, {"ASakazuki_ari", "tama8_In", 7, "haveItem17"},
    {"AKey_ari", "key_In", 10, nullptr},          {"ARenti_ari", "tama9_In", 8, "haveItem18"},
    {"ABaru_ari", "tama4_In", 3, "haveItem13"},   {"ATamaGet_ari", "haveItem2", 1, nullptr},
    {"AKumi_ari", "tama7_In", 1, "tama6_In"},
};

// The handler must have a row in kUses, since the search result is dereferenced without a check.
// Taking it as std::string makes == compare the text rather than two pointers.
const Use& named(const std::string& handler) {
  return *std::find_if(std::begin(kUses), std::end(kUses),
                       [&](const Use& use) { return use.handler == handler; });
}

class ItemUseTest : public ItemSceneTest {
 protected:
  // Everything the use asks for holds.
  void ready(const Use& use) {
    // notYet is not cleared here: ready() relies on enter() for a state in which the use is still
    // open, which lets the tests call it again for every row.
    enter();
    if (use.needs) set(use.needs, 1);
    set("item_Flame_Set", use.selection);
    // The selection was written straight to the field, so the frame has to be brought to that slot
    // before a test takes its snapshot, which includes frame.x and frame.y.
    call("Flame_Display");
  }
  bool blocked() { return get("MoveManager.NoBack_In") == 1; }
};

// ---- Immediate uses ----

TEST_F(ItemUseTest, AnImmediateUseSetsItsFlagPlaysItsSoundAndClearsTheSelection) {
  const struct {
    const char* handler;
    const char* sets;
    // A member pointer, because the table is built without an ItemManager at hand;
    // items().*u.sound reads the sound from the scene's own.
    platform::SoundRef game::ItemManager::*sound;
  } uses[] = {
      {"ATama_ari", "tama_In", &game::ItemManager::push1},
      {"ATama3_ari", "tama3_In", &game::ItemManager::push1},
      {"AKugi_ari", "tama10_In", &game::ItemManager::Ki_Oto},
      {"ATabe_ari", "tama11_In", &game::ItemManager::Zabuton_Oto},
      {"ANezi_ari", "nezi_In", &game::ItemManager::push1},
      {"ANezi2_ari", "nezi2_In", &game::ItemManager::push1},
      {"ACandle_ari", "tama5_In", &game::ItemManager::fire_Oto},
      {"ASakazuki_ari", "tama8_In", &game::ItemManager::push1},
      {"AKey_ari", "key_In", &game::ItemManager::unlock},
  };
  for (const auto& u : uses) {
    ready(named(u.handler));
    // The expectation is the state before the tap with only the listed entries changed, so a side
    // effect on anything else in the snapshot fails too. For AKey_ari, key_In becomes 1,
    // item_Flame_Set goes from 10 to 0 and the frame ends at (300, -252).
    auto expected = snapshot();
    call(u.handler);
    expected[std::string("ItemManager.") + u.sets] = 1;
    expected["ItemManager.item_Flame_Set"] = 0;
    expected["frame.x"] = 300;
    expected["frame.y"] = -252;
    EXPECT_EQ(snapshot(), expected) << u.handler;
    EXPECT_EQ(sounds(), std::vector<std::string>{played(items().*u.sound)}) << u.handler;
    advance(5);
    EXPECT_FALSE(blocked()) << u.handler << " never blocks back";
  }
}

TEST_F(ItemUseTest, EachConditionFailingAloneLeavesEverythingAsItWas) {
  // ready() runs anew for every spoiler, so one condition fails per round. ATama3_ari gets five
  // rounds: done already, item missing and three wrong selections; ATabe_ari, which needs no
  // selection, gets two.
  for (const Use& use : kUses) {
    std::vector<std::pair<std::string, std::function<void()>>> spoilers = {
        {"done already", [&] { set(use.notYet, 1); }},
    };
    if (use.needs) spoilers.push_back({"missing", [&] { set(use.needs, 0); }});
    if (use.selection != 0) {
      // Nothing selected, the next slot and the slot five further on, both wrapping within 1 to
      // 10, so neither can equal the right one: slot 2 gives 3 and 7, slot 10 gives 1 and 5.
      for (int wrong : {0, use.selection % 10 + 1, (use.selection + 4) % 10 + 1})
        spoilers.push_back({"selection " + std::to_string(wrong), [&, wrong] {
                              set("item_Flame_Set", wrong);
                              call("Flame_Display");
                            }});
    }
    for (const auto& [what, spoil] : spoilers) {
      ready(use);
      spoil();
      sounds();
      // Taken after the spoiler, so the broken condition is part of the baseline and only the
      // tap's own effects can show.
      const auto before = snapshot();
      call(use.handler);
      // Five seconds outlast the longest delayed step here, the 4 s of AKumi_ari, so a step
      // scheduled by a refused tap would have run.
      advance(5);
      EXPECT_EQ(snapshot(), before) << use.handler << " with " << what;
      EXPECT_TRUE(sounds().empty()) << use.handler << " with " << what;
    }
  }
}

TEST_F(ItemUseTest, TheBoardSwingsDownWithAnySelection) {
  for (int selection = 0; selection <= 10; ++selection) {
    enter();
    set("tama10_In", 1);
    set("item_Flame_Set", selection);
    call("ATabe_ari");
    EXPECT_EQ(get("tama11_In"), 1) << "selection " << selection;
    EXPECT_EQ(get("item_Flame_Set"), 0);
  }
}

TEST_F(ItemUseTest, UsesThatTestOnlyTheSlotTakeWhicheverItemItShows) {
  const struct {
    const char* handler;
    const char* sets;
    int slot;
  } uses[] = {{"ATama_ari", "tama_In", 2}, {"AKey_ari", "key_In", 10}};
  for (const auto& u : uses)
    for (int place = 0; place < 3; ++place) {
      enter();
      // The items tried for a slot lie ten apart: slot 2 gets 2, 12 and 22, slot 10 gets 10, 20
      // and 30.
      hold({u.slot + 10 * place});
      frame();
      call("PushItem" + std::to_string(u.slot) + "sentaku");
      call(u.handler);
      EXPECT_EQ(get(u.sets), 1) << u.handler << " with item " << u.slot + 10 * place;
    }
}

TEST_F(ItemUseTest, TheUseButtonsLieInTheirViews) {
  hold({10});
  frame();
  call("PushItem10sentaku");
  // press() goes through the button on screen and returns an empty string when the tap reaches it,
  // where call() runs the handler whatever view is shown.
  ASSERT_EQ(press("AKey_ari"), "") << "the keyhole is on the first view";
  EXPECT_EQ(get("key_In"), 1);
}

// ---- Timed uses ----

TEST_F(ItemUseTest, ATimedUseBlocksBackFromTheTapUntilItsLastStep) {
  const struct {
    const char* handler;
    double lastStep;  // seconds after the tap
  } timed[] = {{"ARenti_ari", 1}, {"ABaru_ari", 2}, {"ATamaGet_ari", 2}, {"AKumi_ari", 4}};
  for (const auto& use : timed) {
    ready(named(use.handler));
    call(use.handler);
    int framesFree = 0;
    // Stops about 0.05 s short of the last step, so the advance(0.1) below crosses it: for
    // ARenti_ari up to 0.95 s, then up to 1.05 s. Free frames are counted so that a failure gives
    // one message per handler, not one per frame.
    for (int f = 0; f < static_cast<int>((use.lastStep - 0.05) / items_testing::kFrame); ++f) {
      frame();
      if (!blocked() || !t.object("No_Back").activeSelf()) ++framesFree;
    }
    EXPECT_EQ(framesFree, 0) << use.handler;
    EXPECT_EQ(press("BackButton"), "'BackButton' lies under 'No_Back'") << use.handler;
    advance(0.1);
    EXPECT_FALSE(blocked()) << use.handler;
    EXPECT_FALSE(t.object("No_Back").activeSelf()) << use.handler;
    call("Push_About_Item_End");  // the close-up, opened by some last steps, lies over back
    EXPECT_EQ(press("BackButton"), "") << use.handler << ": back works again";
  }
}

TEST_F(ItemUseTest, TheWrenchTurnsTheBoltASecondLater) {
  ready(named("ARenti_ari"));
  call("ARenti_ari");
  EXPECT_TRUE(blocked());
  EXPECT_EQ(sounds(), std::vector<std::string>{played(items().Hineri_Oto)});
  EXPECT_EQ(get("item_Flame_Set"), 0);
  EXPECT_EQ(get("tama9_In"), 0) << "the bolt is still turning";
  frame();
  EXPECT_TRUE(t.object("No_Back").activeSelf()) << "the back blocker lies over the back button";
  advance(0.8);
  EXPECT_EQ(get("tama9_In"), 0);
  advance(0.3);
  EXPECT_EQ(get("tama9_In"), 1);
  EXPECT_FALSE(blocked());
}

TEST_F(ItemUseTest, TheWrenchTurnedTwiceWithinTheSecondEndsTheSame) {
  ready(named("ARenti_ari"));
  call("ARenti_ari");
  advance(0.5);
  frame();
  // The first tap cleared the selection but tama9_In is still 0, so choosing slot 8 again is
  // enough for a second twist at 0.5 s. The steps are due at 1 s and 1.5 s: the checks at about
  // 1.1 s and 1.7 s fall after each, and back is already free after the first.
  call("PushItem8sentaku");
  call("ARenti_ari");
  EXPECT_EQ(sounds(),
            (std::vector<std::string>{played(items().Hineri_Oto), played(items().Hineri_Oto)}))
      << "the second twist repeats the tap steps";
  advance(0.6);
  EXPECT_EQ(get("tama9_In"), 1) << "the first step has run";
  EXPECT_FALSE(blocked());
  advance(0.6);
  EXPECT_EQ(get("tama9_In"), 1);
  EXPECT_FALSE(blocked());
}

TEST_F(ItemUseTest, TheCrowbarLiftsTheLidAndTheWellIsShownTwoSecondsLater) {
  ready(named("ABaru_ari"));
  moves().wallNo = "IDOBARU";
  call("ABaru_ari");
  EXPECT_EQ(get("tama4_In"), 1) << "the lid is off at once";
  EXPECT_TRUE(active("Idobaru_Go"));
  EXPECT_TRUE(blocked());
  EXPECT_EQ(get("item_Flame_Set"), 0);
  EXPECT_EQ(sounds(), std::vector<std::string>{played(items().Ki_Oto)});
  moves().wallNo = "MAE";  // whatever is on screen meanwhile
  advance(1.9);
  EXPECT_EQ(moves().wallNo, "MAE");
  advance(0.2);
  EXPECT_EQ(moves().wallNo, "IDO");
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(active("Idobaru_Go")) << "the crowbar picture stays";
}

TEST_F(ItemUseTest, TheBattledoreHooksTheMikanOutOfTheGap) {
  ready(named("ATamaGet_ari"));
  call("ATamaGet_ari");
  EXPECT_TRUE(blocked());
  EXPECT_TRUE(active("TamaGet_Go"));
  EXPECT_EQ(get("item_Flame_Set"), 0);
  EXPECT_TRUE(sounds().empty());
  advance(1.9);
  EXPECT_EQ(get("haveItem2"), 0);
  advance(0.2);
  EXPECT_EQ(get("haveItem2"), 1);
  EXPECT_EQ(sounds(), std::vector<std::string>{played(items().ItemGet)});
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(active("TamaGet_Go"));
  EXPECT_EQ(position("Item_Panel"), (platform::Vec3{0, 40, 0}));
  EXPECT_TRUE(active("About_Item_Modori"));
  EXPECT_EQ(shown("About_Item"), entryOf("about_Item", 2));
}

TEST_F(ItemUseTest, TheMikanTakenMeanwhileIsHandedOverSilently) {
  ready(named("ATamaGet_ari"));
  call("ATamaGet_ari");
  advance(1);
  call("Push_Item2Get");
  // Drops the sound of the pickup itself, so the check below sees only the delayed step, which
  // still opens the close-up but does not sound for an item already held.
  sounds();
  advance(1.1);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(shown("About_Item"), entryOf("about_Item", 2));
  EXPECT_EQ(position("Item_Panel"), (platform::Vec3{0, 40, 0}));
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(active("TamaGet_Go"));
}

TEST_F(ItemUseTest, TheRopeBucketDrawsWaterInTwoPictures) {
  ready(named("AKumi_ari"));
  call("AKumi_ari");
  EXPECT_EQ(get("tama7_In"), 1);
  EXPECT_TRUE(active("Kumi1_Go"));
  EXPECT_FALSE(active("Kumi2_Go"));
  EXPECT_TRUE(blocked());
  EXPECT_EQ(get("item_Flame_Set"), 0);
  EXPECT_TRUE(sounds().empty());
  // The steps fall at 2 s and 4 s; the checks come at 2.05 s and 4.05 s, and only the second step
  // opens the close-up.
  advance(2.05);
  EXPECT_TRUE(active("Kumi2_Go"));
  EXPECT_TRUE(blocked());
  EXPECT_EQ(position("Item_Panel"), (platform::Vec3{-500, 0, 0}));
  advance(2);
  EXPECT_FALSE(active("Kumi1_Go"));
  EXPECT_FALSE(active("Kumi2_Go"));
  EXPECT_EQ(sounds(), std::vector<std::string>{played(items().water_Oto)});
  EXPECT_FALSE(blocked());
  EXPECT_EQ(position("Item_Panel"), (platform::Vec3{0, 40, 0}));
  EXPECT_TRUE(active("About_Item_Modori"));
  EXPECT_EQ(shown("About_Item"), entryOf("about_Item", 36));
}

TEST_F(ItemUseTest, TheRopeBucketWantsSlotOneNotSlotSix) {
  ready(named("AKumi_ari"));
  hold({16});
  frame();
  // Replaces slot 1, which ready() had selected, while tama6_In stays met, so the slot alone
  // refuses the tap. The refusal leaves slot 6 selected.
  call("PushItem6sentaku");
  call("AKumi_ari");
  EXPECT_EQ(get("tama7_In"), 0);
  EXPECT_EQ(get("item_Flame_Set"), 6);
}

}  // namespace
