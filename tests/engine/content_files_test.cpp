// Content read from memory, as the web page hands it over: files found under their paths however
// the path is spelled, and a scene loading from them with its faults named as in the content
// folder.
#include "engine/content_files.h"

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

TEST(MemoryFiles, AFileIsFoundUnderEverySpellingOfItsPath) {
  engine::MemoryFiles files;
  files.put("/content/scenes/index.json", "{}");
  struct Case {
    const char* path;
    bool there;
  };
  for (const Case& c :
       {Case{"/content/scenes/index.json", true}, Case{"/content/./scenes/index.json", true},
        Case{"/content/pictures/../scenes/index.json", true},
        Case{"/content/scenes/index.jso", false}, Case{"/content/scenes", false}}) {
    std::string text;
    EXPECT_EQ(files.has(c.path), c.there) << c.path;
    EXPECT_EQ(files.read(c.path, text), c.there) << c.path;
    EXPECT_EQ(text, c.there ? "{}" : "") << c.path;
  }
  EXPECT_EQ(files.nameOf("/content/scenes/index.json"), "content/scenes/index.json");
}

TEST(MemoryFiles, AnEmptyFileIsThereAndALaterPutReplacesIt) {
  engine::MemoryFiles files;
  files.put("/content/a.svg", "");
  std::string text;
  EXPECT_TRUE(files.has("/content/a.svg"));
  EXPECT_TRUE(files.read("/content/a.svg", text));
  files.put("/content/a.svg", "<svg/>");
  text.clear();
  ASSERT_TRUE(files.read("/content/a.svg", text));
  EXPECT_EQ(text, "<svg/>");
}

struct MemoryEngine {
  engine::MemoryFiles files;
  engine::MemoryStore store;
  engine::RecordingLog log;
  engine::RecordingBrowser browser;
  engine::SimulatedAdClient ads;
  engine::RecordingAudio audio;
  engine::ClassCatalog classes{game::module().classes};
  engine::Engine engine{"/content", classes, {&store, &browser, &log, &ads, &audio, &files}};
};

TEST(MemoryFiles, ASceneLoadsFromMemoryAndItsFaultsNameTheContentFile) {
  MemoryEngine run;
  run.files.put("/content/scenes/index.json", R"({"Room": "room.json"})");
  run.files.put("/content/scenes/room.json",
                R"({"scene": "Room", "pictures": {"wall": "pictures/wall.svg"},
                    "objects": [{"name": "Wall", "size": [10, 10], "image": "wall"}]})");
  EXPECT_EQ(
      run.engine.loadSceneNow("Room"),
      std::vector<std::string>{
          "content/scenes/room.json: pictures 'wall': file 'pictures/wall.svg' does not exist"});
  run.files.put("/content/pictures/wall.svg", "");
  EXPECT_EQ(run.engine.loadSceneNow("Room"), std::vector<std::string>{});
  EXPECT_NE(run.engine.object("Wall"), nullptr);
}

// The scene index names each scene's file and the scene a game starts on; an index that names no
// start (the plain form) starts on its first scene. A start that is no scene of the index, or a
// key the index does not know, is a fault naming the file.
struct IndexCase {
  const char* what;
  const char* index;
  std::string start;
  std::vector<std::string> scenes;
  std::vector<std::string> faults;
};

TEST(SceneIndex, NamesTheScenesAndTheSceneAGameStartsOn) {
  const IndexCase cases[] = {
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
  for (const IndexCase& c : cases) {
    MemoryEngine run;
    run.files.put("/content/scenes/index.json", c.index);
    std::vector<std::string> faults;
    EXPECT_EQ(run.engine.sceneNames(&faults), c.scenes) << c.what;
    EXPECT_EQ(faults, c.faults) << c.what;
    EXPECT_EQ(run.engine.startScene(), c.start) << c.what;
  }
}

}  // namespace
