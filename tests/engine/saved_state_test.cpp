// Saved moments on the real game: after returning to a moment, the same taps play out exactly as
// they did the first time (the same views, pictures and places on screen, the same stored
// values), whatever was done in between, delayed calls in flight included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/browsers.h"
#include "engine/engine.h"
#include "engine/memory_store.h"
#include "engine/recording_log.h"
#include "engine/simulated_ads.h"
#include "game/module.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct GameRun {
  engine::MemoryStore store;
  engine::RecordingLog log;
  engine::RecordingBrowser browser;
  engine::SimulatedAdClient ads{engine::AdSimConfig{}};
  engine::RecordingAudio audio;
  engine::ClassCatalog classes{game::module().classes};
  engine::Engine e{ESCAPE_SOURCE_DIR "/content", classes, {&store, &browser, &log, &ads, &audio}};

  GameRun() {
    EXPECT_TRUE(e.loadSceneNow("GameScene").empty());
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) e.frame(kFrame);
  }
  // Presses each button in turn and waits `wait` frames after each; what the screen and the
  // store show after each press.
  std::vector<std::string> play(const std::vector<std::string>& buttons, int wait) {
    std::vector<std::string> seen;
    for (const auto& b : buttons) {
      EXPECT_EQ(e.press(b), "") << b;
      frames(wait);
      std::string shot;
      for (const auto& d : e.displayList())
        shot += std::to_string(d.picture) + "@" + std::to_string(static_cast<int>(d.x)) + "," +
                std::to_string(static_cast<int>(d.y)) + " ";
      for (const auto& [key, value] : store.entries()) shot += key + "=" + std::to_string(value);
      seen.push_back(shot);
    }
    return seen;
  }
};

TEST(SavedState, TapsFromARestoredMomentPlayAsTheyDidTheFirstTime) {
  GameRun run;
  run.play({"AAKaruta", "Push_Item1Get"}, 2);
  // The moment is taken with the tool chest's lid still sliding: its delayed calls are pending.
  run.play({"BackButton", "ASumisuke", "AMaki", "AMakiopen"}, 2);
  const auto moment = run.e.saveState();
  const auto values = run.store.values();
  const std::vector<std::string> after = {"Push_Item3Get", "BackButton", "BackButton",
                                          "BackButton",    "AHusuma",    "AHusumaR"};
  const auto first = run.play(after, 70);

  run.play({"BackButton", "AHusumalsukima"}, 10);  // wander off before going back
  run.e.restoreState(*moment);
  run.store.restoreValues(values);
  EXPECT_EQ(run.play(after, 70), first);
}

}  // namespace
