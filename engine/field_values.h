// Reading and writing a component's registered fields as data: the scene loader assigns them from
// the scene file's JSON values, and the runner's `get` and `set` go through the same code, so a
// value the runner accepts is exactly a value a scene may hold.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/object.h"
#include "platform/registry.h"

namespace engine {

// How names in values become references: objects of the scene being built or run, and the
// engine's picture and sound tables.
struct NameResolver {
  std::function<Object*(std::string_view)> object;
  const PictureTable* pictures = nullptr;
  const SoundTable* sounds = nullptr;
};

// Assigns a whole field, or one entry of a list field when `index` is given. Returns "" on
// success, else what is wrong ("expects a picture name, got 3"). A failed assignment changes
// nothing.
std::string assignField(platform::Component& component, const platform::FieldInfo& field,
                        const nlohmann::json& value, const NameResolver& names);
std::string assignEntry(platform::Component& component, const platform::FieldInfo& field,
                        std::size_t index, const nlohmann::json& value, const NameResolver& names);

// The runner's text for a field or an entry: integers in decimal, floats in shortest form,
// strings as they are, references by name ("-" for none), lists as "[a, b, c]".
std::string formatField(platform::Component& component, const platform::FieldInfo& field);
// Returns false when `index` is past the end of the list (or the field is no list).
bool formatEntry(platform::Component& component, const platform::FieldInfo& field,
                 std::size_t index, std::string& out);

// The object an object-valued field (or list entry) refers to; nullptr when none or not such a
// field.
platform::SceneObject* objectInField(platform::Component& component,
                                     const platform::FieldInfo& field,
                                     std::optional<std::size_t> index);

bool isListKind(platform::FieldKind kind);
std::string formatFloat(double value);

}  // namespace engine
