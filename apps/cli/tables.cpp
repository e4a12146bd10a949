// The tables as JSON, each in the shape the generator uses: cells by view name, points as [x, y],
// a lock's fields by the names the scene gives them.
#include "apps/cli/tables.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "game/items/item_tables.h"
#include "game/locks/lock_tables.h"
#include "game/navigation/view_board.h"
#include "game/progress/progress_table.h"

namespace cli {

namespace {

using nlohmann::json;

// The tables' coordinates are whole scene units.
int units(float value) { return static_cast<int>(value); }
json point(const platform::Vec3& p) { return json::array({units(p.x), units(p.y)}); }

// The board as its table: a column of views for each 700 units, a row height for each row
// ("" for an empty cell).
json viewBoard() {
  json rowY = json::array();
  for (float y : game::kBoardRowY) rowY.push_back(units(y));
  json columns = json::array();
  for (const game::BoardColumn& column : game::kViewBoard) {
    json views = json::array();
    for (std::string_view view : column) views.push_back(std::string(view));
    columns.push_back(views);
  }
  return {{"cellWidth", units(game::kCellWidth)}, {"rowY", rowY}, {"columns", columns}};
}

json itemBar() {
  json frames = json::array();
  for (const platform::Vec3& p : game::items::kFramePositions) frames.push_back(point(p));
  return {{"framePositions", frames},
          {"panelOpen", point(game::items::kPanelOpen)},
          {"panelClosed", point(game::items::kPanelClosed)}};
}

json progressTable() {
  static constexpr const char* kKinds[] = {"item state",  "item flag",   "panel entry",
                                           "opened flag", "hidden flag", "saved game"};
  static constexpr const char* kOwners[] = {"ItemManager", "MoveManager", "TitleManager"};
  json rows = json::array();
  for (const game::progress::Entry& entry : game::progress::kTable) {
    json row = {{"name", std::string(entry.name)},
                {"key", std::string(entry.key)},
                {"kind", kKinds[static_cast<int>(entry.kind)]},
                {"owner", kOwners[static_cast<int>(entry.owner)]}};
    if (entry.kind == game::progress::Kind::PanelEntry) row["element"] = entry.element;
    rows.push_back(row);
  }
  return rows;
}

// The lock tables hold member pointers; the scene knows a field by its registry name, the one
// registered field that lies at the member's place in a manager.
game::ButtonPassManager& freshManager() {
  static game::ButtonPassManager manager;
  return manager;
}

template <class T>
std::string fieldName(T game::ButtonPassManager::*member) {
  game::ButtonPassManager& manager = freshManager();
  void* place = &(manager.*member);
  for (const platform::FieldInfo& field : game::ButtonPassManager::registry().fields())
    if (field.address(manager) == place) return field.name;
  std::fprintf(stderr, "TABLES: a lock table names a ButtonPassManager member with no field\n");
  std::abort();
}

template <class T>
std::size_t listSize(platform::FixedList<T> game::ButtonPassManager::*member) {
  return (freshManager().*member).size();
}

// Each lock kind's rows with what the scene needs of them: the handler prefix, the fields the
// scene fills and how many of their entries the lock uses.
json wheelLocks() {
  json rows = json::array();
  for (const game::WheelLock& lock : game::kWheelLocks) {
    json lists = json::array();
    for (int w = 0; w < lock.wheelCount; ++w) lists.push_back(fieldName(lock.pictures[w]));
    rows.push_back({{"buttons", std::string(lock.buttons)},
                    {"wheels", fieldName(lock.wheels)},
                    {"lists", lists},
                    {"listSize", listSize(lock.pictures[0])},
                    {"cycle", lock.cycle}});
  }
  return rows;
}

json markLock(std::string_view buttons, platform::ObjectList game::ButtonPassManager::*marks,
              std::size_t used) {
  return {{"buttons", std::string(buttons)}, {"marks", fieldName(marks)}, {"marksUsed", used}};
}

json lightUpLocks() {
  json rows = json::array();
  for (const game::OrderedLock& lock : game::kOrderedLocks)
    rows.push_back(markLock(lock.buttons, lock.marks, lock.steps.front().lit.size()));
  for (const game::PatternLock& lock : game::kPatternLocks)
    rows.push_back(markLock(lock.buttons, lock.marks, lock.pattern.size()));
  return rows;
}

json blinkGroups() {
  json rows = json::array();
  for (const game::BlinkGroup& group : game::kBlinkGroups)
    rows.push_back(markLock(group.buttons, group.overlays, game::kBlinkButtons));
  return rows;
}

json sequenceLocks() {
  json rows = json::array();
  for (const game::SequenceLock& lock : game::kSequenceLocks) {
    json buttons = json::array();
    for (std::string_view button : lock.buttons) buttons.push_back(std::string(button));
    rows.push_back({{"buttons", buttons},
                    {"image", fieldName(lock.image)},
                    {"pictures", fieldName(lock.pictures)},
                    {"listSize", listSize(lock.pictures)},
                    // the idle picture and one per button
                    {"picturesUsed", 1 + lock.buttons.size()}});
  }
  return rows;
}

json lockTables() {
  return {{"wheel", wheelLocks()},
          {"lightUp", lightUpLocks()},
          {"blink", blinkGroups()},
          {"sequence", sequenceLocks()}};
}

}  // namespace

std::string tablesAsJson() {
  return json{{"viewBoard", viewBoard()},
              {"itemBar", itemBar()},
              {"progress", progressTable()},
              {"locks", lockTables()}}
      .dump(1);
}

}  // namespace cli
