// The navigation manager's part of the progress store: the 26 keys are read once at scene start
// by the load rule (only an exact 1 restores a flag) and all written back on every frame.
#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::SceneTest;

// Each stored key with the field it mirrors.
std::vector<std::pair<std::string, std::string>> storedKeys() {
  std::vector<std::pair<std::string, std::string>> keys;
  for (int n = 1; n <= 25; ++n)
    keys.emplace_back("KEY_T" + std::to_string(n) + "OPEN",
                      "MoveManager.t" + std::to_string(n) + "open");
  keys.emplace_back("KEY_KAKURE", "MoveManager.kakure_In");
  return keys;
}

class ProgressStoreTest : public SceneTest {};

TEST_F(ProgressStoreTest, TheLoadRuleRestoresAFlagOnlyFromAnExactOne) {
  const struct {
    std::optional<int> stored;
    int field;
  } cases[] = {{std::nullopt, 0}, {0, 0}, {1, 1}, {2, 0}, {-1, 0}};
  for (const auto& [key, field] : storedKeys())
    for (const auto& c : cases) {
      t.store.eraseAll();
      if (c.stored) t.store.write(key, *c.stored);
      enter("GameScene");
      EXPECT_EQ(intField(field), c.field)
          << key << " holding " << (c.stored ? std::to_string(*c.stored) : "nothing");
      EXPECT_EQ(t.store.read(key), c.field) << "the first frame writes the field back over " << key;
    }
}

TEST_F(ProgressStoreTest, TheFirstFrameOfANewGameWritesEveryKeyAsZero) {
  t.store.write("KEY_DATE2", 1);
  enter("GameScene");
  for (const auto& [key, field] : storedKeys()) {
    EXPECT_TRUE(t.store.contains(t.store.key(key))) << key;
    EXPECT_EQ(t.store.read(key), 0) << key;
  }
  EXPECT_EQ(t.store.read("KEY_DATE2"), 1) << "the game scene never writes the title's key";
}

TEST_F(ProgressStoreTest, EveryFrameWritesTheCurrentValues) {
  enter("GameScene");
  testing_support::intField(mm(), "t5open") = 1;
  testing_support::intField(mm(), "kakure_In") = 1;
  t.store.write("KEY_T6OPEN", 7);
  t.frames(1);
  EXPECT_EQ(t.store.read("KEY_T5OPEN"), 1);
  EXPECT_EQ(t.store.read("KEY_KAKURE"), 1);
  EXPECT_EQ(t.store.read("KEY_T6OPEN"), 0);
}

TEST_F(ProgressStoreTest, AStoredZeroNeverClearsAFlag) {
  t.store.write("KEY_T1OPEN", 0);
  t.load("GameScene");
  testing_support::intField(mm(), "t1open") = 1;
  t.frames(1);
  EXPECT_EQ(testing_support::intField(mm(), "t1open"), 1);
}

TEST_F(ProgressStoreTest, AnOpenedPlaceIsEnteredOpenAfterTheSceneStartsAgain) {
  t.store.write("KEY_T3OPEN", 1);
  enter("GameScene");
  EXPECT_EQ(testing_support::intField(mm(), "t3open"), 1);
  mm().wallNo = "HUSUMA";
  press("AHusumaR");
  EXPECT_EQ(mm().wallNo, "HUSUMAROPEN");
}

TEST_F(ProgressStoreTest, TheDoorAndTheViewAreNotKept) {
  enter("GameScene");
  mm().door = 1;
  mm().wallNo = "WAISU";
  testing_support::intField(mm(), "t2open") = 1;
  t.frames(1);
  enter("GameScene");
  EXPECT_EQ(mm().door, 0);
  EXPECT_EQ(mm().wallNo, "MAE");
  EXPECT_EQ(testing_support::intField(mm(), "t2open"), 1);
}

}  // namespace
