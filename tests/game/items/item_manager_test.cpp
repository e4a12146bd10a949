// The item manager's scene start and per-frame step: a new game's picture, the world objects
// that follow the flags, its 74 progress keys (the load rule, every frame's writes, the round
// trip through a restart), the reset handler, and a scene that leaves objects out.
#include "bench/alloc_count.h"
#include "tests/game/items/item_scene_fixture.h"

namespace {

using items_testing::ItemSceneTest;

// ---- The per-frame step ----

class WorldSyncTest : public ItemSceneTest {};

// The world table: each flag with the objects it shows, in the step's order.
const std::vector<std::pair<std::string, std::vector<std::string>>>& worldRows() {
  static const auto rows = [] {
    std::vector<std::pair<std::string, std::vector<std::string>>> r = {
        {"rakugaki_In", {"Rakugaki_Go"}},
        {"totte_In", {"Totte_Go", "TotteHiki_Go"}},
        {"totte2_In", {"Totte2_Go", "Totte2Hiki_Go"}},
        {"wine_In", {"Wine_Go", "WineHiki_Go"}},
        {"penti_In", {"Penti_Go", "PentiHiki_Go"}},
        {"fire_In", {"Fire_Go", "FireHiki_Go"}},
        {"fire2_In", {"Fire2_Go", "Fire2Hiki_Go"}},
        {"yogore_In", {"Yogore_Go", "YogoreHiki_Go"}},
        {"tama_In", {"Tama_Go", "TamaHiki_Go"}},
    };
    for (int n = 2; n <= 20; ++n) {
      const std::string tama = "Tama" + std::to_string(n);
      r.push_back({"tama" + std::to_string(n) + "_In", {tama + "_Go", tama + "Hiki_Go"}});
    }
    for (const char* panel : {"Panel1", "Panel2"})
      for (int i = 0; i < 3; ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        r.push_back({panel + ("_In" + at), {panel + ("_Go" + at), panel + ("Hiki_Go" + at)}});
      }
    r.push_back({"nezi_In", {"Nezi_Go", "NeziHiki_Go"}});
    r.push_back({"nezi2_In", {"Nezi2_Go", "Nezi2Hiki_Go", "Nezi2Hiki2_Go"}});
    return r;
  }();
  return rows;
}

TEST_F(WorldSyncTest, ANewGameShowsEmptySlotsEveryPickupAndNoWorldObject) {
  for (int k = 1; k <= 10; ++k) {
    const std::string slot = std::to_string(k);
    EXPECT_EQ(shown("Item" + slot + "_Icon"), entryOf("item" + slot, 0)) << "slot " << k;
    EXPECT_FALSE(active("Item_Kesi[" + std::to_string(k - 1) + "]"));
  }
  for (int n = 1; n <= 30; ++n) EXPECT_TRUE(active("Item" + std::to_string(n) + "_Ari")) << n;
  EXPECT_TRUE(active("Item4_Ari2"));
  EXPECT_TRUE(active("Item15_Ari2"));
  for (const auto& [flag, objects] : worldRows())
    for (const auto& o : objects) EXPECT_FALSE(active(o)) << o;
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(active("Set_Go[" + std::to_string(i) + "]"));
  EXPECT_EQ(position("Item_Flame"), (platform::Vec3{300, -252, 0}));
  EXPECT_EQ(position("Item_Panel"), (platform::Vec3{-500, 0, 0}));
  EXPECT_FALSE(active("About_Item_Modori"));
  for (const char* picture : {"TamaGet_Go", "Idobaru_Go", "Kumi1_Go", "Kumi2_Go"})
    EXPECT_FALSE(active(picture)) << picture;
}

TEST_F(WorldSyncTest, EachFlagShowsItsObjectsAndNoOthers) {
  for (const auto& [flag, objects] : worldRows()) {
    enter();
    set(flag, 1);
    frame();
    for (const auto& [other, others] : worldRows())
      for (const auto& o : others) EXPECT_EQ(active(o), other == flag) << o << " with " << flag;
    set(flag, 2);
    frame();
    for (const auto& o : objects) EXPECT_FALSE(active(o)) << o << ": only 1 shows it";
  }
}

TEST_F(WorldSyncTest, AWorldObjectShownByHandIsHiddenAgainNextFrame) {
  objectAt("Tama9_Go")->setActive(true);
  frame();
  EXPECT_FALSE(active("Tama9_Go"));
}

// The step runs every frame on phones: it allocates nothing, and so builds no names either; the
// objects, the managers and the store keys are found once at the scene start.
TEST_F(WorldSyncTest, TheStepAllocatesNothing) {
  const auto allocationsOfTenSteps = [this] {
    bench::AllocationWatch watch;
    for (int i = 0; i < 10; ++i) items().update();
    return watch.count();
  };
  EXPECT_EQ(allocationsOfTenSteps(), 0u) << "a new game";
  for (int n = 1; n <= 30; ++n) set("haveItem" + std::to_string(n), 1);
  for (const auto& [flag, objects] : worldRows()) set(flag, 1);
  for (const char* flag : {"key_In", "nezi_In", "nezi2_In", "MoveManager.t6open",
                           "MoveManager.t7open", "MoveManager.t11open"})
    set(flag, 1);
  set("Coin_In[1]", 2);
  set("Set_In[0]", 1);
  set("item_Flame_Set", 6);
  EXPECT_EQ(allocationsOfTenSteps(), 0u) << "everything held and done";
  set("haveItem21", 0);
  set("Coin_In[2]", 9);
  set("item_Flame_Set", 12);
  EXPECT_EQ(allocationsOfTenSteps(), 0u) << "a coin and a selection out of range";
}

// ---- Stored keys ----

// The keys themselves, their load rule and their writing every frame are the progress store's
// tests (tests/game/progress); here, what the item manager keeps and what it does not.
class ItemStoreTest : public ItemSceneTest {
 protected:
  void SetUp() override {}
};

TEST_F(ItemStoreTest, TheSelectionCoinsSetsAndCloseUpAreNotKept) {
  enter();
  hold({7, 19});
  set("item_Flame_Set", 7);
  set("Coin_In[0]", 1);
  set("Set_In[2]", 1);
  set("NoBack_In", 1);
  call("Push_About_Item");
  frame();
  restart();
  EXPECT_EQ(get("haveItem7"), 1);
  EXPECT_EQ(get("item_Flame_Set"), 0);
  EXPECT_EQ(get("Coin_In[0]"), 0);
  EXPECT_EQ(get("Set_In[2]"), 0);
  EXPECT_EQ(get("NoBack_In"), 0);
  EXPECT_EQ(position("Item_Panel"), (platform::Vec3{-500, 0, 0}));
  EXPECT_FALSE(active("Item_Kesi[6]")) << "the coin's mark comes back only with the coin";
}

TEST_F(ItemStoreTest, AllClearsWhatIsStoredAndNothingElse) {
  enter();
  const char* stored[] = {"haveItem4", "tama2_In", "Panel2_In[2]", "kami_In"};
  for (const char* field : stored) set(field, 1);
  set("item_Flame_Set", 4);
  set("Coin_In[2]", 3);
  set("Set_In[0]", 2);
  set("NoBack_In", 1);
  call("All");
  for (const char* field : stored) EXPECT_EQ(get(field), 0) << field;
  EXPECT_EQ(get("item_Flame_Set"), 4) << "the frame stays on the now empty slot";
  EXPECT_EQ(get("Coin_In[2]"), 3);
  EXPECT_EQ(get("Set_In[0]"), 2);
  EXPECT_EQ(get("NoBack_In"), 1);
  frame();
  EXPECT_EQ(t.store.read("KEY_HAVEITEM4"), 0);
  EXPECT_EQ(position("Item_Flame"), (platform::Vec3{72, -264, 0}));
}

// ---- A scene that leaves objects out ----

TEST(ItemManagerScene, AMissingObjectIsNamedOnceAndTheGameGoesOn) {
  testing_support::TempContent content;
  content.scene("Bare", R"({"scene": "Bare", "objects": [
    {"name": "MoveManager", "sound": true},
    {"name": "ItemManager", "sound": true, "components": [{"class": "ItemManager", "fields": {
      "Item_Flame": "Frame", "TamaGet_Go": "Frame"}}]},
    {"name": "Frame"}]})");
  testing_support::TestEngine t(content.dir());
  t.load("Bare");
  t.frames(3);
  const auto faults = t.engine.takeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("the scene gives no MoveManager object"), std::string::npos)
      << faults[0];
  EXPECT_NE(faults[0].find("Idobaru_Go, Kumi1_Go"), std::string::npos) << faults[0];
  EXPECT_NE(faults[0].find("Item_Kesi[9]"), std::string::npos) << faults[0];
  EXPECT_EQ(faults[0].find("TamaGet_Go"), std::string::npos) << "given objects are not named";
  EXPECT_EQ(faults[0].find("conect"), std::string::npos) << "the references are found at start";
}

// A close-up whose picture the scene left empty, with a picture list left empty too, is no picture
// of the flask: tapping it gives no bead.
TEST(ItemManagerScene, AnEmptyCloseUpPictureMatchesNoTap) {
  testing_support::TempContent content;
  content.scene("Bare", R"({"scene": "Bare", "objects": [
    {"name": "ItemManager", "sound": true, "components": [{"class": "ItemManager", "fields": {
      "About_Item": "Picture"}}]},
    {"name": "Picture", "image": null}]})");
  testing_support::TestEngine t(content.dir());
  t.load("Bare");
  t.frames(1);
  t.engine.takeFaults();
  auto& items = *t.object("ItemManager").getComponent<game::ItemManager>();
  for (int selection : {0, 4, 5, 6}) {
    items.item_Flame_Set = selection;
    ASSERT_EQ(t.engine.callHandler("ItemManager", "Push_About_Item_Change"), "");
    EXPECT_EQ(items.valueOf(game::progress::Id::haveItem12), 0) << "selection " << selection;
    EXPECT_EQ(
        items.valueOf(game::progress::Id::tama2_In) + items.valueOf(game::progress::Id::tama6_In),
        0)
        << "selection " << selection;
    EXPECT_EQ(items.item_Flame_Set, selection);
  }
  EXPECT_TRUE(t.audio.take().empty());
  EXPECT_TRUE(t.engine.takeFaults().empty());
}

}  // namespace
