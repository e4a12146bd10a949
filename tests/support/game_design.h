// The game's design (content/design/layout.json) as the scene tests read it, and what they ask of
// the generated scene against it: the view cell of the board an object lies in, and the handlers
// its button is bound to.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/object.h"

namespace testing_support {

// Read once; the tests only look at it.
inline const nlohmann::json& gameDesign() {
  static const nlohmann::json layout = [] {
    std::ifstream in(ESCAPE_SOURCE_DIR "/content/design/layout.json");
    return nlohmann::json::parse(in);
  }();
  return layout;
}

// The view cell an object lies in: its nearest ancestor that is a child of the board ("move");
// "" off the board, as the overlay UI is.
inline std::string boardCellOf(const engine::Object& object) {
  const engine::Object* node = &object;
  while (node->parent() && node->parent()->name() != "move") node = node->parent();
  return node->parent() ? std::string(node->name()) : "";
}

// The "Object.Method" labels of the object's button bindings, in order.
inline std::vector<std::string> bindingLabels(const engine::Object& object) {
  std::vector<std::string> labels;
  for (const auto& binding : object.bindings()) labels.push_back(binding.label);
  return labels;
}

}  // namespace testing_support
