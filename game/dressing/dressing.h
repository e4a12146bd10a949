// The view dressing, on the object "Dressing": pictures laid over the views' drawings, each shown
// while its conditions over the progress hold (the doors slid open once t3open is 1, the well's
// lid off once tama4_In is 1), so that every overview agrees with its close-ups and with what the
// player has done. The rows come from the design's dressing table; the world objects of the
// managers stay as they are.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "game/progress/progress.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class Dressing : public platform::ComponentOf<Dressing> {
 public:
  static const platform::ClassInfo& registry();
  static constexpr std::size_t kMaxPictures = 64;
  static constexpr std::size_t kMaxConditions = 4;

  // The pictures, and one row of conditions per picture: rows separated by ';', each a list of
  // "name=value" separated by ',' where name is an entry of the progress table
  // ("t3open=1;tama4_In=1,tama5_In=0"). A picture shows while all of its row holds.
  platform::ObjectList pictures{kMaxPictures};
  std::string when;
  // The managers that keep the progress.
  platform::SceneObject* itemManager = nullptr;
  platform::SceneObject* moveManager = nullptr;

  // Reads the rows; a name that is no entry of the progress table, or a row too many, stops it
  // with a line that names the row.
  void start() override;
  void update() override;

 private:
  struct Condition {
    progress::Id id{};
    int value = 0;
  };
  struct Row {
    std::array<Condition, kMaxConditions> conditions{};
    std::size_t count = 0;
  };

  std::array<Row, kMaxPictures> rows_{};
  std::size_t rowCount_ = 0;
  progress::View progress_;
};

}  // namespace game
