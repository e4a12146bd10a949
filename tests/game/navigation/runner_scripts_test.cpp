// The built `escape` runner on the real content: a hotspot by call and by press, a hotspot of a
// view that is not on screen, the progress kept across leaving and re-entering the game scene,
// and `escape check` on every scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_escape.h"

namespace {

// Each table of commands and expected answers becomes one script for a single run of the runner,
// and the printed lines are compared with the answers in order. State therefore carries from row
// to row within a table, so moving a row can change the later answers. The check test has no table
// and looks at the exit status and the closing line.
struct Step {
  const char* command;
  const char* answer;
};

void expectAnswers(const char* scene, const std::vector<Step>& steps) {
  std::vector<std::string> script;
  for (const auto& step : steps) script.push_back(step.command);
  const support::CommandRun run =
      support::runEscape(std::string("run --memory-store --scene ") + scene, script);
  // The answers are paired with the commands by index, so each command has to print exactly one
  // line. Stopping on a different count keeps the loop from reading past the end of the output.
  ASSERT_EQ(run.lines.size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(run.lines[i], steps[i].answer) << steps[i].command;
}

TEST(NavigationRunner, AHotspotChangesTheViewAndTheBoardFollows) {
  // The call reaches ADesk while MAE is on screen; the press of AOseti then needs the DESK view
  // that the call brought up.
  expectAnswers("GameScene", {
                                 {"frames 1", "ok"},
                                 {"get MoveManager.wallNo", "MAE"},
                                 {"get MoveManager.move.position", "(-700, 0, 0)"},
                                 {"call MoveManager.ADesk", "ok"},
                                 {"get MoveManager.wallNo", "DESK"},
                                 {"get MoveManager.move.position", "(-2100, 0, 0)"},
                                 {"press AOseti", "ok"},
                                 {"get MoveManager.wallNo", "OSETI"},
                                 {"get move.position", "(-7700, 716, 0)"},
                             });
}

TEST(NavigationRunner, AHotspotOfAnotherViewIsClippedAway) {
  // A refused press prints an error line and the script goes on, so the next row can show that the
  // view stayed MAE. After SUMISUKE it takes two presses of BackButton before ADesk can be
  // pressed.
  expectAnswers("GameScene", {
                                 {"frames 1", "ok"},
                                 {"press ADesk", "error: 'ADesk' is clipped away"},
                                 {"get MoveManager.wallNo", "MAE"},
                                 {"press ASumisuke", "ok"},
                                 {"get MoveManager.wallNo", "SUMISUKE"},
                                 {"press BackButton", "ok"},
                                 {"press BackButton", "ok"},
                                 {"press ADesk", "ok"},
                                 {"get MoveManager.wallNo", "DESK"},
                             });
}

TEST(NavigationRunner, TheOpenedPlacesSurviveLeavingAndContinuing) {
  // The frame after the flags are set comes before the store is read. ADesk moves the view off MAE
  // before leaving, so finding MAE again shows that the view was not kept, while t2open stays 0
  // because it was never set.
  expectAnswers("TitleScene", {
                                  {"press NewGameButton", "ok"},
                                  {"advance 5.1", "ok"},
                                  {"scene", "GameScene"},
                                  {"set MoveManager.t1open 1", "ok"},
                                  {"set MoveManager.t8open 1", "ok"},
                                  {"call MoveManager.ADesk", "ok"},
                                  {"frames 1", "ok"},
                                  {"store get KEY_T1OPEN", "1"},
                                  {"load TitleScene", "ok"},
                                  {"frames 1", "ok"},
                                  {"press ContinueButton", "ok"},
                                  {"advance 5.1", "ok"},
                                  {"scene", "GameScene"},
                                  {"get MoveManager.t1open", "1"},
                                  {"get MoveManager.t8open", "1"},
                                  {"get MoveManager.t2open", "0"},
                                  {"get MoveManager.wallNo", "MAE"},
                                  {"get MoveManager.door", "0"},
                              });
}

TEST(NavigationRunner, CheckFindsNoFaultInTheContent) {
  const support::CommandRun run = support::runEscape("check");
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back().rfind("checked ", 0), 0u) << run.lines.back();
  // The colon and space before the zero matter: a line ending in ": 10 faults" does not match.
  EXPECT_NE(run.lines.back().find(": 0 faults"), std::string::npos) << run.lines.back();
}

}  // namespace
