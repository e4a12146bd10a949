// `escape tables`: what the scene generator reads of the game must be the game's own tables, in
// the shape the generator builds from: every view's cell where the board shows it, the item bar's
// positions, the progress table with its keys each named once, and the locks by the fields and
// handlers the scene binds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/items/item_tables.h"
#include "game/locks/button_pass_manager.h"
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

// Every field a lock row names must be the manager's field of that kind, big enough for the
// entries the lock uses, and every button the scene binds one of the manager's handlers: a
// field printed under a wrong name or size would build a scene the lock cannot read.
TEST(EscapeTables, EveryLockNamesTheManagersFieldsAndHandlers) {
  using platform::FieldKind;
  struct FieldOfKind {
    const char* kind;   // the lock kind's rows in the printed tables
    const char* field;  // a row's field name (or list of names)
    FieldKind fieldKind;
    const char* used;  // the row's count of entries the lock uses, or nullptr
  };
  const FieldOfKind cases[] = {
      {"wheel", "wheels", FieldKind::ObjectList, nullptr},
      {"wheel", "lists", FieldKind::PictureList, "cycle"},
      {"lightUp", "marks", FieldKind::ObjectList, "marksUsed"},
      {"blink", "marks", FieldKind::ObjectList, "marksUsed"},
      {"sequence", "image", FieldKind::Object, nullptr},
      {"sequence", "pictures", FieldKind::PictureList, "picturesUsed"},
  };
  const nlohmann::json locks = printedTables()["locks"];
  const platform::ClassInfo& info = game::ButtonPassManager::registry();
  game::ButtonPassManager manager;
  for (const FieldOfKind& c : cases) {
    ASSERT_FALSE(locks[c.kind].empty()) << c.kind;
    for (const nlohmann::json& row : locks[c.kind]) {
      const nlohmann::json names = row[c.field].is_array() ? row[c.field]
                                                           : nlohmann::json::array({row[c.field]});
      for (const std::string name : names) {
        const platform::FieldInfo* field = info.field(name);
        ASSERT_NE(field, nullptr) << c.kind << " " << name;
        EXPECT_EQ(field->kind, c.fieldKind) << name;
        if (!c.used) continue;
        const std::size_t size =
            c.fieldKind == FieldKind::ObjectList
                ? static_cast<platform::ObjectList*>(field->address(manager))->size()
                : static_cast<platform::PictureList*>(field->address(manager))->size();
        EXPECT_LE(row[c.used].get<std::size_t>(), size) << name;
        if (row.contains("listSize")) {
          EXPECT_EQ(row["listSize"].get<std::size_t>(), size) << name;
        }
      }
    }
  }
  for (const nlohmann::json& row : locks["sequence"])
    for (const std::string button : row["buttons"])
      EXPECT_GE(info.methodIndex(button), 0) << button;
  for (const char* kind : {"lightUp", "blink"})
    for (const nlohmann::json& row : locks[kind])
      for (std::size_t m = 1; m <= row["marksUsed"]; ++m) {
        const std::string handler = row["buttons"].get<std::string>() + std::to_string(m);
        EXPECT_GE(info.methodIndex(handler), 0) << handler;
      }
}

}  // namespace
