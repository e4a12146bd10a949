// The scene index names each scene's file and the scene a game starts on; an index that names no
// start (the plain form) starts on its first scene. A start that is no scene of the index, or a
// key the index does not know, is a fault naming the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/browsers.h"
#include "engine/content_files.h"
#include "engine/engine.h"
#include "engine/memory_store.h"
#include "engine/recording_log.h"
#include "engine/simulated_ads.h"
#include "game/classes.h"

namespace {

struct Case {
  const char* what;
  const char* index;
  std::string start;
  std::vector<std::string> scenes;
  std::vector<std::string> faults;
};

TEST(SceneIndex, NamesTheScenesAndTheSceneAGameStartsOn) {
  const Case cases[] = {
      {"the start it names",
       R"({"start": "B", "scenes": {"A": "a.json", "B": "b.json"}})",
       "B",
       {"A", "B"},
       {}},
      {"no start: the first scene",
       R"({"scenes": {"B": "b.json", "A": "a.json"}})",
       "A",
       {"A", "B"},
       {}},
      {"the plain form", R"({"A": "a.json", "B": "b.json"})", "A", {"A", "B"}, {}},
      {"a start that is no scene",
       R"({"start": "C", "scenes": {"A": "a.json"}})",
       "A",
       {"A"},
       {"content/scenes/index.json: start: expects the name of one of its scenes"}},
      {"a start that is no name",
       R"({"start": 1, "scenes": {"A": "a.json"}})",
       "A",
       {"A"},
       {"content/scenes/index.json: start: expects the name of one of its scenes"}},
      {"an unknown key",
       R"({"first": "A", "scenes": {"A": "a.json"}})",
       "A",
       {"A"},
       {"content/scenes/index.json: unknown key 'first'"}},
      {"scenes that are no map",
       R"({"start": "A", "scenes": ["a.json"]})",
       "",
       {},
       {"content/scenes/index.json: must map scene names to scene files"}},
  };
  for (const Case& c : cases) {
    engine::MemoryFiles files;
    engine::MemoryStore store;
    engine::RecordingLog log;
    engine::RecordingBrowser browser;
    engine::SimulatedAdClient ads;
    engine::RecordingAudio audio;
    engine::ClassCatalog classes{game::allClasses()};
    engine::Engine engine{"/content", classes, {&store, &browser, &log, &ads, &audio, &files}};
    files.put("/content/scenes/index.json", c.index);
    std::vector<std::string> faults;
    EXPECT_EQ(engine.sceneNames(&faults), c.scenes) << c.what;
    EXPECT_EQ(faults, c.faults) << c.what;
    EXPECT_EQ(engine.startScene(), c.start) << c.what;
  }
}

}  // namespace
