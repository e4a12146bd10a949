// The built `escape` runner on the real content: the scroll lock solved by pressing its wheels in
// the scroll's close-up, the pull cord pressed, the opened scroll on the board 0.18 s later and
// its flag in the store on the next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/navigation/view_board.h"
#include "tests/support/run_escape.h"

namespace {

std::string boardAt(std::string_view view) {
  const platform::Vec3 p = *game::boardPositionOf(view);
  return "(" + std::to_string(static_cast<int>(p.x)) + ", " +
         std::to_string(static_cast<int>(p.y)) + ", 0)";
}

TEST(LockRunner, TheScrollOpensOnTheBoardAndInTheStore) {
  struct Step {
    std::string command;
    std::string answer;
  };
  std::vector<Step> steps = {
      {"frames 1", "ok"},          {"press BackButton", "ok"},
      {"press AKakeziku", "ok"},   {"get MoveManager.wallNo", "KAKEZIKU"},
      {"press AKakezikuup", "ok"}, {"get MoveManager.wallNo", "KAKEZIKUUP"},
  };
  // The wheels start on pine, turtle, bamboo and sunrise; the crane is 5, 2, 4 and 1 presses on.
  const int presses[] = {5, 2, 4, 1};
  for (int wheel = 1; wheel <= 4; ++wheel) {
    for (int n = 0; n < presses[wheel - 1]; ++n)
      steps.push_back({"press Push_Change1_" + std::to_string(wheel), "ok"});
    steps.push_back({"get ButtonPassManager.buttonNo", wheel == 4 ? "1" : "0"});
  }
  std::string clicks = "ButtonPassManager:click";
  for (int press = 1; press < 5 + 2 + 4 + 1; ++press) clicks += ",ButtonPassManager:click";
  steps.push_back({"sounds", clicks});
  const std::vector<Step> opening = {
      {"press AButton_Pass_Open1", "ok"},
      {"get MoveManager.wallNo", "KAKEZIKUOPEN"},
      {"get ButtonPassManager.buttonNo", "0"},
      {"get MoveManager.move.position", boardAt("KAKEZIKUUP")},
      {"sounds", "MoveManager:unlock,MoveManager:slide"},
      {"store get KEY_T1OPEN", "0"},  // the frames write the flag, the press does not
      {"advance 0.16", "ok"},
      {"get MoveManager.move.position", boardAt("KAKEZIKUUP")},
      {"advance 0.02", "ok"},
      {"get MoveManager.move.position", boardAt("KAKEZIKUOPEN")},
      {"frames 1", "ok"},
      {"store get KEY_T1OPEN", "1"},
  };
  steps.insert(steps.end(), opening.begin(), opening.end());

  std::vector<std::string> script;
  for (const Step& step : steps) script.push_back(step.command);
  const std::vector<std::string> answers =
      support::runEscape("run --memory-store --scene GameScene", script).lines;
  ASSERT_EQ(answers.size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(answers[i], steps[i].answer) << steps[i].command;
}

}  // namespace
