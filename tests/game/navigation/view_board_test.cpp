// The view board: Display puts the board at the cell of the current view, and only a name of the
// board table moves it; every cell of the game scene lies where the table says, so each view's
// picture is the one that faces the window.
#include "game/navigation/view_board.h"

#include <set>

#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::cellOf;
using navigation_testing::SceneTest;

class ViewBoardTest : public SceneTest {
 protected:
  ViewBoardTest() { enter("GameScene"); }
};

struct Placement {
  const char* view;
  platform::Vec3 board;
};

TEST_F(ViewBoardTest, DisplayPlacesTheBoardAtTheCellOfTheView) {
  const Placement cases[] = {
      {"MAE", {-700, 0, 0}},
      {"NWALL_LEFT", {0, 4316, 0}},
      {"24_2", {-700, 4316, 0}},
      {"MARUPASSOPEN", {-14000, 716, 0}},
      {"SOKOOPEN2", {-14000, 1316, 0}},
      {"WALL_FRONT", {0, 0, 0}},
      {"4_21", {-14000, 1916, 0}},
      {"24_16", {-10500, 4316, 0}},
  };
  for (const auto& [view, expected] : cases) {
    mm().wallNo = view;
    press("Display");
    EXPECT_EQ(board(), expected) << view;
  }
}

TEST_F(ViewBoardTest, ANameOutsideTheTableLeavesTheBoardWhereItWas) {
  const char* outside[] = {"mae", "Mae", "MAE ", "", "16_0", "KAKEZIKUUP3"};
  for (const char* view : outside) {
    mm().wallNo = "DESK";
    press("Display");
    mm().wallNo = view;
    press("Display");
    EXPECT_EQ(board(), cellOf("DESK")) << "'" << view << "'";
  }
}

TEST_F(ViewBoardTest, TheTableNamesEachOf143ViewsOnce) {
  std::set<std::string_view> names;
  int cells = 0;
  for (const auto& column : game::kViewBoard)
    for (std::string_view name : column)
      if (!name.empty()) {
        ++cells;
        names.insert(name);
      }
  EXPECT_EQ(cells, 143);
  EXPECT_EQ(names.size(), 143u);
}

// The scene's cell of a view sits at its board point, so Display brings that very cell to the
// middle of the view window, where nothing else of the board can be seen.
TEST_F(ViewBoardTest, EveryViewsCellFacesTheWindowWhenDisplayed) {
  for (const auto& column : game::kViewBoard)
    for (std::string_view view : column) {
      if (view.empty()) continue;
      mm().wallNo = view;
      press("Display");
      const platform::Vec3 cell = t.object(std::string(view)).localPosition();
      EXPECT_EQ(board().x + cell.x, 0) << view;
      EXPECT_EQ(board().y + cell.y, 0) << view;
    }
}

TEST_F(ViewBoardTest, TheSceneStartsOnMaeWithTheOtherManagersWired) {
  EXPECT_EQ(mm().wallNo, "MAE");
  EXPECT_EQ(board(), cellOf("MAE"));
  EXPECT_EQ(mm().conect2, t.engine.object("ItemManager"));
  EXPECT_EQ(mm().conect3, t.engine.object("ButtonPassManager"));
  EXPECT_EQ(mm().conect4, t.engine.object("AdmobReward"));
  EXPECT_EQ(mm().audioSource, t.object("MoveManager").soundPlayer());
}

TEST_F(ViewBoardTest, AnEnteredSceneStartsOnMaeWhereverThePlayerLeftIt) {
  mm().wallNo = "NIWA";
  press("Display");
  enter("GameScene");
  EXPECT_EQ(mm().wallNo, "MAE");
  EXPECT_EQ(board(), cellOf("MAE"));
}

}  // namespace
