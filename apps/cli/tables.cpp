// The tables as JSON, each in the shape the generator uses: cells by view name, points as [x, y].
#include "apps/cli/tables.h"

#include <nlohmann/json.hpp>

#include "game/items/item_tables.h"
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

}  // namespace

std::string tablesAsJson() {
  return json{{"viewBoard", viewBoard()}, {"itemBar", itemBar()}, {"progress", progressTable()}}
      .dump(1);
}

}  // namespace cli
