// The navigation manager's part of the progress store as a player meets it: an opened place stays
// open after a restart, the view and the door do not. The keys, their load rule and their writing
// every frame are the progress store's tests (tests/game/progress).
#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::SceneTest;

class ProgressStoreTest : public SceneTest {};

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
