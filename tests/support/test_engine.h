// A whole engine with recording services for in-process tests, and a throw-away content folder
// for scene fixtures written by the test itself.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/browsers.h"
#include "engine/engine.h"
#include "engine/memory_store.h"
#include "engine/recording_log.h"
#include "engine/simulated_ads.h"
#include "game/module.h"
#include "platform/registry.h"

namespace testing_support {

// An integer field of a component by its registry name, reached the way the scene and the runner
// reach it (progress flags live in the progress table's values, not in members of their own).
inline int& intField(platform::Component& component, std::string_view name) {
  const platform::FieldInfo* field = component.classInfo().field(name);
  if (!field || field->kind != platform::FieldKind::Int)
    throw std::runtime_error("no integer field " + std::string(name));
  return *static_cast<int*>(field->address(component));
}

// One frame of a phone's display, the step the scene tests play the game at.
inline constexpr float kFrame = 1.0f / 60;

// A content folder under the system's temp folder, removed with the object.
class TempContent {
 public:
  TempContent() {
    std::random_device seed;
    dir_ = std::filesystem::temp_directory_path() /
           ("escape-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(dir_ / "scenes");
  }
  ~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

  void write(const std::string& relative, const std::string& text) const {
    auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Adds a scene file and lists every scene written so far in the index.
  void scene(const std::string& name, const std::string& json) {
    write("scenes/" + name + ".json", json);
    scenes_.push_back(name);
    std::string index = "{";
    for (std::size_t i = 0; i < scenes_.size(); ++i)
      index += (i ? ", \"" : "\"") + scenes_[i] + "\": \"" + scenes_[i] + ".json\"";
    write("scenes/index.json", index + "}");
  }

 private:
  std::filesystem::path dir_;
  std::vector<std::string> scenes_;
};

struct TestEngine {
  explicit TestEngine(const std::filesystem::path& contentDir,
                      std::vector<const platform::ClassInfo*> classList = game::module().classes)
      : classes(std::move(classList)),
        engine(contentDir, classes, {&store, &browser, &log, &ads, &audio}) {}

  // Loads a scene and fails the calling test on any fault.
  void load(const std::string& name) {
    auto faults = engine.loadSceneNow(name);
    for (const auto& f : faults) ADD_FAILURE() << f;
  }
  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) engine.frame(dt);
  }
  // As many whole frames as come nearest to `seconds` of game time.
  void advance(double seconds, float dt = kFrame) {
    frames(static_cast<int>(seconds / dt + 0.5), dt);
  }
  engine::Object& object(const std::string& name) {
    engine::Object* o = engine.object(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  // The component of class T on the named object.
  template <class T>
  T& component(const std::string& name) {
    T* found = object(name).template getComponent<T>();
    if (!found) throw std::runtime_error("no " + T::registry().name() + " on " + name);
    return *found;
  }

  // The one-shots played since last asked, leaving out the feedback caption's nudge (it answers
  // a tap that changed nothing; the feedback tests listen for it).
  std::vector<std::string> gameSounds() {
    std::vector<std::string> played = audio.take();
    std::erase_if(played, [](const std::string& s) { return s.rfind("Feedback:", 0) == 0; });
    return played;
  }

  engine::MemoryStore store;
  engine::RecordingLog log;
  engine::RecordingBrowser browser;
  engine::SimulatedAdClient ads;
  engine::RecordingAudio audio;
  engine::ClassCatalog classes;
  engine::Engine engine;
};

}  // namespace testing_support
