// The code panels of the three button-sequence locks: a table of presses and what the panel then
// shows, mark by mark. Presses are played as taps on the real game scene, 0.3 s apart unless a
// case says otherwise, because a lock takes no press for 0.2 s after the last one.
#include "game/feedback/code_echo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/navigation/move_manager.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::TestEngine;

struct EchoCase {
  const char* what;
  const char* lock;  // Button1 round box, Button2 bells, Button3 kettle box
  const char* view;
  std::vector<std::string> steps;  // "press NAME", "quick NAME" (0.05 s after the last), "back"
  // What the panel shows, mark by mark: "crane", "turtle", "big", "small", "-" for an empty mark.
  std::vector<std::string> panel;
};

// Test names print the case's words, not its bytes.
void PrintTo(const EchoCase& c, std::ostream* out) { *out << c.what; }

// Mark pictures by the lock and the button they echo.
std::string markName(const std::string& picture) {
  static const std::vector<std::pair<std::string, std::string>> names = {
      {"game_echo_Button1_1", "big"},   {"game_echo_Button1_2", "small"},
      {"game_echo_Button2_1", "big"},   {"game_echo_Button2_2", "small"},
      {"game_echo_Button3_1", "crane"}, {"game_echo_Button3_2", "turtle"}};
  for (const auto& [file, name] : names)
    if (file == picture) return name;
  return "?" + picture;
}

std::vector<std::string> panelOf(TestEngine& t, const std::string& lock) {
  std::vector<std::string> shown;
  const auto& echo = t.component<game::CodeEcho>("Echo_" + lock);
  for (int k = 0; k < echo.length; ++k) {
    auto& mark = t.object("Echo_" + lock + "_" + std::to_string(k));
    shown.push_back(mark.isShown() ? markName(mark.imageElement()->picture()->name()) : "-");
  }
  return shown;
}

const std::vector<EchoCase> kCases = {
    {"each taken press adds its mark on the right",
     "Button3",
     "KAMAPASS",
     {"press AButtonPass3_1", "press AButtonPass3_2", "press AButtonPass3_2"},
     {"crane", "turtle", "turtle", "-", "-", "-"}},
    {"a press the lock does not take (too soon after the last) adds nothing",
     "Button3",
     "KAMAPASS",
     {"press AButtonPass3_1", "quick AButtonPass3_2"},
     {"crane", "-", "-", "-", "-", "-"}},
    {"a full row drops its oldest mark",
     "Button1",
     "MARUPASSUP",
     {"press Button1_1", "press ButtonPass1_2", "press ButtonPass1_2", "press ButtonPass1_2",
      "press ButtonPass1_2", "press Button1_1"},
     {"small", "small", "small", "small", "big"}},
    {"a wrong press keeps what was entered: the panel echoes, it does not judge",
     "Button2",
     "SOKOOPEN",
     {"press ButtonPass2_1", "press ButtonPass2_2"},
     {"big", "small", "-", "-", "-"}},
    {"trying the latch with a wrong code leaves the panel as it was",
     "Button2",
     "SOKOOPEN",
     {"press ButtonPass2_1", "press AButton_Pass_Open9"},
     {"big", "-", "-", "-", "-"}},
    {"backing out clears the code and the panel",
     "Button2",
     "SOKOOPEN",
     {"press ButtonPass2_1", "press ButtonPass2_1", "back"},
     {"-", "-", "-", "-", "-"}},
    {"the panel shows nothing on a fresh look",
     "Button1",
     "MARUPASSUP",
     {},
     {"-", "-", "-", "-", "-"}},
};

class CodeEchoTest : public ::testing::TestWithParam<EchoCase> {};

TEST_P(CodeEchoTest, ThePanelShowsTheButtonsEnteredSoFar) {
  const EchoCase& c = GetParam();
  TestEngine t(ESCAPE_SOURCE_DIR "/content");
  t.load("GameScene");
  t.frames(2);
  auto& moves = t.component<game::MoveManager>("MoveManager");
  moves.wallNo = c.view;
  moves.Display();
  t.advance(0.5);
  for (const std::string& step : c.steps) {
    std::istringstream in(step);
    std::string verb, name;
    in >> verb >> name;
    if (verb == "back") name = "BackButton";
    t.advance(verb == "quick" ? 0.05 : 0.3);
    ASSERT_EQ(t.engine.press(name), "") << step;
  }
  t.frames(2);
  EXPECT_EQ(panelOf(t, c.lock), c.panel) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Presses, CodeEchoTest, ::testing::ValuesIn(kCases));

TEST(CodeEcho, OpeningTheKettleBoxClearsItsPanel) {
  TestEngine t(ESCAPE_SOURCE_DIR "/content");
  t.store.write(t.store.key("KEY_NEZI"), 1);  // the clockwork is wound
  t.load("GameScene");
  t.frames(2);
  auto& moves = t.component<game::MoveManager>("MoveManager");
  moves.wallNo = "KAMAPASS";
  moves.Display();
  for (const char* button : {"AButtonPass3_1", "AButtonPass3_2", "AButtonPass3_2", "AButtonPass3_1",
                             "AButtonPass3_2", "AButtonPass3_2"}) {
    t.advance(0.3);
    ASSERT_EQ(t.engine.press(button), "");
  }
  EXPECT_EQ(panelOf(t, "Button3"),
            (std::vector<std::string>{"crane", "turtle", "turtle", "crane", "turtle", "turtle"}));
  t.advance(0.3);
  ASSERT_EQ(t.engine.press("AButton_Pass_Open5"), "");
  t.advance(0.5);
  EXPECT_EQ(moves.wallNo, "KAMAPASSOPEN");
  EXPECT_EQ(panelOf(t, "Button3"), (std::vector<std::string>(6, "-")));
}

}  // namespace
