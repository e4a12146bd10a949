// Every tap answers: the design's walkthrough is played once, and at each of its states (the
// progress and the view on screen before a step) every button a tap can reach in that view is
// tapped, and those of the item bar and the close-up once per progress. A tap that changed
// nothing the player can see or the game keeps (the screen, the sounds, the progress store) must
// show a feedback line; a tap that changed something must not.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "game/feedback/feedback.h"
#include "game/navigation/move_manager.h"
#include "tests/support/run_escape.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::kFrame;
using testing_support::TestEngine;

const char* const kContent = ESCAPE_SOURCE_DIR "/content";

// A state of the walkthrough: the progress store and the view on screen.
struct State {
  std::vector<std::pair<std::string, int>> progress;
  std::string view;
  std::string step;  // the walkthrough step that comes next, for messages
  bool operator<(const State& o) const {
    return std::tie(view, progress) < std::tie(o.view, o.progress);
  }
};

// What a tap may change, as the player and the store see it: the screen's pictures and places
// (but not the caption itself, nor the lantern glow that flickers on its own), the sounds that
// played (but not the caption's) and every stored key.
struct Seen {
  std::vector<std::string> screen;
  std::vector<std::string> sounds;
  std::vector<std::pair<std::string, int>> progress;
  bool operator==(const Seen&) const = default;
};

bool startsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The progress keys of the store, without what is kept beside them (the time played ticks on).
std::vector<std::pair<std::string, int>> progressOf(TestEngine& t) {
  auto entries = t.store.entries();
  std::erase_if(entries, [](const auto& entry) { return !startsWith(entry.first, "KEY_"); });
  return entries;
}

Seen look(TestEngine& t) {
  Seen seen;
  for (const engine::DrawCommand& d : t.engine.displayList()) {
    const std::string picture =
        d.picture < 0 ? "-" : t.engine.pictures().at(static_cast<std::size_t>(d.picture)).name();
    if (startsWith(picture, "game_say_") || startsWith(picture, "game_glow")) continue;
    std::ostringstream line;
    line << picture << ' ' << d.x << ' ' << d.y << ' ' << d.w << ' ' << d.h << ' ' << d.a;
    seen.screen.push_back(line.str());
  }
  seen.sounds = t.gameSounds();
  seen.progress = progressOf(t);
  return seen;
}

std::string said(TestEngine& t) {
  return std::exchange(t.component<game::Feedback>("Feedback").said, {});
}

game::MoveManager& moves(TestEngine& t) { return t.component<game::MoveManager>("MoveManager"); }

// A fresh game scene in that state, settled.
std::unique_ptr<TestEngine> restore(const State& state) {
  auto t = std::make_unique<TestEngine>(kContent);
  for (const auto& [key, value] : state.progress) t->store.write(t->store.key(key), value);
  t->load("GameScene");
  t->frames(2);
  moves(*t).wallNo = state.view;
  moves(*t).Display();
  t->advance(1.5);
  look(*t);
  said(*t);
  return t;
}

bool under(const engine::Object& object, std::string_view ancestor) {
  for (const engine::Object* a = &object; a; a = a->parent())
    if (a->name() == ancestor) return true;
  return false;
}

// The buttons a tap reaches now in the view, and in the item bar and the close-up unless
// `withBar` is false (they answer the same whatever the view, so each progress is tried once).
std::vector<std::string> reachableButtons(TestEngine& t, const std::string& view, bool withBar) {
  std::vector<std::string> names;
  for (engine::Object* b : t.engine.buttons()) {
    const bool bar = under(*b, "ItemBar") || under(*b, "ItemCloseUp");
    if (!under(*b, view) && !(bar && withBar)) continue;
    float x = 0, y = 0;
    if (t.engine.reach(b->name(), x, y).empty()) names.push_back(std::string(b->name()));
  }
  return names;
}

// The walkthrough's states, each once: the runner script of the design's walkthrough played on
// one engine, a state taken before every step.
std::set<State> walkthroughStates() {
  const auto made =
      support::runCommand("python3 " ESCAPE_SOURCE_DIR "/tests/walkthrough/make_walkthrough.py");
  EXPECT_EQ(made.status, 0);
  TestEngine t(kContent);
  t.load("TitleScene");
  std::set<State> states;
  std::string step = "before the first step";
  for (const auto& line : made.lines) {
    if (startsWith(line, "# step ")) step = line.substr(2);
    std::istringstream in(line);
    std::string command, argument;
    in >> command >> argument;
    if (command == "frames") t.frames(std::stoi(argument));
    if (command == "advance") t.advance(std::stod(argument));
    if (command == "press") {
      if (t.engine.scene()->name == "GameScene" && moves(t).NoBack_In == 0 &&
          moves(t).NoBack2_In == 0)
        states.insert({progressOf(t), moves(t).wallNo, step});
      EXPECT_EQ(t.engine.press(argument), "") << step;
    }
  }
  return states;
}

TEST(FeedbackWalk, EveryTapThatChangesNothingSaysALineAndNoOtherTapDoes) {
  std::set<State> states = walkthroughStates();
  State fresh{{}, "MAE", "a new game"};
  states.insert(fresh);
  ASSERT_GT(states.size(), 50u);
  std::set<std::string> linesHeard;
  std::set<std::vector<std::pair<std::string, int>>> barTried;
  int taps = 0;
  for (const State& state : states) {
    auto t = restore(state);
    const bool withBar = barTried.insert(state.progress).second;
    for (const std::string& button : reachableButtons(*t, state.view, withBar)) {
      const Seen before = look(*t);
      ASSERT_EQ(t->engine.press(button), "") << state.step;
      t->advance(0.6);
      const std::string line = said(*t);
      const bool changed = !(look(*t) == before);
      ++taps;
      if (changed)
        EXPECT_EQ(line, "") << button << " in " << state.view << " (" << state.step
                            << ") changed something and still said a line";
      else
        EXPECT_NE(line, "") << button << " in " << state.view << " (" << state.step
                            << ") changed nothing and said nothing";
      if (!line.empty()) linesHeard.insert(line);
      if (changed) t = restore(state);
    }
  }
  // The walk reaches the lines of the main refusals, not only the catch-all.
  for (const char* line : {"game_say_keyhole", "game_say_garden_doors", "game_say_put_away",
                           "game_say_wrong_code", "game_say_empty_slot"})
    EXPECT_TRUE(linesHeard.count(line)) << line << " never said";
  std::cout << states.size() << " states, " << taps << " taps\n";
}

}  // namespace
