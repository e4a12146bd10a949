// A loaded scene: its objects in file order, the roots of its tree, the index by name through
// which the game finds objects, and its components in the order their start steps run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object.h"

namespace engine {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Scene {
  std::string name;
  std::string file;  // as named in messages, relative to the working folder where possible
  float width = 720, height = 1280;              // reference resolution; screen origin top left
  std::vector<std::unique_ptr<Object>> objects;  // parents before children
  std::vector<Object*> roots;
  std::unordered_map<std::string, Object*, StringHash, std::equal_to<>> byName;

  Object* find(std::string_view objectName) const {
    auto it = byName.find(objectName);
    return it == byName.end() ? nullptr : it->second;
  }
};

}  // namespace engine
