// What the fuzz targets share: the shipped content held in memory once, and an engine over
// recording services that plays whatever a target hands it.
#pragma once

#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/browsers.h"
#include "engine/content_files.h"
#include "engine/engine.h"
#include "engine/memory_store.h"
#include "engine/recording_log.h"
#include "engine/simulated_ads.h"

namespace fuzz {

// The shipped content folder (scenes, pictures, sounds), read from the source tree at the first
// call, so that a scene under test can name every real picture.
const engine::MemoryFiles& shippedContent();

// The shipped content with some files put over it, for one input.
class ContentWith final : public engine::ContentFiles {
 public:
  void put(const std::filesystem::path& file, std::string bytes) {
    over_.put(file, std::move(bytes));
  }
  bool read(const std::filesystem::path& file, std::string& text) const override {
    return over_.read(file, text) || shippedContent().read(file, text);
  }
  bool has(const std::filesystem::path& file) const override {
    return over_.has(file) || shippedContent().has(file);
  }
  std::string nameOf(const std::filesystem::path& file) const override {
    return over_.nameOf(file);
  }

 private:
  engine::MemoryFiles over_;
};
// Where the content lies in those files.
const std::filesystem::path& contentDir();

// An engine with the game's classes over recording services and the given files.
struct FuzzEngine {
  explicit FuzzEngine(ContentWith files);

  ContentWith files;
  engine::MemoryStore store;
  engine::RecordingLog log;
  engine::RecordingBrowser browser;
  engine::SimulatedAdClient ads{engine::AdSimConfig{}};
  engine::RecordingAudio audio;
  std::unique_ptr<engine::ClassCatalog> classes;
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace fuzz
