// Builds a scene from its data file, checking everything first: a scene either loads whole or not
// at all, and every fault found is reported as one line naming the file, the object path and the
// field, for example
//   content/scenes/game.json: /Canvas/View/move/USIRO/desk: button 'MoveManager.ADesk':
//   MoveManager has no method ADesk
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/content_files.h"
#include "engine/scene.h"
#include "platform/registry.h"

namespace engine {

// The component classes a scene file may name.
class ClassCatalog {
 public:
  explicit ClassCatalog(std::vector<const platform::ClassInfo*> classes)
      : classes_(std::move(classes)) {}
  const platform::ClassInfo* find(std::string_view name) const {
    for (const auto* c : classes_)
      if (c->name() == name) return c;
    return nullptr;
  }

 private:
  std::vector<const platform::ClassInfo*> classes_;
};

// How deep objects may nest in a scene: the game's deepest object is 8 levels down, and every
// object's path names all its ancestors.
constexpr int kMaxObjectDepth = 24;

struct LoadContext {
  const ContentFiles* files = nullptr;
  std::filesystem::path contentDir;
  const ClassCatalog* classes = nullptr;
  PictureTable* pictures = nullptr;
  SoundTable* sounds = nullptr;
  AudioSink* audio = nullptr;
  platform::Host* host = nullptr;
};

struct LoadResult {
  std::unique_ptr<Scene> scene;  // null when there is any fault
  std::vector<std::string> faults;
};

// content/scenes/index.json: {"start": NAME, "scenes": {NAME: FILE, ...}}, the scene a game
// starts on and each scene's file in that folder. A plain {NAME: FILE, ...} names no start scene.
struct SceneIndex {
  std::string start;                          // "" when the index names none
  std::map<std::string, std::string> scenes;  // scene name → file name
};
SceneIndex readSceneIndex(const ContentFiles& files, const std::filesystem::path& contentDir,
                          std::vector<std::string>& faults);

LoadResult loadSceneFile(const std::filesystem::path& file, const LoadContext& context);

}  // namespace engine
