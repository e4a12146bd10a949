// `escape tables`: what the scene generator reads of the game must be the game's own tables, in
// the shape the generator builds from: every view's cell where the board shows it, the item bar's
// positions, and the progress table with its keys each named once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/items/item_tables.h"
#include "game/navigation/view_board.h"
#include "game/progress/progress_table.h"
#include "tests/support/run_escape.h"

namespace {

nlohmann::json printedTables() {
  const support::CommandRun run = support::runCommand(ESCAPE_BINARY " tables");
  EXPECT_EQ(run.status, 0);
  std::string text;
  for (const std::string& line : run.lines) text += line + "\n";
  return nlohmann::json::parse(text);
}

TEST(EscapeTables, EveryViewLiesWhereTheBoardShowsIt) {
  const nlohmann::json board = printedTables()["viewBoard"];
  std::size_t views = 0;
  for (std::size_t column = 0; column < board["columns"].size(); ++column)
    for (std::size_t row = 0; row < board["columns"][column].size(); ++row) {
      const std::string view = board["columns"][column][row];
      if (view.empty()) continue;
      ++views;
      const auto shown = game::boardPositionOf(view);
      ASSERT_TRUE(shown) << view;
      // The board moves opposite to the cell to show it.
      EXPECT_EQ(board["cellWidth"].get<float>() * static_cast<float>(column), -shown->x) << view;
      EXPECT_EQ(board["rowY"][row].get<float>(), shown->y) << view;
    }
  EXPECT_EQ(views, 143u) << "the design's views";
}

TEST(EscapeTables, TheItemBarAndTheProgressTableAreTheGames) {
  const nlohmann::json tables = printedTables();
  const nlohmann::json& frames = tables["itemBar"]["framePositions"];
  ASSERT_EQ(frames.size(), game::items::kFramePositions.size());
  for (std::size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(frames[i], nlohmann::json::array({game::items::kFramePositions[i].x,
                                                game::items::kFramePositions[i].y}))
        << "selection " << i;
  const nlohmann::json& progress = tables["progress"];
  ASSERT_EQ(progress.size(), game::progress::kCount);
  std::set<std::string> keys;
  for (std::size_t i = 0; i < progress.size(); ++i) {
    EXPECT_EQ(progress[i]["key"], std::string(game::progress::kTable[i].key));
    EXPECT_TRUE(keys.insert(progress[i]["key"]).second) << progress[i]["key"] << " twice";
  }
}

}  // namespace
