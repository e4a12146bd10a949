// The game's real scenes in a whole engine with recording services: the navigation tests drive
// MoveManager and TitleManager the way buttons and delayed calls do, and read fields by their
// registry names so that a case table can name any flag of any manager.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/title_manager.h"
#include "game/navigation/view_board.h"
#include "tests/support/test_engine.h"

namespace navigation_testing {

using testing_support::kFrame;

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() : t(ESCAPE_SOURCE_DIR "/content") {}

  // Loads a scene and runs its first frame, so that every start step has run.
  void enter(const std::string& scene) {
    t.load(scene);
    t.frames(1, kFrame);
  }
  void advance(double seconds) { t.advance(seconds, kFrame); }

  game::MoveManager& mm() { return component<game::MoveManager>("MoveManager"); }
  game::ItemManager& items() { return component<game::ItemManager>("ItemManager"); }
  game::ButtonPassManager& locks() {
    return component<game::ButtonPassManager>("ButtonPassManager");
  }
  game::TitleManager& title() { return component<game::TitleManager>("TitleManager"); }

  template <class T>
  T& component(const std::string& object) {
    return t.component<T>(object);
  }

  // An integer field of a manager by "Object.field", as the scene and the runner name it.
  int& intField(const std::string& path) {
    const auto dot = path.find('.');
    auto& object = t.object(path.substr(0, dot));
    for (auto& c : object.components())
      if (const auto* field = c->classInfo().field(path.substr(dot + 1)))
        if (field->kind == platform::FieldKind::Int) return *static_cast<int*>(field->address(*c));
    throw std::runtime_error("no integer field " + path);
  }

  // Runs a MoveManager handler as its button would.
  void press(const std::string& handler) {
    ASSERT_EQ(t.engine.callHandler("MoveManager", handler), "") << handler;
  }
  platform::Vec3 board() { return mm().move->localPosition(); }
  std::vector<std::string> sounds() { return t.gameSounds(); }
  std::string played(platform::SoundRef clip) { return "MoveManager:" + clip->name(); }

  testing_support::TestEngine t;
};

inline platform::Vec3 cellOf(std::string_view view) { return *game::boardPositionOf(view); }

}  // namespace navigation_testing
