// The feedback caption through the built runner on the real content: a refused tap says its line
// on `feedback` with the caption shown for a moment, its soft sound stays out of `sounds`, a wrong
// code says its own line, and taps that change something, or handlers run without a tap, say
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_escape.h"

namespace {

struct Step {
  const char* command;
  const char* answer;
};

void expectAnswers(const std::vector<Step>& steps) {
  std::vector<std::string> script;
  for (const auto& step : steps) script.push_back(step.command);
  const support::CommandRun run =
      support::runEscape("run --memory-store --scene GameScene", script);
  ASSERT_EQ(run.lines.size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(run.lines[i], steps[i].answer) << "step " << i << ": " << steps[i].command;
}

TEST(FeedbackRunner, ARefusedTapSaysItsLineForAMomentAndKeepsItsSoundOffTheGameSounds) {
  expectAnswers({
      {"frames 1", "ok"},
      {"feedback", "none"},
      {"press AKey_ari", "ok"},
      {"feedback", "keyhole"},
      {"sounds", "none"},
      {"frames 1", "ok"},
      {"get Caption.shown", "1"},
      {"get Caption.picture", "game_say_keyhole"},
      {"press AANiwa", "ok"},
      {"get Caption.picture", "game_say_garden_doors"},
      {"advance 3", "ok"},
      {"get Caption.shown", "0"},
      {"feedback", "garden_doors"},
      {"feedback", "none"},
  });
}

TEST(FeedbackRunner, AWrongCodeSaysItsOwnLineAndTapsThatDoSomethingSayNothing) {
  expectAnswers({
      {"frames 1", "ok"},
      {"call ItemManager.AKey_ari", "ok"},  // no tap: nothing to answer
      {"feedback", "none"},
      {"press BackButton", "ok"},
      {"press AKakeziku", "ok"},
      {"press AKakezikuup", "ok"},
      {"feedback", "none"},
      {"press AButton_Pass_Open1", "ok"},
      {"feedback", "wrong_code"},
      {"press Push_Change1_1", "ok"},
      {"feedback", "none"},
      {"press PushItem1sentaku", "ok"},
      {"feedback", "empty_slot"},
  });
}

TEST(FeedbackRunner, TheFirstCloseUpWithAnotherItemInTheBarTeachesCombiningOnce) {
  expectAnswers({
      {"store set KEY_HAVEITEM1 1", "ok"},
      {"store set KEY_HAVEITEM3 1", "ok"},
      {"frames 2", "ok"},
      {"press PushItem1sentaku", "ok"},
      {"press Push_About_Item", "ok"},
      {"frames 2", "ok"},
      {"get Caption.shown", "1"},
      {"get Caption.picture", "game_say_combine"},
      {"feedback", "none"},  // a lesson, not the answer to a tap
      {"press Push_About_Item_End", "ok"},
      {"advance 3", "ok"},
      {"press Push_About_Item", "ok"},
      {"frames 2", "ok"},
      {"get Caption.shown", "0"},
  });
}

TEST(FeedbackRunner, ACloseUpWithNothingElseInTheBarTeachesNothing) {
  expectAnswers({
      {"store set KEY_HAVEITEM1 1", "ok"},
      {"frames 2", "ok"},
      {"press PushItem1sentaku", "ok"},
      {"press Push_About_Item", "ok"},
      {"frames 2", "ok"},
      {"get Caption.shown", "0"},
  });
}

}  // namespace
