// The benchmarks' own scenes in a throw-away content folder: a 300-object scene whose four
// managers do each frame what the game's managers do (show and hide objects, change pictures,
// write progress flags), with the bench-only manager class behind it, and a board scene of any
// size with one cell on screen; and an engine assembled from recording services the way the
// headless runner assembles one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/browsers.h"
#include "engine/engine.h"
#include "engine/memory_store.h"
#include "engine/recording_log.h"
#include "engine/simulated_ads.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace bench {

// The busy scene's size and what its managers do together in one frame.
inline constexpr int kBusyObjects = 300;
inline constexpr int kShowHidePerFrame = 120;
inline constexpr int kPictureChangesPerFrame = 13;
inline constexpr int kStoreWritesPerFrame = 100;
inline constexpr const char* kBusyScene = "BusyScene";

// One of the busy scene's managers. Every frame it shows half of its objects and hides the other
// half (the other way round the next frame), gives each of its slots the next picture and writes
// each of its progress flags, through interned keys as the game does.
class BusyManager : public platform::ComponentOf<BusyManager> {
 public:
  static constexpr int kToggled = 30;
  static constexpr int kMaxSlots = 4;
  static constexpr int kPictures = 4;
  static const platform::ClassInfo& registry();

  platform::ObjectList toggled{kToggled};
  platform::ObjectList slots{kMaxSlots};
  int slotCount = 0;
  platform::PictureList pictures{kPictures};
  int flags = 0;  // how many progress flags it writes
  int taps = 0;   // the items' button handler counts here

  void start() override;
  void update() override;
  void PushItem() { ++taps; }

 private:
  std::vector<platform::Store::Key> flagKeys_;
  int frame_ = 0;
};

const engine::ClassCatalog& busyClasses();

// The board scene: a window onto one cell of a board of cells, as the game's view board. The cell
// on screen holds kBoardShown pictures and the cells off the window the rest of the scene's
// objects, every other one hidden, so that a frame's cost shows what the scene holds beyond what
// is drawn.
inline constexpr int kBoardShown = 20;
inline constexpr const char* kBoardScene = "BoardScene";
struct BoardSize {
  int objects;  // at least kBoardMinObjects
};
inline constexpr int kBoardCells = 100;  // besides the one on screen
inline constexpr int kBoardMinObjects = 3 + 1 + kBoardShown + kBoardCells;

// A content folder under the system's temp folder holding one scene, the busy scene or a board
// scene, and the pictures both use; removed with the object.
class BenchContent {
 public:
  BenchContent();  // the busy scene
  explicit BenchContent(BoardSize board);
  ~BenchContent();
  BenchContent(const BenchContent&) = delete;
  BenchContent& operator=(const BenchContent&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

 private:
  BenchContent(const char* sceneName, const std::string& sceneText);
  std::filesystem::path dir_;
};

// Checks that the loaded busy scene's managers do per frame what the constants above say; returns
// "" or what is off. Keeps a mistake in the fixture from passing for a fast frame.
std::string checkBusyWorkload(engine::Engine& engine);

// An engine over an in-memory store and recording services.
class BenchEngine {
 public:
  BenchEngine(const std::filesystem::path& contentDir, const engine::ClassCatalog& classes);
  engine::Engine& engine() { return engine_; }

 private:
  engine::MemoryStore store_;
  engine::RecordingLog log_;
  engine::RecordingBrowser browser_;
  engine::SimulatedAdClient ads_;
  engine::RecordingAudio audio_;
  engine::Engine engine_;
};

}  // namespace bench
